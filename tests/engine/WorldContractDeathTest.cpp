// The world's rules that no hook may break. The checks stay on in every build
// type, so these run in the ordinary test build as well.

#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"

namespace enginetest {
namespace {

using engine::GameObject;

/// Runs what the test asks for from its destructor, that is while the
/// destroy flush frees its object.
class Lingerer final : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Lingerer";
    std::string_view typeName() const override { return kTypeName; }
    ~Lingerer() override {
        if (whenFreed) {
            whenFreed(world());
        }
    }
    std::function<void(engine::World&)> whenFreed;
};

headless::PlatformConfig plainConfig() {
    headless::PlatformConfig config;
    config.registerComponents = [](engine::ComponentRegistry& registry) { registry.add<Probe>(); };
    return config;
}

TEST(WorldContractDeathTest, AStepFromInsideAStepStopsTheProgram) {
    headless::Platform platform(plainConfig());
    Probe& probe = platform.world().createObject("Stepper").addComponent<Probe>();
    probe.duringUpdate = [&platform](Probe&) { platform.world().step(); };
    EXPECT_DEATH(platform.step(), "World::step called from inside a step");
}

TEST(WorldContractDeathTest, CreatingOrDestroyingWhileTheFlushFreesObjectsStopsTheProgram) {
    struct Case {
        const char* name;
        std::function<void(engine::World&)> whenFreed;
        const char* message;
    };
    const Case cases[] = {
        {"create", [](engine::World& world) { world.createObject("Late"); }, "created while the destroy flush"},
        {"destroy", [](engine::World& world) { world.destroy(*world.find("Bystander")); },
         "destroyed while the destroy flush"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        headless::Platform platform(plainConfig());
        engine::World& world = platform.world();
        world.createObject("Bystander");
        GameObject& doomed = world.createObject("Doomed");
        doomed.addComponent<Lingerer>().whenFreed = row.whenFreed;
        world.destroy(doomed);
        EXPECT_DEATH(platform.step(), row.message);
        doomed.getComponent<Lingerer>()->whenFreed = nullptr;  // this process frees it quietly
    }
}

TEST(WorldContractTest, DestroyHooksMayStillCreateAndDestroy) {
    headless::Platform platform(plainConfig());
    engine::World& world = platform.world();
    world.createObject("Bystander");
    Probe& probe = world.createObject("Doomed").addComponent<Probe>();
    probe.duringDestroy = [](Probe& self) {
        self.world().destroy(*self.world().find("Bystander"));
        self.world().createObject("Successor");
    };
    world.destroy(probe.gameObject());
    platform.step();
    EXPECT_EQ(world.find("Bystander"), nullptr);
    EXPECT_NE(world.find("Successor"), nullptr);
}

}  // namespace
}  // namespace enginetest

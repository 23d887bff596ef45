#include <gtest/gtest.h>

#include <optional>
#include <type_traits>

#include "EngineFixture.h"

namespace enginetest {
namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;

/// A component unrelated to Probe.
class Other final : public Component {
public:
    static constexpr std::string_view kTypeName = "Other";
    std::string_view typeName() const override { return kTypeName; }
};

// A handle converts the way a pointer does: towards a base, never sideways or
// down, which would hand out a pointer of the wrong type.
static_assert(std::is_convertible_v<Ref<Probe>, Ref<Component>>);
static_assert(std::is_convertible_v<Ref<Probe>, Ref<engine::Object>>);
static_assert(!std::is_constructible_v<Ref<Probe>, Ref<Component>>, "down needs a check the handle cannot make");
static_assert(!std::is_constructible_v<Ref<Probe>, Ref<Other>>, "sideways between components");
static_assert(!std::is_constructible_v<Ref<Probe>, Ref<GameObject>>, "from an object to a component");
static_assert(!std::is_constructible_v<Ref<GameObject>, Ref<Probe>>, "from a component to an object");

headless::PlatformConfig probeConfig(const DataFolder& data) {
    headless::PlatformConfig config;
    config.scenesDir = data.scenes();
    config.templatesDir = data.templates();
    config.registerComponents = [](engine::ComponentRegistry& registry) { registry.add<Probe>(); };
    return config;
}

TEST(HandleTest, ABaseHandleFromADerivedOneFindsTheSameComponent) {
    DataFolder data;
    headless::Platform platform(probeConfig(data));
    Probe& probe = platform.world().createObject("Holder").addComponent<Probe>();
    const Ref<Probe> typed(&probe);
    const Ref<Component> base = typed;
    EXPECT_EQ(base.get(), &probe);
    EXPECT_EQ(base, Ref<Component>(&probe));
}

TEST(HandleTest, HandlesThatOutliveTheirWorldReadAsEmptyAndFindNothingInALaterOne) {
    DataFolder data;
    std::optional<headless::Platform> platform(std::in_place, probeConfig(data));
    GameObject& object = platform->world().createObject("First");
    const Ref<GameObject> objectRef(&object);
    const Ref<Probe> probeRef(&object.addComponent<Probe>());
    ASSERT_TRUE(objectRef);

    platform.reset();
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(probeRef.get(), nullptr);

    // A later world, quite likely in the very memory of the first, fills the
    // same slots; the old handles must not find its objects.
    platform.emplace(probeConfig(data));
    GameObject& later = platform->world().createObject("Later");
    later.addComponent<Probe>();
    EXPECT_EQ(objectRef.get(), nullptr);
    EXPECT_EQ(probeRef.get(), nullptr);
    EXPECT_FALSE(objectRef == Ref<GameObject>(&later));
}

}  // namespace
}  // namespace enginetest

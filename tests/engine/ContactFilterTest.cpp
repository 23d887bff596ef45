/*
 * Checks which contacts are reported when colliders list the tags they react to. Each case writes
 * a scene with two objects, loads it, moves one through the other in a single step and counts the
 * hits that the probes wrote into the fixture's journal. A contact is expected on both sides or on
 * neither, so one list that matches is enough for two entries.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"

namespace enginetest {
namespace {

// A mover with a body passing through a block, each with a tag and the
// `reactsTo` list written in the scene (an empty string: no list).
struct FilterCase {
    const char* what;
    // The lists are JSON text pasted into the scene as they stand. "" and "[]" are opposites:
    // without a list a collider reacts to every tag, with an empty one to none.
    const char* moverReactsTo;
    const char* blockReactsTo;
    bool reported;
};

// The comma belongs to the optional part, so the JSON stays valid without a list. With ["Wall"]
// the result ends in: [32, 32, 32], "reactsTo": ["Wall"]}.
std::string collider(const char* reactsTo) {
    const std::string list = *reactsTo == '\0' ? "" : std::string(R"(, "reactsTo": )") + reactsTo;
    return R"("collider": {"size": [32, 32, 32])" + list + "}";
}

std::string scene(const FilterCase& filter) {
    return std::string(R"({"objects": [
        {"name": "Mover", "tag": "Ship", "body": {}, )") + collider(filter.moverReactsTo) +
           R"(, "components": [{"type": "Probe"}]},
        {"name": "Block", "tag": "Wall", "position": [300, 0, 0], )" + collider(filter.blockReactsTo) +
           R"(, "components": [{"type": "Probe"}]}]})";
}

class ContactFilter : public ::testing::TestWithParam<FilterCase> {
protected:
    headless::PlatformConfig config() {
        headless::PlatformConfig config;
        config.scenesDir = data.scenes();
        config.templatesDir = data.templates();
        config.registerComponents = [](engine::ComponentRegistry& registry) { registry.add<Probe>(); };
        return config;
    }

    void load(headless::Platform& platform) {
        platform.world().loadScene("Field");
        platform.step();
    }

    // Moves the mover through the block in one frame.
    void passThrough(headless::Platform& platform) {
        engine::World& world = platform.world();
        for (const char* name : {"Mover", "Block"}) {
            world.find(name)->getComponent<Probe>()->journal = &journal;
        }
        // The mover ends well past the block at x = 300: their edges are then 584 and 316. Only a
        // check along the whole path can find this contact.
        world.find("Mover")->transform().localPosition = {600.0f, 0.0f, 0.0f};
        platform.step();
    }

    int count(const std::string& entry) const { return int(std::count(journal.begin(), journal.end(), entry)); }

    DataFolder data;
    // The probes keep a pointer to this list, and hooks may still write while a platform is torn
    // down. As a fixture member it outlives the platform, which is a local of the test body.
    std::vector<std::string> journal;
};

TEST_P(ContactFilter, AContactIsReportedToBothSidesWhenEitherReactsToTheOthersTag) {
    const FilterCase& filter = GetParam();
    data.scene("Field", scene(filter));
    headless::Platform platform(config());
    load(platform);
    passThrough(platform);
    const int expected = filter.reported ? 1 : 0;
    EXPECT_EQ(count("Mover.Hit Block"), expected) << filter.what;
    EXPECT_EQ(count("Block.Hit Mover"), expected) << filter.what;
}

// Tests are named by index because the descriptions hold spaces and colons, which GoogleTest does
// not accept in names.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContactFilter,
    ::testing::Values(FilterCase{"no lists: every tag", "", "", true},
                      FilterCase{"both react to nothing", "[]", "[]", false},
                      FilterCase{"the mover reacts to walls", R"(["Wall"])", "[]", true},
                      FilterCase{"the block reacts to ships", "[]", R"(["Point", "Ship"])", true},
                      FilterCase{"the block has no list", "[]", "", true},
                      FilterCase{"both react to other tags", R"(["Point"])", R"(["Enemy", "Wall"])", false},
                      FilterCase{"a tag is matched whole", R"(["Wal"])", "[]", false}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return "Case" + std::to_string(info.index); });

// A tag given while the game runs counts from the next contact step on.
TEST_F(ContactFilter, ATagChangedWhileRunningCountsAtOnce) {
    // Nothing matches at first: the block's tag is "Wall" and its own list is empty. The hit can
    // only come from the new tag. TEST_F works on this fixture as long as GetParam is not called.
    data.scene("Field", scene(FilterCase{"", R"(["Target"])", "[]", false}));
    headless::Platform platform(config());
    load(platform);
    platform.world().find("Block")->setTag("Target");
    passThrough(platform);
    EXPECT_EQ(count("Mover.Hit Block"), 1);
}

}  // namespace
}  // namespace enginetest

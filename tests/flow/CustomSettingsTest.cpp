// The custom stage settings: plus and minus by id within their bounds,
// stored at once, shown in six value labels.

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/EnemyCatalogue.h"
#include "flow/FlowScene.h"

namespace flowtest {
namespace {

using game::MainGameScript;

// The key serves twice: as the name in the settings store and as the name of the controller field
// that fieldOf reads.
struct Parameter {
    const char* key;
    const char* label;
    int readDefault;
};

// The position in this table is the id that the plus and minus handlers take, so the rows must not
// be reordered.
const Parameter kParameters[] = {
    {"CUSTOM_MAX_TARGET", "UI_MAX_TARGET_VALUE", 10},     {"CUSTOM_ENEMY_HP", "UI_ENEMY_HP_VALUE", 1},
    {"CUSTOM_SPAWN_ENEMY", "UI_SPAWN_ENEMY_VALUE", 5},    {"CUSTOM_SPAWN_OBSTACLE", "UI_SPAWN_OBSTACLE_VALUE", 5},
    {"CUSTOM_ENEMY_PATTERN", "UI_ENEMY_PATTERN_VALUE", 1}, {"CUSTOM_SPEED", "UI_SPEED_VALUE", 5},
};

// The constructor does not step the scene, so a test can still fill the store before the
// controller starts. The labels begin as "stale" to make it visible whether they were refreshed.
struct CustomMenu {
    FlowScene scene{"Custom"};
    MainGameScript& controller = scene.addController();

    explicit CustomMenu(bool withLabels = true) {
        if (withLabels) {
            for (const Parameter& parameter : kParameters) {
                scene.addLabel(parameter.label, "stale");
            }
        }
    }
    // The result of find is used unchecked, so the label must exist; labels() needs all six.
    std::string label(int id) { return scene.world().find(kParameters[id].label)->text->text; }
    std::vector<std::string> labels() {
        std::vector<std::string> texts;
        for (int id = 0; id < 6; ++id) {
            texts.push_back(label(id));
        }
        return texts;
    }
};

TEST(CustomSettings, TheMenuOpensWithTheStoredValuesOrTheReadDefaults) {
    CustomMenu fresh;
    fresh.scene.step();
    EXPECT_EQ(fresh.labels(), (std::vector<std::string>{"10", "1", "5", "5", "1", "5"}));

    CustomMenu stored;
    stored.scene.settings().setInt("CUSTOM_ENEMY_HP", 7);
    // 40 lies above the upper bound of 30, yet it is shown as stored: opening the menu does not
    // correct a value, only a press does.
    stored.scene.settings().setInt("CUSTOM_SPEED", 40);
    stored.scene.step();
    EXPECT_EQ(stored.labels(), (std::vector<std::string>{"10", "7", "5", "5", "1", "40"}));
}

struct PressCase {
    int id;
    int stored;
    bool plus;
    int expected;
};

// Taken from the catalogue, so the cases for id 4 follow when the number of patterns changes.
constexpr int kLastPattern = game::enemy::kPatternCount;

class CustomPress : public ::testing::TestWithParam<PressCase> {};

// One save is expected for each press, even where the value is already at its bound and stays the
// same, as with 999 plus 10.
TEST_P(CustomPress, StepsWithinBoundsStoresSavesAndShows) {
    const PressCase& press = GetParam();
    CustomMenu menu;
    menu.scene.settings().setInt(kParameters[press.id].key, press.stored);
    menu.scene.step();
    const int savesBefore = menu.scene.saveCount();
    if (press.plus) {
        menu.controller.OnButtonCustomPlusPressed(press.id);
    } else {
        menu.controller.OnButtonCustomMinusPressed(press.id);
    }
    EXPECT_EQ(fieldOf<int>(menu.controller, kParameters[press.id].key), press.expected);
    EXPECT_EQ(menu.scene.settings().getInt(kParameters[press.id].key), press.expected);
    EXPECT_EQ(menu.scene.saveCount(), savesBefore + 1);
    EXPECT_EQ(menu.label(press.id), std::to_string(press.expected));
}

// For the target, 12 minus 10 would be 2 and is raised to 10, and 990 plus 10 is cut to 999. Minus
// does not pull a value down to the upper bound: a speed of 40 becomes 39, not 30, while plus
// turns the same 40 into 30.
INSTANTIATE_TEST_SUITE_P(
    Bounds, CustomPress,
    ::testing::Values(
        // id 0, the target: steps of 10 between 10 and 999
        PressCase{0, 10, true, 20}, PressCase{0, 990, true, 999}, PressCase{0, 999, false, 989},
        PressCase{0, 12, true, 22}, PressCase{0, 12, false, 10}, PressCase{0, 15, false, 10},
        PressCase{0, 999, true, 999},
        // ids 1 to 3: 1 to 10
        PressCase{1, 10, true, 10}, PressCase{1, 1, false, 1}, PressCase{2, 5, true, 6}, PressCase{3, 5, false, 4},
        // id 4, the enemy pattern: 1 to the catalogue's last (8 with four kinds)
        PressCase{4, kLastPattern, true, kLastPattern}, PressCase{4, 1, false, 1},
        PressCase{4, kLastPattern - 1, true, kLastPattern},
        // id 5, the speed: 5 to 30
        PressCase{5, 30, true, 30}, PressCase{5, 5, false, 5}, PressCase{5, 6, false, 5},
        // a value stored out of bounds: the bound applies to the stepped value
        PressCase{5, 40, true, 30}, PressCase{5, 40, false, 39}, PressCase{0, 0, true, 10},
        // a tampered store at the 32-bit limits saturates instead of overflowing
        PressCase{0, INT_MAX, true, 999}, PressCase{5, INT_MIN, false, 5}, PressCase{1, INT_MAX, false, INT_MAX - 1}));

// The ninety-eighth press reaches 990. The next would give 1000 and is cut to 999, and since minus
// takes off a full ten from there, the value continues at 989 instead of returning to 990.
TEST(CustomSettings, PlusFromTheDefaultTargetWalksByTensToTheCap) {
    CustomMenu menu;
    menu.scene.step();
    for (int expected = 20; expected <= 990; expected += 10) {
        menu.controller.OnButtonCustomPlusPressed(0);
        ASSERT_EQ(menu.controller.CUSTOM_MAX_TARGET, expected);
    }
    menu.controller.OnButtonCustomPlusPressed(0);
    EXPECT_EQ(menu.controller.CUSTOM_MAX_TARGET, 999);
    menu.controller.OnButtonCustomMinusPressed(0);
    EXPECT_EQ(menu.controller.CUSTOM_MAX_TARGET, 989);
}

// Tries the id just past the last one, a negative one and one far outside the range.
TEST(CustomSettings, AnUnknownIdChangesNothingAndRefreshesTheLabels) {
    for (const int id : {6, -1, 100}) {
        CustomMenu menu;
        menu.scene.step();
        for (const Parameter& parameter : kParameters) {
            // The first step has already filled the labels, so they are spoiled again here;
            // otherwise the final check would pass without any refresh.
            menu.scene.world().find(parameter.label)->text->text = "stale";
        }
        const int savesBefore = menu.scene.saveCount();
        menu.controller.OnButtonCustomPlusPressed(id);
        menu.controller.OnButtonCustomMinusPressed(id);
        EXPECT_EQ(menu.scene.saveCount(), savesBefore) << "id " << id;
        // An empty store also shows that neither opening the menu nor an unknown id writes the
        // defaults.
        EXPECT_TRUE(menu.scene.settings().snapshot().empty());
        EXPECT_EQ(menu.labels(), (std::vector<std::string>{"10", "1", "5", "5", "1", "5"}));
    }
}

TEST(CustomSettings, AMissingLabelLeavesTheDisplayButTheValueIsStored) {
    CustomMenu menu{false};
    // Stops before id 5, so only the speed label is missing. The label checked below does exist
    // and still stays "stale": the display is refreshed with all six labels or not at all.
    for (int id = 0; id < 5; ++id) {
        menu.scene.addLabel(kParameters[id].label, "stale");
    }
    menu.scene.step();
    menu.controller.OnButtonCustomPlusPressed(1);
    EXPECT_EQ(menu.scene.settings().getInt("CUSTOM_ENEMY_HP"), 2);
    EXPECT_EQ(menu.label(1), "stale");
}

// Minus at 5 changes nothing and plus then gives 6, so the 6 read at the end can only have come
// through the store.
TEST(CustomSettings, AValueChangedInTheMenuSurvivesLeavingIt) {
    CustomMenu menu;
    menu.scene.step();
    menu.controller.OnButtonCustomMinusPressed(5);  // already at the bound 5
    menu.controller.OnButtonCustomPlusPressed(5);
    menu.controller.OnButtonOkPressed();
    menu.scene.step();
    ASSERT_EQ(menu.scene.scene(), "Stage");
    // The menu's controller went with its scene, so a new one is added to "Stage" and must read
    // the value when it starts. The old reference in menu may no longer be used.
    MainGameScript& next = menu.scene.addController();
    menu.scene.step();
    EXPECT_EQ(next.CUSTOM_SPEED, 6);
}

}  // namespace
}  // namespace flowtest

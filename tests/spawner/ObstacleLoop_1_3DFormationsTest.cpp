/*
 * Checks where the spawner places its enemy groups and which kind, count and hit points a stored
 * pattern gives them. `FormationStage` stores the settings, steps to the enemy phase and then
 * feeds scripted random draws into the one frame that makes the group. The tests read the enemies'
 * fields straight after that frame, and some also check the recorded draws with their ranges.
 * Settings and fields therefore have to be set before `makeGroup`.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <string_view>
#include <vector>

#include "actors/Enemy_1_3DScript.h"
#include "actors/Enemy_2_3DScript.h"
#include "actors/EnemyCatalogue.h"
#include "SpawnerScene.h"

namespace gametest {
namespace {

constexpr int kLine = 0;  // pattern draw 0: a line at a random place
constexpr int kFile = 1;  // pattern draw 1: a file on the player's line

struct EnemyPath {
    float x1, x2, y1, y2;
    // The comparison is exact, with no tolerance for rounding.
    bool operator==(const EnemyPath&) const = default;
};
// Lets gtest print a failed path as readable numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const EnemyPath& path) {
    return out << "(" << path.x1 << " -> " << path.x2 << ", " << path.y1 << " -> " << path.y2 << ")";
}

/// A stage with no walls that makes one enemy group in the frame after the
/// spawner is switched on, on a 1080 x 1920 field.
class FormationStage {
public:
    explicit FormationStage(int storedPattern) {
        stage.scene.settings.setInt("CUSTOM_SPAWN_OBSTACLE", 0);
        // Zero leaves the setting unstored, which lets a test see what the spawner does without
        // one.
        if (storedPattern != 0) {
            stage.scene.settings.setInt("CUSTOM_ENEMY_PATTERN", storedPattern);
        }
        stage.set<int>("ENEMY_SPAWN_TIME", 1);
        // Spawner and controller each keep a screen size of their own. They start equal here, and
        // tests change one of them to show which side a bound comes from.
        stage.set<int>("SCREEN_W", 1080);
        stage.set<int>("SCREEN_H", 1920);
        stage.controller.SCREEN_W = 1080;
        stage.controller.SCREEN_H = 1920;
    }
    void makeGroup(std::deque<int> draws, float playerX = 0.0f, float playerY = 0.0f) {
        stage.start(playerX, playerY);
        stage.scene.step();  // the change to the enemy phase
        // Earlier steps may have drawn too; clearing here makes `calls[0]` the group's pattern
        // draw and `calls[1]` its place.
        stage.scene.random.calls.clear();
        stage.scene.random.draws = std::move(draws);
        stage.scene.step();
    }
    // Call it right after `makeGroup`: the tests expect the exact entry positions, which a further
    // step could change.
    template <class Enemy>
    std::vector<EnemyPath> paths() {
        std::vector<EnemyPath> found;
        for (Enemy* enemy : componentsOf<Enemy>(stage.scene.world())) {
            found.push_back({floatField(*enemy, "floatX"), floatField(*enemy, "floatTargetX"),
                             floatField(*enemy, "floatY"), floatField(*enemy, "floatTargetY")});
        }
        return found;
    }

    SpawnerScene stage;
};

struct LineCase {
    const char* name;
    int storedPattern;  // 1: four of kind 1; 2: three of kind 2
    float enemyHeight;
    int controllerHeight;
    // `hi` is exclusive, like the 2 in the pattern draw of (0, 2), which yields 0 or 1.
    int lo, hi;  // the range the line's place is drawn from
    int drawn;
};

TEST(ObstacleLoop_1_3DFormationsTest, Pattern1HorizontalIsALineKeptInsideTheControllersField) {
    // In the first case half the field is 960 and half an enemy 50, so the line starts at -910 or
    // above; the fourth enemy stands 300 further on, so the start stays below 910 - 300 = 610.
    // With a height of 500 the same sum gives 710 - 1500 = -790, below the lower bound of -710,
    // and the range shrinks to that bound. Height 101 gives -909.5, cut towards zero to -909.
    const LineCase cases[] = {
        {"n4_height100_fits_up_to_909", 1, 100.0f, 1920, -910, 610, 609},
        {"n4_height500_cannot_fit_starts_at_lo", 1, 500.0f, 1920, -710, -710, -710},
        {"height101_cuts_minus_909_5_to_909", 1, 101.0f, 1920, -909, 606, -909},
        {"upside_down_range_after_truncation_takes_lo", 2, 333.65f, 1001, -333, -333, -333},
    };
    for (const LineCase& line : cases) {
        SCOPED_TRACE(line.name);
        FormationStage formation(line.storedPattern);
        formation.stage.set<float>("E_H", line.enemyHeight);
        formation.stage.controller.SCREEN_H = line.controllerHeight;
        formation.makeGroup({kLine, line.drawn});
        ASSERT_EQ(formation.stage.scene.random.calls.size(), 2u);
        EXPECT_EQ(formation.stage.scene.random.calls[0], std::make_pair(0, 2)) << "the pattern draw";
        EXPECT_EQ(formation.stage.scene.random.calls[1], std::make_pair(line.lo, line.hi));

        std::vector<EnemyPath> expected;
        const int count = line.storedPattern == 1 ? 4 : 3;
        for (int i = 0; i < count; ++i) {
            // The drawn place belongs to the first enemy and the others follow one height apart:
            // 609, 709, 809 and 909 in the first case.
            const float y = static_cast<float>(line.drawn) + line.enemyHeight * static_cast<float>(i);
            expected.push_back({640.0f, -640.0f, y, y});  // E_W 100 beyond the spawner's 1080 edges
        }
        const std::vector<EnemyPath> made = line.storedPattern == 1 ? formation.paths<game::Enemy_1_3DScript>()
                                                                    : formation.paths<game::Enemy_2_3DScript>();
        EXPECT_EQ(made, expected);
    }
}

TEST(ObstacleLoop_1_3DFormationsTest, Pattern1VerticalDrawsAcrossTheControllersWidthAndEntersAtTheSpawnersEdge) {
    FormationStage formation(1);
    formation.stage.set<bool>("MOVE_HORIZONTAL", false);
    formation.stage.set<int>("SCREEN_W", 720);  // the controller keeps 1080
    formation.makeGroup({kLine, -100});
    // The range follows the controller's 1080: -540 + 50 = -490 and 540 - 50 - 300 = 190. The
    // spawner's 720 would have given a lower bound of -310.
    EXPECT_EQ(formation.stage.scene.random.calls[1], std::make_pair(-490, 190));
    // Half the height of 1920 plus 100 gives the entry at 1060, beyond the edge.
    const std::vector<EnemyPath> expected = {{-100.0f, -100.0f, 1060.0f, -1060.0f},
                                             {0.0f, 0.0f, 1060.0f, -1060.0f},
                                             {100.0f, 100.0f, 1060.0f, -1060.0f},
                                             {200.0f, 200.0f, 1060.0f, -1060.0f}};
    EXPECT_EQ(formation.paths<game::Enemy_1_3DScript>(), expected);
}

TEST(ObstacleLoop_1_3DFormationsTest, Pattern2IsAFileOnThePlayersLine) {
    FormationStage horizontal(2);  // three of kind 2
    horizontal.makeGroup({kFile}, 0.0f, -333.0f);
    // The three share one line and one target but start 150 apart, so the later ones have farther
    // to go.
    const std::vector<EnemyPath> alongX = {{640.0f, -640.0f, -333.0f, -333.0f},
                                           {790.0f, -640.0f, -333.0f, -333.0f},
                                           {940.0f, -640.0f, -333.0f, -333.0f}};
    EXPECT_EQ(horizontal.paths<game::Enemy_2_3DScript>(), alongX) << "one and a half widths apart";
    EXPECT_EQ(horizontal.stage.scene.random.calls.size(), 1u) << "no place is drawn";

    FormationStage vertical(2);
    vertical.stage.set<bool>("MOVE_HORIZONTAL", false);
    vertical.makeGroup({kFile}, 77.0f, 0.0f);
    const std::vector<EnemyPath> alongY = {{77.0f, 77.0f, 1060.0f, -1060.0f},
                                           {77.0f, 77.0f, 1160.0f, -1060.0f},
                                           {77.0f, 77.0f, 1260.0f, -1060.0f}};
    EXPECT_EQ(vertical.paths<game::Enemy_2_3DScript>(), alongY) << "one height apart";
}

struct GroupCase {
    int storedPattern;  // 0 leaves it unstored
    std::string_view component;  // the kind's
    std::size_t enemies;
    float hitPoints;  // with a stored "CUSTOM_ENEMY_HP" of 3
};

/// The enemy components named `component` on active objects.
std::vector<engine::Component*> enemiesOf(const engine::World& world, std::string_view component) {
    std::vector<engine::Component*> found;
    for (const auto& object : world.objects()) {
        // Objects switched off or waiting for destruction are passed over, so they do not count as
        // made enemies.
        if (object->activeInHierarchy() && !object->isDestroyPending()) {
            if (engine::Component* enemy = object->getComponent(component)) {
                found.push_back(enemy);
            }
        }
    }
    return found;
}

void expectGroup(FormationStage& formation, const GroupCase& group) {
    const auto enemies = enemiesOf(formation.stage.scene.world(), group.component);
    // A failed assertion leaves just this helper, not the calling test, but it keeps the field
    // checks from running on a wrong group.
    ASSERT_EQ(enemies.size(), group.enemies) << group.component;
    EXPECT_EQ(countTagged(formation.stage.scene.world(), "Enemy"), static_cast<int>(group.enemies)) << "no other kind";
    for (engine::Component* enemy : enemies) {
        EXPECT_EQ(floatField(*enemy, "floatHP"), group.hitPoints);
        EXPECT_EQ(floatField(*enemy, "SPEED_X"), 10.0f) << "twice the wall speed of 5";
        EXPECT_EQ(floatField(*enemy, "SPEED_Y"), 10.0f);
        EXPECT_EQ(enemy->gameObject().parent(), &formation.stage.spawner->gameObject());
        EXPECT_EQ(enemy->gameObject().transform().localScale, glm::vec3(1.0f));
    }
}

void expectStoredPatternMakes(const GroupCase& group) {
    SCOPED_TRACE(group.storedPattern);
    FormationStage formation(group.storedPattern);
    formation.stage.scene.settings.setInt("CUSTOM_ENEMY_HP", 3);
    formation.makeGroup({kFile});
    // The spawner holds the pattern counted from 0, so a stored 1 becomes 0, and an unstored one,
    // passed as 0, is expected as -1.
    EXPECT_EQ(intField(*formation.stage.spawner, "PATTERN_TYPE"), group.storedPattern - 1);
    expectGroup(formation, group);
}

// The first patterns send each kind in its own group size; the second
// patterns the same kinds with one enemy more; anything else the first group.
const GroupCase kFirstPatterns[] = {
    {1, "Enemy_1_3DScript", 4, 3.0f}, {2, "Enemy_2_3DScript", 3, 3.0f},
    {3, "Enemy_3_3DScript", 3, 4.0f}, {4, "Enemy_4_3DScript", 3, 5.0f},
};

TEST(ObstacleLoop_1_3DFormationsTest, TheStoredPatternChoosesKindCountAndHitPoints) {
    // Each row checks two patterns: 2 makes three of kind 2, and 2 + `kKindCount` makes four of
    // them with the same hit points. With 3 stored, kinds 3 and 4 are expected to have 4 and 5.
    for (const GroupCase& first : kFirstPatterns) {
        expectStoredPatternMakes(first);
        expectStoredPatternMakes({first.storedPattern + game::enemy::kKindCount, first.component, first.enemies + 1,
                                  first.hitPoints});
    }
    // 0 stores nothing, and `kPatternCount + 1` is the first number past the last pattern; both
    // must fall back to four of kind 1.
    for (const int outside : {0, game::enemy::kPatternCount + 1}) {
        expectStoredPatternMakes({outside, "Enemy_1_3DScript", 4, 3.0f});
    }
}

TEST(ObstacleLoop_1_3DFormationsTest, ATamperedPatternAtEitherEndOfIntMakesTheFirstGroup) {
    struct TamperedCase {
        int storedPattern;
        int patternType;
    };
    // INT_MAX still turns into INT_MAX - 1, but taking 1 from INT_MIN would overflow a signed int,
    // so INT_MIN is expected to stay as it is.
    for (const TamperedCase tampered : {TamperedCase{INT_MIN, INT_MIN}, TamperedCase{INT_MAX, INT_MAX - 1}}) {
        SCOPED_TRACE(tampered.storedPattern);
        FormationStage formation(tampered.storedPattern);
        formation.stage.scene.settings.setInt("CUSTOM_ENEMY_HP", 3);
        formation.makeGroup({kFile});
        EXPECT_EQ(intField(*formation.stage.spawner, "PATTERN_TYPE"), tampered.patternType);
        expectGroup(formation, {tampered.storedPattern, "Enemy_1_3DScript", 4, 3.0f});
    }
}

TEST(ObstacleLoop_1_3DFormationsTest, AnEnemyTemplateWithoutItsComponentInitialisesNone) {
    FormationStage formation(1);
    // The bare template keeps the tag `Enemy`, so its copies can be counted although they have no
    // enemy component to set up.
    formation.stage.set<engine::Template>("PREFAB_ENEMY_1_3D", makeTemplate("Bare", "Enemy", {}));
    formation.makeGroup({kFile});
    EXPECT_EQ(countTagged(formation.stage.scene.world(), "Enemy"), 4) << "the copies are made";
    EXPECT_EQ(intField(*formation.stage.spawner, "intSpawnEnemyTime"), 1) << "and the group timer still runs";
}

}  // namespace
}  // namespace gametest

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "LaneSpawnerScene.h"
#include "actors/EnemyCatalogue.h"
#include "actors/Enemy_1_3DScript.h"
#include "actors/Enemy_2_3DScript.h"

namespace gametest {
namespace {

constexpr int kLine = 0;  // pattern draw 0: a line at a random place
constexpr int kFile = 1;  // pattern draw 1: a file, on the player's line in the player's lane

/// Where one enemy of a group starts and at what depth.
struct EnemyStart {
    float x, y, z;
    bool operator==(const EnemyStart&) const = default;
};
void PrintTo(const EnemyStart& start, std::ostream* out) {
    *out << "(" << start.x << ", " << start.y << ", z " << start.z << ")";
}

/// A three-lane stage with no walls that makes one enemy group in the frame
/// after the spawner is switched on, with the craft resting where told.
class LaneFormationStage {
public:
    explicit LaneFormationStage(int storedPattern) {
        stage.scene.settings.setInt("CUSTOM_SPAWN_OBSTACLE", 0);
        stage.scene.settings.setInt("CUSTOM_ENEMY_PATTERN", storedPattern);
        stage.set<int>("ENEMY_SPAWN_TIME", 1);
        stage.set<int>("E_POS_Z", 100);
    }
    void makeGroup(std::deque<int> draws, float playerY, float playerZ) {
        stage.start();
        fieldOf<float>(*stage.player, "floatY") = playerY;
        fieldOf<float>(*stage.player, "floatZ") = playerZ;
        stage.scene.step();  // the change to the enemy phase
        stage.scene.random.calls.clear();
        stage.scene.random.draws = std::move(draws);
        stage.scene.step();
    }
    template <class Enemy>
    std::vector<EnemyStart> starts() {
        std::vector<EnemyStart> found;
        for (Enemy* enemy : componentsOf<Enemy>(stage.scene.world())) {
            found.push_back({floatField(*enemy, "floatX"), floatField(*enemy, "floatY"), floatField(*enemy, "floatZ")});
        }
        return found;
    }

    LaneSpawnerScene stage;
};

// Three of kind 2 per lane, one and a half widths apart, entering at 640.
std::vector<EnemyStart> file(float y, float z) { return {{640.0f, y, z}, {790.0f, y, z}, {940.0f, y, z}}; }

template <class T>
std::vector<T> joined(std::vector<std::vector<T>> parts) {
    std::vector<T> all;
    for (auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST(ObstacleLoop_2_3DFormationsTest, Pattern2AimsOnlyInThePlayersLaneAndNowhereDuringALaneChange) {
    struct Row {
        const char* name;
        float playerZ;
        std::deque<int> draws;  // the pattern, then one line per lane that does not aim
        std::vector<EnemyStart> expected;
    };
    // Lanes are made at E_POS_Z (100), then 350, then -150.
    const Row rows[] = {
        {"resting in the +250 lane", 350.0f, {kFile, 77, 55}, joined<EnemyStart>({file(77.0f, 100.0f), file(-333.0f, 350.0f), file(55.0f, -150.0f)})},
        {"resting in the middle lane", 100.0f, {kFile, 77, 55}, joined<EnemyStart>({file(-333.0f, 100.0f), file(77.0f, 350.0f), file(55.0f, -150.0f)})},
        {"between two lanes", 225.0f, {kFile, 77, 55, 33}, joined<EnemyStart>({file(77.0f, 100.0f), file(55.0f, 350.0f), file(33.0f, -150.0f)})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LaneFormationStage formation(2);  // three of kind 2 in each lane
        formation.makeGroup(row.draws, -333.0f, row.playerZ);
        EXPECT_EQ(formation.starts<game::Enemy_2_3DScript>(), row.expected);
        // A line that does not aim is drawn across the controller's field, one enemy clear of each edge.
        const auto& calls = formation.stage.scene.random.calls;
        ASSERT_FALSE(calls.empty());
        for (std::size_t call = 1; call < calls.size(); ++call) {
            EXPECT_EQ(calls[call], std::make_pair(-910, 910));
        }
        EXPECT_EQ(calls.size(), row.draws.size());
    }
}

TEST(ObstacleLoop_2_3DFormationsTest, Pattern1IsThreeLinesDrawnApartAndKind1sSecondPatternIsFifteen) {
    LaneFormationStage formation(game::enemy::kKindCount + 1);  // five of kind 1 in each lane
    formation.makeGroup({kLine, -900, 0, 400}, 0.0f, 100.0f);
    const std::vector<EnemyStart> starts = formation.starts<game::Enemy_1_3DScript>();
    ASSERT_EQ(starts.size(), 15u);
    const float depths[] = {100.0f, 350.0f, -150.0f};
    const float bases[] = {-900.0f, 0.0f, 400.0f};
    for (std::size_t lane = 0; lane < 3; ++lane) {
        for (std::size_t index = 0; index < 5; ++index) {
            const EnemyStart& start = starts[5 * lane + index];
            EXPECT_EQ(start, (EnemyStart{640.0f, bases[lane] + 100.0f * static_cast<float>(index), depths[lane]}));
        }
    }
    const auto& calls = formation.stage.scene.random.calls;
    ASSERT_EQ(calls.size(), 4u) << "the pattern once, a place per lane";
    EXPECT_EQ(calls[1], std::make_pair(-910, 510)) << "five enemies fit below the top";
}

TEST(ObstacleLoop_2_3DFormationsTest, VerticalFilesAimOnThePlayersColumn) {
    LaneFormationStage formation(2);
    formation.stage.set<bool>("MOVE_HORIZONTAL", false);
    formation.stage.start();
    fieldOf<float>(*formation.stage.player, "floatX") = 222.0f;
    fieldOf<float>(*formation.stage.player, "floatZ") = -150.0f;
    formation.stage.scene.step();
    formation.stage.scene.random.draws = {kFile, 11, 22};
    formation.stage.scene.step();
    const std::vector<EnemyStart> starts = formation.starts<game::Enemy_2_3DScript>();
    ASSERT_EQ(starts.size(), 9u);
    EXPECT_EQ(starts[0], (EnemyStart{11.0f, 1060.0f, 100.0f}));
    EXPECT_EQ(starts[4], (EnemyStart{22.0f, 1160.0f, 350.0f}));
    EXPECT_EQ(starts[8], (EnemyStart{222.0f, 1260.0f, -150.0f})) << "the -250 lane aims";
}

}  // namespace
}  // namespace gametest

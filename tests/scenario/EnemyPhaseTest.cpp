// With the stored enemy pattern 4 and enemy hit points 1, every enemy phase
// sends groups of three kind-4 enemies with 3 hit points each, 20 frames
// apart, the stored number of groups, after each wall phase; every enemy
// shot down by the craft's bullets adds 20 to the score.

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Enemy_4_3DScript.h"
#include "flow/StoredKeys.h"
#include "ScenarioRun.h"
#include "spawner/ObstacleLoop_1_3DScript.h"

namespace {

using scenario::ScenarioRun;

struct EnemyPhaseCase {
    const char* scene;
    int spawnObstacle;  // walls in a wall phase
    int spawnEnemy;     // groups in an enemy phase
};

void PrintTo(const EnemyPhaseCase& params, std::ostream* out) {
    *out << params.scene << ", " << params.spawnObstacle << " walls, " << params.spawnEnemy << " groups";
}

std::string caseName(const testing::TestParamInfo<EnemyPhaseCase>& info) {
    return std::string(info.param.scene) + "_walls" + std::to_string(info.param.spawnObstacle) + "_groups" +
           std::to_string(info.param.spawnEnemy);
}

struct Group {
    std::uint64_t frame;
    int enemies;
    std::vector<float> hitPoints;
};

/// Watches a run frame by frame: enemies as they appear, phase changes, and
/// whether each frame's score change matches what the frame's log says
/// happened (points collected, enemies rammed) plus 20 per enemy that died
/// otherwise, that is by bullets.
class EnemyWatch {
public:
    explicit EnemyWatch(ScenarioRun& run) : run_(run) {}

    void afterFrame(int scoreBefore, std::size_t logBefore) {
        std::vector<float> newHitPoints;
        int newlyDead = 0;
        for (game::Enemy_4_3DScript* enemy : scenario::live<game::Enemy_4_3DScript>(run_.world())) {
            const engine::Ref<engine::GameObject> object(&enemy->gameObject());
            if (std::find(seen_.begin(), seen_.end(), object) == seen_.end()) {
                seen_.push_back(object);
                newHitPoints.push_back(scenario::floatField(*enemy, "floatHP"));
            }
            const bool dead = scenario::field<bool>(*enemy, "boolIsDead");
            if (dead && std::find(dead_.begin(), dead_.end(), object) == dead_.end()) {
                dead_.push_back(object);
                ++newlyDead;
            }
        }
        if (!newHitPoints.empty()) {
            groups.push_back({run_.frame(), static_cast<int>(newHitPoints.size()), newHitPoints});
        }
        const auto& lines = run_.logLines();
        const auto countLines = [&](const std::string& line) {
            return static_cast<int>(std::count(lines.begin() + static_cast<long>(logBefore), lines.end(), line));
        };
        const int points = countLines("Player_1_3DScript.OnCollisionEnter Point");
        const int rams = countLines("Player_1_3DScript.OnCollisionEnter Enemy");
        const int shotDown = newlyDead - rams;
        bulletKills += shotDown;
        EXPECT_EQ(run_.controller()->getScore() - scoreBefore, 100 * points + 20 * shotDown)
            << "frame " << run_.frame() << ": " << points << " points, " << rams << " rammed, " << newlyDead
            << " enemies died";
    }

    std::vector<Group> groups;
    int bulletKills = 0;

private:
    ScenarioRun& run_;
    std::vector<engine::Ref<engine::GameObject>> seen_;
    std::vector<engine::Ref<engine::GameObject>> dead_;
};

class EnemyPhase : public testing::TestWithParam<EnemyPhaseCase> {};

TEST_P(EnemyPhase, GroupsOfThreeKindFourEnemiesTwentyFramesApart) {
    const EnemyPhaseCase& params = GetParam();
    ScenarioRun run(11);
    run.store(game::keys::kCustomEnemyPattern, 4);
    run.store(game::keys::kCustomEnemyHp, 1);
    run.store(game::keys::kCustomSpawnObstacle, params.spawnObstacle);
    run.store(game::keys::kCustomSpawnEnemy, params.spawnEnemy);
    run.store(game::keys::kCustomMaxTarget, 99);  // no clear in the middle
    autopilot::AutopilotOptions options;
    options.playMenus = false;
    run.useAutopilot(options);
    run.load(params.scene);
    run.step();
    auto* spawner = run.world().findComponent<game::ObstacleLoop_1_3DScript>();
    ASSERT_NE(spawner, nullptr);
    const int spawnTime = scenario::field<int>(*spawner, "ENEMY_SPAWN_TIME");
    ASSERT_EQ(spawnTime, 20);

    // Two enemy phases, with the wall phases before them. The bot may lose
    // the craft on the way; what came until then must still be right.
    EnemyWatch watch(run);
    std::vector<std::uint64_t> enemyPhaseStarts;
    std::vector<std::uint64_t> wallPhaseStarts;
    int mode = 0;
    constexpr std::size_t kPhases = 2;
    std::uint64_t lastPlayFrame = 0;
    for (int frame = 0; frame < 6000 && wallPhaseStarts.size() < kPhases; ++frame) {
        const int scoreBefore = run.controller()->getScore();
        const std::size_t logBefore = run.logLines().size();
        run.step();
        watch.afterFrame(scoreBefore, logBefore);
        if (run.controller()->STOP) {
            break;
        }
        lastPlayFrame = run.frame();
        const int modeNow = scenario::field<int>(*spawner, "intSpawnMode");
        if (modeNow != mode) {
            (modeNow == 1 ? enemyPhaseStarts : wallPhaseStarts).push_back(run.frame());
            mode = modeNow;
        }
    }
    ASSERT_FALSE(wallPhaseStarts.empty()) << "the craft was lost in the first enemy phase: " << run.text("UI_STATUS");
    if (wallPhaseStarts.size() < kPhases) {
        std::cout << "[ NOTE     ] the bot lost the craft in frame " << lastPlayFrame + 1 << "; checked "
                  << wallPhaseStarts.size() << " of " << kPhases << " enemy phases\n";
    }

    std::vector<Group> expected;
    for (const std::uint64_t start : enemyPhaseStarts) {
        for (int group = 1; group <= params.spawnEnemy; ++group) {
            const std::uint64_t due = start + static_cast<std::uint64_t>(group * spawnTime);
            if (due <= lastPlayFrame) {
                expected.push_back({due, 3, {3.0f, 3.0f, 3.0f}});
            }
        }
    }
    ASSERT_EQ(watch.groups.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        SCOPED_TRACE("group " + std::to_string(index + 1));
        EXPECT_EQ(watch.groups[index].frame, expected[index].frame);
        EXPECT_EQ(watch.groups[index].enemies, 3);
        EXPECT_EQ(watch.groups[index].hitPoints, expected[index].hitPoints);
    }
    // The walls come back one frame after the phase changes back.
    for (std::size_t phase = 0; phase < wallPhaseStarts.size(); ++phase) {
        EXPECT_EQ(wallPhaseStarts[phase],
                  enemyPhaseStarts[phase] + static_cast<std::uint64_t>((params.spawnEnemy + 1) * spawnTime));
    }
    EXPECT_GT(watch.bulletKills, 0) << "no enemy was shot down, so the kill score went untested";
}

INSTANTIATE_TEST_SUITE_P(SingleLaneStages, EnemyPhase,
                         testing::Values(EnemyPhaseCase{"Stage1", 0, 3}, EnemyPhaseCase{"Stage1", 1, 5},
                                         EnemyPhaseCase{"Stage", 2, 4}, EnemyPhaseCase{"Stage3", 1, 5},
                                         EnemyPhaseCase{"Stage4", 0, 2}),
                         caseName);

}  // namespace

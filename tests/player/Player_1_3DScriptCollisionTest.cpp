/*
 * Calls the craft's collision handler directly with tagged partner objects and checks what each
 * tag does to hit points, score, target, sounds and the controller's STOP flag. The fixture runs
 * one frame first, since contacts count only after the fly-in. Contacts within a test build on
 * each other through the craft's hit points and the controller, so their order matters. One test
 * lets the engine find a real contact instead, and the last one collects ten points to clear a
 * stage.
 */
#include <gtest/gtest.h>

#include "actors/Enemy_1_3DScript.h"
#include "PlayerScene.h"

namespace gametest {
namespace {

using game::Player_1_3DScript;

// Side layout: no bottom line, so only contacts end the game here.
PlayerScene::Configure inPlay() {
    return [](Player_1_3DScript& player) { fieldOf<bool>(player, "SIDE_MOVE") = true; };
}

class Player_1_3DScriptCollisionTest : public ::testing::Test {
protected:
    PlayerScene scene{inPlay()};
    void SetUp() override { scene.platform.step(); }  // arrives at once; collisions count from now

    // Each touch gets a new partner, because the handler switches off the collider of one it has
    // acted on.
    void touch(const std::string& tag) { scene.player->OnCollisionEnter(scene.other(tag)); }
};

TEST_F(Player_1_3DScriptCollisionTest, APointScoresRestoresAHitPointUpTo3AndCountsTowardsTheTarget) {
    engine::GameObject& point = scene.other("Point");
    // A Ref turns false once its object is destroyed, while the plain reference would dangle.
    // After the step only the Ref may be used.
    const engine::Ref<engine::GameObject> pointRef(&point);
    scene.player->OnCollisionEnter(point);
    // The collider goes off at once, but the object itself lasts until the next step.
    EXPECT_FALSE(point.collider->enabled);
    EXPECT_EQ(scene.hitPoints(), 3.0f) << "full hit points stay at 3";
    EXPECT_EQ(scene.controller.getScore(), 100);
    EXPECT_EQ(intField(*scene.player, "intTarget"), 1);
    // One point of a target of 10 gives 1 / 10.
    EXPECT_FLOAT_EQ(scene.progress->slider->value, 0.1f);
    EXPECT_EQ(scene.started("sfx_orb"), 1);
    scene.platform.step();
    EXPECT_FALSE(pointRef) << "collected points are destroyed";

    // At full hit points a gain cannot be seen, so two bullets first bring 3 down to 1.
    touch("Bullet_Enemy");
    touch("Bullet_Enemy");
    ASSERT_EQ(scene.hitPoints(), 1.0f);
    touch("Point");
    EXPECT_EQ(scene.hitPoints(), 2.0f) << "a point at 1 hit point raises it to 2";
}

TEST_F(Player_1_3DScriptCollisionTest, AnEnemyBulletCostsAHitPointWithTheHitSound) {
    engine::GameObject& bullet = scene.other("Bullet_Enemy");
    const engine::Ref<engine::GameObject> bulletRef(&bullet);
    scene.player->OnCollisionEnter(bullet);
    EXPECT_FALSE(bullet.collider->enabled);
    EXPECT_EQ(scene.hitPoints(), 2.0f);
    EXPECT_EQ(scene.started("sfx_hit"), 1);
    scene.platform.step();
    EXPECT_FALSE(bulletRef);
    EXPECT_EQ(scene.statusText(), "HP 2/3");
    EXPECT_FALSE(scene.controller.STOP);
}

TEST_F(Player_1_3DScriptCollisionTest, ARammedEnemyDiesAndCostsAHitPoint) {
    engine::GameObject& enemyObject = scene.other("Enemy");
    auto& enemy = enemyObject.addComponent<game::Enemy_1_3DScript>();
    // With three hit points left, the enemy's death shows that ramming kills outright and does not
    // just take one of them.
    enemy.spawnEnemy({.floatX1 = 2000.0f,
                      .floatX2 = -2000.0f,
                      .floatY1 = 2000.0f,
                      .floatY2 = 2000.0f,
                      .floatSpeedX = 5.0f,
                      .floatSpeedY = 5.0f,
                      .floatEnemyHP = 3.0f},
                     &scene.controller);
    scene.player->OnCollisionEnter(enemyObject);
    EXPECT_TRUE(boolField(enemy, "boolIsDead"));
    EXPECT_FALSE(enemyObject.collider->enabled);
    EXPECT_EQ(scene.hitPoints(), 2.0f);
    EXPECT_EQ(scene.controller.getScore(), 0) << "ramming earns nothing";
}

TEST_F(Player_1_3DScriptCollisionTest, AtOneHitPointAnEnemyOrAnEnemyBulletEndsTheGame) {
    for (const char* tag : {"Enemy", "Bullet_Enemy"}) {
        SCOPED_TRACE(tag);
        // The first tag stops the game, so each tag gets a scene of its own and the fixture's
        // scene stays unused.
        PlayerScene oneLeft{inPlay()};
        oneLeft.platform.step();
        // Two bullets take the hit points from 3 to 1, so the contact under test is the last one
        // the craft can take.
        oneLeft.player->OnCollisionEnter(oneLeft.other("Bullet_Enemy"));
        oneLeft.player->OnCollisionEnter(oneLeft.other("Bullet_Enemy"));
        // A body already at rest would prove nothing; the final contact has to bring this velocity
        // to zero.
        oneLeft.player->gameObject().body->velocity = glm::vec3(1.0f);
        oneLeft.player->OnCollisionEnter(oneLeft.other(tag));
        EXPECT_EQ(oneLeft.hitPoints(), 0.0f);
        EXPECT_EQ(oneLeft.statusText(), "OH! NO");
        EXPECT_TRUE(oneLeft.controller.STOP) << "GameOver";
        EXPECT_EQ(oneLeft.started("sfx_dead"), 1);
        EXPECT_EQ(oneLeft.player->gameObject().body->velocity, glm::vec3(0.0f));
    }
}

TEST_F(Player_1_3DScriptCollisionTest, AnObstacleEndsTheGameAtFullHitPointsAndStays) {
    engine::GameObject& wall = scene.other("Obstacle");
    const engine::Ref<engine::GameObject> wallRef(&wall);
    scene.player->OnCollisionEnter(wall);
    EXPECT_FALSE(wall.collider->enabled);
    EXPECT_EQ(scene.hitPoints(), 3.0f);
    EXPECT_EQ(scene.statusText(), "OH! NO");
    EXPECT_TRUE(scene.controller.STOP);
    // By the end of this frame a destroyed wall would be gone, and a running game would have put
    // "HP 3/3" back into the label.
    scene.platform.step();
    EXPECT_TRUE(wallRef) << "the wall is not destroyed";
    EXPECT_EQ(scene.statusText(), "OH! NO") << "a stopped game leaves the text";
}

TEST_F(Player_1_3DScriptCollisionTest, ItsOwnBulletsAndUnknownTagsDoNothingButAreLogged) {
    touch("Bullet_Player");
    touch("Untagged");
    EXPECT_EQ(scene.hitPoints(), 3.0f);
    EXPECT_FALSE(scene.controller.STOP);
    const auto& lines = scene.platform.log().lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Player_1_3DScript.OnCollisionEnter Bullet_Player"), lines.end());
}

TEST_F(Player_1_3DScriptCollisionTest, ContactsDuringTheFlyInOrAPauseAreIgnored) {
    PlayerScene flying([](Player_1_3DScript& player) {
        fieldOf<bool>(player, "SIDE_MOVE") = true;
        // Starting 800 units from its home point, the craft is still flying in after one frame.
        fieldOf<float>(player, "START_X") = -800.0f;
    });
    flying.platform.step();
    flying.player->OnCollisionEnter(flying.other("Obstacle"));
    EXPECT_FALSE(flying.controller.STOP);
    // Searching for the class name anywhere in a line shows that the handler returns before it
    // logs.
    for (const std::string& line : flying.platform.log().lines()) {
        EXPECT_EQ(line.find("Player_1_3DScript"), std::string::npos) << "not even logged";
    }

    // The fixture's craft has arrived, so only the pause can hold this contact back.
    scene.controller.PAUSE = true;
    touch("Obstacle");
    EXPECT_FALSE(scene.controller.STOP);
}

TEST_F(Player_1_3DScriptCollisionTest, ARealContactWithAPointIsCollected) {
    engine::GameObject& point = scene.other("Point");
    // The half sizes are 32 for the craft and 16 for the point, 48 together, so a distance of 40
    // overlaps by 8. The craft moves 7.5 sideways in this frame, which is too little to part them.
    point.transform().localPosition = glm::vec3(scene.x(), scene.y() + 40.0f, 0.0f);
    scene.platform.step();
    EXPECT_EQ(scene.controller.getScore(), 100);
}

TEST(Player_1_3DScriptStageClearTest, TheTargetPointCallsTheStageNamedByNextScene) {
    struct Row {
        const char* nextScene;
        const char* shown;
        const char* unlockKey;
    };
    // STAGE10 shows that both digits of the number are used, since STAGE1 would unlock another
    // key. The match is case-sensitive: "stage3" is not accepted and falls back to STAGE1.
    const Row rows[] = {{"STAGE4", "STAGE4", "UNLOCK_STAGE_4"},
                        {"STAGE10", "STAGE10", "UNLOCK_STAGE_10"},
                        {"", "STAGE1", "UNLOCK_STAGE_1"},
                        {"stage3", "STAGE1", "UNLOCK_STAGE_1"}};
    for (const Row row : rows) {
        SCOPED_TRACE(row.nextScene);
        PlayerScene scene([&](Player_1_3DScript& player) {
            fieldOf<bool>(player, "SIDE_MOVE") = true;
            fieldOf<std::string>(player, "NEXT_SCENE") = row.nextScene;
        });
        // This also removes the SOUND setting made by the scene. It has to happen before the first
        // frame, in which the craft takes its target.
        scene.platform.settings().deleteAll();  // the stored target defaults to 10
        scene.platform.step();
        ASSERT_EQ(intField(*scene.player, "intMaxTarget"), 10);
        for (int point = 1; point <= 9; ++point) {
            scene.player->OnCollisionEnter(scene.other("Point"));
        }
        EXPECT_FALSE(scene.controller.STOP) << "nine of ten";
        scene.player->OnCollisionEnter(scene.other("Point"));
        EXPECT_TRUE(scene.controller.STOP);
        EXPECT_EQ(scene.statusText(), row.shown);
        EXPECT_EQ(scene.platform.settings().getInt(row.unlockKey), 1);
        EXPECT_EQ(intField(*scene.player, "intTarget"), 10);
        // An exact comparison works here because 10 / 10 is exactly 1 in floating point, unlike
        // the 0.1 after a first point.
        EXPECT_EQ(scene.progress->slider->value, 1.0f) << "progress 10 of 10";
    }
}

}  // namespace
}  // namespace gametest

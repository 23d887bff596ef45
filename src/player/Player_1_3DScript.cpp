#include "player/Player_1_3DScript.h"

#include <algorithm>
#include <string>

#include "actors/ActorMotion.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "flow/StoredKeys.h"
#include "player/Bullet3DScript.h"
#include "player/CraftRules.h"
#include "presentation/MusicPlayerScript.h"
#include "presentation/SoundPlayerScript.h"
#include "spawner/ObstacleLoop_1_3DScript.h"
#include "spawner/ObstacleLoop_2_3DScript.h"

namespace game {

using craft::kBulletSize;
using craft::kBulletSpeed;
using craft::kLostText;
using craft::kMuzzleAhead;

void Player_1_3DScript::describe(engine::Fields& fields) {
    fields.add("W", W);
    fields.add("H", H);
    fields.add("INITIAL_SPEED", INITIAL_SPEED);
    fields.add("SPEED_X", SPEED_X);
    fields.add("SPEED_Y", SPEED_Y);
    fields.add("SCREEN_W", SCREEN_W);
    fields.add("SCREEN_H", SCREEN_H);
    fields.add("START_X", START_X);
    fields.add("START_Y", START_Y);
    fields.add("TARGET_X", TARGET_X);
    fields.add("TARGET_Y", TARGET_Y);
    fields.add("POS_Z", POS_Z);
    fields.add("OFFSET_MIN_X", OFFSET_MIN_X);
    fields.add("OFFSET_MIN_Y", OFFSET_MIN_Y);
    fields.add("OFFSET_MAX_X", OFFSET_MAX_X);
    fields.add("OFFSET_MAX_Y", OFFSET_MAX_Y);
    fields.add("UI_SCORE", UI_SCORE);
    fields.add("UI_STATUS", UI_STATUS);
    fields.add("SCRIPT_OBSTACLE_LOOP_1_3D", SCRIPT_OBSTACLE_LOOP_1_3D);
    fields.add("SCRIPT_OBSTACLE_LOOP_2_3D", SCRIPT_OBSTACLE_LOOP_2_3D);
    fields.add("SCRIPT_MAIN_GAME", SCRIPT_MAIN_GAME);
    fields.add("SIDE_MOVE", SIDE_MOVE);
    fields.add("SHOW_FRAME_RATE", SHOW_FRAME_RATE);
    fields.add("CAMERA", CAMERA);
    fields.add("PREFAB_BULLET_PLAYER_3D", PREFAB_BULLET_PLAYER_3D);
    fields.add("BULLET_TIME", BULLET_TIME);
    fields.add("NEXT_SCENE", NEXT_SCENE);
    fields.add("CURRENT_SCENE", CURRENT_SCENE);
    fields.add("floatX", floatX);
    fields.add("floatY", floatY);
    fields.add("floatZ", floatZ);
    fields.add("floatMinX", floatMinX);
    fields.add("floatMaxX", floatMaxX);
    fields.add("floatMaxY", floatMaxY);
    fields.add("floatMinY", floatMinY);
    fields.add("floatHP", floatHP);
    fields.add("floatMaxHP", floatMaxHP);
    fields.add("floatTimeOfBullet", floatTimeOfBullet);
    fields.add("boolIsInitail", boolIsInitail);
    fields.add("boolHasInput", boolHasInput);
    fields.add("boolHasInputTouch", boolHasInputTouch);
    fields.add("intTarget", intTarget);
    fields.add("intMaxTarget", intMaxTarget);
    fields.add("rigidPlayer", rigidPlayer);
}

craft::MoveBounds Player_1_3DScript::moveBounds() const {
    return craft::moveBounds({.width = W,
                              .height = H,
                              .screenWidth = SCREEN_W,
                              .screenHeight = SCREEN_H,
                              .offsetMinX = OFFSET_MIN_X,
                              .offsetMinY = OFFSET_MIN_Y,
                              .offsetMaxX = OFFSET_MAX_X,
                              .offsetMaxY = OFFSET_MAX_Y});
}

void Player_1_3DScript::Start() {
    floatHP = craft::kStartHitPoints;
    floatMaxHP = craft::kStartHitPoints;
    boolIsInitail = true;
    boolHasInput = false;
    boolHasInputTouch = false;
    intTarget = 0;
    floatTimeOfBullet = 0.0f;
    floatX = START_X;
    floatY = START_Y;
    floatZ = POS_Z;

    const craft::MoveBounds bounds = moveBounds();
    floatMinX = bounds.minX;
    floatMaxX = bounds.maxX;
    floatMinY = bounds.minY;
    floatMaxY = bounds.maxY;

    intMaxTarget = world().settings().getInt(keys::kCustomMaxTarget, 10);
    rigidPlayer = gameObject().body ? &gameObject() : nullptr;
    gameObject().transform().localPosition = {floatX, floatY, floatZ};
    setStatus(hitPointText());
    if (engine::GameObject* label = UI_SCORE.get(); label != nullptr && label->text) {
        label->text->text = "PLEASE WAIT";
    }
    setSpawnersActive(false);
}

void Player_1_3DScript::Update() {
    MainGameScript* controller = SCRIPT_MAIN_GAME.get();
    if (controller == nullptr) {
        return;
    }
    if (controller->STOP || controller->PAUSE) {
        stopBody();
        return;
    }
    if (boolIsInitail) {
        if (!stepFlyIn()) {
            return;
        }
    } else {
        readInput();
        move();
        stepFire();
    }
    showTexts();
    if (!SIDE_MOVE) {
        testBottomLine();
    }
    reportPosition();
}

bool Player_1_3DScript::stepFlyIn() {
    // The craft waits for the field to clear of walls left from before.
    if (world().anyActiveWithTag("Obstacle")) {
        return false;
    }
    floatX = motion::stepTowards(floatX, TARGET_X, SPEED_X * INITIAL_SPEED);
    floatY = motion::stepTowards(floatY, TARGET_Y, SPEED_Y * INITIAL_SPEED);
    if (floatX == TARGET_X && floatY == TARGET_Y) {
        boolIsInitail = false;
        setSpawnersActive(true);
    }
    if (MusicPlayerScript* music = SCRIPT_MAIN_GAME->MUSIC_PLAYER.get(); music != nullptr && !music->isPlayMusicPlay()) {
        music->PlayMusicPlay();
    }
    return true;
}

void Player_1_3DScript::readInput() { craft::readPress(world(), {boolHasInput, boolHasInputTouch}); }

void Player_1_3DScript::move() {
    if (!SIDE_MOVE) {
        if (boolHasInput) {
            floatY = std::min(floatY + SPEED_Y, floatMaxY);
        } else {
            floatY = std::max(floatY + SPEED_Y * -craft::kSinkFactor, floatMinY);
        }
        return;
    }
    if (boolHasInput) {
        floatX = std::max(floatX - SPEED_X, floatMinX);
    } else {
        floatX = std::min(floatX + SPEED_X * craft::kSinkFactor, floatMaxX);
    }
}

void Player_1_3DScript::stepFire() {
    floatTimeOfBullet += 1.0f;
    if (floatTimeOfBullet >= BULLET_TIME) {
        floatTimeOfBullet = 0.0f;
        fire();
    }
}

void Player_1_3DScript::fire() {
    if (!PREFAB_BULLET_PLAYER_3D) {
        return;
    }
    engine::GameObject& copy = world().instantiate(PREFAB_BULLET_PLAYER_3D);
    Bullet3DScript* bullet = copy.getComponent<Bullet3DScript>();
    if (bullet == nullptr) {
        // A bullet that cannot fly would only sit at the origin.
        world().destroy(copy);
        return;
    }
    // Bullets leave from where the craft was drawn last frame.
    const glm::vec3 drawn = gameObject().transform().localPosition;
    if (SIDE_MOVE) {
        bullet->spawnBullet(drawn.x, drawn.y + kMuzzleAhead, floatZ, kBulletSize, kBulletSize, 0.0f, -kBulletSpeed,
                            SCREEN_W, SCREEN_H, SCRIPT_MAIN_GAME);
    } else {
        bullet->spawnBullet(drawn.x + kMuzzleAhead, drawn.y, floatZ, kBulletSize, kBulletSize, -kBulletSpeed, 0.0f,
                            SCREEN_W, SCREEN_H, SCRIPT_MAIN_GAME);
    }
    copy.setParent(gameObject().parent(), true);
    copy.transform().localScale = glm::vec3(1.0f);
    if (SoundPlayerScript* sound = SCRIPT_MAIN_GAME->SOUND_PLAYER.get()) {
        sound->PlaySoundAttack();
    }
}

void Player_1_3DScript::showTexts() {
    gameObject().transform().localPosition = {floatX, floatY, floatZ};
    setStatus(hitPointText());
    engine::GameObject* label = UI_SCORE.get();
    if (label == nullptr || !label->text) {
        return;
    }
    std::string line = scoreLine();
    const float frameTime = world().pacing().deltaTime;
    if (SHOW_FRAME_RATE && frameTime > 0.0f) {
        line += " " + std::to_string(craft::framesPerSecond(frameTime));
    }
    label->text->text = line;
}

void Player_1_3DScript::testBottomLine() {
    const float bottomLine = H * 0.5f + -static_cast<float>(SCRIPT_MAIN_GAME->SCREEN_H / 2);
    if (floatY <= bottomLine) {
        stopBody();
        setStatus(kLostText);
        SCRIPT_MAIN_GAME->GameOver();
    }
}

void Player_1_3DScript::reportPosition() {
    MainGameScript& controller = *SCRIPT_MAIN_GAME;
    controller.PLAYER_X = floatX;
    controller.PLAYER_Y = floatY;
    controller.PLAYER_Z = floatZ;
}

void Player_1_3DScript::OnCollisionEnter(engine::GameObject& other) {
    const MainGameScript* controller = SCRIPT_MAIN_GAME.get();
    if (controller == nullptr) {
        return;
    }
    if (controller->STOP || controller->PAUSE) {
        stopBody();
        return;
    }
    if (boolIsInitail) {
        return;
    }
    world().log().write("Player_1_3DScript.OnCollisionEnter " + other.tag());
    const std::string& tag = other.tag();
    if (tag == "Point") {
        collectPoint(other);
    } else if (tag == "Obstacle") {
        hitObstacle(other);
    } else if (tag == "Enemy") {
        ramEnemy(other);
    } else if (tag == "Bullet_Enemy") {
        hitByEnemyBullet(other);
    }
}

void Player_1_3DScript::collectPoint(engine::GameObject& point) {
    if (point.collider) {
        point.collider->enabled = false;
    }
    world().destroy(point);
    MainGameScript& controller = *SCRIPT_MAIN_GAME;
    controller.addScore(craft::kPointScore);
    if (SoundPlayerScript* sound = controller.SOUND_PLAYER.get()) {
        sound->PlaySoundOrb();
    }
    floatHP = std::min(floatHP + 1.0f, floatMaxHP);
    intTarget += 1;
    if (intTarget >= intMaxTarget) {
        clearStage();
    }
    controller.updateStageProgress(intTarget, intMaxTarget);
}

// A wall ends the game whatever the hit points; the wall itself stays.
void Player_1_3DScript::hitObstacle(engine::GameObject& obstacle) {
    stopBody();
    if (obstacle.collider) {
        obstacle.collider->enabled = false;
    }
    lose();
}

void Player_1_3DScript::ramEnemy(engine::GameObject& enemy) {
    craft::killRammedEnemy(enemy);
    takeDamage();
}

void Player_1_3DScript::hitByEnemyBullet(engine::GameObject& bullet) {
    if (bullet.collider) {
        bullet.collider->enabled = false;
    }
    world().destroy(bullet);
    takeDamage();
}

void Player_1_3DScript::takeDamage() {
    floatHP -= 1.0f;
    if (floatHP > 0.0f) {
        if (SoundPlayerScript* sound = SCRIPT_MAIN_GAME->SOUND_PLAYER.get()) {
            sound->PlaySoundHit();
        }
        return;
    }
    floatHP = 0.0f;
    stopBody();
    lose();
}

void Player_1_3DScript::lose() {
    setStatus(kLostText);
    if (SoundPlayerScript* sound = SCRIPT_MAIN_GAME->SOUND_PLAYER.get()) {
        sound->PlaySoundDead();
    }
    SCRIPT_MAIN_GAME->GameOver();
}

void Player_1_3DScript::clearStage() {
    intTarget = intMaxTarget;
    stopBody();
    setStatus(craft::clearStage(*SCRIPT_MAIN_GAME, NEXT_SCENE));
}

void Player_1_3DScript::setSpawnersActive(bool active) {
    if (ObstacleLoop_1_3DScript* spawner = SCRIPT_OBSTACLE_LOOP_1_3D.get()) {
        spawner->setActive(active);
    }
    if (ObstacleLoop_2_3DScript* spawner = SCRIPT_OBSTACLE_LOOP_2_3D.get()) {
        spawner->setActive(active);
    }
}

void Player_1_3DScript::stopBody() {
    if (engine::GameObject* craft = rigidPlayer.get(); craft != nullptr && craft->body) {
        craft->body->velocity = glm::vec3(0.0f);
    }
}

void Player_1_3DScript::setStatus(const std::string& text) {
    if (engine::GameObject* label = UI_STATUS.get(); label != nullptr && label->text) {
        label->text->text = text;
    }
}

std::string Player_1_3DScript::hitPointText() const { return craft::hitPointText(floatHP, floatMaxHP); }

std::string Player_1_3DScript::scoreLine() const { return craft::scoreLine(CURRENT_SCENE, *SCRIPT_MAIN_GAME); }

}  // namespace game

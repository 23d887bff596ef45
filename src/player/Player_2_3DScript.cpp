#include "player/Player_2_3DScript.h"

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
#include "spawner/ObstacleLoop_2_3DScript.h"

namespace game {

namespace {

// Lanes lie this far apart in depth; a change moves this much per frame.
constexpr float kLaneSpacing = 250.0f;
constexpr float kLaneStep = 25.0f;

constexpr int kCodeLeft = 0;
constexpr int kCodeRight = 1;
constexpr int kCodeUp = 2;
constexpr int kCodeDown = 3;

/// The depth step of a lane code for the layout, or 0 for a code of the
/// other swipe axis.
float laneStep(int code, bool sideMove) {
    if (sideMove) {
        return code == kCodeUp ? -kLaneSpacing : code == kCodeDown ? kLaneSpacing : 0.0f;
    }
    return code == kCodeLeft ? kLaneSpacing : code == kCodeRight ? -kLaneSpacing : 0.0f;
}

}  // namespace

void Player_2_3DScript::describe(engine::Fields& fields) {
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
    fields.add("floatCurrentLane", floatCurrentLane);
    fields.add("floatTargetLane", floatTargetLane);
    fields.add("boolIsInitail", boolIsInitail);
    fields.add("boolHasInput", boolHasInput);
    fields.add("boolHasInputTouch", boolHasInputTouch);
    fields.add("boolIsChangeLane", boolIsChangeLane);
    fields.add("intTarget", intTarget);
    fields.add("intMaxTarget", intMaxTarget);
    fields.add("intChangeLane", intChangeLane);
    fields.add("rigidPlayer", rigidPlayer);
}

void Player_2_3DScript::changeLane(int intValue) {
    if (boolIsChangeLane) {
        return;
    }
    intChangeLane = intValue;
    const float step = laneStep(intValue, SIDE_MOVE);
    if (step == 0.0f) {
        return;
    }
    // Already in the outermost lane on that side.
    if (floatZ == POS_Z + step) {
        return;
    }
    floatCurrentLane = floatZ;
    floatTargetLane = floatZ + step;
    boolIsChangeLane = true;
}

craft::MoveBounds Player_2_3DScript::moveBounds() const {
    return craft::moveBounds({.width = W,
                              .height = H,
                              .screenWidth = SCREEN_W,
                              .screenHeight = SCREEN_H,
                              .offsetMinX = OFFSET_MIN_X,
                              .offsetMinY = OFFSET_MIN_Y,
                              .offsetMaxX = OFFSET_MAX_X,
                              .offsetMaxY = OFFSET_MAX_Y});
}

void Player_2_3DScript::Start() {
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
    setStatus(craft::hitPointText(floatHP, floatMaxHP));
    if (engine::GameObject* label = UI_SCORE.get(); label != nullptr && label->text) {
        label->text->text = "PLEASE WAIT";
    }
    floatCurrentLane = POS_Z;
    floatTargetLane = POS_Z;
    boolIsChangeLane = false;
    intChangeLane = 0;
    setSpawnerActive(false);
}

void Player_2_3DScript::Update() {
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
        craft::readPress(world(), {boolHasInput, boolHasInputTouch});
        // A lane change holds the rise, the sink and the fire counter.
        if (boolIsChangeLane) {
            stepLane();
        } else {
            move();
            stepFire();
        }
    }
    showTexts();
    if (!SIDE_MOVE) {
        testBottomLine();
    }
    reportPosition();
}

bool Player_2_3DScript::stepFlyIn() {
    // The craft waits for the field to clear of walls left from before.
    if (world().anyActiveWithTag("Obstacle")) {
        return false;
    }
    floatX = motion::stepTowards(floatX, TARGET_X, SPEED_X * INITIAL_SPEED);
    floatY = motion::stepTowards(floatY, TARGET_Y, SPEED_Y * INITIAL_SPEED);
    if (floatX == TARGET_X && floatY == TARGET_Y) {
        boolIsInitail = false;
        setSpawnerActive(true);
    }
    // The fly-in keeps to the middle lane; a swipe meanwhile waits for play.
    floatZ = POS_Z;
    if (MusicPlayerScript* music = SCRIPT_MAIN_GAME->MUSIC_PLAYER.get(); music != nullptr && !music->isPlayMusicPlay()) {
        music->PlayMusicPlay();
    }
    return true;
}

// Codes 0 and 3 grow the depth, codes 1 and 2 shrink it; the last step lands
// on the target lane exactly.
void Player_2_3DScript::stepLane() {
    if (intChangeLane == kCodeLeft || intChangeLane == kCodeDown) {
        floatCurrentLane += kLaneStep;
        if (floatCurrentLane >= floatTargetLane) {
            floatCurrentLane = floatTargetLane;
            boolIsChangeLane = false;
        }
    } else {
        floatCurrentLane += -kLaneStep;
        if (floatCurrentLane <= floatTargetLane) {
            floatCurrentLane = floatTargetLane;
            boolIsChangeLane = false;
        }
    }
    floatZ = floatCurrentLane;
}

void Player_2_3DScript::move() {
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

void Player_2_3DScript::stepFire() {
    floatTimeOfBullet += 1.0f;
    if (floatTimeOfBullet >= BULLET_TIME) {
        floatTimeOfBullet = 0.0f;
        fire();
    }
}

void Player_2_3DScript::fire() {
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
    // Bullets leave from where the craft was drawn last frame, in its lane.
    const glm::vec3 drawn = gameObject().transform().localPosition;
    if (SIDE_MOVE) {
        bullet->spawnBullet(drawn.x, drawn.y + craft::kMuzzleAhead, floatZ, craft::kBulletSize, craft::kBulletSize,
                            0.0f, -craft::kBulletSpeed, SCREEN_W, SCREEN_H, SCRIPT_MAIN_GAME);
    } else {
        bullet->spawnBullet(drawn.x + craft::kMuzzleAhead, drawn.y, floatZ, craft::kBulletSize, craft::kBulletSize,
                            -craft::kBulletSpeed, 0.0f, SCREEN_W, SCREEN_H, SCRIPT_MAIN_GAME);
    }
    copy.setParent(gameObject().parent(), true);
    copy.transform().localScale = glm::vec3(1.0f);
    if (SoundPlayerScript* sound = SCRIPT_MAIN_GAME->SOUND_PLAYER.get()) {
        sound->PlaySoundAttack();
    }
}

void Player_2_3DScript::showTexts() {
    gameObject().transform().localPosition = {floatX, floatY, floatZ};
    setStatus(craft::hitPointText(floatHP, floatMaxHP));
    engine::GameObject* label = UI_SCORE.get();
    if (label == nullptr || !label->text) {
        return;
    }
    std::string line = craft::scoreLine(CURRENT_SCENE, *SCRIPT_MAIN_GAME);
    const float frameTime = world().pacing().deltaTime;
    if (SHOW_FRAME_RATE && frameTime > 0.0f) {
        line += " " + std::to_string(craft::framesPerSecond(frameTime));
    }
    label->text->text = line;
}

void Player_2_3DScript::testBottomLine() {
    const float bottomLine = H * 0.5f + -static_cast<float>(SCRIPT_MAIN_GAME->SCREEN_H / 2);
    if (floatY <= bottomLine) {
        stopBody();
        setStatus(craft::kLostText);
        SCRIPT_MAIN_GAME->GameOver();
    }
}

void Player_2_3DScript::reportPosition() {
    MainGameScript& controller = *SCRIPT_MAIN_GAME;
    controller.PLAYER_X = floatX;
    controller.PLAYER_Y = floatY;
    controller.PLAYER_Z = floatZ;
}

// Contacts count at whatever depth the craft is, between lanes too.
void Player_2_3DScript::OnCollisionEnter(engine::GameObject& other) {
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
    const std::string& tag = other.tag();
    if (tag == "Point") {
        collectPoint(other);
    } else if (tag == "Obstacle") {
        hitObstacle(other);
    } else if (tag == "Enemy") {
        craft::killRammedEnemy(other);
        takeDamage();
    } else if (tag == "Bullet_Enemy") {
        hitByEnemyBullet(other);
    }
}

void Player_2_3DScript::collectPoint(engine::GameObject& point) {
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
void Player_2_3DScript::hitObstacle(engine::GameObject& obstacle) {
    stopBody();
    if (obstacle.collider) {
        obstacle.collider->enabled = false;
    }
    lose();
}

void Player_2_3DScript::hitByEnemyBullet(engine::GameObject& bullet) {
    if (bullet.collider) {
        bullet.collider->enabled = false;
    }
    world().destroy(bullet);
    takeDamage();
}

void Player_2_3DScript::takeDamage() {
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

void Player_2_3DScript::lose() {
    setStatus(craft::kLostText);
    if (SoundPlayerScript* sound = SCRIPT_MAIN_GAME->SOUND_PLAYER.get()) {
        sound->PlaySoundDead();
    }
    SCRIPT_MAIN_GAME->GameOver();
}

void Player_2_3DScript::clearStage() {
    intTarget = intMaxTarget;
    stopBody();
    setStatus(craft::clearStage(*SCRIPT_MAIN_GAME, NEXT_SCENE));
}

void Player_2_3DScript::setSpawnerActive(bool active) {
    if (ObstacleLoop_2_3DScript* spawner = SCRIPT_OBSTACLE_LOOP_2_3D.get()) {
        spawner->setActive(active);
    }
}

void Player_2_3DScript::stopBody() {
    if (engine::GameObject* craftObject = rigidPlayer.get(); craftObject != nullptr && craftObject->body) {
        craftObject->body->velocity = glm::vec3(0.0f);
    }
}

void Player_2_3DScript::setStatus(const std::string& text) {
    if (engine::GameObject* label = UI_STATUS.get(); label != nullptr && label->text) {
        label->text->text = text;
    }
}

}  // namespace game

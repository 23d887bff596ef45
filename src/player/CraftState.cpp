/*
 * Plays a craft on its CraftState value: positions, hit points, counters and input flags are
 * changed in the fields first, and finishFrame() then copies the position to the transform and to
 * the controller. start() has to run before the rest, since it sets the bounds and the body
 * reference. In each frame isRunning() comes first, because most later steps use SCRIPT_MAIN_GAME
 * without a null check. Then comes stepFlyIn(), or in play readInput(), move() and stepFire(),
 * with finishFrame() last. Contacts enter through meet(), which turns them into score, healing,
 * damage, a cleared stage or game over.
 */
#include "player/CraftState.h"

#include <algorithm>

#include "actors/ActorMotion.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "flow/StoredKeys.h"
#include "player/Bullet3DScript.h"
#include "player/CraftRules.h"
#include "presentation/MusicPlayerScript.h"
#include "presentation/SoundPlayerScript.h"

namespace game::craft {

namespace {

void setStatus(const CraftState& craft, const std::string& text) {
    if (engine::GameObject* label = craft.UI_STATUS.get(); label != nullptr && label->text) {
        label->text->text = text;
    }
}

void showHitPoints(const CraftState& craft) {
    if (engine::GameObject* label = craft.UI_STATUS.get(); label != nullptr && label->text) {
        writeHitPointText(label->text->text, craft.floatHP, craft.floatMaxHP);
    }
}

void fire(engine::Component& self, const CraftState& craft) {
    if (!craft.PREFAB_BULLET_PLAYER_3D) {
        return;
    }
    engine::World& world = self.world();
    engine::GameObject& copy = world.instantiate(craft.PREFAB_BULLET_PLAYER_3D);
    Bullet3DScript* bullet = copy.getComponent<Bullet3DScript>();
    if (bullet == nullptr) {
        // A bullet that cannot fly would only sit at the origin.
        world.destroy(copy);
        return;
    }
    // Bullets leave from where the craft was drawn last frame, at its depth.
    const glm::vec3 drawn = self.gameObject().transform().localPosition;
    // The muzzle offset is positive and the speed negative on the same axis in both layouts, so
    // change either sign only together with how Bullet3DScript reads it.
    if (craft.SIDE_MOVE) {
        bullet->spawnBullet(drawn.x, drawn.y + kMuzzleAhead, craft.floatZ, kBulletSize, kBulletSize, 0.0f,
                            -kBulletSpeed, craft.SCREEN_W, craft.SCREEN_H, craft.SCRIPT_MAIN_GAME);
    } else {
        bullet->spawnBullet(drawn.x + kMuzzleAhead, drawn.y, craft.floatZ, kBulletSize, kBulletSize, -kBulletSpeed,
                            0.0f, craft.SCREEN_W, craft.SCREEN_H, craft.SCRIPT_MAIN_GAME);
    }
    copy.setParent(self.gameObject().parent(), true);
    // Set after the parent, so the bullet ends with a local scale of 1 whatever the move to the
    // new parent did to it.
    copy.transform().localScale = glm::vec3(1.0f);
    if (SoundPlayerScript* sound = craft.SCRIPT_MAIN_GAME->SOUND_PLAYER.get()) {
        sound->PlaySoundAttack();
    }
}

void showTexts(engine::Component& self, const CraftState& craft) {
    // Comes before the label checks, so a craft without a score label is still moved.
    self.gameObject().transform().localPosition = {craft.floatX, craft.floatY, craft.floatZ};
    showHitPoints(craft);
    engine::GameObject* label = craft.UI_SCORE.get();
    if (label == nullptr || !label->text) {
        return;
    }
    std::string& line = label->text->text;
    writeScoreLine(line, craft.CURRENT_SCENE, *craft.SCRIPT_MAIN_GAME);
    const float frameTime = self.world().pacing().deltaTime;
    if (craft.SHOW_FRAME_RATE && frameTime > 0.0f) {
        appendFrameRate(line, frameTime);
    }
}

// Uses the controller's screen height, halved as an integer, not the craft's own SCREEN_H. With H
// 64 and a height of 960 the line is 32 - 480 = -448. That equals floatMinY when both heights
// agree and OFFSET_MIN_Y is 0, so sinking to the bound loses the game, while a positive margin
// keeps the craft above the line.
void testBottomLine(const CraftState& craft) {
    const float bottomLine = craft.H * 0.5f + -static_cast<float>(craft.SCRIPT_MAIN_GAME->SCREEN_H / 2);
    if (craft.floatY <= bottomLine) {
        stopBody(craft);
        setStatus(craft, kLostText);
        craft.SCRIPT_MAIN_GAME->GameOver();
    }
}

void reportPosition(const CraftState& craft) {
    MainGameScript& controller = *craft.SCRIPT_MAIN_GAME;
    controller.PLAYER_X = craft.floatX;
    controller.PLAYER_Y = craft.floatY;
    controller.PLAYER_Z = craft.floatZ;
}

void lose(const CraftState& craft) {
    setStatus(craft, kLostText);
    if (SoundPlayerScript* sound = craft.SCRIPT_MAIN_GAME->SOUND_PLAYER.get()) {
        sound->PlaySoundDead();
    }
    craft.SCRIPT_MAIN_GAME->GameOver();
}

// From full hit points the first two hits leave 2 and 1 with the hit sound, and the third reaches
// 0 and loses.
void takeDamage(CraftState& craft) {
    craft.floatHP -= 1.0f;
    if (craft.floatHP > 0.0f) {
        if (SoundPlayerScript* sound = craft.SCRIPT_MAIN_GAME->SOUND_PLAYER.get()) {
            sound->PlaySoundHit();
        }
        return;
    }
    // A hit taken when nothing is left would give -1, so the value is held at 0.
    craft.floatHP = 0.0f;
    stopBody(craft);
    lose(craft);
}

void finishStage(CraftState& craft) {
    // Keeps the count from passing the goal: with a goal of 0 the first point makes it 1, and this
    // sets it back to 0.
    craft.intTarget = craft.intMaxTarget;
    stopBody(craft);
    setStatus(craft, craft::clearStage(*craft.SCRIPT_MAIN_GAME, craft.NEXT_SCENE));
}

void collectPoint(engine::Component& self, CraftState& craft, engine::GameObject& point) {
    if (point.collider) {
        // Switched off as well as destroyed, so the same point cannot count twice should the
        // object outlast this call.
        point.collider->enabled = false;
    }
    self.world().destroy(point);
    MainGameScript& controller = *craft.SCRIPT_MAIN_GAME;
    // Added before the stage can finish, so the last point is already in the score when the
    // stage-clear call runs.
    controller.addScore(kPointScore);
    if (SoundPlayerScript* sound = controller.SOUND_PLAYER.get()) {
        sound->PlaySoundOrb();
    }
    craft.floatHP = std::min(craft.floatHP + 1.0f, craft.floatMaxHP);
    craft.intTarget += 1;
    if (craft.intTarget >= craft.intMaxTarget) {
        finishStage(craft);
    }
    // Comes after finishStage(), so the controller gets the count already held to the goal.
    controller.updateStageProgress(craft.intTarget, craft.intMaxTarget);
}

// A wall ends the game whatever the hit points; the wall itself stays.
void hitObstacle(const CraftState& craft, engine::GameObject& obstacle) {
    stopBody(craft);
    // The wall stays on the field, so without this it could end the game again on the next
    // contact.
    if (obstacle.collider) {
        obstacle.collider->enabled = false;
    }
    lose(craft);
}

void hitByEnemyBullet(engine::Component& self, CraftState& craft, engine::GameObject& bullet) {
    if (bullet.collider) {
        bullet.collider->enabled = false;
    }
    self.world().destroy(bullet);
    takeDamage(craft);
}

}  // namespace

void CraftState::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, W, H, INITIAL_SPEED, SPEED_X, SPEED_Y, SCREEN_W, SCREEN_H, START_X, START_Y, TARGET_X,
        TARGET_Y, POS_Z, OFFSET_MIN_X, OFFSET_MIN_Y, OFFSET_MAX_X, OFFSET_MAX_Y, UI_SCORE, UI_STATUS, SCRIPT_MAIN_GAME,
        SIDE_MOVE, SHOW_FRAME_RATE, CAMERA, PREFAB_BULLET_PLAYER_3D, BULLET_TIME, NEXT_SCENE, CURRENT_SCENE, floatX,
        floatY, floatZ, floatMinX, floatMaxX, floatMaxY, floatMinY, floatHP, floatMaxHP, floatTimeOfBullet,
        boolIsInitail, boolHasInput, boolHasInputTouch, intTarget, intMaxTarget, rigidPlayer);
}

// Positive margins shrink the box. With SCREEN_W 640, W 64 and no margins, x runs from -288 to
// 288; an OFFSET_MIN_X of 10 raises the lower end to -278.
MoveBounds moveBounds(const CraftState& craft) {
    const float screenW = static_cast<float>(craft.SCREEN_W);
    const float screenH = static_cast<float>(craft.SCREEN_H);
    return {
        .minX = craft.OFFSET_MIN_X + (craft.W * 0.5f - screenW * 0.5f),
        .maxX = screenW * 0.5f - craft.W * 0.5f - craft.OFFSET_MAX_X,
        .minY = craft.OFFSET_MIN_Y + (craft.H * 0.5f - screenH * 0.5f),
        .maxY = screenH * 0.5f - craft.H * 0.5f - craft.OFFSET_MAX_Y,
    };
}

void start(engine::Component& self, CraftState& craft) {
    craft.floatHP = kStartHitPoints;
    craft.floatMaxHP = kStartHitPoints;
    craft.boolIsInitail = true;
    craft.boolHasInput = false;
    craft.boolHasInputTouch = false;
    craft.intTarget = 0;
    craft.floatTimeOfBullet = 0.0f;
    // Neither this point nor the fly-in is held to the bounds, so the craft may start off screen.
    craft.floatX = craft.START_X;
    craft.floatY = craft.START_Y;
    craft.floatZ = craft.POS_Z;

    // Worked out once and kept, as move() reads the stored fields: a later change of size, screen
    // or margins has no effect there until the next start().
    const MoveBounds bounds = moveBounds(craft);
    craft.floatMinX = bounds.minX;
    craft.floatMaxX = bounds.maxX;
    craft.floatMinY = bounds.minY;
    craft.floatMaxY = bounds.maxY;

    engine::GameObject& object = self.gameObject();
    craft.intMaxTarget = self.world().settings().getInt(keys::kCustomMaxTarget, 10);
    // Stays null for an object without a body, which turns stopBody() into a no-op.
    craft.rigidPlayer = object.body ? &object : nullptr;
    object.transform().localPosition = {craft.floatX, craft.floatY, craft.floatZ};
    showHitPoints(craft);
    if (engine::GameObject* label = craft.UI_SCORE.get(); label != nullptr && label->text) {
        label->text->text = "PLEASE WAIT";
    }
}

bool isRunning(CraftState& craft) {
    const MainGameScript* controller = craft.SCRIPT_MAIN_GAME.get();
    if (controller == nullptr) {
        return false;
    }
    if (controller->STOP || controller->PAUSE) {
        stopBody(craft);
        return false;
    }
    return true;
}

FlyIn stepFlyIn(engine::Component& self, CraftState& craft) {
    // The craft waits for the field to clear of walls left from before.
    if (self.world().anyActiveWithTag("Obstacle")) {
        return FlyIn::Waiting;
    }
    // Each axis steps by its own speed, 5 * 4 = 20 units a frame with the default values, so one
    // may arrive before the other. The exact comparison below needs stepTowards() to land on the
    // target itself.
    craft.floatX = motion::stepTowards(craft.floatX, craft.TARGET_X, craft.SPEED_X * craft.INITIAL_SPEED);
    craft.floatY = motion::stepTowards(craft.floatY, craft.TARGET_Y, craft.SPEED_Y * craft.INITIAL_SPEED);
    const bool arrived = craft.floatX == craft.TARGET_X && craft.floatY == craft.TARGET_Y;
    if (arrived) {
        craft.boolIsInitail = false;
    }
    MusicPlayerScript* music = craft.SCRIPT_MAIN_GAME->MUSIC_PLAYER.get();
    // Checked in every moving frame, so music that is already playing is not started over.
    if (music != nullptr && !music->isPlayMusicPlay()) {
        music->PlayMusicPlay();
    }
    return arrived ? FlyIn::Arrived : FlyIn::Flying;
}

void readInput(engine::Component& self, CraftState& craft) {
    // PressState holds references, so readPress() works directly on the craft's flags, which keep
    // their values between frames.
    readPress(self.world(), {craft.boolHasInput, craft.boolHasInputTouch});
}

// Speeds are per frame, not per second: the default 5 gives 5 up and 7.5 down. Only the bound
// ahead is tested; from -444 with floatMinY -448, sinking would reach -451.5 and stops at -448.
void move(CraftState& craft) {
    if (!craft.SIDE_MOVE) {
        if (craft.boolHasInput) {
            craft.floatY = std::min(craft.floatY + craft.SPEED_Y, craft.floatMaxY);
        } else {
            craft.floatY = std::max(craft.floatY + craft.SPEED_Y * -kSinkFactor, craft.floatMinY);
        }
        return;
    }
    if (craft.boolHasInput) {
        craft.floatX = std::max(craft.floatX - craft.SPEED_X, craft.floatMinX);
    } else {
        craft.floatX = std::min(craft.floatX + craft.SPEED_X * kSinkFactor, craft.floatMaxX);
    }
}

// The count restarts from 0 without keeping a remainder, so a BULLET_TIME of 2.5 fires on every
// third call, and one of 1 or less on every call.
void stepFire(engine::Component& self, CraftState& craft) {
    craft.floatTimeOfBullet += 1.0f;
    if (craft.floatTimeOfBullet >= craft.BULLET_TIME) {
        craft.floatTimeOfBullet = 0.0f;
        fire(self, craft);
    }
}

void finishFrame(engine::Component& self, CraftState& craft) {
    // Has to precede the bottom-line test, since it writes the hit points into the same status
    // label that then shows the lost text.
    showTexts(self, craft);
    if (!craft.SIDE_MOVE) {
        testBottomLine(craft);
    }
    reportPosition(craft);
}

void meet(engine::Component& self, CraftState& craft, engine::GameObject& other) {
    const std::string& tag = other.tag();
    if (tag == "Point") {
        collectPoint(self, craft, other);
    } else if (tag == "Obstacle") {
        hitObstacle(craft, other);
    } else if (tag == "Enemy") {
        // Done before the damage, so the enemy also dies in the ram that ends the game.
        killRammedEnemy(other);
        takeDamage(craft);
    } else if (tag == "Bullet_Enemy") {
        hitByEnemyBullet(self, craft, other);
    }
}

void stopBody(const CraftState& craft) {
    if (engine::GameObject* object = craft.rigidPlayer.get(); object != nullptr && object->body) {
        object->body->velocity = glm::vec3(0.0f);
    }
}

}  // namespace game::craft

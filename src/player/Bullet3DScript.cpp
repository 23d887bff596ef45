#include "player/Bullet3DScript.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"

namespace game {

namespace {
// Spin per frame, Euler degrees in the bullet's own space.
constexpr float kSpinDegrees = 15.0f;

/// One frame of one axis, against the sign of the speed. Only the edge the
/// bullet flies towards is tested, on its centre against the edge moved in by
/// half the bullet; true when it starts to leave there.
bool flyAxis(float& position, float speed, float size, int screenSize) {
    const float halfScreen = static_cast<float>(screenSize) * 0.5f;
    if (speed > 0.0f) {
        position -= speed;
        return position < size * 0.5f - halfScreen;
    }
    if (speed < 0.0f) {
        position -= speed;
        return position > halfScreen - size * 0.5f;
    }
    return false;
}

}  // namespace

void Bullet3DScript::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, W, H, SPEED_X, SPEED_Y, SCREEN_W, SCREEN_H, SCRIPT_MAIN_GAME, boolIsActive, floatX, floatY,
        floatZ);
}

void Bullet3DScript::spawnBullet(float floatX1, float floatY1, float floatPosZ, float floatW, float floatH,
                                 float floatSpeedX, float floatSpeedY, int intScreenW, int intScreenH,
                                 engine::Ref<MainGameScript> scriptMainGame) {
    SCREEN_W = intScreenW;
    SCREEN_H = intScreenH;
    W = floatW;
    H = floatH;
    floatX = floatX1;
    floatY = floatY1;
    floatZ = floatPosZ;
    SPEED_X = floatSpeedX;
    SPEED_Y = floatSpeedY;
    boolIsActive = true;
    SCRIPT_MAIN_GAME = scriptMainGame;
    place();
}

// The creator re-parents the bullet after spawnBullet, so placing it again
// here turns its coordinates into local ones under the new parent.
void Bullet3DScript::Start() { place(); }

void Bullet3DScript::Update() {
    if (isHeld() || !boolIsActive) {
        return;
    }
    const bool leavingX = flyAxis(floatX, SPEED_X, W, SCREEN_W);
    const bool leavingY = flyAxis(floatY, SPEED_Y, H, SCREEN_H);
    if (leavingX || leavingY) {
        world().destroy(gameObject());
    }
    place();
    static const glm::quat kSpin = engine::eulerToQuat(glm::vec3(kSpinDegrees));
    gameObject().transform().turnBy(kSpin);
}

void Bullet3DScript::OnCollisionEnter(engine::GameObject& other) {
    if (isHeld()) {
        return;
    }
    if (other.tag() == "Obstacle") {
        world().destroy(gameObject());
    }
}

bool Bullet3DScript::isHeld() const {
    const MainGameScript* controller = SCRIPT_MAIN_GAME.get();
    return controller == nullptr || controller->STOP || controller->PAUSE;
}

void Bullet3DScript::place() { gameObject().transform().localPosition = {floatX, floatY, floatZ}; }

}  // namespace game

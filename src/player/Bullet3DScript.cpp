#include "player/Bullet3DScript.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"

namespace game {

namespace {
// Spin per frame, Euler degrees in the bullet's own space.
constexpr float kSpinDegrees = 15.0f;
}  // namespace

void Bullet3DScript::describe(engine::Fields& fields) {
    fields.add("W", W);
    fields.add("H", H);
    fields.add("SPEED_X", SPEED_X);
    fields.add("SPEED_Y", SPEED_Y);
    fields.add("SCREEN_W", SCREEN_W);
    fields.add("SCREEN_H", SCREEN_H);
    fields.add("SCRIPT_MAIN_GAME", SCRIPT_MAIN_GAME);
    fields.add("boolIsActive", boolIsActive);
    fields.add("floatX", floatX);
    fields.add("floatY", floatY);
    fields.add("floatZ", floatZ);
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
    // Only the edge the bullet flies towards is tested, on its centre against
    // the edge moved in by half the bullet.
    bool leaving = false;
    const float halfW = static_cast<float>(SCREEN_W) * 0.5f;
    const float halfH = static_cast<float>(SCREEN_H) * 0.5f;
    if (SPEED_X > 0.0f) {
        floatX -= SPEED_X;
        leaving = leaving || floatX < W * 0.5f - halfW;
    } else if (SPEED_X < 0.0f) {
        floatX -= SPEED_X;
        leaving = leaving || floatX > halfW - W * 0.5f;
    }
    if (SPEED_Y > 0.0f) {
        floatY -= SPEED_Y;
        leaving = leaving || floatY < H * 0.5f - halfH;
    } else if (SPEED_Y < 0.0f) {
        floatY -= SPEED_Y;
        leaving = leaving || floatY > halfH - H * 0.5f;
    }
    if (leaving) {
        world().destroy(gameObject());
    }
    place();
    gameObject().transform().rotate({kSpinDegrees, kSpinDegrees, kSpinDegrees});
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

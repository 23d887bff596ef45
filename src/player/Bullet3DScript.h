#pragma once

#include "engine/Handle.h"
#include "engine/NamedComponent.h"

namespace game {

class MainGameScript;

/// A bullet of the player or of an enemy (told apart by the template's tag).
/// It flies straight, spins, and destroys itself when it starts to leave the
/// screen or touches an obstacle. Hits on the player or an enemy are handled
/// by whoever was hit.
class Bullet3DScript : public engine::NamedComponent<"Bullet3DScript"> {
public:
    void describe(engine::Fields& fields) override;

    /// Sets all of the bullet's state and places it; until this runs the bullet
    /// is inert. A bullet moves against the sign of its speeds: a negative
    /// floatSpeedX flies right, a negative floatSpeedY flies up.
    void spawnBullet(float floatX1, float floatY1, float floatPosZ, float floatW, float floatH, float floatSpeedX,
                     float floatSpeedY, int intScreenW, int intScreenH, engine::Ref<MainGameScript> scriptMainGame);

    void Start() override;
    void Update() override;
    void OnCollisionEnter(engine::GameObject& other) override;

    /// Its speeds, moved against each frame.
    float speedX() const { return SPEED_X; }
    float speedY() const { return SPEED_Y; }

private:
    bool isHeld() const;
    void place();

    float W = 0.0f;
    float H = 0.0f;
    float SPEED_X = 5.0f;
    float SPEED_Y = 5.0f;
    int SCREEN_W = 0;
    int SCREEN_H = 0;
    engine::Ref<MainGameScript> SCRIPT_MAIN_GAME;
    bool boolIsActive = false;
    float floatX = 0.0f;
    float floatY = 0.0f;
    float floatZ = 0.0f;
};

}  // namespace game

#pragma once

#include "engine/Component.h"
#include "player/CraftState.h"

namespace engine {
class Fields;
class GameObject;
}  // namespace engine

namespace game::craft {

/// What the single-lane and the three-lane craft do alike: the start-up, the
/// frame step (guard, fly-in, input, rise or sink, fire, texts and report)
/// and what every contact means. Each craft is its own component
/// (engine::NamedComponent<"Player_N_3DScript", CraftScript>) and adds only
/// its spawners, its own fields and what it does differently in play.
class CraftScript : public engine::Component {
public:
    void describe(engine::Fields& fields) final;

    float getX() const { return state.floatX; }
    float getY() const { return state.floatY; }
    float getZ() const { return state.floatZ; }
    float getHP() const { return state.floatHP; }
    /// Where the craft's centre may go, from its size, screen and margins
    /// (what Start() clamps it to).
    MoveBounds moveBounds() const { return craft::moveBounds(state); }
    /// Everything the craft keeps, to read (the autopilot reads it each frame).
    const CraftState& craftState() const { return state; }

    void Start() final;
    void Update() final;
    void OnCollisionEnter(engine::GameObject& other) final;

protected:
    /// One play frame after the input: rise or sink, then fire.
    virtual void play();

    CraftState state;

private:
    /// Switches the craft's wave spawners on or off, each only if set.
    virtual void setSpawnersActive(bool active) = 0;
    /// Adds the craft's own fields after the shared ones.
    virtual void describeOwn(engine::Fields& fields) = 0;
    /// Resets the craft's own state at start-up, before the spawners go off.
    virtual void startOwnState() {}
    /// Runs in every fly-in frame once the field is clear.
    virtual void holdFlyIn() {}
    /// Runs before a contact in play is acted on.
    virtual void noteContact(const engine::GameObject& other) { (void)other; }
};

}  // namespace game::craft

#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/Handle.h"
#include "platform/gl/ViewLayout.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace gl {

/// The topmost button (the last drawn) of an active object whose rect holds
/// `point` (view pixels), interactable or not; nullptr when there is none.
engine::GameObject* buttonAt(const engine::World& world, const gl::ViewLayout& layout, glm::vec2 point);

/// Turns pointer downs and ups into button presses as phone interfaces do: a
/// press counts when the pointer is released over the same interactable
/// button it went down on (or a locked one with something to say). Each pointer (the mouse, each finger) is followed
/// on its own.
class ButtonPresser {
public:
    void pointerDown(int pointer, glm::vec2 point, const engine::World& world, const gl::ViewLayout& layout);
    void pointerMove(int pointer, glm::vec2 point, const gl::ViewLayout& layout);
    /// Calls World::pressButton when the release completes a press (unless
    /// the hold already pressed it again and again).
    void pointerUp(int pointer, glm::vec2 point, engine::World& world, const gl::ViewLayout& layout);
    /// Presses a button that repeats while held once it has been held a
    /// moment, then every little while, for as long as its pointer stays on
    /// it. Call once a display refresh, `nowMs` on the host's clock.
    void repeatHeld(double nowMs, engine::World& world);

    static constexpr double kRepeatDelayMs = 450.0;
    static constexpr double kRepeatEveryMs = 100.0;
    /// Forgets every held pointer without pressing (focus lost).
    void cancelAll() { holds_.clear(); }
    /// The button to show pressed: held down with its pointer still over it.
    const engine::GameObject* pressedButton() const;

private:
    struct Hold {
        int pointer;
        engine::Ref<engine::GameObject> button;
        bool inside;
        double heldSinceMs = -1.0;  // the first refresh that saw it held
        int repeats = 0;
    };
    std::vector<Hold>::iterator findHold(int pointer);
    std::vector<Hold> holds_;
};

}  // namespace gl

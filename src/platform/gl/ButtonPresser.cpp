/*
 * Turns pointer events into button presses through a list of holds, one per pointer. A down finds
 * the topmost button and records a hold if it can be pressed, moves keep the hold's inside flag
 * current, and an up removes the hold and presses the button if the pointer is still over it. In
 * between, repeatHeld presses on a timer and counts in the hold, which tells the later up not to
 * press again.
 */
#include "platform/gl/ButtonPresser.h"

#include <algorithm>

#include "engine/World.h"

namespace gl {

namespace {

// A locked button still takes a press when it has something to say.
bool pressable(const engine::GameObject& object) {
    // Asked at the down and again before each press, because the button may be locked or hidden
    // while it is held.
    return object.button && (object.button->interactable || !object.button->onLockedClick.empty()) &&
           object.activeInHierarchy();
}

bool over(const engine::GameObject& object, const gl::ViewLayout& layout, glm::vec2 point) {
    return object.rect && layout.widgetRect(*object.rect).contains(point);
}

}  // namespace

engine::GameObject* buttonAt(const engine::World& world, const gl::ViewLayout& layout, glm::vec2 point) {
    const auto& objects = world.objects();
    // Later objects are drawn over earlier ones, so the search runs backwards. A locked button on
    // top still wins and shields the buttons beneath it.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        engine::GameObject& object = **it;
        if (object.button && object.activeInHierarchy() && over(object, layout, point)) {
            return &object;
        }
    }
    return nullptr;
}

std::vector<ButtonPresser::Hold>::iterator ButtonPresser::findHold(int pointer) {
    return std::find_if(holds_.begin(), holds_.end(), [pointer](const Hold& hold) { return hold.pointer == pointer; });
}

void ButtonPresser::pointerDown(int pointer, glm::vec2 point, const engine::World& world, const gl::ViewLayout& layout) {
    // A second down without an up between replaces the old hold, which keeps one hold per pointer.
    if (const auto held = findHold(pointer); held != holds_.end()) {
        holds_.erase(held);
    }
    engine::GameObject* button = buttonAt(world, layout, point);
    if (button != nullptr && pressable(*button)) {
        holds_.push_back(Hold{pointer, button, true});
    }
}

void ButtonPresser::pointerMove(int pointer, glm::vec2 point, const gl::ViewLayout& layout) {
    const auto held = findHold(pointer);
    if (held == holds_.end()) {
        return;
    }
    if (const engine::GameObject* button = held->button.get()) {
        held->inside = over(*button, layout, point);
    }
}

void ButtonPresser::pointerUp(int pointer, glm::vec2 point, engine::World& world, const gl::ViewLayout& layout) {
    const auto held = findHold(pointer);
    if (held == holds_.end()) {
        return;
    }
    engine::GameObject* button = held->button.get();
    // Read before the erase, which invalidates the iterator. The hold is gone before pressButton
    // runs.
    const bool repeated = held->repeats > 0;
    holds_.erase(held);
    if (!repeated && button != nullptr && pressable(*button) && over(*button, layout, point)) {
        world.pressButton(*button);
    }
}

void ButtonPresser::repeatHeld(double nowMs, engine::World& world) {
    for (Hold& hold : holds_) {
        engine::GameObject* button = hold.button.get();
        if (button == nullptr || !button->button->repeatsWhileHeld) {
            continue;
        }
        if (hold.heldSinceMs < 0.0) {
            hold.heldSinceMs = nowMs;
        }
        if (!hold.inside || !pressable(*button)) {
            continue;
        }
        // The first press at the delay, then one every interval since.
        const double heldMs = nowMs - hold.heldSinceMs;
        // Presses due so far: none at 449 ms, 1 at 450, 3 at 650. After a stall from 450 to 1000
        // ms, 6 are due but one press is made and the count jumps to 6, dropping the missed ones.
        const int due = heldMs < kRepeatDelayMs ? 0 : 1 + static_cast<int>((heldMs - kRepeatDelayMs) / kRepeatEveryMs);
        if (hold.repeats < due) {
            // One press a refresh at most: a stalled host does not burst.
            world.pressButton(*button);
            hold.repeats = due;
        }
    }
}

const engine::GameObject* ButtonPresser::pressedButton() const {
    for (const Hold& hold : holds_) {
        if (hold.inside) {
            if (const engine::GameObject* button = hold.button.get(); button != nullptr && button->button->interactable) {
                return button;
            }
        }
    }
    return nullptr;
}

}  // namespace gl

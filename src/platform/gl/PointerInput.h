#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/Input.h"
#include "platform/common/FingerIds.h"
#include "platform/common/PrimaryPress.h"
#include "platform/gl/ButtonPresser.h"
#include "platform/gl/ViewLayout.h"

namespace engine {
class World;
}

namespace gl {

enum class PointerPhase { Down, Move, Up, Cancel };

/// What a windowed host does with a press, a touch or a key once it has read
/// it from its own events: feeds it into the engine's input and the
/// interface's buttons. Points are view pixels with y growing upwards. Each
/// touch gets the smallest finger id no other touch holds; Space held is a
/// second way to hold the primary press.
class PointerInput {
public:
    /// Both are used for the PointerInput's whole life.
    PointerInput(engine::Input& input, ButtonPresser& buttons) : input_(input), buttons_(buttons) {}

    void mouseMove(glm::vec2 at, const ViewLayout& layout);
    /// `button` as the engine numbers mouse buttons (0 primary, 1 secondary,
    /// 2 middle); any other is ignored.
    void mouseButton(int button, bool down, glm::vec2 at, engine::World& world, const ViewLayout& layout);
    /// `touchId` is the host's own; a touch that began before the host
    /// listened is ignored.
    void touch(PointerPhase phase, std::int64_t touchId, glm::vec2 at, engine::World& world,
               const ViewLayout& layout);
    void space(bool down) { primary_.setSpace(down, input_, pointer_); }
    void back() { input_.backKey(); }
    /// Lets go of every press and touch (the game went to the background).
    void releaseAll();

    /// The pointer id the button presser uses for the mouse; touches follow.
    static constexpr int kMousePointer = 0;

private:
    engine::Input& input_;
    ButtonPresser& buttons_;
    glm::vec2 pointer_{0.0f};
    platform::PrimaryPress primary_;
    platform::FingerIds fingers_;  // the host's touch id -> the small id the game sees
};

}  // namespace gl

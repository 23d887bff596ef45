#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/Input.h"
#include "platform/common/FingerIds.h"
#include "platform/common/PrimaryPress.h"
#include "platform/gl/ButtonPresser.h"
#include "platform/gl/InputEvents.h"
#include "platform/gl/ViewLayout.h"

namespace engine {
class World;
}

namespace gl {

/// What a windowed host does with a press, a touch or a key the game is to
/// have: feeds it into the engine's input and the interface's buttons. Each
/// touch gets the smallest finger id no other touch holds; the mouse's main
/// button is one source of the primary press among others (Space, ...).
class PointerInput final : public InputSink {
public:
    /// All four are used for the PointerInput's whole life; the layout is
    /// read at each event, so the host may change it between them.
    PointerInput(engine::Input& input, ButtonPresser& buttons, engine::World& world, const ViewLayout& layout)
        : input_(input), buttons_(buttons), world_(world), layout_(layout) {}

    void pointer(const PointerEvent& event) override;
    void hold(platform::PressSource source, bool held) override { primary_.hold(source, held, input_, pointer_); }
    void back() override { input_.backKey(); }
    /// Lets go of every press and touch without a button press (the game went
    /// to the background, or an advertisement came up over it).
    void releaseAll();

    /// The pointer id the button presser uses for the mouse; touches follow.
    static constexpr int kMousePointer = 0;

private:
    void mouse(const PointerEvent& event);
    void touch(const PointerEvent& event);

    engine::Input& input_;
    ButtonPresser& buttons_;
    engine::World& world_;
    const ViewLayout& layout_;
    glm::vec2 pointer_{0.0f};
    platform::PrimaryPress primary_;
    platform::FingerIds fingers_;  // the host's touch id -> the small id the game sees
};

}  // namespace gl

#pragma once

#include "platform/gl/InputEvents.h"
#include "platform/gl/ViewLayout.h"

union SDL_Event;

namespace desktop {

/// Reads SDL's touch, mouse and key events for a sink (the host's core, or a
/// test's game input): positions become view pixels with y growing upwards;
/// Escape and the phone's back key are the back key; Space is a source of the
/// primary press. Mouse events SDL makes up from touches (and touches from
/// the mouse) are dropped so nothing counts twice. Each device reads its own
/// events (see kDevices in the source): a new device is a reader there.
class SdlInput {
public:
    /// The sink is used for the SdlInput's whole life.
    explicit SdlInput(gl::InputSink& sink) : sink_(sink) {}

    /// Reports one event; events no device reads are ignored.
    void handle(const SDL_Event& event, const gl::ViewLayout& layout);

private:
    gl::InputSink& sink_;
};

}  // namespace desktop

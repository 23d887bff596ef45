#pragma once

#include "platform/gl/Gl.h"

namespace gl {

/// Keeps the driver at most one frame behind the game. A software driver
/// (Mesa's llvmpipe) otherwise queues every frame the game hands it while
/// its rasteriser threads fall behind, and holds each queued frame's binned
/// commands: at 1080 x 1920 on two cores that came to some 750 MB, and the
/// picture lagged by as many frames. Needs the GL context it was used with
/// to be current when it is destroyed.
class FrameFence {
public:
    FrameFence() = default;
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;
    ~FrameFence();

    /// Call right after a frame is handed over (swapped): waits until the
    /// frame before it has been drawn, then marks this one.
    void frameHandedOver();

private:
    GLsync previous_ = nullptr;
};

}  // namespace gl

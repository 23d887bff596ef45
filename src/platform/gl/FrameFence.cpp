#include "platform/gl/FrameFence.h"

namespace gl {

namespace {
// Long enough for any frame; a driver that never signals cannot hang the game.
constexpr GLuint64 kWaitNanoseconds = 1'000'000'000;
}  // namespace

FrameFence::~FrameFence() {
    if (previous_ != nullptr) {
        glDeleteSync(previous_);
    }
}

void FrameFence::frameHandedOver() {
    if (previous_ != nullptr) {
        glClientWaitSync(previous_, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNanoseconds);
        glDeleteSync(previous_);
    }
    previous_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

}  // namespace gl

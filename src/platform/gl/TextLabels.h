#pragma once

#include <string>

#include "engine/Parts.h"
#include "platform/gl/Texture.h"

namespace gl {

/// Where the interface renderer gets its text: the host's font renderer
/// turns a label into a white texture that the interface tints.
class TextLabels {
public:
    virtual ~TextLabels() = default;
    /// The label's texture (lines broken at "\n", aligned within the block),
    /// or nullptr for an empty text. Valid until the next endFrame().
    virtual const Texture* label(const std::string& text, int pixelSize, bool bold, engine::TextAlign align) = 0;
    /// Ends a drawn frame: labels not drawn lately may be let go.
    virtual void endFrame() = 0;
};

}  // namespace gl

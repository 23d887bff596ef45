#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/Parts.h"
#include "platform/gl/TextLabels.h"
#include "platform/gl/Texture.h"

namespace gl {

/// Text labels rendered once and kept while they are drawn: a label not drawn
/// for a while is let go, so a changing score does not pile up textures. The
/// host's font renderer says only how one label becomes a texture.
class CachedTextLabels : public TextLabels {
public:
    const Texture* label(const std::string& text, int pixelSize, bool bold, engine::TextAlign align) final;
    /// Forgets labels that were not drawn lately.
    void endFrame() final;
    /// Labels rendered so far (for tests of the cache).
    std::uint64_t renderCount() const { return renders_; }

protected:
    /// The label in white on clear, or an empty texture when it cannot be drawn.
    virtual Texture render(const std::string& text, int pixelSize, bool bold, engine::TextAlign align) = 0;

private:
    using Key = std::tuple<std::string, int, bool, engine::TextAlign>;
    struct Entry {
        Texture texture;
        std::uint64_t lastFrame = 0;
    };
    std::map<Key, Entry> labels_;
    std::uint64_t frame_ = 0;
    std::uint64_t renders_ = 0;
};

}  // namespace gl

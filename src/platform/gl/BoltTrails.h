#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/gl/ViewLayout.h"

namespace engine {
class World;
}

namespace gl {

/// Short glowing streaks behind the craft's bolts. A bolt tumbles as it
/// flies, so on its own it reads as a spark; the streak says which way it
/// goes, in every stage's layout. Each streak is worked out from where the
/// bolt was drawn in the world's last two frames, so it needs nothing from
/// the game but the bolts' tag and places.
class BoltTrails {
public:
    /// A streak as a rectangle of view pixels from the bottom left: it
    /// reaches from the bolt back along its last steps.
    struct Streak {
        glm::vec2 centre;
        glm::vec2 size;
    };
    /// Where one bolt is drawn in a frame; `bolt` only tells bolts apart.
    struct Sighting {
        const void* bolt;
        glm::vec2 pixel;
    };

    /// Takes up the bolts (objects tagged "Bullet_Player") of the world's
    /// newest frame; a frame drawn twice keeps its streaks.
    void update(const engine::World& world, const PixelRect& view);
    /// The same from sightings already projected, for frame `frame`.
    void takeUp(std::uint64_t frame, const std::vector<Sighting>& sightings, float viewHeight);
    const std::vector<Streak>& streaks() const { return streaks_; }

private:
    std::uint64_t takenFrame_ = 0;
    std::unordered_map<const void*, glm::vec2> lastPixels_;
    std::vector<Streak> streaks_;
};

}  // namespace gl

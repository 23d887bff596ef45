// In the shipped three-lane stages, both layouts, the lane marker follows
// the craft into each lane and wears that lane's colour: the colour of the
// rails that light up there (and of the walls copied into it).

#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/World.h"
#include "GamePlatform.h"
#include "player/Lanes.h"
#include "player/Player_2_3DScript.h"

namespace {

struct Lane {
    const char* name;
    float depth;
    const char* rail;
};

const Lane kLanes[] = {
    {"far", -game::craft::kLaneSpacing, "LaneGuideFar1"},
    {"middle", 0.0f, "LaneGuideMiddle1"},
    {"near", game::craft::kLaneSpacing, "LaneGuideNear1"},
};

glm::vec3 rgb(const engine::GameObject& object) { return glm::vec3(object.meshRenderer->material.color); }

TEST(LaneMarker, FollowsTheCraftIntoEachLaneInItsColour) {
    for (const char* stage : {"Stage5", "Stage7"}) {
        headless::Platform platform{gametest::gameConfig()};
        platform.world().loadScene(stage);
        platform.stepFrames(40);
        engine::GameObject* marker = platform.world().find("LaneMarker");
        auto* craft = platform.world().findComponent<game::Player_2_3DScript>();
        ASSERT_NE(marker, nullptr) << stage;
        ASSERT_NE(craft, nullptr) << stage;
        const engine::GameObject& craftObject = craft->gameObject();
        for (const Lane& lane : kLanes) {
            SCOPED_TRACE(std::string(stage) + ", the " + lane.name + " lane");
            // Twice nearer or farther, by the swipe of either layout: the
            // other layout's code does nothing, and the outermost lane holds.
            for (int change = 0; change < 2; ++change) {
                const bool nearer = lane.depth > craft->getZ();
                if (lane.depth != craft->getZ()) {
                    craft->changeLane(nearer ? game::craft::kLaneDown : game::craft::kLaneUp);
                    craft->changeLane(nearer ? game::craft::kLaneLeft : game::craft::kLaneRight);
                }
                platform.stepFrames(15);
            }
            ASSERT_EQ(craft->getZ(), lane.depth);
            const glm::vec3 craftAt = craftObject.worldPosition();
            const glm::vec3 markerAt = marker->worldPosition();
            EXPECT_LT(craftAt.z - markerAt.z, 60.0f) << "just behind the craft";
            EXPECT_GT(craftAt.z - markerAt.z, 0.0f) << "just behind the craft";
            EXPECT_LT(glm::distance(glm::vec2(craftAt), glm::vec2(markerAt)), 12.0f) << "under the craft";
            const engine::GameObject* rail = platform.world().find(lane.rail);
            ASSERT_NE(rail, nullptr);
            EXPECT_EQ(rgb(*marker), rgb(*rail));
        }
    }
}

}  // namespace

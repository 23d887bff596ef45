// The craft is whole on screen wherever the rules take it in every stage:
// at both ends of its travel (held and let go), in each of the three lanes
// of the three-lane stages, in the stages that run up the screen and the
// ones that run across it. The box of the craft's mesh is projected as the
// renderer projects it, at the desktop's 540 x 960.

#include <algorithm>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/vec4.hpp>
#include <gtest/gtest.h>

#include "campaign/Stages.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "player/Lanes.h"
#include "player/Player_2_3DScript.h"
#include "SdlTestSupport.h"

namespace {

std::vector<std::string> stageScenes() {
    std::vector<std::string> names{"Stage"};
    for (int stage = 1; stage <= campaign::kStageCount; ++stage) {
        names.push_back(campaign::stageSceneName(stage));
    }
    return names;
}

engine::GameObject* craftOf(engine::World& world) {
    for (const auto& object : world.objects()) {
        if (object->activeInHierarchy() && object->meshRenderer &&
            (object->getComponent("Player_1_3DScript") != nullptr || object->getComponent("Player_2_3DScript") != nullptr)) {
            return object.get();
        }
    }
    return nullptr;
}

class CraftFraming : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        host_ = sdltest::offscreenHost(sdltest::onScene(GetParam()));
        ASSERT_NE(host_, nullptr);
        frames(1);
        // Nothing comes to end the run: only the craft's own travel counts.
        engine::GameObject* spawner = host_->world().find("Spawner");
        ASSERT_NE(spawner, nullptr);
        spawner->setActive(false);
        frames(24);  // the fly-in, which takes no press
        hold(true);  // where a craft let go sinks to the bottom line, it would end the run
        frames(136);
        craft_ = craftOf(host_->world());
        ASSERT_NE(craft_, nullptr) << "no craft on " << host_->world().activeSceneName();
    }

    void frames(int count) { sdltest::stepAndGrab(*host_, count); }

    /// Holds or lets go of the mouse in the middle of the window, through
    /// SDL's event queue as a player's would come.
    void hold(bool held) {
        SDL_Event event{};
        event.type = held ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = host_->layout().drawable().x / 2;
        event.button.y = host_->layout().drawable().y / 2;
        SDL_PushEvent(&event);
    }

    /// Fails where a corner of the craft's box falls outside the view.
    void expectWholeOnScreen(const std::string& where) {
        const gl::PixelRect view = host_->layout().view();
        const glm::vec3 half = craft_->meshRenderer->size * 0.5f;
        glm::vec2 low(1e9f);
        glm::vec2 high(-1e9f);
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                                  (corner & 4) ? half.z : -half.z);
            const glm::vec2 seen = host_->project(glm::vec3(craft_->worldMatrix() * glm::vec4(local, 1.0f)));
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
        EXPECT_GE(low.x, 0.0f) << GetParam() << ", " << where << ": cut at the left";
        EXPECT_GE(low.y, 0.0f) << GetParam() << ", " << where << ": cut at the bottom";
        EXPECT_LE(high.x, view.width) << GetParam() << ", " << where << ": cut at the right";
        EXPECT_LE(high.y, view.height) << GetParam() << ", " << where << ": cut at the top";
    }

    /// Flies `count` frames, the craft checked whole at every one while the
    /// run goes on (a craft let go may sink to the bottom line, which ends it).
    void flyChecked(int count, const std::string& where) {
        const auto* controller = host_->world().findComponent<game::MainGameScript>();
        ASSERT_NE(controller, nullptr);
        for (int frame = 0; frame < count; ++frame) {
            frames(1);
            if (controller->STOP) {
                return;  // the run is over: crossing the bottom line is how it ends
            }
            expectWholeOnScreen(where);
            if (HasFailure()) {
                return;  // one report of a cut, not one a frame
            }
        }
    }

    std::unique_ptr<desktop::DesktopHost> host_;
    engine::GameObject* craft_ = nullptr;
};

// Held, the craft goes to one end of its travel; let go, to the other, which
// in some stages is the bottom line that ends the run: so every lane is
// flown held first, and the craft is let go last, in the near lane, where
// it looks largest.
TEST_P(CraftFraming, TheCraftIsWholeOnScreenWhereverItFlies) {
    flyChecked(100, "held");
    if (auto* laneCraft = craft_->getComponent<game::Player_2_3DScript>()) {
        // Lanes change by vertical swipes where the field runs up the screen,
        // by horizontal ones where it runs across: a code of the other axis
        // does nothing, and one given while a change is under way neither.
        const auto change = [&](bool nearer, int count, const std::string& where) {
            laneCraft->changeLane(nearer ? game::craft::kLaneDown : game::craft::kLaneUp);
            laneCraft->changeLane(nearer ? game::craft::kLaneLeft : game::craft::kLaneRight);
            flyChecked(count, where);
        };
        change(false, 100, "the far lane, held");
        ASSERT_EQ(laneCraft->getZ(), -game::craft::kLaneSpacing);
        change(true, 30, "the middle lane, held");
        change(true, 100, "the near lane, held");
        ASSERT_EQ(laneCraft->getZ(), game::craft::kLaneSpacing);
    }
    hold(false);
    flyChecked(150, "let go");
}

INSTANTIATE_TEST_SUITE_P(Stages, CraftFraming, ::testing::ValuesIn(stageScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace

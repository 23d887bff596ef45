// A hit makes the craft blink: for a moment after the hit cue it is left out
// of some pictures and drawn in others, then it is drawn in every one again.

#include <gtest/gtest.h>

#include "engine/EffectCues.h"
#include "engine/World.h"
#include "PictureChecks.h"
#include "SdlTestSupport.h"

namespace {

engine::GameObject* craftOf(engine::World& world) {
    for (const auto& object : world.objects()) {
        if (object->activeInHierarchy() && object->meshRenderer && object->getComponent("Player_1_3DScript") != nullptr) {
            return object.get();
        }
    }
    return nullptr;
}

class HitBlink : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = sdltest::offscreenHost(sdltest::onScene("Stage1"));
        ASSERT_NE(host_, nullptr);
        sdltest::stepAndGrab(*host_, 40);
        craft_ = craftOf(host_->world());
        ASSERT_NE(craft_, nullptr);
    }

    /// Steps one frame (posting a hit on the craft in it, if asked) and
    /// tells whether its picture shows the craft: the same picture drawn
    /// without the craft differs from it.
    bool stepShowsTheCraft(bool hit = false) {
        host_->input().newFrame();
        host_->pollEvents();
        host_->stepWorld();
        if (hit) {
            engine::EffectCue cue;
            cue.kind = engine::EffectKind::Hit;
            cue.position = craft_->worldPosition();
            cue.subject = engine::Ref<engine::GameObject>(craft_);
            host_->world().effects().post(cue);
        }
        host_->draw();
        const gl::RgbaImage picture = host_->readFrame();
        craft_->meshRenderer->enabled = false;
        host_->draw();
        const gl::RgbaImage without = host_->readFrame();
        craft_->meshRenderer->enabled = true;
        host_->present();
        return sdltest::difference(picture, without).pixels > 50;
    }

    std::unique_ptr<desktop::DesktopHost> host_;
    engine::GameObject* craft_ = nullptr;
};

TEST_F(HitBlink, TheHurtCraftBlinksForAMomentThenShowsAgain) {
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_TRUE(stepShowsTheCraft()) << "before the hit, frame " << frame;
    }
    stepShowsTheCraft(true);
    int shown = 0;
    int left = 0;
    for (int frame = 0; frame < 24; ++frame) {
        (stepShowsTheCraft() ? shown : left) += 1;
    }
    EXPECT_GE(shown, 6) << "it blinks, it does not vanish";
    EXPECT_GE(left, 6) << "it blinks";
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_TRUE(stepShowsTheCraft()) << "after the blinking, frame " << frame;
    }
}

}  // namespace

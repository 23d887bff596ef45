#include "player/CraftRules.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>

#include "actors/EnemyScript.h"
#include "campaign/Stages.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "flow/StoredKeys.h"
#include "player/MicrophoneInput.h"

namespace game::craft {

namespace {

// Writes pieces after the end of `out` straight into its buffer: room for the
// longest line is made once and cut back at the end, so a line costs one
// resize instead of an append per piece.
class LineWriter {
public:
    // The most characters an int takes, "-2147483648".
    static constexpr std::size_t kIntChars = 11;

    LineWriter(std::string& out, std::size_t room) : out_(out), start_(out.size()) { out_.resize(start_ + room); }

    LineWriter& text(std::string_view piece) {
        piece.copy(out_.data() + start_ + used_, piece.size());
        used_ += piece.size();
        return *this;
    }
    LineWriter& number(int value) {
        char* const at = out_.data() + start_ + used_;
        used_ += static_cast<std::size_t>(std::to_chars(at, at + kIntChars, value).ptr - at);
        return *this;
    }
    void finish() { out_.resize(start_ + used_); }

private:
    std::string& out_;
    const std::size_t start_;
    std::size_t used_ = 0;
};

// The microphone level, rounded to two decimals, that makes the craft rise.
constexpr float kLoudEnough = 0.25f;

// Ties go to the even hundredth, as the level's rounding has always done.
float roundToHundredths(float level) {
    return static_cast<float>(std::nearbyint(static_cast<double>(level) * 100.0) / 100.0);
}

// The switch is read anew each time, so turning it off takes effect at once.
void applyMicrophoneRule(engine::World& world, PressState press) {
    if (world.settings().getInt(keys::kMicrophone, 0) != keys::kSwitchOn) {
        return;
    }
    press.hasInput = roundToHundredths(MicrophoneInput::MICROPHONE_LOUDNESS) >= kLoudEnough;
}

// Hit points come from scene files, so any float may turn up: they show cut
// to a whole number, held to int's range, and a NaN shows as 0.
int wholeHitPoints(float hitPoints) {
    if (std::isnan(hitPoints)) {
        return 0;
    }
    const double held = std::clamp(static_cast<double>(hitPoints), static_cast<double>(INT_MIN),
                                   static_cast<double>(INT_MAX));
    return static_cast<int>(held);
}

}  // namespace

void readPress(engine::World& world, PressState press) {
    const engine::Input& input = world.input();
    if (!input.touches().empty()) {
        const engine::TouchPhase phase = input.touches().front().phase;
        if (phase == engine::TouchPhase::Began) {
            press.hasInput = true;
            press.hasInputTouch = true;
        } else if (phase == engine::TouchPhase::Ended) {
            press.hasInput = false;
            press.hasInputTouch = false;
        }
    }
    if (input.mouseButtonDown(0)) {
        press.hasInput = true;
        press.hasInputTouch = true;
        return;
    }
    if (input.mouseButtonUp(0)) {
        press.hasInput = false;
        press.hasInputTouch = false;
        applyMicrophoneRule(world, press);
        return;
    }
    if (!press.hasInputTouch) {
        applyMicrophoneRule(world, press);
    }
}

void killRammedEnemy(engine::GameObject& enemy) {
    if (auto* kind = enemy.getComponent<game::enemy::EnemyScript>()) {
        kind->EnemyDead();
    }
}

std::string clearStage(MainGameScript& controller, const std::string& nextScene) {
    // Any other text, the empty default included, leads to stage 1.
    int intStage = 1;
    for (int candidate = 1; candidate <= campaign::kStageCount; ++candidate) {
        if (nextScene == campaign::stageTag(candidate)) {
            intStage = candidate;
            break;
        }
    }
    controller.stageClear(intStage);
    return campaign::stageTag(intStage);
}

void writeHitPointText(std::string& out, float hitPoints, float maxHitPoints) {
    constexpr std::string_view kHead = "HP ";
    out.clear();
    LineWriter(out, kHead.size() + 1 + 2 * LineWriter::kIntChars)
        .text(kHead)
        .number(wholeHitPoints(hitPoints))
        .text("/")
        .number(wholeHitPoints(maxHitPoints))
        .finish();
}

void writeScoreLine(std::string& out, const std::string& currentScene, const MainGameScript& controller) {
    constexpr std::string_view kScore = "\n SCORE : ";
    constexpr std::string_view kHi = " - HI : ";
    out.clear();
    LineWriter(out, currentScene.size() + kScore.size() + kHi.size() + 2 * LineWriter::kIntChars)
        .text(currentScene)
        .text(kScore)
        .number(controller.getScore())
        .text(kHi)
        .number(controller.getHiScore())
        .finish();
}

void appendFrameRate(std::string& out, float frameTime) {
    LineWriter(out, 1 + LineWriter::kIntChars).text(" ").number(framesPerSecond(frameTime)).finish();
}

// A frame time so short that its rate leaves int range (down to a quotient of
// infinity) shows as INT_MAX; the caller has ruled out times of 0 and below.
int framesPerSecond(float frameTime) {
    const double rate = 1.0f / frameTime;
    return static_cast<int>(std::min(rate, static_cast<double>(INT_MAX)));
}

}  // namespace game::craft

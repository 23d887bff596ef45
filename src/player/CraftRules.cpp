#include "player/CraftRules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>

#include "actors/EnemyScript.h"
#include "campaign/Stages.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "flow/StoredKeys.h"
#include "player/MicrophoneInput.h"

namespace game::craft {

namespace {

void appendNumber(std::string& out, int value) {
    std::array<char, 16> digits{};
    char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(digits.data(), end);
}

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
    out.assign("HP ");
    appendNumber(out, static_cast<int>(hitPoints));
    out += '/';
    appendNumber(out, static_cast<int>(maxHitPoints));
}

void writeScoreLine(std::string& out, const std::string& currentScene, const MainGameScript& controller) {
    out.assign(currentScene);
    out += "\n SCORE : ";
    appendNumber(out, controller.getScore());
    out += " - HI : ";
    appendNumber(out, controller.getHiScore());
}

void appendFrameRate(std::string& out, float frameTime) {
    out += ' ';
    appendNumber(out, framesPerSecond(frameTime));
}

// A frame time so short that its rate leaves int range (down to a quotient of
// infinity) shows as INT_MAX; the caller has ruled out times of 0 and below.
int framesPerSecond(float frameTime) {
    const double rate = 1.0f / frameTime;
    return static_cast<int>(std::min(rate, static_cast<double>(INT_MAX)));
}

}  // namespace game::craft

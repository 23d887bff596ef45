/*
 * Rewrites the label every frame from the stored microphone switch and the result of the latest
 * check. boolWasOn remembers the switch from the frame before, so that a menu opens the device
 * only on the frame the switch goes on. boolProbeFailed carries that result through the frames
 * that follow.
 */
#include "presentation/MicrophoneNoticeScript.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/StoredKeys.h"
#include "player/MicrophoneInput.h"

namespace game {

namespace {

// A short probe: the clip is thrown away at once.
constexpr int kProbeSeconds = 1;
constexpr int kProbeSampleRate = 44100;

}  // namespace

void MicrophoneNoticeScript::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, SCRIPT_MICROPHONE, NOTICE);
}

void MicrophoneNoticeScript::Start() {
    // Cleared first, so that a switch already on at load is checked by the call below.
    boolWasOn = false;
    Update();
}

bool MicrophoneNoticeScript::switchOn() const { return world().settings().getInt(keys::kMicrophone, 0) == 1; }

bool MicrophoneNoticeScript::microphoneOpens() {
    if (const MicrophoneInput* input = SCRIPT_MICROPHONE.get()) {
        return input->isRecording();
    }
    engine::Microphone& microphone = world().microphone();
    const std::vector<std::string> devices = microphone.devices();
    const std::string device = devices.empty() ? std::string() : devices.front();
    if (devices.empty() || !microphone.start(device, false, kProbeSeconds, kProbeSampleRate)) {
        return false;
    }
    microphone.end(device);
    return true;
}

void MicrophoneNoticeScript::Update() {
    if (!gameObject().text) {
        return;
    }
    const bool on = switchOn();
    if (!on) {
        // Switching off rearms the probe, so turning the switch on again tries the device anew.
        boolWasOn = false;
        gameObject().text->text.clear();
        return;
    }
    // A menu probes once per switch-on; a stage's recording is asked every frame.
    if (SCRIPT_MICROPHONE || !boolWasOn) {
        boolProbeFailed = !microphoneOpens();
    }
    boolWasOn = true;
    gameObject().text->text = boolProbeFailed ? NOTICE : std::string();
}

}  // namespace game

/*
 * Gathers the headless platform's input, world, advertising and scripted microphone into one set
 * of targets and lets the shared delivery code act on the event, passing back whatever note that
 * code returns.
 */
#include "sim/InputReplay.h"

#include "platform/common/InputEventDelivery.h"

namespace sim {

std::optional<std::string> replayInputEvent(const platform::InputEvent& event, headless::Platform& platform) {
    platform::ScriptedMicrophone& microphone = platform.microphone();
    const platform::EventTargets targets{
        .input = platform.input(),
        .world = platform.world(),
        .advertising = platform.advertising(),
        .micLevel = [&microphone](float amplitude) { microphone.setAmplitude(amplitude); },
        .micSamples = [&microphone](const std::vector<float>& samples) { microphone.feed(samples); }};
    return platform::deliverInputEvent(event, targets);
}

}  // namespace sim

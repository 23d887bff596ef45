#pragma once

#include <string>

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/NamedComponent.h"

namespace game {

class MicrophoneInput;

/// Writes NOTICE into its own text label while the microphone switch is on
/// but no microphone can be opened, and nothing otherwise, so that the
/// player learns why shouting does nothing. In a stage it asks the stage's
/// MicrophoneInput; on a menu without one it tries the first capture device
/// once each time the switch turns on.
class MicrophoneNoticeScript final : public engine::NamedComponent<"MicrophoneNoticeScript"> {
public:
    void describe(engine::Fields& fields) override;

    void Start() override;
    void Update() override;

private:
    bool switchOn() const;
    bool microphoneOpens();

    engine::Ref<MicrophoneInput> SCRIPT_MICROPHONE;
    std::string NOTICE = "NO MICROPHONE: HOLD TO PLAY";
    bool boolWasOn = false;
    bool boolProbeFailed = false;  // the last try on a menu opened nothing
};

}  // namespace game

#pragma once

#include <string>

#include "engine/Fields.h"
#include "engine/NamedComponent.h"

namespace game {

/// Writes TEXT_ON or TEXT_OFF into its own text label, every frame, as the
/// stored switch KEY is 1 or not: a quiet caption under a switch button, so
/// that the player knows the sound starts off.
class StoredSwitchLabelScript final : public engine::NamedComponent<"StoredSwitchLabelScript"> {
public:
    void describe(engine::Fields& fields) override;

    void Start() override { showSwitch(); }
    void Update() override { showSwitch(); }

private:
    void showSwitch();

    std::string KEY;
    std::string TEXT_ON;
    std::string TEXT_OFF;
};

}  // namespace game

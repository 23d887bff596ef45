// The controller's menu handlers: scene changes, stage and level choice, the
// sound, pause and microphone switches, the stage buttons and the custom
// stage settings.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "actors/EnemyCatalogue.h"
#include "ads/AdmobScript.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "flow/StoredKeys.h"
#include "presentation/MusicPlayerScript.h"

namespace game {

namespace {


// One custom stage parameter: the controller field and stored key of the same
// name, its step and bounds, and the label that shows it.
struct CustomParameter {
    int MainGameScript::*field;
    std::string_view key;
    int step;
    int lowerBound;
    int upperBound;
    std::string_view label;
};

// Indexed by the id the plus and minus buttons pass.
constexpr std::array<CustomParameter, 6> kCustomParameters{{
    {&MainGameScript::CUSTOM_MAX_TARGET, keys::kCustomMaxTarget, 10, 10, 999, "UI_MAX_TARGET_VALUE"},
    {&MainGameScript::CUSTOM_ENEMY_HP, keys::kCustomEnemyHp, 1, 1, 10, "UI_ENEMY_HP_VALUE"},
    {&MainGameScript::CUSTOM_SPAWN_ENEMY, keys::kCustomSpawnEnemy, 1, 1, 10, "UI_SPAWN_ENEMY_VALUE"},
    {&MainGameScript::CUSTOM_SPAWN_OBSTACLE, keys::kCustomSpawnObstacle, 1, 1, 10, "UI_SPAWN_OBSTACLE_VALUE"},
    {&MainGameScript::CUSTOM_ENEMY_PATTERN, keys::kCustomEnemyPattern, 1, 1, enemy::kPatternCount,
     "UI_ENEMY_PATTERN_VALUE"},
    {&MainGameScript::CUSTOM_SPEED, keys::kCustomSpeed, 1, 5, 30, "UI_SPEED_VALUE"},
}};

// Every level preset plays the same stage; only the enemy family differs.
constexpr int kPresetMaxTarget = 12;
constexpr int kPresetEnemyHp = 1;
constexpr int kPresetSpawnEnemy = 5;
constexpr int kPresetSpawnObstacle = 4;
constexpr int kPresetSpeed = 5;

}  // namespace

// --- scene changes ---

bool MainGameScript::isInterstitialGateClosed() const {
    const AdmobScript* admob = SCRIPT_ADMOB.get();
    return !boolIsInterstitalShowed && admob != nullptr && admob->IsInterstitialLoaded();
}

void MainGameScript::loadSceneUnlessGated(std::string_view scene) {
    if (!isInterstitialGateClosed()) {
        world().loadScene(scene);
    }
}

void MainGameScript::OnButtonPlayPressed() {
    loadSceneUnlessGated("Level");
}

void MainGameScript::OnButtonStagePressed(int intIndex) {
    if (isInterstitialGateClosed()) {
        return;
    }
    // Locked stages are kept from here by their disabled buttons.
    const int intStage = (intIndex >= 2 && intIndex <= campaign::kStageCount) ? intIndex : 1;
    world().loadScene(campaign::stageSceneName(intStage));
}

void MainGameScript::OnButtonLevelPressed(int intIndex) {
    if (isInterstitialGateClosed()) {
        return;
    }
    CUSTOM_ENEMY_PATTERN = (intIndex >= 2 && intIndex <= 4) ? intIndex : 1;
    CUSTOM_MAX_TARGET = kPresetMaxTarget;
    CUSTOM_ENEMY_HP = kPresetEnemyHp;
    CUSTOM_SPAWN_ENEMY = kPresetSpawnEnemy;
    CUSTOM_SPAWN_OBSTACLE = kPresetSpawnObstacle;
    CUSTOM_SPEED = kPresetSpeed;

    engine::SettingsStore& settings = world().settings();
    settings.setInt(keys::kCustomMaxTarget, CUSTOM_MAX_TARGET);
    settings.setInt(keys::kCustomEnemyHp, CUSTOM_ENEMY_HP);
    settings.setInt(keys::kCustomSpawnEnemy, CUSTOM_SPAWN_ENEMY);
    settings.setInt(keys::kCustomSpawnObstacle, CUSTOM_SPAWN_OBSTACLE);
    settings.setInt(keys::kCustomEnemyPattern, CUSTOM_ENEMY_PATTERN);
    settings.setInt(keys::kCustomSpeed, CUSTOM_SPEED);
    settings.save();
    world().loadScene("Stage");
}

void MainGameScript::OnButtonLevelCustomPressed() {
    loadSceneUnlessGated("Custom");
}

void MainGameScript::OnButtonOkPressed() {
    // Every plus and minus press has stored its value already.
    loadSceneUnlessGated("Stage");
}

void MainGameScript::OnButtonRestartPressed() {
    loadSceneUnlessGated("Intro");
}

void MainGameScript::OnButtonSharePressed() {
    loadSceneUnlessGated("Share");
}

void MainGameScript::OnButtonClosePressed() {
    world().quit();
}

// --- switches ---

void MainGameScript::OnButtonSoundPressed() {
    if (world().find("BUTTON_SOUND") == nullptr) {
        return;
    }
    engine::SettingsStore& settings = world().settings();
    MusicPlayerScript* musicPlayer = MUSIC_PLAYER.get();
    // Saved with the next write that saves; a toggle alone is not worth a disk write.
    if (settings.getInt(keys::kSound, 0) == keys::kSwitchOn) {
        settings.setInt(keys::kSound, 0);
        if (musicPlayer != nullptr) {
            musicPlayer->StopMusic();
        }
        showSprite("BUTTON_SOUND", SPRITE_BUTTON_SOUND_OFF);
    } else {
        settings.setInt(keys::kSound, keys::kSwitchOn);
        if (musicPlayer != nullptr) {
            musicPlayer->PlayCurrentMusic();
        }
        showSprite("BUTTON_SOUND", SPRITE_BUTTON_SOUND_ON);
    }
}

void MainGameScript::OnButtonPausePressed() {
    if (world().find("BUTTON_PAUSE") == nullptr) {
        return;
    }
    PAUSE = !PAUSE;
    showSprite("BUTTON_PAUSE", PAUSE ? SPRITE_BUTTON_PLAY_GAME : SPRITE_BUTTON_PAUSE_GAME);
}

void MainGameScript::OnButtonMicrophonePressed() {
    if (world().find("BUTTON_MICROPHONE") == nullptr) {
        return;
    }
    engine::SettingsStore& settings = world().settings();
    const bool boolWasOn = settings.getInt(keys::kMicrophone, 0) == keys::kSwitchOn;
    settings.setInt(keys::kMicrophone, boolWasOn ? 0 : keys::kSwitchOn);
    showSprite("BUTTON_MICROPHONE", boolWasOn ? SPRITE_BUTTON_MIC_OFF : SPRITE_BUTTON_MIC_ON);
}

// --- stage buttons ---

void MainGameScript::updateUnlockStage() {
    std::array<engine::GameObject*, campaign::kStageCount> buttons{};
    for (int intStage = 1; intStage <= campaign::kStageCount; ++intStage) {
        buttons[intStage - 1] = world().find("BUTTON_STAGE_" + std::to_string(intStage));
        if (buttons[intStage - 1] == nullptr) {
            return;  // a partial set keeps the look the scene gave it
        }
    }
    // A sprite list shorter than 11 leaves the images it has no entry for as
    // the scene set them.
    auto showStageSprite = [this](engine::GameObject& button, std::size_t index) {
        if (button.image && index < SPRITE_BUTTON_STAGES.size()) {
            button.image->sprite = SPRITE_BUTTON_STAGES[index];
        }
    };
    for (int intStage = 1; intStage <= campaign::kStageCount; ++intStage) {
        engine::GameObject& button = *buttons[intStage - 1];
        showStageSprite(button, static_cast<std::size_t>(intStage));
        if (button.button) {
            button.button->interactable = true;
        }
    }
    const engine::SettingsStore& settings = world().settings();
    for (int intStage = 1; intStage <= campaign::kStageCount; ++intStage) {
        if (settings.getInt(keys::unlockStage(intStage), keys::unlockStageDefault(intStage)) != 0) {
            continue;
        }
        engine::GameObject& button = *buttons[intStage - 1];
        showStageSprite(button, 0);
        if (button.button) {
            button.button->interactable = false;
        }
    }
}

// --- custom stage settings ---

void MainGameScript::OnButtonCustomPlusPressed(int intCustomId) {
    changeCustomValue(intCustomId, true);
}

void MainGameScript::OnButtonCustomMinusPressed(int intCustomId) {
    changeCustomValue(intCustomId, false);
}

void MainGameScript::changeCustomValue(int intCustomId, bool boolIsPlus) {
    if (intCustomId >= 0 && intCustomId < static_cast<int>(kCustomParameters.size())) {
        const CustomParameter& parameter = kCustomParameters[static_cast<std::size_t>(intCustomId)];
        int& value = this->*parameter.field;
        // Widened so that a stored value at the 32-bit limit plus a step
        // cannot overflow; the bound is applied to the stepped value.
        const std::int64_t stepped = static_cast<std::int64_t>(value) + (boolIsPlus ? parameter.step : -parameter.step);
        value = static_cast<int>(boolIsPlus ? std::min<std::int64_t>(stepped, parameter.upperBound)
                                            : std::max<std::int64_t>(stepped, parameter.lowerBound));
        world().settings().setInt(parameter.key, value);
        world().settings().save();
    }
    updateCustomValue();
}

void MainGameScript::updateCustomValue() {
    std::array<engine::GameObject*, kCustomParameters.size()> labels{};
    for (std::size_t index = 0; index < kCustomParameters.size(); ++index) {
        labels[index] = world().find(kCustomParameters[index].label);
        if (labels[index] == nullptr) {
            return;
        }
    }
    for (std::size_t index = 0; index < kCustomParameters.size(); ++index) {
        if (labels[index]->text) {
            labels[index]->text->text = std::to_string(this->*kCustomParameters[index].field);
        }
    }
}

}  // namespace game

#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "campaign/Stages.h"
#include "engine/AssetIds.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/NamedComponent.h"

namespace engine {
class GameObject;
}

namespace game {

class AdmobScript;
class MusicPlayerScript;
class SoundPlayerScript;

/// The game controller, one in every scene. It holds the play state that
/// every moving component reads each frame (STOP, PAUSE, the screen size,
/// the player's position, the audio players), keeps the score, runs the
/// menus and the custom stage settings, drives the interstitial and the
/// banner, and after a game over or a stage clear counts 50 frames down to
/// the next scene.
class MainGameScript : public engine::NamedComponent<"MainGameScript"> {
public:
    void describe(engine::Fields& fields) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Adds to the score (capped at kMaxScore), raises the hi-score when
    /// reached, stores both and saves.
    void addScore(int intAddScore);
    int getScore() const { return intScore; }
    int getHiScore() const { return intHiScore; }
    /// A game over is pending (STOP without it is a stage clear).
    bool isOverPending() const { return boolIsOver; }
    /// Shows intTarget / intMaxTarget on the "STAGE_PROGRESS" slider, if any.
    void updateStageProgress(int intTarget, int intMaxTarget);

    /// Stops play; "Over" follows after the countdown.
    void GameOver();
    /// The stage-clear call of stage N (1 to kStageCount): stops play,
    /// unlocks stage N at once and loads "StageN" after the countdown.
    void stageClear(int intStage);
    /// The stage-clear calls by name, stageClear with their numbers.
    void Stage1();
    void Stage2();
    void Stage3();
    void Stage4();
    void Stage5();
    void Stage6();
    void Stage7();
    void Stage8();
    void Stage9();
    void Stage10();

    // Menu handlers, bound to buttons in the scenes. The scene-changing ones
    // ignore presses while an interstitial is ready but not yet shown.
    void OnButtonPlayPressed();
    void OnButtonStagePressed(int intIndex);
    void OnButtonLevelPressed(int intIndex);
    void OnButtonLevelCustomPressed();
    void OnButtonOkPressed();
    void OnButtonRestartPressed();
    void OnButtonSharePressed();
    void OnButtonClosePressed();
    void OnButtonSoundPressed();
    void OnButtonPausePressed();
    void OnButtonMicrophonePressed();
    void OnButtonCustomPlusPressed(int intCustomId);
    void OnButtonCustomMinusPressed(int intCustomId);

    static constexpr int kMaxScore = 99999999;
    static constexpr float kSceneChangeDelayFrames = 50.0f;

    bool STOP = false;
    bool PAUSE = false;
    int SCREEN_W = 0;
    int SCREEN_H = 0;
    engine::Ref<MusicPlayerScript> MUSIC_PLAYER;
    engine::Ref<SoundPlayerScript> SOUND_PLAYER;
    float PLAYER_X = 0.0f;
    float PLAYER_Y = 0.0f;
    float PLAYER_Z = 0.0f;
    int CUSTOM_MAX_TARGET = 0;
    int CUSTOM_ENEMY_HP = 0;
    int CUSTOM_SPAWN_ENEMY = 0;
    int CUSTOM_SPAWN_OBSTACLE = 0;
    int CUSTOM_ENEMY_PATTERN = 0;
    int CUSTOM_SPEED = 0;

private:
    // Start-up
    void requestPermissions();
    void clearStoredData();
    void readStoredData();
    void showScreenInfo();
    void showStoredHiScore();
    void resetPlayState();
    void showSwitchSprites();
    void startAdvertising();

    // Frame step; each returns false when the frame step ends there.
    bool stepInterstitial();
    void stepBanner();
    bool stepBackKey();
    void stepCountdown();
    void loadPendingScenes();

    /// boolIsStage1 to boolIsStage<kStageCount> by number.
    bool& pendingStageFlag(int intStage);
    bool isAnySceneChangePending();
    void stopMusic();
    /// True while a ready interstitial waits to be shown: menu presses that
    /// change scene are ignored then.
    bool isInterstitialGateClosed() const;
    /// Loads `scene` unless the interstitial gate is closed.
    void loadSceneUnlessGated(std::string_view scene);
    void turnSoundOff();
    void showSprite(std::string_view objectName, const engine::SpriteId& sprite);
    void updateUnlockStage();
    void updateCustomValue();
    void changeCustomValue(int intCustomId, bool boolIsPlus);

    bool CLEAR_DATA = false;
    bool DEBUG_MODE = false;
    engine::Ref<engine::GameObject> UI_INFO;
    engine::Ref<engine::GameObject> UI_SHARE_HI_SCORE;
    engine::SpriteId SPRITE_BUTTON_SOUND_ON;
    engine::SpriteId SPRITE_BUTTON_SOUND_OFF;
    engine::SpriteId SPRITE_BUTTON_PLAY_GAME;
    engine::SpriteId SPRITE_BUTTON_PAUSE_GAME;
    engine::SpriteId SPRITE_BUTTON_MIC_ON;
    engine::SpriteId SPRITE_BUTTON_MIC_OFF;
    std::vector<engine::SpriteId> SPRITE_BUTTON_STAGES;
    bool boolIsOver = false;
    // The fields boolIsStage1 to boolIsStage<kStageCount>: a stage clear is
    // pending and that stage's scene follows the countdown.
    std::array<bool, campaign::kStageCount> boolIsStage{};
    float floatTimeDelay = 0.0f;
    int intScore = 0;
    int intHiScore = 0;
    bool boolIsInterstitalShowed = false;
    engine::Ref<AdmobScript> SCRIPT_ADMOB;
    bool boolIsSetBanner = false;
};

}  // namespace game

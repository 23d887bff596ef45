/*
 * Drives the controller through one scene. Start reads the settings store into the fields, redraws
 * the menu from them, clears the pending flags and looks up the advertising component. Update then
 * runs the frame steps in a fixed order, and some of them can end the frame early. GameOver and
 * stageClear load nothing themselves: they set a pending flag and a frame delay, which the
 * countdown in Update later turns into a scene load. The score and the stage unlocks go through
 * the settings store, so they outlast the scene.
 */
#include "flow/MainGameScript.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "ads/AdmobScript.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/StoredKeys.h"
#include "presentation/MusicPlayerScript.h"
#include "presentation/SoundPlayerScript.h"

namespace game {

namespace {

constexpr std::string_view kPermissionStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr std::string_view kPermissionMicrophone = "android.permission.RECORD_AUDIO";
// The scene change delay is counted in frames, so it depends on this rate: 50 frames at 40 per
// second take 1.25 seconds.
constexpr int kTargetFrameRate = 40;

// Scenes where the banner would cover play or the title.
bool isBannerHiddenOn(const std::string& sceneName) {
    // The names come from the same function that loads the stages, so a larger kStageCount is
    // covered without a change here.
    for (int intStage = 1; intStage <= campaign::kStageCount; ++intStage) {
        if (sceneName == campaign::stageSceneName(intStage)) {
            return true;
        }
    }
    return sceneName == "Intro" || sceneName == "Share" || sceneName == "ShareIOS";
}

// The names the pending stage flags are listed under; the field list keeps
// views of them.
const std::array<std::string, campaign::kStageCount>& stageFlagNames() {
    // Built on the first call and kept for the rest of the program, so views of the names stay
    // valid after describe returns. A string made inside its loop would leave them dangling.
    static const std::array<std::string, campaign::kStageCount> names = [] {
        std::array<std::string, campaign::kStageCount> made;
        for (int intStage = 1; intStage <= campaign::kStageCount; ++intStage) {
            made[intStage - 1] = "boolIsStage" + std::to_string(intStage);
        }
        return made;
    }();
    return names;
}

// Does nothing when the label is unset or has no text component, so callers need not check which
// scene they are in.
void setLabel(const engine::Ref<engine::GameObject>& label, std::string text) {
    engine::GameObject* object = label.get();
    if (object != nullptr && object->text) {
        object->text->text = std::move(text);
    }
}

}  // namespace

void MainGameScript::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, CLEAR_DATA, DEBUG_MODE, UI_INFO, UI_SHARE_HI_SCORE, SPRITE_BUTTON_SOUND_ON,
        SPRITE_BUTTON_SOUND_OFF, SPRITE_BUTTON_PLAY_GAME, SPRITE_BUTTON_PAUSE_GAME, SPRITE_BUTTON_MIC_ON,
        SPRITE_BUTTON_MIC_OFF, SPRITE_BUTTON_STAGES, boolIsOver);
    // The flags are elements of one array, so each is added by hand under its numbered name: slot
    // 0 goes in as "boolIsStage1".
    for (int intStage = 1; intStage <= campaign::kStageCount; ++intStage) {
        fields.add(stageFlagNames()[intStage - 1], pendingStageFlag(intStage));
    }
    GAPWING_FIELDS(fields, floatTimeDelay, intScore, intHiScore, STOP, PAUSE, SCREEN_W, SCREEN_H, MUSIC_PLAYER, SOUND_PLAYER, PLAYER_X, PLAYER_Y, PLAYER_Z,
        CUSTOM_MAX_TARGET, CUSTOM_ENEMY_HP, CUSTOM_SPAWN_ENEMY, CUSTOM_SPAWN_OBSTACLE, CUSTOM_ENEMY_PATTERN,
        CUSTOM_SPEED, boolIsInterstitalShowed, SCRIPT_ADMOB, boolIsSetBanner);

    // The string is what a handler is registered under. Renaming only the method does not change
    // it, and changing the string breaks whatever refers to the old name.
    fields.handler("OnButtonPlayPressed", *this, &MainGameScript::OnButtonPlayPressed);
    fields.handler("OnButtonStagePressed", *this, &MainGameScript::OnButtonStagePressed);
    fields.handler("OnButtonLevelPressed", *this, &MainGameScript::OnButtonLevelPressed);
    fields.handler("OnButtonLevelCustomPressed", *this, &MainGameScript::OnButtonLevelCustomPressed);
    fields.handler("OnButtonOkPressed", *this, &MainGameScript::OnButtonOkPressed);
    fields.handler("OnButtonRestartPressed", *this, &MainGameScript::OnButtonRestartPressed);
    fields.handler("OnButtonSharePressed", *this, &MainGameScript::OnButtonSharePressed);
    fields.handler("OnButtonClosePressed", *this, &MainGameScript::OnButtonClosePressed);
    fields.handler("OnButtonSoundPressed", *this, &MainGameScript::OnButtonSoundPressed);
    fields.handler("OnButtonPausePressed", *this, &MainGameScript::OnButtonPausePressed);
    fields.handler("OnButtonMicrophonePressed", *this, &MainGameScript::OnButtonMicrophonePressed);
    fields.handler("OnButtonCustomPlusPressed", *this, &MainGameScript::OnButtonCustomPlusPressed);
    fields.handler("OnButtonCustomMinusPressed", *this, &MainGameScript::OnButtonCustomMinusPressed);
}

// --- hooks ---

void MainGameScript::Awake() {
    // Every speed and timer of the game counts frames at this rate.
    world().pacing().targetFrameRate = kTargetFrameRate;
    world().pacing().vSyncCount = 0;
}

// The order matters. Clearing comes before reading, so the fields never hold wiped values, and
// reading comes before updateCustomValue, which prints those fields.
void MainGameScript::Start() {
    requestPermissions();
    clearStoredData();
    readStoredData();
    updateCustomValue();
    updateUnlockStage();
    showScreenInfo();
    showStoredHiScore();
    resetPlayState();
    showSwitchSprites();
    startAdvertising();
}

// A step that returns false ends the frame. That keeps the countdown from asking for a second
// scene in the frame where the back key has already asked for one or quit.
void MainGameScript::Update() {
    if (!stepInterstitial()) {
        return;
    }
    stepBanner();
    if (!stepBackKey()) {
        return;
    }
    stepCountdown();
}

void MainGameScript::OnDestroy() {
    world().log().write("Destroy");
}

// --- start-up ---

void MainGameScript::requestPermissions() {
    // One request per scene start: a first launch asks for the microphone at
    // the start of a later scene.
    engine::Permissions& permissions = world().permissions();
    if (!permissions.has(kPermissionStorage)) {
        // The microphone is asked for only once storage is already granted.
        permissions.request(kPermissionStorage);
    } else if (!permissions.has(kPermissionMicrophone)) {
        permissions.request(kPermissionMicrophone);
    }
}

void MainGameScript::clearStoredData() {
    engine::SettingsStore& settings = world().settings();
    if (DEBUG_MODE) {
        settings.deleteAll();
    }
    // Resets score and level but keeps an existing hi-score: a stored 500 survives. With
    // DEBUG_MODE also set, deleteAll has just removed that key, so the hi-score becomes 0 as well.
    if (CLEAR_DATA) {
        settings.setInt(keys::kScore, 0);
        settings.setInt(keys::kLevel, 0);
        if (!settings.hasKey(keys::kHiScore)) {
            settings.setInt(keys::kHiScore, 0);
        }
        settings.save();
    }
}

// The second argument stands in for a key not stored yet. With an empty store the custom stage
// starts at target 10, enemy HP 1, both spawn values 5, pattern 1 and speed 5.
void MainGameScript::readStoredData() {
    const engine::SettingsStore& settings = world().settings();
    intScore = settings.getInt(keys::kScore, 0);
    intHiScore = settings.getInt(keys::kHiScore, 0);
    CUSTOM_MAX_TARGET = settings.getInt(keys::kCustomMaxTarget, 10);
    CUSTOM_ENEMY_HP = settings.getInt(keys::kCustomEnemyHp, 1);
    CUSTOM_SPAWN_ENEMY = settings.getInt(keys::kCustomSpawnEnemy, 5);
    CUSTOM_SPAWN_OBSTACLE = settings.getInt(keys::kCustomSpawnObstacle, 5);
    CUSTOM_ENEMY_PATTERN = settings.getInt(keys::kCustomEnemyPattern, 1);
    CUSTOM_SPEED = settings.getInt(keys::kCustomSpeed, 5);
}

void MainGameScript::showScreenInfo() {
    engine::GameObject* label = UI_INFO.get();
    if (label == nullptr || !label->text) {
        return;
    }
    const engine::Input& input = world().input();
    // Appends to the text already in the label instead of replacing it.
    label->text->text += std::to_string(input.screenWidth()) + " " + std::to_string(input.screenHeight()) + "\n";
}

void MainGameScript::showStoredHiScore() {
    setLabel(UI_SHARE_HI_SCORE, "HI-SCORE\n" + std::to_string(world().settings().getInt(keys::kHiScore, 0)));
}

// No other method here clears the pending flags. While they are all false, stepCountdown returns
// at once and leaves floatTimeDelay alone.
void MainGameScript::resetPlayState() {
    floatTimeDelay = 0.0f;
    STOP = false;
    PAUSE = false;
    boolIsOver = false;
    for (int intStage = 1; intStage <= campaign::kStageCount; ++intStage) {
        pendingStageFlag(intStage) = false;
    }
}

// A switch that was never stored reads as 0 and shows as off.
void MainGameScript::showSwitchSprites() {
    const engine::SettingsStore& settings = world().settings();
    const bool boolIsSoundOn = settings.getInt(keys::kSound, 0) == keys::kSwitchOn;
    showSprite("BUTTON_SOUND", boolIsSoundOn ? SPRITE_BUTTON_SOUND_ON : SPRITE_BUTTON_SOUND_OFF);
    const bool boolIsMicOn = settings.getInt(keys::kMicrophone, 0) == keys::kSwitchOn;
    showSprite("BUTTON_MICROPHONE", boolIsMicOn ? SPRITE_BUTTON_MIC_ON : SPRITE_BUTTON_MIC_OFF);
}

void MainGameScript::startAdvertising() {
    // Stays null in a scene without the component. The advertising steps then do nothing, and the
    // menu gate stays open.
    SCRIPT_ADMOB = world().findComponent<AdmobScript>();
    if (AdmobScript* admob = SCRIPT_ADMOB.get()) {
        admob->RequestBanner();
        admob->RequestInterstitial();
    }
}

// --- frame step ---

bool MainGameScript::stepInterstitial() {
    if (boolIsInterstitalShowed) {
        return true;
    }
    if (world().activeSceneName() != "Intro") {
        // Set without showing anything: outside "Intro" this opens the menu gate, which would
        // otherwise block scene buttons as soon as an interstitial had loaded.
        boolIsInterstitalShowed = true;
        return true;
    }
    AdmobScript* admob = SCRIPT_ADMOB.get();
    if (admob == nullptr || !admob->IsInterstitialLoaded()) {
        return true;  // tried again next frame
    }
    // From here on stepInterstitial returns early, so this controller shows one interstitial at
    // most, and the scene buttons work again.
    boolIsInterstitalShowed = true;
    admob->ShowInterstitial();
    // The advertisement brings its own sound; ours stays off until the
    // player switches it back on.
    if (world().settings().getInt(keys::kSound) == keys::kSwitchOn) {
        turnSoundOff();
    }
    // The only false result: banner, back key and countdown are skipped for this one frame.
    return false;
}

// Saves at once, whereas the sound button leaves its change to a later save.
void MainGameScript::turnSoundOff() {
    world().settings().setInt(keys::kSound, 0);
    world().settings().save();
    stopMusic();
    showSprite("BUTTON_SOUND", SPRITE_BUTTON_SOUND_OFF);
}

void MainGameScript::stepBanner() {
    AdmobScript* admob = SCRIPT_ADMOB.get();
    if (admob == nullptr || boolIsSetBanner) {
        return;
    }
    // The banner is set once per controller. The flag is raised only after the component was
    // found, so a null one leaves the step open for a later frame.
    boolIsSetBanner = true;
    admob->HideBanner(isBannerHiddenOn(world().activeSceneName()));
}

// Also works during a countdown, where returning to "Intro" takes the place of that frame's
// countdown step.
bool MainGameScript::stepBackKey() {
    if (!world().input().backKeyDown()) {
        return true;
    }
    if (world().activeSceneName() == "Intro") {
        world().quit();
    } else {
        world().loadScene("Intro");
    }
    return false;
}

void MainGameScript::stepCountdown() {
    if (!isAnySceneChangePending()) {
        return;
    }
    // Subtracts before testing: a delay of 50 reads 49 after the first frame and reaches 0 on the
    // fiftieth, which loads the scene. Neither STOP nor PAUSE holds it back.
    floatTimeDelay -= 1.0f;
    if (floatTimeDelay > 0.0f) {
        return;
    }
    floatTimeDelay = 0.0f;
    loadPendingScenes();
}

void MainGameScript::loadPendingScenes() {
    // The flags stay set until the scene is replaced.
    if (boolIsOver) {
        world().loadScene("Over");
    }
    // Each set flag makes its own load call, after "Over" and in rising stage order.
    for (int intStage = 1; intStage <= campaign::kStageCount; ++intStage) {
        if (pendingStageFlag(intStage)) {
            world().loadScene(campaign::stageSceneName(intStage));
        }
    }
}

bool MainGameScript::isAnySceneChangePending() {
    if (boolIsOver) {
        return true;
    }
    for (int intStage = 1; intStage <= campaign::kStageCount; ++intStage) {
        if (pendingStageFlag(intStage)) {
            return true;
        }
    }
    return false;
}

// A number out of range is clamped to the nearest stage instead of indexing outside the array: 0
// gives the flag of stage 1.
bool& MainGameScript::pendingStageFlag(int intStage) {
    return boolIsStage[static_cast<std::size_t>(std::clamp(intStage, 1, campaign::kStageCount) - 1)];
}

// --- what the player and the enemies report ---

void MainGameScript::addScore(int intAddScore) {
    // Widened so that a tampered stored score near the 32-bit limit cannot
    // overflow; the sum saturates at the cap instead.
    const std::int64_t sum = static_cast<std::int64_t>(intScore) + intAddScore;
    // With 99999990 stored, adding 50 gives 100000040, which is cut to 99999999. The lower bound
    // keeps the cast back to int in range for negative amounts.
    intScore = static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), kMaxScore));
    // Only ever raises the hi-score, so a negative amount lowers the score alone.
    if (intScore >= intHiScore) {
        intHiScore = intScore;
    }
    engine::SettingsStore& settings = world().settings();
    settings.setInt(keys::kScore, intScore);
    settings.setInt(keys::kHiScore, intHiScore);
    settings.save();
}

void MainGameScript::updateStageProgress(int intTarget, int intMaxTarget) {
    engine::GameObject* progress = world().find("STAGE_PROGRESS");
    if (progress == nullptr || !progress->slider) {
        return;
    }
    // Both sides are converted before dividing: 3 of 12 gives 0.25, where integer division would
    // give 0. The caller has to pass an intMaxTarget above zero.
    progress->slider->value = static_cast<float>(intTarget) / static_cast<float>(intMaxTarget);
}

// The score needs no saving here, since addScore stores it on each call. Calling this again during
// the countdown starts the 50 frames afresh.
void MainGameScript::GameOver() {
    STOP = true;
    boolIsOver = true;
    floatTimeDelay = kSceneChangeDelayFrames;
    stopMusic();
}

// The named calls stop at ten: a campaign with fewer stages would leave
// some naming no stage.
static_assert(campaign::kStageCount >= 10, "Stage1() to Stage10() each need their stage");

void MainGameScript::Stage1() { stageClear(1); }
void MainGameScript::Stage2() { stageClear(2); }
void MainGameScript::Stage3() { stageClear(3); }
void MainGameScript::Stage4() { stageClear(4); }
void MainGameScript::Stage5() { stageClear(5); }
void MainGameScript::Stage6() { stageClear(6); }
void MainGameScript::Stage7() { stageClear(7); }
void MainGameScript::Stage8() { stageClear(8); }
void MainGameScript::Stage9() { stageClear(9); }
void MainGameScript::Stage10() { stageClear(10); }

// intStage is the stage to unlock and load next. The unlock is saved before the countdown starts,
// so it holds even if the player quits or goes back before the scene loads, and updateUnlockStage
// finds it at the next scene start.
void MainGameScript::stageClear(int intStage) {
    STOP = true;
    pendingStageFlag(intStage) = true;
    floatTimeDelay = kSceneChangeDelayFrames;
    stopMusic();
    world().settings().setInt(keys::unlockStage(intStage), 1);
    world().settings().save();
}

// --- shared helpers ---

void MainGameScript::stopMusic() {
    if (MusicPlayerScript* musicPlayer = MUSIC_PLAYER.get()) {
        musicPlayer->StopMusic();
    }
}

// Looks the object up by name on each call and skips a missing one, so Start can call it in scenes
// that have no such button.
void MainGameScript::showSprite(std::string_view objectName, const engine::SpriteId& sprite) {
    engine::GameObject* object = world().find(objectName);
    if (object != nullptr && object->image) {
        object->image->sprite = sprite;
    }
}

}  // namespace game

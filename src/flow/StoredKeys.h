#pragma once

#include <string>
#include <string_view>

// The keys of the stored settings and the defaults the controller reads them
// with. Other components read a few of these keys with defaults of their own.
namespace game::keys {

inline constexpr std::string_view kScore = "SCORE";
inline constexpr std::string_view kHiScore = "HI_SCORE";
inline constexpr std::string_view kLevel = "LEVEL";
inline constexpr std::string_view kSound = "SOUND";
inline constexpr std::string_view kMicrophone = "MICROPHONE";
inline constexpr std::string_view kCustomMaxTarget = "CUSTOM_MAX_TARGET";
inline constexpr std::string_view kCustomEnemyHp = "CUSTOM_ENEMY_HP";
inline constexpr std::string_view kCustomSpawnEnemy = "CUSTOM_SPAWN_ENEMY";
inline constexpr std::string_view kCustomSpawnObstacle = "CUSTOM_SPAWN_OBSTACLE";
inline constexpr std::string_view kCustomEnemyPattern = "CUSTOM_ENEMY_PATTERN";
inline constexpr std::string_view kCustomSpeed = "CUSTOM_SPEED";
inline constexpr std::string_view kCoin1Up = "COIN1UP";

/// "UNLOCK_STAGE_1" to "UNLOCK_STAGE_10": each stage has its own unlock key.
inline std::string unlockStage(int intStage) {
    return "UNLOCK_STAGE_" + std::to_string(intStage);
}

/// Stage 1 is open on a fresh store, the others locked.
inline int unlockStageDefault(int intStage) {
    return intStage == 1 ? 1 : 0;
}

/// A switch ("SOUND", "MICROPHONE") is on only when it holds exactly 1.
inline constexpr int kSwitchOn = 1;

}  // namespace game::keys

#pragma once

// Rules that the single-lane and the three-lane craft share: the press and
// microphone input, the texts they show, what ramming an enemy does and which
// stage-clear call the next-scene text picks. Each craft keeps its own fields
// and hands them in by reference.

#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class MainGameScript;

namespace craft {

inline constexpr float kStartHitPoints = 3.0f;
inline constexpr int kPointScore = 100;
// Sinking is one and a half times as fast as rising.
inline constexpr float kSinkFactor = 1.5f;
// Player bullets: 32 units, 20 units per frame, leaving 64 units ahead.
inline constexpr float kBulletSize = 32.0f;
inline constexpr float kBulletSpeed = 20.0f;
inline constexpr float kMuzzleAhead = 64.0f;

inline const std::string kLostText = "OH! NO";

/// The craft's two input flags, as it keeps them in its own fields.
struct PressState {
    bool& hasInput;
    bool& hasInputTouch;
};

/// One frame of input: the first touch's begin and end, the primary mouse
/// button, and the microphone while no press is held.
void readPress(engine::World& world, PressState press);

/// Every enemy component on the rammed object dies.
void killRammedEnemy(engine::GameObject& enemy);

/// Calls the stage-clear operation that `nextScene` names ("STAGE1" to
/// "STAGE<kStageCount>"; anything else means stage 1) and gives back the tag
/// to show.
std::string clearStage(MainGameScript& controller, const std::string& nextScene);

// The lines the craft shows every frame, written over `out` so that a label
// keeps its room from frame to frame instead of taking new text each time.
void writeHitPointText(std::string& out, float hitPoints, float maxHitPoints);
void writeScoreLine(std::string& out, const std::string& currentScene, const MainGameScript& controller);
/// Adds " <rate>" for a frame time above 0 (framesPerSecond).
void appendFrameRate(std::string& out, float frameTime);

/// The rate to show for a frame time above 0; INT_MAX when it leaves int range.
int framesPerSecond(float frameTime);

}  // namespace craft
}  // namespace game

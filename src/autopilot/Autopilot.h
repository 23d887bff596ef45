#pragma once

// A bot that plays the game through the player's own input: it looks at the
// scene every frame and presses or releases (mouse button or first touch),
// nothing else. On menus it presses the interface button that leads on, so
// that soak runs loop from the title through a stage and back. The same
// scene and options always give the same presses.
//
// Each frame: find the craft; pick a target (the nearest point still ahead,
// else the middle of the field); then a look-ahead controller tries a few
// press/release plans against where the walls, enemies and bullets will be
// and keeps the first step of the best plan. The three-lane craft first
// picks its lane (AutopilotLanes.h) and changes lanes by swiping, as a
// player does: the press is let go of away from where it went down.

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "autopilot/AutopilotSteering.h"
#include "autopilot/AutopilotView.h"
#include "engine/Input.h"
#include "engine/World.h"

namespace autopilot {

struct AutopilotOptions {
    /// What to choose on the "Level" menu.
    enum class LevelChoice { Stage, Preset, Custom };
    LevelChoice level = LevelChoice::Stage;
    int levelNumber = 1;  // the stage (1 to 10) or the preset (1 to 4)

    /// Press the buttons that lead on from the menus.
    bool playMenus = true;
    /// Frames a menu is shown before its button is pressed (and between
    /// retries when a press did not lead on).
    int menuDelayFrames = 40;

    enum class Pointer { Mouse, Touch };
    Pointer pointer = Pointer::Mouse;
    /// Where presses land, in pixels from the bottom left; (-1, -1) is the
    /// middle of the screen.
    glm::vec2 pressPosition{-1.0f, -1.0f};

    SteeringOptions steering;
    /// The three-lane craft's: its plans look ahead against walls about as
    /// long as a wall takes from where it appears to the craft, since the
    /// gap of another lane may lie across the whole field and a lane change
    /// holds the craft for twelve frames on the way; and enemies and shots
    /// count over all the frames their ways are worked out for.
    SteeringOptions laneSteering{.lookAheadFrames = 180, .damageLookAheadFrames = FieldReader::kForecastFrames};
};

class Autopilot {
public:
    explicit Autopilot(AutopilotOptions options = {});

    /// Gives this frame's input. Call once per frame, before World::step.
    void beforeFrame(engine::World& world, engine::Input& input);

    /// Whether the bot holds its press now.
    bool pressing() const { return pressing_; }

private:
    void onNewScene(const std::string& scene, engine::Input& input);
    void playMenu(engine::World& world);
    void setPressed(bool press, engine::Input& input);
    /// Plays the three-lane craft: a swipe when it should change lane, else presses.
    void playLanes(const FieldView& field, engine::World& world, engine::Input& input);
    /// Lets go of the press at the far end of a swipe for lane code `code`.
    void releaseAsSwipe(int code, const engine::World& world, engine::Input& input);
    glm::vec2 pressPosition(const engine::Input& input) const;

    static constexpr int kFingerId = 0;

    AutopilotOptions options_;
    Steering steering_;
    Steering laneSteering_;
    FieldReader reader_;
    std::string scene_;
    int framesInScene_ = 0;
    bool pressing_ = false;
    /// A swipe whose press went down last frame and is let go of this frame.
    std::optional<int> swipeToRelease_;
};

}  // namespace autopilot

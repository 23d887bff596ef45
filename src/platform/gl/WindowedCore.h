#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/World.h"
#include "platform/common/BestRuns.h"
#include "platform/common/HostCore.h"
#include "platform/common/HouseAdvertising.h"
#include "platform/common/ScreenNotice.h"
#include "platform/common/StepClock.h"
#include "platform/common/WatchBestRunEntry.h"
#include "platform/gl/ButtonPresser.h"
#include "platform/gl/FrameRenderers.h"
#include "platform/gl/InputEvents.h"
#include "platform/gl/PointerInput.h"
#include "platform/gl/SceneTarget.h"
#include "platform/gl/StepInterpolation.h"
#include "platform/gl/TextLabels.h"
#include "platform/gl/ViewLayout.h"

namespace gl {

/// What a windowed host's core is made of. Everything named here must
/// outlive the core.
struct WindowedCoreConfig {
    platform::WorldSource world;
    /// The host's services; the advertising among them is `advertising`'s SDK.
    engine::Services services;
    platform::HouseAdvertising& advertising;
    TextLabels& text;
};

/// The part of a host that the desktop and the page share: the world (through
/// the host core), the renderers, the view layout, and the one way every
/// device's events reach the house advertisements and the game. An
/// interstitial or rewarded advertisement on screen is a screen of its own:
/// presses and the back key are its, never the game's. In the background
/// nothing steps and every press is let go.
class WindowedCore final : public InputSink {
public:
    /// The core, or nullptr with `error` set when a renderer cannot be made
    /// (a GL context must be current).
    static std::unique_ptr<WindowedCore> create(const WindowedCoreConfig& config, std::string& error);
    WindowedCore(const WindowedCore&) = delete;
    WindowedCore& operator=(const WindowedCore&) = delete;
    ~WindowedCore() override;

    // --- every device reader sends its events here ---
    void pointer(const PointerEvent& event) override;
    void hold(platform::PressSource source, bool held) override;
    void back() override;
    /// Lets go of every press and touch without a button press.
    void releaseAll() { pointers_.releaseAll(); }

    /// The window or canvas changed size (or may have): `drawable` pixels,
    /// `points` in the units of its events, and the size in drawable pixels
    /// of a control of the host's own in its bottom left corner (zero: none).
    /// The field is laid out clear of the banner and that control (see
    /// ViewLayout), and the game's screen size follows the view.
    void setWindow(glm::ivec2 drawable, glm::ivec2 points, glm::vec2 cornerControl = {});
    /// The host went to the background or came back: presses are let go and
    /// the world is told. False when nothing changed.
    bool setBackground(bool background);
    bool inBackground() const { return core_.inBackground(); }

    /// One frame of `seconds`: an advertisement that came up over the game
    /// since the last one lets go of the game's presses, then the
    /// advertisements' clock and the world's step. The next picture shows
    /// the step whole.
    void step(double seconds);
    /// One display refresh at `nowMs` (the host's steady clock): a held
    /// stepper button repeats, and the world steps when a step is due at
    /// `stepsPerSecond` (0 or less: at every refresh). True when it stepped.
    /// The next picture shows each object between its last two steps.
    bool refresh(double nowMs, int stepsPerSecond);
    /// The host was away (in the background): the next refresh steps at once.
    void restartClock() { stepClock_.restart(); }
    /// Draws the scene (through `scaled` when given, which may draw it
    /// smaller and scale it up), then the effects, the interface and the
    /// house advertisements over it.
    void draw(SceneTarget* scaled = nullptr);
    /// The passes of draw(), in the order it makes them; the renderer
    /// benchmark times them one at a time.
    enum class DrawPass { Clear, Scene, ScaleUp, Effects, Interface };
    static constexpr std::array kDrawPasses{DrawPass::Clear, DrawPass::Scene, DrawPass::ScaleUp,
                                            DrawPass::Effects, DrawPass::Interface};
    void drawPass(DrawPass pass, SceneTarget* scaled = nullptr);
    /// Draws a host's notice over everything, while it is visible.
    void drawNotice(const platform::ScreenNotice& notice) { renderers_->drawNotice(notice, layout_); }
    /// Draws a panel of the host's own over everything.
    void drawHostPanel(const platform::ScreenNotice::Panel& panel) { renderers_->drawPanel(panel, layout_); }

    /// The title offers the best runs of `bestRuns` to be watched ("WATCH
    /// BEST RUN"), while there is one; null: nothing is offered. It must
    /// outlive the core.
    void offerBestRuns(platform::BestRuns* bestRuns);
    /// The stage whose best run the player chose to watch, once.
    std::optional<std::string> takeWatchRequest() { return watchEntry_.takeRequest(); }
    const platform::WatchBestRunEntry& watchEntry() const { return watchEntry_; }
    /// The seconds between the last two steps that refresh() took.
    double stepSeconds() const { return stepClock_.stepSeconds(); }
    /// The moment the next picture shows, in steps: the world's frame count
    /// less the part of the last step still to come.
    double shownMoment() const { return static_cast<double>(world().frameCount()) - 1.0 + fraction_; }
    /// Where the next picture draws `object` (its world placement).
    glm::mat4 drawnPlacement(const engine::GameObject& object) const {
        return motion_.placementOf(object, object.worldMatrix(), fraction_);
    }

    platform::HostCore& core() { return core_; }
    engine::World& world() { return core_.world(); }
    const engine::World& world() const { return core_.world(); }
    const ViewLayout& layout() const { return layout_; }
    platform::HouseAdScreen& houseAds() { return advertising_.screen(); }
    const platform::HouseAdScreen& houseAds() const { return advertising_.screen(); }
    platform::AdvertisingSdk& advertising() { return advertising_.sdk(); }
    const FrameRenderers& renderers() const { return *renderers_; }

private:
    explicit WindowedCore(const WindowedCoreConfig& config);
    bool houseAdsTake(const PointerEvent& event);
    bool watchEntryTakes(const PointerEvent& event);
    void letGoIfCovered();
    /// Lays the window out again, with the banner as it is now.
    void relayout();
    /// Reads the best runs again when the title comes up.
    void refreshWatchEntry();

    platform::HostCore core_;
    platform::HouseAdvertising& advertising_;
    engine::Input& input_;
    std::unique_ptr<FrameRenderers> renderers_;
    glm::ivec2 drawable_{1, 1};
    glm::ivec2 points_{1, 1};
    glm::vec2 cornerControl_{0.0f};
    ViewLayout layout_;
    ViewLayout sceneLayout_;  // where this frame's scene is drawn
    ButtonPresser buttons_;
    platform::StepClock stepClock_;
    StepInterpolation motion_;
    float fraction_ = 1.0f;  // where the next picture lies along the last step
    PointerInput pointers_{input_, buttons_, core_.world(), layout_};
    bool covered_ = false;  // an advertisement covered the screen when last looked at
    platform::BestRuns* bestRuns_ = nullptr;
    platform::WatchBestRunEntry watchEntry_;
    std::string entryScene_;  // the scene the entry was last refreshed for
};

}  // namespace gl

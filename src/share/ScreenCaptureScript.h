#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/NamedComponent.h"
#include "engine/Services.h"

namespace engine {
class GameObject;
}

namespace game {

/// Takes a picture of the screen and puts it into the phone's gallery. A
/// button of the scene calls Capture; the menu view is hidden from the
/// request until a second after the picture is saved. Every file the routine
/// writes stays inside the storage root; a step that cannot be done writes
/// one log line and shows the menu view again.
class ScreenCaptureScript final : public engine::NamedComponent<"ScreenCaptureScript"> {
public:
    void describe(engine::Fields& fields) override;

    /// Asks for a screenshot of this frame and starts the saving routine,
    /// whose first step runs inside this call.
    void Capture();

    /// "screenshot_" and the date and time without leading zeros, ".png".
    static std::string galleryFileName(const engine::LocalTime& time);
    /// The API level in the three characters after the first "-" of the
    /// operating-system description (blanks around the digits allowed);
    /// nullopt when there is none.
    static std::optional<int> apiLevel(std::string_view operatingSystem);

    /// Why SCREENSHOT_NAME cannot name the picture inside the persistent data
    /// folder (empty, a folder, climbing out, too long), or nothing.
    static std::optional<std::string> nameProblem(std::string_view name);

    /// Longest wait for the screenshot file, in frames (10 s at the target
    /// rate): a picture the host could not write ends the routine.
    static constexpr std::uint64_t kGiveUpFrames = 400;

protected:
    static constexpr std::string_view MEDIA_STORE_IMAGE_MEDIA = "android.provider.MediaStore$Images$Media";

private:
    static constexpr std::size_t kLongestFileName = 255;
    static constexpr std::string_view GALLERY_PATH = "/../../../../DCIM/Screenshots";

    // The locals the saving routine keeps across its waits.
    struct SaveFileState {
        std::string strScreenShotPath;
        int intAPILevel = 0;
        std::string strFileName;
        std::uint64_t firstFrame = 0;
    };

    void SaveFile(std::string strScreenShotPath);
    void waitForScreenshot(SaveFileState state);
    void retestScreenshot(SaveFileState state);
    void save(const SaveFileState& state);
    bool copyToGallery(const SaveFileState& state);
    bool insertIntoMediaStore(const SaveFileState& state);
    void showMenuView();
    bool gaveUp(const SaveFileState& state);
    /// Logs why the picture was not saved and shows the menu view again.
    void abandon(const std::string& reason);
    std::string screenshotPath() const;
    std::string shown(const std::filesystem::path& path) const;

    engine::Ref<engine::GameObject> MENU_VIEW;
    engine::Ref<engine::GameObject> NATIVE_SHARE;  // the share sheet's object; this code never uses it
    std::string SCREENSHOT_NAME = "screenshot.png";
};

}  // namespace game

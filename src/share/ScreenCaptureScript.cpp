/*
 * Carries one screenshot from the button press to the gallery as a chain of short steps, since the
 * picture file may turn up some time after it is asked for. Capture checks the name, clears the
 * old file and asks for the picture; SaveFile starts two waits for the file, and save then picks a
 * gallery route by API level. A SaveFileState is moved from step to step through the world's
 * timers. Once the menu is hidden, the routine ends in showMenuView, either a moment after a save
 * or by way of abandon.
 */
#include "share/ScreenCaptureScript.h"

#include <charconv>

#include "engine/GameObject.h"
#include "engine/PrintableText.h"
#include "engine/TrimmedText.h"
#include "engine/World.h"

namespace game {

namespace {

// Levels below this copy the file into the shared folder and have it scanned; this level and later
// ones go through the media store.
constexpr int kFirstMediaStoreLevel = 29;
constexpr double kFileTestSeconds = 0.05;
constexpr double kMenuHiddenAfterSaveSeconds = 1.0;

}  // namespace

void ScreenCaptureScript::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, MENU_VIEW, NATIVE_SHARE, SCREENSHOT_NAME);
    fields.handler("Capture", *this, &ScreenCaptureScript::Capture);
}

std::string ScreenCaptureScript::galleryFileName(const engine::LocalTime& time) {
    // 7 March 2024, 09:05:02 gives screenshot_2024_3_7_9_5_2.png. The name is exact to the second,
    // so two saves within one second get the same name.
    return "screenshot_" + std::to_string(time.year) + "_" + std::to_string(time.month) + "_" +
           std::to_string(time.day) + "_" + std::to_string(time.hour) + "_" + std::to_string(time.minute) + "_" +
           std::to_string(time.second) + ".png";
}

std::optional<int> ScreenCaptureScript::apiLevel(std::string_view operatingSystem) {
    const std::size_t dash = operatingSystem.find('-');
    // Three characters must follow the dash, so "API-29" at the very end of the text gives no
    // level, while "API-29 (simulated)" reads "29 " and gives 29.
    if (dash == std::string_view::npos || operatingSystem.size() - dash - 1 < 3) {
        return std::nullopt;
    }
    const std::string_view digits = engine::trimmedBlanks(operatingSystem.substr(dash + 1, 3));
    int level = 0;
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // from_chars would accept a minus sign, hence the test that the first character is a digit.
    // The empty test stands first because front() needs a character.
    if (digits.empty() || problem != std::errc() || end != digits.data() + digits.size() ||
        !std::isdigit(static_cast<unsigned char>(digits.front()))) {
        return std::nullopt;
    }
    return level;
}

// --- Capture ---

std::string ScreenCaptureScript::screenshotPath() const {
    return world().storage().persistentDataPath().string() + "/" + SCREENSHOT_NAME;
}

std::optional<std::string> ScreenCaptureScript::nameProblem(std::string_view name) {
    const std::string quoted = "the screenshot name \"" + std::string(name) + "\"";
    if (name.empty()) {
        return quoted + " is empty";
    }
    if (name.back() == '/') {
        return quoted + " names a folder";
    }
    const std::filesystem::path path(name);
    if (path.is_absolute()) {
        return quoted + " leaves the persistent data folder";
    }
    // Any ".." part is refused, even in "a/../b.png", which would end up inside the folder again.
    // The length limit holds for each part, not for the whole path.
    for (const std::filesystem::path& part : path) {
        if (part == "..") {
            return quoted + " leaves the persistent data folder";
        }
        if (part.native().size() > kLongestFileName) {
            return quoted + " is too long (at most " + std::to_string(kLongestFileName) + " bytes for a file name)";
        }
    }
    if (path.filename() == ".") {
        return quoted + " names a folder";
    }
    return std::nullopt;
}

void ScreenCaptureScript::Capture() {
    const std::string strPath = screenshotPath();
    engine::Storage& storage = world().storage();
    // The name is judged before the storage is touched, so a bad name can never lead to the
    // removal below. The menu is still showing at this point, so these early returns have nothing
    // to restore.
    if (const std::optional<std::string> problem = nameProblem(SCREENSHOT_NAME)) {
        world().log().write(engine::printable("Screenshot not taken: " + *problem));
        return;
    }
    if (!storage.insideRoot(strPath)) {
        world().log().write("Screenshot not taken: " + shown(strPath) + " is outside the storage root");
        return;
    }
    if (storage.exists(strPath)) {
        // Left in place, the old picture would pass for the new one.
        switch (storage.remove(strPath)) {
            case engine::FileResult::done:
                break;
            case engine::FileResult::notAFile:
                world().log().write("Screenshot not taken: " + shown(strPath) + " is not a file");
                return;
            default:
                world().log().write("Screenshot not taken: the old " + shown(strPath) + " cannot be deleted");
                return;
        }
    }
    world().screenCapture().capture(strPath);
    SaveFile(strPath);
}

// --- the saving routine, one function per resume point ---

void ScreenCaptureScript::SaveFile(std::string strScreenShotPath) {
    // The reference may be empty, in which case the routine runs without a menu to hide.
    if (engine::GameObject* menu = MENU_VIEW.get()) {
        menu->setActive(false);
    }
    const std::string description = world().system().operatingSystem();
    const std::optional<int> level = apiLevel(description);
    if (!level) {
        abandon("no API level in the system description \"" + description + "\"");
        return;
    }
    // firstFrame is set here once and carried through both waits, so they share one time limit.
    waitForScreenshot(SaveFileState{std::move(strScreenShotPath), *level, {}, world().frameCount()});
}

void ScreenCaptureScript::waitForScreenshot(SaveFileState state) {
    if (!world().storage().exists(state.strScreenShotPath)) {
        if (gaveUp(state)) {
            return;
        }
        // The state is moved into the callback, which is mutable so that it can move the state on
        // again at the next try.
        world().waitSeconds(*this, kFileTestSeconds, [this, state = std::move(state)]() mutable {
            waitForScreenshot(std::move(state));
        });
        return;
    }
    // The gallery name takes its time from the moment the file is first seen, not from the button
    // press.
    state.strFileName = galleryFileName(world().system().localTime());
    retestScreenshot(std::move(state));
}

void ScreenCaptureScript::retestScreenshot(SaveFileState state) {
    // This second test builds the path anew from SCREENSHOT_NAME and repeats every frame, where
    // the first wait used the stored path and a timer.
    if (!world().storage().exists(screenshotPath())) {
        if (gaveUp(state)) {
            return;
        }
        world().waitFrames(*this, 1, [this, state = std::move(state)]() mutable { retestScreenshot(std::move(state)); });
        return;
    }
    save(state);
}

void ScreenCaptureScript::save(const SaveFileState& state) {
    const bool saved = state.intAPILevel < kFirstMediaStoreLevel ? copyToGallery(state) : insertIntoMediaStore(state);
    if (!saved) {
        // Both routes have already called abandon when they return false, so the menu is back and
        // the reason is logged.
        return;
    }
    world().waitSeconds(*this, kMenuHiddenAfterSaveSeconds, [this] { showMenuView(); });
}

bool ScreenCaptureScript::copyToGallery(const SaveFileState& state) {
    engine::Storage& storage = world().storage();
    const std::string persistent = storage.persistentDataPath().string();
    // Four folders up from the persistent data folder: /a/b/c/d/e leads to /a/DCIM/Screenshots.
    // The copy's path below spells out the same climb, so the two must change together.
    const std::string folder = persistent + std::string(GALLERY_PATH);
    if (!storage.exists(folder)) {
        const engine::FileResult made = storage.createFolders(folder);
        if (made != engine::FileResult::done) {
            abandon("the folder " + shown(folder) +
                    (made == engine::FileResult::outsideRoot ? " is outside the storage root" : " cannot be made"));
            return false;
        }
    }
    const std::string copy = persistent + "/../../../../DCIM/Screenshots/" + state.strFileName;
    switch (storage.copyFile(screenshotPath(), copy)) {
        case engine::FileResult::done:
            break;
        case engine::FileResult::alreadyExists:
            abandon(shown(copy) + " already exists");
            return false;
        case engine::FileResult::outsideRoot:
            abandon(shown(copy) + " is outside the storage root");
            return false;
        case engine::FileResult::failed:
        case engine::FileResult::notAFile:
            abandon(shown(copy) + " cannot be written");
            return false;
    }
    // The scan comes after the copy because it needs the finished file in place.
    world().gallery().scanFile(copy);
    return true;
}

bool ScreenCaptureScript::insertIntoMediaStore(const SaveFileState& state) {
    // An empty result is taken as a refusal.
    if (world().gallery().insertImage(screenshotPath(), state.strFileName, "").empty()) {
        abandon("the media store refused " + state.strFileName);
        return false;
    }
    return true;
}

void ScreenCaptureScript::showMenuView() {
    if (engine::GameObject* menu = MENU_VIEW.get()) {
        menu->setActive(true);
    }
}

bool ScreenCaptureScript::gaveUp(const SaveFileState& state) {
    // With firstFrame 120, the first check at frame 520 or later gives up. It runs only when a
    // wait finds no file, so a picture that turns up late but before the next check is still
    // saved.
    if (world().frameCount() - state.firstFrame < kGiveUpFrames) {
        return false;
    }
    abandon(shown(state.strScreenShotPath) + " never appeared");
    return true;
}

void ScreenCaptureScript::abandon(const std::string& reason) {
    world().log().write(engine::printable("Screenshot not saved: " + reason));
    showMenuView();
}

// Paths in messages are told from the storage root, the same on every machine.
std::string ScreenCaptureScript::shown(const std::filesystem::path& path) const {
    // A path with no relative form comes back empty from lexically_relative and is then shown in
    // full.
    const std::filesystem::path relative = path.lexically_normal().lexically_relative(world().storage().storageRoot());
    return relative.empty() ? path.string() : relative.string();
}

}  // namespace game

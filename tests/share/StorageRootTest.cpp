/*
 * Checks that paths are held inside the storage root, first by asking resolvesInsideRoot about a
 * table of paths in a folder full of links, then by running the share code with awkward
 * descriptions, names and folders. In the second part each case builds a fresh scene, lays its
 * traps, presses capture and waits for the menu. It then looks at both the paths that were
 * requested and what really lies on disk next to the root.
 */
#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/common/RootedStorage.h"
#include "share/ShareScene.h"

namespace sharetest {
namespace {

using game::ScreenCaptureScript;

namespace fs = std::filesystem;

struct PathCase {
    const char* name;
    // Called only once the folders and links exist, since the paths are built from this run's
    // temporary folder.
    std::function<fs::path(const fs::path& root, const fs::path& outside)> path;
    bool inside;
};

TEST(ResolvesInsideRoot, LexicallyAndThroughLinks) {
    TemporaryFolder folder;
    const fs::path root = folder.path() / "root";
    const fs::path outside = folder.path() / "outside";
    fs::create_directories(root / "Android" / "data" / "gapwing" / "files");
    fs::create_directories(root / "DCIM");
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, root / "away");
    fs::create_directory_symlink(root / "DCIM", root / "camera");
    fs::create_symlink(outside / "nothing-yet", root / "dangling");
    // Four levels below the root, so four steps up land on the root itself and a fifth leaves it.
    // The cases join strings here because a path's / operator drops its left side when the right
    // side is absolute, as "//x.png" would be.
    const fs::path data = root / "Android" / "data" / "gapwing" / "files";

    // The cases behind "away" tell link resolution from plain text. In away/../x.png the text
    // alone cancels out to root/x.png, which is inside; but away leads to the outside folder,
    // whose parent holds the root, so the file would land beside the root and false is expected.
    // With away/../root/x.png the same walk comes back in.
    const PathCase cases[] = {
        {"a file in the root", [](auto& r, auto&) { return r / "a.png"; }, true},
        {"the root itself", [](auto& r, auto&) { return r; }, true},
        {"four levels up from the data folder",
         [&](auto&, auto&) { return fs::path(data.string() + "/../../../../DCIM/Screenshots/x.png"); }, true},
        {"five levels up", [&](auto&, auto&) { return fs::path(data.string() + "/../../../../../x.png"); }, false},
        {"up and back down", [](auto& r, auto&) { return r / ".." / "root" / "x.png"; }, true},
        {"a sibling folder", [](auto& r, auto&) { return r / ".." / "outside" / "x.png"; }, false},
        {"an absolute path elsewhere", [](auto&, auto&) { return fs::path("/etc/passwd"); }, false},
        {"a relative path", [](auto&, auto&) { return fs::path("x.png"); }, false},
        {"through a link out", [](auto& r, auto&) { return r / "away" / "x.png"; }, false},
        {"a link out itself", [](auto& r, auto&) { return r / "away"; }, false},
        {"through a link that stays in", [](auto& r, auto&) { return r / "camera" / "x.png"; }, true},
        {"up from behind a link out", [](auto& r, auto&) { return r / "away" / ".." / "root" / "x.png"; }, true},
        {"up from behind a link out, one more", [](auto& r, auto&) { return r / "away" / ".." / "x.png"; }, false},
        {"a dangling link", [](auto& r, auto&) { return r / "dangling"; }, false},
        {"below a dangling link", [](auto& r, auto&) { return r / "dangling" / "x.png"; }, false},
        {"missing folders, then up past the root",
         [](auto& r, auto&) { return r / "no" / "such" / ".." / ".." / ".." / "x.png"; }, false},
        {"a doubled slash", [&](auto&, auto&) { return fs::path(data.string() + "//x.png"); }, true},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(platform::resolvesInsideRoot(root, c.path(root, outside)), c.inside) << c.name;
    }
    // A root named through a link is the folder the link leads to.
    fs::create_directory_symlink(root, folder.path() / "root-link");
    // The root's own links must be resolved too: compared as text, root/x.png does not begin with
    // root-link.
    EXPECT_TRUE(platform::resolvesInsideRoot(folder.path() / "root-link", root / "x.png"));
    EXPECT_FALSE(platform::resolvesInsideRoot(folder.path() / "root-link", outside / "x.png"));
}

// --- the share code, whatever the description, the name or the folders say ---

struct ShareCase {
    const char* name;
    const char* operatingSystem;
    const char* screenshotName;
    // Runs after the scene is built and before the press, so that it can plant links in the data
    // folder or the root.
    std::function<void(const fs::path& root, const fs::path& data, const fs::path& outside)> prepare;
};

// Stands in for an absent preparation, because calling an empty std::function throws.
void nothing(const fs::path&, const fs::path&, const fs::path&) {}

// Lists folders and links as well as plain files, so even an empty folder made by mistake shows
// up. Links to folders are listed but not entered, which is the iterator's default.
std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    return files;
}

TEST(ShareWritesStayInsideTheRoot, WhateverTheDescriptionNameOrFoldersSay) {
    const ShareCase cases[] = {
        {"a name that climbs out", "API-29 ", "../../../../../escape.png", nothing},
        {"a name that climbs out, copy path", "API-28 ", "../../../../../escape.png", nothing},
        {"an absolute name", "API-28 ", "/../../../../../../../../tmp/escape.png", nothing},
        {"an absolute name that stays in", "API-28 ", "/tmp/escape.png", nothing},
        {"a name through a link out", "API-29 ", "away/escape.png",
         [](auto&, auto& data, auto& outside) { fs::create_directory_symlink(outside, data / "away"); }},
        {"the screenshot itself a link out", "API-28 ", "screenshot.png",
         [](auto&, auto& data, auto& outside) { fs::create_symlink(outside / "screenshot.png", data / "screenshot.png"); }},
        {"DCIM a link out", "API-28 ", "screenshot.png",
         [](auto& root, auto&, auto& outside) { fs::create_directory_symlink(outside, root / "DCIM"); }},
        {"Screenshots a dangling link", "API-28 ", "screenshot.png",
         [](auto& root, auto&, auto& outside) {
             fs::create_directories(root / "DCIM");
             fs::create_symlink(outside / "made-later", root / "DCIM" / "Screenshots");
         }},
        {"the gallery name a dangling link", "Android OS 9 / API-28", "screenshot.png",
         [](auto& root, auto&, auto& outside) {
             fs::create_directories(root / "DCIM" / "Screenshots");
             // The link bears the very name the gallery copy gets from the scene's default start
             // time; a write that followed it would create x.png in the outside folder.
             fs::create_symlink(outside / "x.png", root / "DCIM" / "Screenshots" / "screenshot_2024_3_7_9_5_2.png");
         }},
        {"a description with dots and slashes", "../../-28 /../..", "screenshot.png", nothing},
        {"no level at all", "-../../x", "../../../../../escape.png", nothing},
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the description is set; the start time keeps its default, on which the planted
        // gallery name depends.
        ShareScene scene({.operatingSystem = c.operatingSystem});
        const fs::path outside = scene.folder.path() / "outside";
        fs::create_directories(outside);
        c.prepare(scene.root.path(), scene.dataFolder(), outside);
        scene.screenshotName() = c.screenshotName;
        scene.press();
        // The limit lies ten frames past the script's own give-up count, so a capture that never
        // finishes still has time to bring the menu back.
        scene.stepUntilMenuShows(ScreenCaptureScript::kGiveUpFrames + 10);
        EXPECT_TRUE(scene.menu->activeSelf());
        EXPECT_EQ(filesBelow(outside), std::vector<fs::path>{});
        for (const fs::path& request : scene.platform.capture().requests()) {
            EXPECT_TRUE(platform::resolvesInsideRoot(scene.root.path(), request)) << request;
        }
        // One line leaves room for a single report of a failed capture, but not for a message
        // repeated each frame.
        EXPECT_LE(scene.platform.log().lines().size(), 1u);
        // Nothing landed beside the root either.
        std::vector<fs::path> beside;
        for (const auto& entry : fs::directory_iterator(scene.folder.path())) {
            beside.push_back(entry.path().filename());
        }
        // Directory order is unspecified, so the names are sorted before the exact comparison.
        std::sort(beside.begin(), beside.end());
        EXPECT_EQ(beside, (std::vector<fs::path>{"outside", "storage"}));
    }
}

}  // namespace
}  // namespace sharetest

#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Runs the game in a window from "Intro" until it quits; `args` are the
/// command-line arguments after the program name (--data-dir DIR, --scene
/// NAME, --seed N, --size WxH, --fullscreen, --demo). Where no display can
/// be opened it says so in one line and plays the attract demo offscreen.
/// The shipped data is looked for next to the executable (data/) unless
/// `shippedDataDir` names it. Returns the process exit status.
int runDesktop(const std::vector<std::string>& args, const std::filesystem::path& shippedDataDir = {});

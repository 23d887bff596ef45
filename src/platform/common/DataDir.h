#pragma once

#include <filesystem>

namespace engine {

/// The folder the game keeps its data in, following the XDG base directory
/// rules: $XDG_DATA_HOME/gapwing when that is an absolute path, otherwise
/// $HOME/.local/share/gapwing, otherwise gapwing-data in the working folder.
/// Only names the folder; whoever writes there creates it.
std::filesystem::path defaultDataDir();

}  // namespace engine

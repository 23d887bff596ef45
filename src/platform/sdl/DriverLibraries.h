#pragma once

namespace desktop {

/// In leak-checked builds, keeps every library loaded now (the GL driver and
/// what it pulled in) loaded until the process ends. Closing the context
/// unloads the driver, and the blocks its globals still point to would be
/// reported as leaks of ours, with no name to tell them by; kept loaded,
/// their globals are scanned like those of any library linked at start, and
/// the game's own allocations stay checked. Does nothing in other builds.
void keepDriverLibrariesLoaded();

}  // namespace desktop

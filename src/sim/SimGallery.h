#pragma once

// The summary's record of what the gallery did in a run: the screenshots the
// host wrote, the copies into shared storage, the media scans and the
// media-store inserts, each with its frame and its path from the storage root.

#include "sim/SimJson.h"

namespace headless {
class Platform;
}  // namespace headless

namespace sim {

Json galleryRecord(headless::Platform& platform);

}  // namespace sim

#pragma once

#include "engine/Services.h"

namespace platform {

/// The machine's wall clock in its own time zone, as a device reports it.
/// A leap second reads as second 59.
engine::LocalTime localClockTime();

}  // namespace platform

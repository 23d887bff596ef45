#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define GAPWING_LEAK_CHECKS 1
#endif

namespace desktop {

/// While one of these lives, allocations on this thread are not reported as
/// leaks. The GL and EGL drivers keep some for the process's life (dispatch
/// tables, display state, compiled shader variants), made while a context is
/// created and on the first draws; a leak checker would blame them on the
/// game. Does nothing outside sanitizer builds.
class DriverAllocations {
public:
#ifdef GAPWING_LEAK_CHECKS
    DriverAllocations() { __lsan_disable(); }
    ~DriverAllocations() { __lsan_enable(); }
#else
    DriverAllocations() = default;
#endif
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace desktop

#include "platform/sdl/DriverLibraries.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace desktop {

#if defined(__SANITIZE_ADDRESS__)

namespace {

int keepLoaded(dl_phdr_info* library, size_t, void*) {
    // The program itself and the vdso have no file name.
    if (library->dlpi_name != nullptr && library->dlpi_name[0] != '\0') {
        // Only marks a library that is already loaded; the handle's own
        // reference goes again, the mark stays.
        if (void* handle = dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) {
            dlclose(handle);
        }
    }
    return 0;
}

}  // namespace

void keepDriverLibrariesLoaded() { dl_iterate_phdr(keepLoaded, nullptr); }

#else

void keepDriverLibrariesLoaded() {}

#endif

}  // namespace desktop

// Built into every program of a sanitizer build (GAPWING_SANITIZE), so a test
// program run by hand behaves as it does under ctest.

extern "C" {

// GCC 12's runtime takes a dynamic TLS block that happens to start 16 bytes
// into a page for one with glibc 2.19's header, reads the allocator's chunk
// header in front of it as that block's bounds, and the leak check at exit
// then scans that range and crashes ("Tracer caught signal 11"). Which block
// lands there depends on the allocation history, so it came and went with the
// core count. Glibc has had no such header since 2.25: its blocks come from
// malloc and are found from the thread's own DTV like any other heap block.
__attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// The desktop window's X11 start loads the system's D-Bus library, which keeps one
// buffer for the process's life without a pointer the leak check can see.
// It is not the game's memory; every leak in our own code still reports.
__attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

}  // extern "C"

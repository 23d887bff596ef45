// Test programs compiled to WebAssembly run under node, where emscripten's
// C library gives every process the same id. Scratch folders are named after
// the process id, so test programs running side by side would share them:
// this answers node's real process id instead.

#include <unistd.h>

#include <emscripten.h>

extern "C" pid_t getpid(void) {
    return static_cast<pid_t>(EM_ASM_INT({ return typeof process !== 'undefined' ? process.pid : 42; }));
}

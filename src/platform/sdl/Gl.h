#pragma once

// The one place that decides which GL headers the desktop host uses: OpenGL
// ES 3.0, which both Mesa here and phones provide.
#include <GLES3/gl3.h>

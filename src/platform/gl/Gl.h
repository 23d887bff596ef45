#pragma once

// The one place that decides which GL headers the renderer uses: OpenGL
// ES 3.0, which both Mesa here and phones provide.
#include <GLES3/gl3.h>

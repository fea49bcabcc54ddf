#pragma once

#ifdef __EMSCRIPTEN__
// WebGL 2: the OpenGL ES 3.0 entry points emscripten maps onto it.
#include <GLES3/gl3.h>
#else
// OpenGL 3.3 core entry points, linked straight from the system's libGL (Mesa exports them all).
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif

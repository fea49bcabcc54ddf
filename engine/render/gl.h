#pragma once

// OpenGL 3.3 core entry points, linked straight from the system's libGL (Mesa exports them all).
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

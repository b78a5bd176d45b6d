#pragma once
// The GL entry points of the backend. The desktop build talks OpenGL 3.3 core through epoxy; a
// build with SUDS_GLES (the browser's WebGL2) talks OpenGL ES 3.0, whose calls the backend keeps
// to: the two differ only in the shaders' version line and precisions (GlShaders.h) and in how a
// context is recognised (GlBackend).
#ifdef SUDS_GLES
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

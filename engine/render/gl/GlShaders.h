#pragma once
// GLSL sources of the backend's programs, one set for both targets: each source comes without
// its version line, and the program puts kVersionHeader in front (GLSL 3.30 core on the desktop;
// GLSL ES 3.00 with high precision throughout in the browser). The sources keep to what both
// accept: explicit float literals, no implicit conversions, attribute locations in the shader.
namespace engine::glsl {

extern const char* const kVersionHeader;

// Meshes: flat vertex colours; with LIT a hemispheric ambient, a soft sun, a faint highlight and
// rim; with SHADOWED the sun's PCF shadow; with TEXTURED a texture (glyph atlases, signs) with
// alpha; with CUTOUT clear texels are dropped; with PERSPECTIVE the eye direction is worked out
// per fragment (orthographic views pass it in). Both sources come without a version line so the
// backend can put the defines of a variant in front: features are compiled in or out rather than
// switched by uniforms, since some GPUs (and software rasterisers) run both sides of a branch, and
// only the cutout variant discards, which would cost the others their early depth test.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Depth only, from the light.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// Camera-facing particle quads, already placed in the world.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// The interface layer: pixels from the bottom-left.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::glsl

#pragma once
// GLSL 3.30 sources of the backend's programs.
namespace engine::glsl {

// Lit or unlit meshes: flat vertex colours, hemispheric ambient, a soft sun with a PCF shadow,
// a faint highlight and rim; optional texture (glyph atlases, signs) with alpha. The fragment
// source has no version line: it is built once plain and once with CUTOUT defined (textured opaque
// meshes drop their clear texels). Only that variant discards, so the others keep early depth tests.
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

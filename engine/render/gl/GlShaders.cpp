/*
 * Holds the GLSL text the GL passes compile: a version header, then vertex and fragment pairs for
 * meshes, shadow casters, particles and the interface. The vertex stages fix their attribute
 * locations, which the vertex layouts set up in C++ must match number for number. Within a pair,
 * each input of the fragment stage needs an output of the same name and type in the vertex stage,
 * under defines that agree. The mesh pair also takes its shadow coordinates from one stage to the
 * other, to be compared with the depth the shadow pair wrote.
 */
#include "engine/render/gl/GlShaders.h"

namespace engine::glsl {

#ifdef SUDS_GLES
// The text starts right after the opening bracket because GLSL ES accepts #version only on the
// very first line. The precision lines are needed too: ES gives fragment floats and shadow
// samplers no default precision, so shaders using them would not compile.
const char* const kVersionHeader = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;
)";
#else
const char* const kVersionHeader = "#version 330 core\n";
#endif

// A matrix attribute takes one location per column: i_model fills 4 to 7 and i_normalMatrix 8 to
// 10, which is why i_color sits at 11. The normal is worked out even without LIT, since SHADOWED
// moves the lookup point along it.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
// One set per drawn object (instanced).
layout(location = 4) in mat4 i_model;
layout(location = 8) in mat3 i_normalMatrix;
layout(location = 11) in vec4 i_color;
layout(location = 12) in vec3 i_emission;
uniform mat4 u_viewProjection;
out vec4 v_color;
flat out vec3 v_emission;
#ifdef LIT
out vec3 v_normal;
#endif
#ifdef PERSPECTIVE
out vec3 v_world;
#endif
#ifdef TEXTURED
out vec2 v_uv;
#endif
#ifdef SHADOWED
uniform mat4 u_shadowMatrix;
uniform float u_shadowNormalOffset;
out vec4 v_shadow;
#endif
void main() {
    vec4 world = i_model * vec4(a_position, 1.0);
    v_color = a_color * i_color;
    v_emission = i_emission;
    vec3 n = normalize(i_normalMatrix * a_normal);
#ifdef LIT
    v_normal = n;
#endif
#ifdef PERSPECTIVE
    v_world = world.xyz;
#endif
#ifdef TEXTURED
    v_uv = a_uv;
#endif
#ifdef SHADOWED
    // Sampling slightly off the surface keeps flat faces from shadowing themselves.
    v_shadow = u_shadowMatrix * vec4(world.xyz + n * u_shadowNormalOffset, 1.0);
#endif
    gl_Position = u_viewProjection * world;
}
)";

const char* const kMeshFragment = R"(
in vec4 v_color;
flat in vec3 v_emission;
out vec4 o_color;
#ifdef TEXTURED
in vec2 v_uv;
uniform sampler2D u_texture;
#endif
#ifdef LIT
#ifdef PERSPECTIVE
in vec3 v_world;
#endif
in vec3 v_normal;
uniform bool u_doubleSided;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_skyColor;
uniform vec3 u_groundColor;
uniform vec3 u_toEye;      // orthographic: towards the camera, the same everywhere
uniform vec3 u_halfVector;  // orthographic: between u_toEye and the sun
#ifdef PERSPECTIVE
uniform vec3 u_eye;
#endif
#endif
#ifdef SHADOWED
in vec4 v_shadow;
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowTexel;
uniform float u_shadowStrength;

// Four bilinear depth comparisons a texel and a half apart: a soft edge about four texels wide.
float sunVisibility() {
    vec3 p = v_shadow.xyz / v_shadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float d = 0.75 * u_shadowTexel, z = p.z - 0.0002;
    float sum = texture(u_shadowMap, vec3(p.x - d, p.y - d, z)) + texture(u_shadowMap, vec3(p.x + d, p.y - d, z));
    sum += texture(u_shadowMap, vec3(p.x - d, p.y + d, z)) + texture(u_shadowMap, vec3(p.x + d, p.y + d, z));
    return sum * 0.25;
}
#endif

void main() {
    vec4 base = v_color;
#ifdef TEXTURED
    base *= texture(u_texture, v_uv);
#endif
#ifdef CUTOUT
    if (base.a < 0.5) discard;
#endif
    vec3 rgb = base.rgb;
#ifdef LIT
    vec3 n = normalize(v_normal);
    if (u_doubleSided && !gl_FrontFacing) n = -n;
    vec3 toLight = -u_lightDirection;
    float facing = dot(n, toLight);
    float diffuse = clamp((facing + 0.1) / 1.1, 0.0, 1.0);
    float sun = 1.0;
#ifdef SHADOWED
    if (facing > 0.0) sun = sunVisibility();
    diffuse *= mix(1.0, sun, u_shadowStrength);
#endif
    vec3 ambient = mix(u_groundColor, u_skyColor, n.y * 0.5 + 0.5);
#ifdef PERSPECTIVE
    vec3 toEye = normalize(u_eye - v_world);
    float h = max(dot(n, normalize(toLight + toEye)), 0.0);
#else
    vec3 toEye = u_toEye;
    float h = max(dot(n, u_halfVector), 0.0);
#endif
    float h3 = h * h * h, h6 = h3 * h3, h12 = h6 * h6;  // a soft highlight, h^24
    float r = 1.0 - max(dot(n, toEye), 0.0);
    rgb = rgb * (ambient + u_lightColor * diffuse) + u_lightColor * (h12 * h12 * 0.07 * sun) +
          u_skyColor * (r * r * r * 0.1);
#endif
    o_color = vec4(rgb + v_emission, base.a);
}
)";

// Keeps locations 0 and 4 as in kMeshVertex, so position and model matrix can come from the same
// attribute layout. The brackets make it two matrix-vector products instead of a matrix-matrix
// one.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in mat4 i_model;
uniform mat4 u_lightViewProjection;
void main() { gl_Position = u_lightViewProjection * (i_model * vec4(a_position, 1.0)); }
)";

// Empty on purpose: the depth is written by the rasteriser, and there is no colour output to fill.
const char* const kShadowFragment = R"(
void main() {}
)";

const char* const kParticleVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

const char* const kParticleFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = v_color * texture(u_texture, v_uv); }
)";

// Maps pixels to clip space: on a screen 800 wide, x = 0 gives -1, 400 gives 0 and 800 gives 1.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The texture is sampled before the choice, not inside it, because implicit derivatives are
// undefined in a branch that differs between fragments. GlUiPass::upload sets u to -2 on plain
// vertices, so it stays -2 across the whole triangle.
const char* const kUiFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    // Plain-colour vertices carry a u below -1 so they can share a draw with textured ones.
    vec4 texel = texture(u_texture, v_uv);
    o_color = v_color * (v_uv.x < -1.0 ? vec4(1.0) : texel);
}
)";

}  // namespace engine::glsl

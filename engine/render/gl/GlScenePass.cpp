/*
 * Renders a camera's view in two steps: drawShadowMap fills a depth map from the light, then draw
 * renders opaque items, transparent items and particles in that order, sampling that map. Each
 * item picks a shader variant from its material and whether it receives shadows; uncommon variants
 * are built when first needed. Members such as current_, boundTexture_ and the view stamp mirror
 * GL state to skip repeated work, so code that changes the program or the texture must keep them
 * in step. init has to succeed before either draw call.
 */
#include "engine/render/gl/GlScenePass.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlShadowMap.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine {
namespace {
// The shadow map stays on its own unit for the whole of draw, while item and particle textures
// come and go on the other.
constexpr GLint kTextureUnit = 0;
constexpr GLint kShadowUnit = 1;

const void* byteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }
}  // namespace

// These are GL calls, so the pass must be destroyed while its context is still current.
GlScenePass::~GlScenePass() {
    if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
    if (particleBuffer_) glDeleteBuffers(1, &particleBuffer_);
    if (quadIndexBuffer_) glDeleteBuffers(1, &quadIndexBuffer_);
}

// Feature bits become defines ahead of the shared sources, giving one program per combination.
bool GlScenePass::MeshProgram::build(unsigned features, std::string* error) {
    std::string defines = "#version 330 core\n";
    if (features & kLit) defines += "#define LIT\n";
    if (features & kTextured) defines += "#define TEXTURED\n";
    if (features & kCutout) defines += "#define CUTOUT\n";
    if (features & kShadowed) defines += "#define SHADOWED\n";
    const std::string vertex = defines + glsl::kMeshVertex, fragment = defines + glsl::kMeshFragment;
    if (!program.build(vertex.c_str(), fragment.c_str(), error)) return false;
    const GlProgram& m = program;
    // A uniform that a variant does not use gets location -1, and GL silently ignores writes to
    // -1. That lets the drawing code set the full list without asking which features are on.
    model = m.uniform("u_model");
    normalMatrix = m.uniform("u_normalMatrix");
    viewProjection = m.uniform("u_viewProjection");
    shadowMatrix = m.uniform("u_shadowMatrix");
    shadowNormalOffset = m.uniform("u_shadowNormalOffset");
    color = m.uniform("u_color");
    emission = m.uniform("u_emission");
    doubleSided = m.uniform("u_doubleSided");
    texture = m.uniform("u_texture");
    shadowMap = m.uniform("u_shadowMap");
    shadowTexel = m.uniform("u_shadowTexel");
    shadowStrength = m.uniform("u_shadowStrength");
    lightDirection = m.uniform("u_lightDirection");
    lightColor = m.uniform("u_lightColor");
    skyColor = m.uniform("u_skyColor");
    groundColor = m.uniform("u_groundColor");
    eye = m.uniform("u_eye");
    viewForward = m.uniform("u_viewForward");
    orthographic = m.uniform("u_orthographic");
    return true;
}

bool GlScenePass::init(std::string* error) {
    // The everyday variants up front, so the first frames do not stall on compiling.
    for (unsigned features : {0u, unsigned(kLit), kLit | kShadowed, unsigned(kTextured)}) {
        variants_[features] = std::make_unique<MeshProgram>();
        // A failure here fails the whole pass, whereas a variant built later only loses the items
        // that need it.
        if (!variants_[features]->build(features, error)) return false;
    }
    if (!shadowProgram_.build(glsl::kShadowVertex, glsl::kShadowFragment, error)) return false;
    if (!particleProgram_.build(glsl::kParticleVertex, glsl::kParticleFragment, error)) return false;
    shadowModel_ = shadowProgram_.uniform("u_model");
    shadowLightViewProjection_ = shadowProgram_.uniform("u_lightViewProjection");
    particleViewProjection_ = particleProgram_.uniform("u_viewProjection");
    particleTexture_ = particleProgram_.uniform("u_texture");

    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleBuffer_);
    glGenBuffers(1, &quadIndexBuffer_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    // Bound while the vertex array is bound, so the array remembers it; ensureQuadIndices and
    // drawParticles rely on that and never bind the index buffer by name.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(ParticleVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(ParticleVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(ParticleVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(ParticleVertex, color)));
    glBindVertexArray(0);
    // Unlike the index buffer, this binding is not part of the vertex array; the attribute
    // pointers above have already recorded their buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return true;
}

void GlScenePass::drawShadowMap(const RenderFrame& frame, const CameraView& view, GlShadowMap& map,
                                GlMeshCache& meshes, std::uint64_t frameNumber) {
    map.bind();
    glViewport(0, 0, map.size(), map.size());
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // thin parts (flags, planes) cast too
    glEnable(GL_DEPTH_TEST);
    // Depth writes must be on before the clear, because glClear leaves the depth buffer untouched
    // while the mask is off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths slightly away from the light, more so on steep faces, so that lit
    // surfaces do not shadow themselves in stripes.
    glPolygonOffset(1.5f, 3.0f);
    shadowProgram_.use();
    glUniformMatrix4fv(shadowLightViewProjection_, 1, GL_FALSE, glm::value_ptr(view.shadow.viewProjection));
    // Casters are indices into the frame's items, so the view must be used with the frame it was
    // made for.
    for (std::uint32_t index : view.shadow.casters) {
        const RenderItem& item = frame.items[index];
        const GlMesh& gpu = meshes.get(*item.mesh, frameNumber);
        if (gpu.indexCount == 0) continue;
        glUniformMatrix4fv(shadowModel_, 1, GL_FALSE, glm::value_ptr(item.model));
        glBindVertexArray(gpu.vao);
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    // Left on, the offset would also shift the depths of the meshes drawn next.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Maps an item to its variant bits. A lit, textured, opaque item in shadow gets all four, while an
// unlit, transparent, textured one gets only kTextured.
unsigned GlScenePass::featuresOf(const RenderItem& item, bool shadowed) {
    const Material& m = *item.material;
    unsigned features = 0;
    if (!m.unlit) features |= kLit;
    // Shadows only dim light, so an unlit material never asks for them and no variant is shadowed
    // without being lit.
    if (!m.unlit && shadowed) features |= kShadowed;
    if (m.texture) features |= kTextured;
    // Cutout is for textured materials that are not blended, whose items are drawn with the opaque
    // ones.
    if (m.texture && !m.transparent) features |= kCutout;
    return features;
}

// Builds a variant on first request and returns null if it does not build. The failure is
// remembered, so the compile and the log message are not repeated for each item and frame. The
// pass keeps ownership of the result.
GlScenePass::MeshProgram* GlScenePass::variant(unsigned features) {
    if (!variants_[features] && !failed_[features]) {
        auto p = std::make_unique<MeshProgram>();
        std::string error;
        if (p->build(features, &error)) {
            variants_[features] = std::move(p);
        } else {
            failed_[features] = true;
            Log::error("mesh shader variant {} does not build: {}", features, error);
        }
    }
    return variants_[features].get();
}

// Makes the variant current and brings its view uniforms up to date. The order matters, since
// glUniform calls write to whichever program is current.
void GlScenePass::useFor(MeshProgram& p) {
    if (&p != current_) {
        p.program.use();
        current_ = &p;
    }
    // Uniform values stay with their program, so a variant needs them once per view, however often
    // the items switch back and forth.
    if (p.viewStamp != viewStamp_) {
        setViewUniforms(p);
        p.viewStamp = viewStamp_;
    }
}

// Reads the frame, view and shadow map that draw has stored, and expects the given program to be
// in use.
void GlScenePass::setViewUniforms(MeshProgram& p) {
    const LightSetup& light = frame_->light;
    const CameraView& view = *view_;
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(view.shadow.viewProjection));
    // One and a half shadow texels in world units: with texels 0.02 wide the offset is 0.03.
    glUniform1f(p.shadowNormalOffset, view.shadow.texelWorldSize * 1.5f);
    // The width of one texel in texture coordinates, 1/2048 for a map of 2048; an empty map gives
    // 0 instead of a division by zero.
    glUniform1f(p.shadowTexel, shadowMap_->size() > 0 ? 1.0f / static_cast<float>(shadowMap_->size()) : 0.0f);
    glUniform1f(p.shadowStrength, light.shadowStrength);
    glUniform3fv(p.lightDirection, 1, glm::value_ptr(light.direction));
    glUniform3fv(p.lightColor, 1, glm::value_ptr(light.color));
    glUniform3fv(p.skyColor, 1, glm::value_ptr(light.skyColor));
    glUniform3fv(p.groundColor, 1, glm::value_ptr(light.groundColor));
    glUniform3fv(p.eye, 1, glm::value_ptr(view.position));
    glUniform3fv(p.viewForward, 1, glm::value_ptr(view.forward));
    glUniform1i(p.orthographic, view.orthographic ? 1 : 0);
    glUniform1i(p.texture, kTextureUnit);
    glUniform1i(p.shadowMap, kShadowUnit);
}

void GlScenePass::draw(const RenderFrame& frame, const CameraView& view, const GlShadowMap& map,
                       GlMeshCache& meshes, GlTextureCache& textures, std::uint64_t frameNumber) {
    // These pointers refer to the caller's objects and are refreshed on each call, so nothing
    // should read them outside draw.
    frame_ = &frame;
    view_ = &view;
    shadowMap_ = &map;
    // A new stamp makes the view uniforms of every variant out of date at once, without visiting
    // them.
    ++viewStamp_;
    // Other passes may have switched programs since the last call, so the first item must bind its
    // own again.
    current_ = nullptr;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, map.texture());
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Matches the unbinding above, so the comparison in drawItem starts from the true state.
    boundTexture_ = 0;
    // Without a map texture the items use unshadowed variants, rather than sampling an empty unit.
    const bool shadows = view.shadow.enabled && map.texture() != 0;

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Opaque items go first with depth writes on, so the blended ones after them are hidden where
    // a solid surface is nearer.
    for (std::uint32_t index : view.opaque) {
        const RenderItem& item = frame.items[index];
        drawItem(item, shadows && item.receiveShadows, meshes, textures, frameNumber);
    }
    if (!view.transparent.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces test depth but do not write it, so one does not cut out another behind
        // it. They are drawn in the order the view lists them, which therefore decides how they
        // layer.
        glDepthMask(GL_FALSE);
        for (std::uint32_t index : view.transparent) {
            const RenderItem& item = frame.items[index];
            drawItem(item, shadows && item.receiveShadows, meshes, textures, frameNumber);
        }
    }
    glBindVertexArray(0);
    drawParticles(view, textures, frameNumber);
    // The particles may have switched to their own program, so the remembered variant no longer
    // holds.
    current_ = nullptr;
    // Restored for whatever draws next; a depth clear with the mask off would do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

void GlScenePass::drawItem(const RenderItem& item, bool shadowed, GlMeshCache& meshes, GlTextureCache& textures,
                           std::uint64_t frameNumber) {
    const GlMesh& gpu = meshes.get(*item.mesh, frameNumber);
    // Checked before the variant is chosen, so an empty mesh never triggers a shader build.
    if (gpu.indexCount == 0) return;
    MeshProgram* p = variant(featuresOf(item, shadowed));
    // An item whose variant does not build is left out, and the rest of the view still draws.
    if (!p) return;
    useFor(*p);
    const Material& m = *item.material;
    if (m.texture) {
        const GLuint tex = textures.get(m.texture, frameNumber);
        // Neighbouring items that share a texture skip the rebind.
        if (tex != boundTexture_) {
            glBindTexture(GL_TEXTURE_2D, tex);
            boundTexture_ = tex;
        }
    }
    glUniformMatrix4fv(p->model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(p->normalMatrix, 1, GL_FALSE, glm::value_ptr(item.normalMatrix));
    glUniform4fv(p->color, 1, glm::value_ptr(m.color));
    glUniform3fv(p->emission, 1, glm::value_ptr(m.emission));
    glUniform1i(p->doubleSided, m.doubleSided ? 1 : 0);
    // Culling is set for each item, as consecutive items can differ in both sidedness and
    // mirroring.
    if (m.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        // Builders wind outward faces clockwise as this left-handed camera sees them; a mirroring
        // transform turns that around.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    }
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
}

// Grows the index buffer to hold at least the given number of quads and never shrinks it. Capacity
// starts at 1024 and doubles, so 3000 quads give 4096.
void GlScenePass::ensureQuadIndices(std::size_t quads) {
    if (quads <= quadCapacity_) return;
    std::size_t capacity = std::max<std::size_t>(quadCapacity_ * 2, 1024);
    while (capacity < quads) capacity *= 2;
    std::vector<std::uint32_t> indices;
    indices.reserve(capacity * 6);
    for (std::uint32_t q = 0; q < capacity; ++q) {
        // Four vertices per quad, split along the diagonal from the first to the third: quad 1
        // becomes 4, 5, 6 and 4, 6, 7.
        const std::uint32_t b = q * 4;
        indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    // The vertex array carries the index buffer binding, so this is what directs the upload to
    // quadIndexBuffer_.
    glBindVertexArray(particleVao_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    quadCapacity_ = capacity;
}

void GlScenePass::drawParticles(const CameraView& view, GlTextureCache& textures, std::uint64_t frameNumber) {
    if (view.particleBatches.empty()) return;
    ensureQuadIndices(view.particleVertices.size() / 4);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    // Replaces the whole store, so the driver need not wait for the GPU to finish with the
    // previous vertices.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(view.particleVertices.size() * sizeof(ParticleVertex)),
                 view.particleVertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    particleProgram_.use();
    glUniformMatrix4fv(particleViewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform1i(particleTexture_, kTextureUnit);
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Particles are hidden by nearer solid surfaces but do not hide one another.
    glDepthMask(GL_FALSE);
    glBindVertexArray(particleVao_);
    for (const ParticleBatch& batch : view.particleBatches) {
        // Additive batches add their colour, scaled by alpha, and leave the target's alpha as it
        // was; the others cover what lies behind them.
        if (batch.additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, textures.get(batch.texture, frameNumber));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                       byteOffset(static_cast<std::size_t>(batch.firstQuad) * 6 * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
    // The loop bound textures without recording them, so the remembered one is dropped.
    boundTexture_ = 0;
}

}  // namespace engine

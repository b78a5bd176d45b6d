/*
 * Turns a view's item lists into instanced draws. Items are grouped into batches, their transforms
 * and colours go into one shared buffer, and each batch is drawn with the shader variant its
 * features call for. The batch and instance lists are scratch shared by the shadow, opaque and
 * transparent passes, so each pass must gather, upload and draw before the next one gathers.
 * Programs remember which view's uniforms they hold, and the current program and texture are
 * tracked to skip needless binds.
 */
#include "engine/render/gl/GlMeshPass.h"

#include <cstddef>
#include <functional>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlShadowMap.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlVertexStream.h"

namespace engine {
namespace {
constexpr GLint kTextureUnit = 0;
constexpr GLint kShadowUnit = 1;
// Instanced attribute locations (see the mesh vertex shader).
constexpr GLuint kModelLocation = 4, kNormalMatrixLocation = 8, kColorLocation = 11, kEmissionLocation = 12;
}  // namespace

std::size_t GlMeshPass::BatchKeyHash::operator()(const BatchKey& k) const {
    std::size_t h = std::hash<const void*>()(k.mesh);
    h = h * 31 + std::hash<const void*>()(k.texture);
    // The shift leaves the two low bits to the flags: features 3 on a double-sided, unmirrored
    // batch gives 3 * 4 + 2 = 14. Keys that collide are still told apart by operator==.
    return h * 31 + (k.features << 2 | (k.doubleSided ? 2u : 0u) | (k.mirrored ? 1u : 0u));
}

GlMeshPass::~GlMeshPass() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

bool GlMeshPass::MeshProgram::build(unsigned features, std::string* error) {
    // The defines go ahead of the same two shader texts, so a feature has to be switched the same
    // way in the vertex and the fragment stage.
    std::string defines;
    if (features & kLit) defines += "#define LIT\n";
    if (features & kTextured) defines += "#define TEXTURED\n";
    if (features & kCutout) defines += "#define CUTOUT\n";
    if (features & kShadowed) defines += "#define SHADOWED\n";
    if (features & kPerspective) defines += "#define PERSPECTIVE\n";
    const std::string vertex = defines + glsl::kMeshVertex, fragment = defines + glsl::kMeshFragment;
    if (!program.build(vertex.c_str(), fragment.c_str(), error)) return false;
    const GlProgram& m = program;
    viewProjection = m.uniform("u_viewProjection");
    shadowMatrix = m.uniform("u_shadowMatrix");
    shadowNormalOffset = m.uniform("u_shadowNormalOffset");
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
    toEye = m.uniform("u_toEye");
    halfVector = m.uniform("u_halfVector");
    return true;
}

bool GlMeshPass::init(bool shadows, std::string* error) {
    // The everyday variants up front, so the first frames do not stall on compiling; the shadow
    // programs only when shadows are drawn (they are built on first use if they come on later).
    for (unsigned features : {0u, unsigned{kLit}, unsigned{kLit | kShadowed}, unsigned{kTextured}}) {
        if ((features & kShadowed) && !shadows) continue;
        variants_[features] = std::make_unique<MeshProgram>();
        if (!variants_[features]->build(features, error)) return false;
    }
    if (shadows && !buildShadowProgram(error)) return false;
    glGenBuffers(1, &instanceBuffer_);
    return true;
}

bool GlMeshPass::buildShadowProgram(std::string* error) {
    // Lets drawShadowMap call this every time at no cost once the program exists.
    if (shadowProgram_.valid()) return true;
    if (!shadowProgram_.build(glsl::kShadowVertex, glsl::kShadowFragment, error)) return false;
    shadowLightViewProjection_ = shadowProgram_.uniform("u_lightViewProjection");
    return true;
}

// An opaque, textured, lit item that receives shadows under a perspective camera gets 1 + 2 + 4 +
// 8 + 16 = 31, the last slot of the variant table. Unlit items drop the light, perspective and
// shadow bits, so an unlit transparent item with a texture gets just 2.
GlMeshPass::BatchKey GlMeshPass::keyOf(const RenderItem& item, bool shadowed, bool perspective) {
    const Material& m = *item.material;
    unsigned features = 0;
    if (!m.unlit) features |= kLit;
    if (!m.unlit && perspective) features |= kPerspective;
    if (!m.unlit && shadowed && item.receiveShadows) features |= kShadowed;
    if (m.texture) features |= kTextured;
    if (m.texture && !m.transparent) features |= kCutout;
    return {item.mesh, m.texture, features, m.doubleSided, item.mirrored};
}

void GlMeshPass::gather(const RenderFrame& frame, const CameraView& view,
                        const std::vector<std::uint32_t>& items, bool shadows, Grouping grouping) {
    // Works in two passes: the first gives each item a batch and counts, the second places the
    // instances so that each batch is one unbroken run. For items A, B, A, grouping alike ones
    // gives batches of 2 and 1 starting at 0 and 2, with the instances in the order A, A, B.
    // Grouping neighbours gives three batches of one and leaves the order alone.
    batches_.clear();
    batchIndex_.clear();
    batchOfItem_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RenderItem& item = frame.items[items[i]];
        // Texture and features stay blank here so that differing materials do not split a caster
        // batch. The two flags remain because culling depends on them.
        const BatchKey key = grouping == Grouping::SameMesh
                                 ? BatchKey{item.mesh, nullptr, 0, item.material->doubleSided, item.mirrored}
                                 : keyOf(item, shadows, !view.orthographic);
        std::uint32_t b;
        if (grouping != Grouping::Neighbours) {
            const auto [it, added] =
                batchIndex_.try_emplace(key, static_cast<std::uint32_t>(batches_.size()));
            if (added) batches_.push_back({key});
            b = it->second;
        } else {
            // Only the last batch is compared, since joining an earlier one would draw the item
            // ahead of those in between.
            if (batches_.empty() || !(batches_.back().key == key)) batches_.push_back({key});
            b = static_cast<std::uint32_t>(batches_.size() - 1);
        }
        batchOfItem_[i] = b;
        ++batches_[b].count;
    }
    std::uint32_t next = 0;
    for (Batch& b : batches_) {
        b.firstInstance = next;
        next += b.count;
        // The count starts again from zero to serve as the write position below, and is back at
        // its full value once all items are placed.
        b.count = 0;
    }
    instances_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RenderItem& item = frame.items[items[i]];
        Batch& b = batches_[batchOfItem_[i]];
        instances_[b.firstInstance + b.count++] = {item.model, item.normalMatrix, item.material->color,
                                                   item.material->emission};
    }
}

void GlMeshPass::uploadInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Giving the buffer new storage each time leaves draws already issued with the data they were
    // given, so the passes of a frame can share one buffer.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                 instances_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Points the bound vertex array's instanced attributes at a batch's instances.
void GlMeshPass::bindInstances(std::uint32_t firstInstance) const {
    // Neither GL 3.3 nor ES 3.0 can start an instanced draw at a later instance, so the pointers
    // are moved instead. With tightly packed glm types an instance takes 128 bytes, and a batch
    // starting at instance 2 begins at byte 256.
    const std::size_t base = std::size_t{firstInstance} * sizeof(Instance);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, glByteOffset(base + offset));
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    };
    // A matrix attribute takes one location per column, so the model matrix fills 4 to 7 and the
    // normal matrix 8 to 10.
    for (GLuint c = 0; c < 4; ++c)
        attribute(kModelLocation + c, 4, offsetof(Instance, model) + c * sizeof(glm::vec4));
    for (GLuint c = 0; c < 3; ++c)
        attribute(kNormalMatrixLocation + c, 3, offsetof(Instance, normalMatrix) + c * sizeof(glm::vec3));
    attribute(kColorLocation, 4, offsetof(Instance, color));
    attribute(kEmissionLocation, 3, offsetof(Instance, emission));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GlMeshPass::drawShadowMap(const RenderFrame& frame, const CameraView& view, GlShadowMap& map,
                               GlMeshCache& meshes, std::uint64_t frameNumber) {
    std::string error;
    if (!buildShadowProgram(&error)) {
        Log::error("the shadow program does not build: {}", error);
        return;
    }
    gather(frame, view, view.shadow.casters, false, Grouping::SameMesh);
    uploadInstances();

    map.bind();
    glViewport(0, 0, map.size(), map.size());
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more so on steep faces, so that a surface does
    // not shadow itself through rounding.
    glPolygonOffset(1.5f, 3.0f);
    shadowProgram_.use();
    // The shadow program is bound without going through use(), so the remembered program no longer
    // matches GL's.
    current_ = nullptr;
    glUniformMatrix4fv(shadowLightViewProjection_, 1, GL_FALSE, glm::value_ptr(view.shadow.viewProjection));
    for (const Batch& b : batches_) {
        const GlMesh& gpu = meshes.get(*b.key.mesh, frameNumber);
        // Covers meshes without indices and those the cache emptied because an index was out of
        // range.
        if (gpu.indexCount == 0) continue;
        // Faces turned from the light are hidden behind the ones turned to it: skipping them halves
        // the work. Double-sided parts cast from both sides.
        setCulling(b.key);
        glBindVertexArray(gpu.vao);
        bindInstances(b.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.count));
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Builds a variant the first time a batch asks for it. A failure is remembered, so it is compiled
// and logged once, and the null result makes drawBatches leave out its batches.
GlMeshPass::MeshProgram* GlMeshPass::variant(unsigned features) {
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

void GlMeshPass::use(MeshProgram& p) {
    if (&p != current_) {
        p.program.use();
        current_ = &p;
    }
    // Uniform values stay with their program, so a program coming back within the same view needs
    // only binding. The stamp is raised before each view and a new program holds 0, so its first
    // use always sets them.
    if (p.viewStamp != viewStamp_) {
        setViewUniforms(p);
        p.viewStamp = viewStamp_;
    }
}

void GlMeshPass::setViewUniforms(MeshProgram& p) {
    const LightSetup& light = frame_->light;
    const CameraView& view = *view_;
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(view.shadow.viewProjection));
    glUniform1f(p.shadowNormalOffset, view.shadow.texelWorldSize * 1.5f);
    // One texel as a fraction of the map's width: 1/2048 for a map of 2048. Without a map the
    // value is 0, which avoids dividing by zero.
    glUniform1f(p.shadowTexel, shadowMap_->size() > 0 ? 1.0f / static_cast<float>(shadowMap_->size()) : 0.0f);
    glUniform1f(p.shadowStrength, light.shadowStrength);
    glUniform3fv(p.lightDirection, 1, glm::value_ptr(light.direction));
    glUniform3fv(p.lightColor, 1, glm::value_ptr(light.color));
    glUniform3fv(p.skyColor, 1, glm::value_ptr(light.skyColor));
    glUniform3fv(p.groundColor, 1, glm::value_ptr(light.groundColor));
    const glm::vec3 toEye = -view.forward;
    const glm::vec3 halfway = toEye - light.direction;
    // The sum vanishes when the camera looks exactly against the light's direction, and
    // normalising it would then divide by zero.
    const glm::vec3 halfVector = glm::length(halfway) > 1e-6f ? glm::normalize(halfway) : toEye;
    glUniform3fv(p.eye, 1, glm::value_ptr(view.position));
    glUniform3fv(p.toEye, 1, glm::value_ptr(toEye));
    glUniform3fv(p.halfVector, 1, glm::value_ptr(halfVector));
    glUniform1i(p.texture, kTextureUnit);
    glUniform1i(p.shadowMap, kShadowUnit);
}

void GlMeshPass::draw(const RenderFrame& frame, const CameraView& view, const GlShadowMap& map,
                      GlMeshCache& meshes, GlTextureCache& textures, std::uint64_t frameNumber) {
    frame_ = &frame;
    view_ = &view;
    shadowMap_ = &map;
    ++viewStamp_;
    // Other passes bind programs of their own between two calls, so what was bound last time
    // cannot be relied on.
    current_ = nullptr;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, map.texture());
    // Unit 0 is left active because drawBatches binds textures without choosing a unit. Binding 0
    // here makes the remembered texture agree with GL.
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    boundTexture_ = 0;
    // Without a map texture, items fall back to variants that do not sample shadows, even if the
    // view asks for them.
    const bool shadows = view.shadow.enabled && map.texture() != 0;

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    gather(frame, view, view.opaque, shadows, Grouping::Alike);
    uploadInstances();
    drawBatches(meshes, textures, frameNumber);

    if (!view.transparent.empty()) {
        glEnable(GL_BLEND);
        // Alpha has factors of its own so that coverage adds up: half-transparent over an empty
        // pixel leaves 0.5, where the colour factors would leave 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Depth is still tested, so opaque meshes hide transparent ones, but transparent ones do
        // not block each other.
        glDepthMask(GL_FALSE);
        gather(frame, view, view.transparent, shadows, Grouping::Neighbours);
        uploadInstances();
        drawBatches(meshes, textures, frameNumber);
    }
    glBindVertexArray(0);
    current_ = nullptr;
    // Later depth clears and passes would have no effect on depth if the mask stayed off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

void GlMeshPass::setCulling(const BatchKey& key) {
    if (key.doubleSided) {
        glDisable(GL_CULL_FACE);
        return;
    }
    // Builders wind outward faces clockwise as this left-handed engine's cameras see them; a
    // mirroring transform turns that around.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(key.mirrored ? GL_CCW : GL_CW);
}

void GlMeshPass::drawBatches(GlMeshCache& meshes, GlTextureCache& textures, std::uint64_t frameNumber) {
    for (const Batch& b : batches_) {
        const GlMesh& gpu = meshes.get(*b.key.mesh, frameNumber);
        if (gpu.indexCount == 0) continue;
        MeshProgram* p = variant(b.key.features);
        if (!p) continue;
        use(*p);
        // A batch without a texture leaves the last one bound, as its variant is built without
        // texturing.
        if (b.key.texture) {
            const GLuint tex = textures.get(b.key.texture, frameNumber);
            if (tex != boundTexture_) {
                glBindTexture(GL_TEXTURE_2D, tex);
                boundTexture_ = tex;
            }
        }
        // Sidedness is part of the batch key but not of the variant, so one program may serve both
        // kinds and needs the value set for each batch.
        glUniform1i(p->doubleSided, b.key.doubleSided ? 1 : 0);
        setCulling(b.key);
        glBindVertexArray(gpu.vao);
        // The instance pointers are stored in the bound vertex array, so the mesh's array must be
        // bound first. They are set for every batch, because batches sharing a mesh start at
        // different instances.
        bindInstances(b.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.count));
    }
}

}  // namespace engine

#pragma once
// Draws a view's meshes: the light's shadow map from the casters, then opaque meshes front to back
// and transparent ones back to front without depth writes. Objects that share a mesh and a look
// (fifty cars of one model) go out as one instanced draw, each with its own transform and colour.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include "engine/render/gl/GlApi.h"

#include "engine/render/gl/GlProgram.h"

namespace engine {

class GlMeshCache;
class GlShadowMap;
class GlTextureCache;
class Image;
struct CameraView;
struct Mesh;
struct RenderFrame;
struct RenderItem;

class GlMeshPass {
public:
    GlMeshPass() = default;
    GlMeshPass(const GlMeshPass&) = delete;
    GlMeshPass& operator=(const GlMeshPass&) = delete;
    ~GlMeshPass();

    // With shadows, their programs are built now too.
    bool init(bool shadows, std::string* error);
    // Renders the view's shadow casters into the map (binds the map's framebuffer).
    void drawShadowMap(const RenderFrame& frame, const CameraView& view, GlShadowMap& map,
                       GlMeshCache& meshes, std::uint64_t frameNumber);
    // Draws into the bound framebuffer, whose viewport the caller has set.
    void draw(const RenderFrame& frame, const CameraView& view, const GlShadowMap& map, GlMeshCache& meshes,
              GlTextureCache& textures, std::uint64_t frameNumber);

private:
    // Features compiled into a program variant.
    enum Feature : unsigned {
        kLit = 1,
        kTextured = 2,
        kCutout = 4,
        kShadowed = 8,
        kPerspective = 16,
        kFeatureCombinations = 32
    };

    struct MeshProgram {
        GlProgram program;
        GLint viewProjection, shadowMatrix, shadowNormalOffset, doubleSided, texture;
        GLint shadowMap, shadowTexel, shadowStrength;
        GLint lightDirection, lightColor, skyColor, groundColor, eye, toEye, halfVector;
        std::uint64_t viewStamp = 0;  // the view whose uniforms it holds
        bool build(unsigned features, std::string* error);
    };

    // Per drawn object, read by the vertex shader as instanced attributes.
    struct Instance {
        glm::mat4 model;
        glm::mat3 normalMatrix;
        glm::vec4 color;
        glm::vec3 emission;
    };

    // What one instanced draw shares.
    struct BatchKey {
        const Mesh* mesh;
        const Image* texture;
        unsigned features;
        bool doubleSided;
        bool mirrored;
        bool operator==(const BatchKey&) const = default;
    };
    struct BatchKeyHash {
        std::size_t operator()(const BatchKey& k) const;
    };
    struct Batch {
        BatchKey key;
        std::uint32_t firstInstance = 0;
        std::uint32_t count = 0;
    };

    // How items join batches: all alike together (opaque), only alike neighbours (transparent,
    // whose order matters), or by mesh alone (shadow casters).
    enum class Grouping { Alike, Neighbours, SameMesh };

    static BatchKey keyOf(const RenderItem& item, bool shadowed, bool perspective);
    // Groups the listed items into batches; instances keep the items' order inside a batch.
    void gather(const RenderFrame& frame, const CameraView& view, const std::vector<std::uint32_t>& items,
                bool shadows, Grouping grouping);
    static void setCulling(const BatchKey& key);
    void uploadInstances();
    void drawBatches(GlMeshCache& meshes, GlTextureCache& textures, std::uint64_t frameNumber);
    void bindInstances(std::uint32_t firstInstance) const;
    MeshProgram* variant(unsigned features);
    void use(MeshProgram& p);
    void setViewUniforms(MeshProgram& p);

    std::array<std::unique_ptr<MeshProgram>, kFeatureCombinations> variants_;
    std::array<bool, kFeatureCombinations> failed_{};
    MeshProgram* current_ = nullptr;
    bool buildShadowProgram(std::string* error);

    GlProgram shadowProgram_;
    GLint shadowLightViewProjection_ = -1;
    GLuint instanceBuffer_ = 0;
    GLuint boundTexture_ = 0;

    // The view being drawn, for its uniforms.
    const RenderFrame* frame_ = nullptr;
    const CameraView* view_ = nullptr;
    const GlShadowMap* shadowMap_ = nullptr;
    std::uint64_t viewStamp_ = 0;

    // Scratch kept between frames.
    std::vector<Instance> instances_;
    std::vector<Batch> batches_;
    std::vector<std::uint32_t> batchOfItem_;
    std::unordered_map<BatchKey, std::uint32_t, BatchKeyHash> batchIndex_;
};

}  // namespace engine

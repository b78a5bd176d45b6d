/*
 * Resolves what a renderer shows and lists it in its scene's registry while it is enabled. The
 * mesh is either set directly or fetched from a source on demand, then kept in `mesh`. The
 * material comes from the renderer's own copy, else the shared one, else a common default.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/SceneRegistry.h"

namespace engine {
namespace {
const Material& defaultMaterial() {
    static const Material material;
    return material;
}
}  // namespace

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other),
      mesh(other.mesh),
      castShadow(other.castShadow),
      receiveShadows(other.receiveShadows),
      source_(other.source_),
      sharedMaterial_(other.sharedMaterial_),
      ownMaterial_(other.ownMaterial_ ? std::make_shared<Material>(*other.ownMaterial_) : nullptr) {}

const Material& MeshRenderer::sharedMaterial() const {
    return sharedMaterial_ ? *sharedMaterial_ : defaultMaterial();
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<const Material> material) {
    sharedMaterial_ = std::move(material);
    ownMaterial_.reset();
}

Material& MeshRenderer::material() {
    if (!ownMaterial_) ownMaterial_ = std::make_shared<Material>(sharedMaterial());
    return *ownMaterial_;
}

void MeshRenderer::setMeshSource(std::shared_ptr<const MeshSource> source) {
    source_ = std::move(source);
    // A mesh the source has already made is taken at once; otherwise the field stays null and
    // resolvedMesh fetches it later.
    mesh = source_ && source_->made() ? source_->get() : nullptr;
}

const std::shared_ptr<const Mesh>& MeshRenderer::resolvedMesh() {
    if (!mesh && source_) mesh = source_->get();
    return mesh;
}

void MeshRenderer::onEnable() {
    SceneRegistry<MeshRenderer>::of(scene()).add(*this);
}
void MeshRenderer::onDisable() {
    SceneRegistry<MeshRenderer>::leave(*this);
}
const std::vector<MeshRenderer*>& MeshRenderer::allIn(const Scene& scene) {
    // The function returns a reference, so a scene without a registry needs an empty list that
    // outlives the call.
    static const std::vector<MeshRenderer*> none;
    const auto* renderers = SceneRegistry<MeshRenderer>::in(scene);
    return renderers ? renderers->items() : none;
}

}  // namespace engine

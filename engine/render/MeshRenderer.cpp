#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<MeshRenderer*>& registry() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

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

void MeshRenderer::onEnable() {
    registry().push_back(this);
}
void MeshRenderer::onDisable() {
    std::erase(registry(), this);
}
const std::vector<MeshRenderer*>& MeshRenderer::all() {
    return registry();
}

}  // namespace engine

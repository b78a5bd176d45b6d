#pragma once
// Draws a mesh with a material at its object's transform while the object is active.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    ENGINE_CLONEABLE(MeshRenderer)
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> m, std::shared_ptr<const Material> mat)
        : mesh(std::move(m)), sharedMaterial_(std::move(mat)) {}
    // A copy shares the mesh and the shared material, and gets its own copy of an instance material.
    MeshRenderer(const MeshRenderer& other);

    std::shared_ptr<const Mesh> mesh;
    bool castShadow = true;
    bool receiveShadows = true;

    // The material shared with every copy of this renderer (templates, clones).
    const Material& sharedMaterial() const;
    // Replaces the shared material and drops this renderer's own copy, if any.
    void setSharedMaterial(std::shared_ptr<const Material> material);
    // This renderer's own material, copied from the shared one on first use: changing it (a fade)
    // touches this object alone.
    Material& material();
    // What is drawn: the own material once there is one, else the shared one.
    const Material& drawnMaterial() const { return ownMaterial_ ? *ownMaterial_ : sharedMaterial(); }
    bool hasOwnMaterial() const { return ownMaterial_ != nullptr; }

    // Shows the source's mesh, made once the renderer is drawn near a camera (or resolvedMesh()
    // is asked for it); until then `mesh` is empty.
    void setMeshSource(std::shared_ptr<const MeshSource> source);
    const std::shared_ptr<const MeshSource>& meshSource() const { return source_; }
    bool meshToCome() const { return !mesh && source_; }
    // The mesh, made now if it is still to come.
    const std::shared_ptr<const Mesh>& resolvedMesh();

    void onEnable() override;
    void onDisable() override;
    // The scene's active renderers, in the order they were enabled (backends draw these).
    static const std::vector<MeshRenderer*>& allIn(const Scene& scene);

private:
    std::shared_ptr<const MeshSource> source_;
    std::shared_ptr<const Material> sharedMaterial_;
    std::shared_ptr<Material> ownMaterial_;
};

}  // namespace engine

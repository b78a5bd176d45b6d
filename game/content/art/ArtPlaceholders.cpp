// Plain shapes for every piece of the scene's look, so that each part is visible and in scale.
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/Art.h"
#include "game/content/CarLook.h"
#include "game/content/StationLayout.h"

using engine::GameObject;
using engine::MeshBuilder;

namespace {
// The material is made on the first call and kept, so every shape here shares one instance and
// differs only in its mesh.
std::shared_ptr<const engine::Material> flat() {
    static auto m = std::make_shared<const engine::Material>();
    return m;
}
// Takes the mesh over from the caller, so a builder that still points at it must add nothing after
// this call.
void show(GameObject& o, engine::Mesh&& mesh) {
    o.addComponent<engine::MeshRenderer>(MeshBuilder::share(std::move(mesh)), flat());
}
}  // namespace

namespace art {

void StationGround(GameObject& station, int) {
    engine::Mesh m;
    MeshBuilder b(m);
    b.plane({1400.0f, 900.0f}, {0.55f, 0.78f, 0.45f, 1.0f}, MeshBuilder::at({0.0f, -0.2f, 200.0f}));
    // The strips lie at -0.1, just over the ground at -0.2; at equal heights the two planes would
    // flicker through each other.
    for (float z : layout::BandZ)
        b.plane({1100.0f, 12.0f}, {0.35f, 0.36f, 0.4f, 1.0f}, MeshBuilder::at({20.0f, -0.1f, z}));
    show(*station.createChild("Ground"), std::move(m));
}

void Bay(GameObject& bay, int objectsid, int, int) {
    engine::Mesh m;
    MeshBuilder b(m);
    const glm::vec4 roof = objectsid == 0 ? glm::vec4(0.3f, 0.6f, 0.95f, 1.0f) : glm::vec4(0.95f, 0.45f, 0.3f, 1.0f);
    // The roof spans x -40 to -4 and y 11.5 to 12.5, which leaves the lane under it open to view.
    b.box({36.0f, 1.0f, 12.0f}, roof, MeshBuilder::at({-22.0f, 12.0f, 0.0f}));
    show(*bay.createChild("Art"), std::move(m));
}

void Casino(GameObject& layout, int) {
    engine::Mesh m;
    MeshBuilder b(m);
    // The parameter shares its name with the namespace, but a name before :: is looked up among
    // namespaces and types only, so BandZ is still found.
    b.box({50.0f, 26.0f, 30.0f}, {0.8f, 0.2f, 0.5f, 1.0f}, MeshBuilder::at({-14.0f, 13.0f, layout::BandZ[2] + 30.0f}));
    show(*layout.createChild("Art"), std::move(m));
}

void ParkingArea(GameObject& park, int) {
    engine::Mesh m;
    MeshBuilder b(m);
    b.plane({50.0f, 20.0f}, {0.4f, 0.42f, 0.46f, 1.0f});
    show(*park.createChild("Art"), std::move(m));
}

void CarBody(GameObject& render, const CarLook& look) {
    engine::Mesh m;
    MeshBuilder b(m);
    // At 2.4 high around y 1.7 the box spans 0.5 to 2.9; only its length and colour follow the
    // look.
    b.roundedBox({layout::CarWidth, 2.4f, look.length}, 0.4f, glm::vec4(look.body, 1.0f), MeshBuilder::at({0.0f, 1.7f, 0.0f}));
    show(*render.createChild("Body"), std::move(m));
}

void SparkleEffect(GameObject&) {}
void EarningEffect(GameObject&) {}
void LockedCover(GameObject&, int) {}

}  // namespace art

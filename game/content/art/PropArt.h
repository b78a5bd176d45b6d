#pragma once
// Props of the stations' grounds: trees, street furniture and each country's landmarks. Each
// builds into a mesh at the origin, standing on y = 0.
#include <glm/glm.hpp>

#include "engine/render/MeshBuilder.h"

namespace art::props {

using engine::MeshBuilder;

enum class Country { Usa, China, Australia, Japan };

// The colours of a country's ground and greenery.
struct Look {
    glm::vec4 grass, grassDark, grassLight;
    glm::vec4 leaves[3];
    glm::vec4 fence;
    glm::vec4 centreLine;
};
Look lookOf(Country c);

void roundTree(MeshBuilder& b, const glm::vec4& a, const glm::vec4& c);
void pine(MeshBuilder& b, const glm::vec4& a);
void bush(MeshBuilder& b, const glm::vec4& a);
void flowers(MeshBuilder& b, const glm::vec4& leaf);
void palm(MeshBuilder& b);
void eucalyptus(MeshBuilder& b, const glm::vec4& a, const glm::vec4& c);
void cherry(MeshBuilder& b, const glm::vec4& a, const glm::vec4& c);
void bamboo(MeshBuilder& b);
void rock(MeshBuilder& b, const glm::vec4& color);
// China's lamps carry red lanterns, Japan's are stone lanterns.
void streetLamp(MeshBuilder& b, Country c);
// One fence panel, 6 units long along x.
void fencePanel(MeshBuilder& b, Country c, const glm::vec4& color);
void bench(MeshBuilder& b);
void fountain(MeshBuilder& b);

void waterTower(MeshBuilder& b);
void flagPole(MeshBuilder& b);
void billboard(MeshBuilder& b);
void paifang(MeshBuilder& b);  // a gate over the road
void pavilion(MeshBuilder& b);
void torii(MeshBuilder& b);
void windmill(MeshBuilder& b);
void redRock(MeshBuilder& b);
void shrine(MeshBuilder& b);

// Landmarks in the objects' views (LandmarkArt).
void pagoda(MeshBuilder& b);
void japanesePagoda(MeshBuilder& b);
void barn(MeshBuilder& b);
void fountainPlaza(MeshBuilder& b);
void pondPavilion(MeshBuilder& b);
void zenGarden(MeshBuilder& b);
void rockGarden(MeshBuilder& b);
void outbackShed(MeshBuilder& b);

}  // namespace art::props

// Ornaments: thirteen groups per country, bought one after another.
#include <string>

#include "engine/core/GameObject.h"
#include "game/content/Art.h"
#include "game/content/art/ArtKit.h"

using engine::GameObject;
using namespace art::kit;

namespace art {

void OrnamentGroup(GameObject& group, int stationIndex, int groupIndex) {
    group.transform().setLocalPosition({-60.0f + 5.0f * static_cast<float>(groupIndex), 0.0f, -30.0f});
    for (int p = 0; p < 2; ++p) {
        GameObject* piece = part(group, "Piece" + std::to_string(p), mesh("orn/stub", [](MeshBuilder& b) {
                                     b.box({40.0f, 80.0f, 40.0f}, rgb(0xff00ff), at({0, 40.0f, 0}));
                                 }));
        piece->transform().setLocalPosition({0.0f, 0.0f, 4.0f * static_cast<float>(p)});
        piece->transform().setLocalScale(glm::vec3(0.05f));
    }
    (void)stationIndex;
}

}  // namespace art

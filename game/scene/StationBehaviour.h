#pragma once
// One station's scenery: the anchor points the camera and the tips use, and the scenery objects
// that follow the model (ticket booths, ornaments, tap-target highlights, unlock captions).
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class MeshRenderer;
class TextMesh;
}  // namespace engine

class StationBehaviour : public engine::Component {
public:
    engine::GameObject* cameraPos = nullptr;
    engine::GameObject* washLocalPos = nullptr;
    engine::GameObject* gasLocalPos = nullptr;
    engine::GameObject* gamLocalPos = nullptr;
    std::vector<engine::GameObject*> tickets;    // 0-2 of the wash, 3-6 of the pumps
    std::vector<engine::GameObject*> ornaments;  // groups in purchase order
    std::vector<engine::MeshRenderer*> parkCurors;
    engine::GameObject* casinoCursor = nullptr;
    engine::GameObject* spark = nullptr;
    engine::GameObject* spark2 = nullptr;
    engine::TextMesh* object1UnLockText = nullptr;
    engine::TextMesh* object2UnLockText = nullptr;
    engine::GameObject* object1UnLockUIPos = nullptr;
    engine::GameObject* object2UnLockUIPos = nullptr;

    // The camera anchor of an object (0 wash, 1 pumps, 2 casino).
    engine::GameObject* ObjectCameraAnchor(int objectsid) const;
};

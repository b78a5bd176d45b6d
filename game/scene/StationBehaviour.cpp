#include "game/scene/StationBehaviour.h"

engine::GameObject* StationBehaviour::ObjectCameraAnchor(int objectsid) const {
    switch (objectsid) {
        case 1:
            return gasLocalPos;
        case 2:
            return gamLocalPos;
        default:
            return washLocalPos;
    }
}

#pragma once
// The test scene `--scene cars`: every car template of the game (the collection's level, item,
// coin and research cars, the daily cars, the VIP and the boost-offer cars), each with the
// portrait the portrait camera renders of it, in one grid.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Scene;
class UiImage;
}  // namespace engine
class CarRenderCamera;

// Shows each portrait as soon as the portrait camera has rendered it.
class ShowroomPortraits : public engine::Component {
public:
    void update() override;

    CarRenderCamera* portraits = nullptr;
    std::vector<engine::UiImage*> images;  // one per model of the portrait camera, in its order
};

void BuildCarShowroom(engine::Scene& scene);

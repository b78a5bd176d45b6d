#pragma once
// A car model on the interface: the car's portrait on the image of its own object, taken from its
// studio once the studio has rendered it (the image waits until then).
#include "engine/core/Component.h"

class CarRenderCamera;

class CarModelUI : public engine::Component {
public:
    ENGINE_CLONEABLE(CarModelUI)
    void onEnable() override;
    void update() override;

    CarRenderCamera* studio = nullptr;
    int portrait = 0;

private:
    bool TakePortrait();
    bool shown_ = false;
};

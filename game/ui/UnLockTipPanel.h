#pragma once
// The finger that points at a service object the latest level-up made available; it follows the
// object while the camera glides there and goes after ten seconds, or at the object's first tap.
#include <glm/glm.hpp>

#include "game/ui/UIPanel.h"

namespace engine {
class UiImage;
}

class UnLockTipPanel : public UIPanel {
public:
    static constexpr float ShowSeconds = 10.0f;
    // The finger points a little above the object's tip point.
    static constexpr glm::vec3 FingerOffset{2.0f, 10.0f, 0.0f};
    static constexpr float TopBarGap = 8.0f;

    void awake() override;
    void update() override;
    void LHide() override;
    // Points at the current station's fuel pumps, as the developer tools open it.
    void ShowStandalone() override;

    void Show(const glm::vec3& worldPosition);

    engine::UiImage* fingerImg = nullptr;
    bool fingerstart = false;
    glm::vec3 pos{0.0f};
    float hidetimer = ShowSeconds;

private:
    void PlaceFinger();
};

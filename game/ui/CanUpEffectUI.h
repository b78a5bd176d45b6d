#pragma once
// Expanding circles behind a button that can be used: every 0.7 s (the first at once) the first
// idle circle of the set grows from nothing to 1.3 times in 2 s, fades out in 0.3 s and rests.
// Nothing starts while the effect is hidden, or while the button it follows cannot be pressed.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class UiButton;
class UiImage;
}  // namespace engine

class CanUpEffectUI : public engine::Component {
public:
    static constexpr double Interval = 0.7;

    void awake() override;
    // Keeps the circles on the button as it moves (a hop) and puts them away when it goes.
    void lateUpdate() override;
    void ShowCircle();

    std::vector<engine::UiImage*> imageList;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 0.6f};
    // When set, circles start only while this button is shown and interactable.
    engine::UiButton* button = nullptr;

private:
    // Both rects, looked up once for the button they were found for: a frame asks only for them.
    void FindRects();
    engine::Ref<engine::RectTransform> ownRect_;
    engine::Ref<engine::RectTransform> followedRect_;
    const engine::UiButton* rectsFollow_ = nullptr;
};

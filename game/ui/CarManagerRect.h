#pragma once
// The page container of the car collection: four pages side by side in a row. A drag that first
// goes more than 30 pixels sideways slides the row with the finger and, released more than 30
// pixels from where it started, turns one page; one that first goes more than 30 pixels up or
// down scrolls the page's list instead. Dots under the pages show which one is up.
#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"
#include "game/framework/LBehaviour.h"

namespace engine {
class RectTransform;
class ScrollView;
struct Sprite;
class UiImage;
}  // namespace engine

class CarManagerRect : public LBehaviour {
public:
    static constexpr int PageCount = 4;
    static constexpr int ResearchPage = 3;
    static constexpr float PageWidth = 631.0f;
    static constexpr float DragPixels = 30.0f;
    static constexpr float SlideSeconds = 0.5f;

    void onEnable() override;
    void update() override;

    // Indicator i shows the current-page sprite on the current page, the other one elsewhere.
    void UpdateToggles();

    engine::RectTransform* rect = nullptr;
    bool down = false;
    glm::vec2 downpos{0.0f};
    glm::vec2 movepos{0.0f};
    int index = 0;
    engine::Tween tween;
    bool canhorizontal = false;
    bool canvitercal = false;
    std::vector<engine::ScrollView*> scrolls;
    std::array<std::shared_ptr<const engine::Sprite>, 2> toggleSprites;
    std::vector<engine::UiImage*> toggles;

private:
    // Whether the press at that screen point lands on the pages (nothing above them takes it).
    bool PressIsOnPages(glm::vec2 at) const;
    void OnPress(glm::vec2 at);
    void OnHold(glm::vec2 at);
    void OnRelease(glm::vec2 at);
    void SetVerticalScrolling(bool on);
    void SetRowX(float x);
};

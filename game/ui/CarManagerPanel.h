#pragma once
// The car collection: the 32 collectible cars of the station shown, on four pages the player
// swipes between (level, item-level, coin and research cars), one card a car. Owned cars follow
// the ones still to collect on each page. The panel is modal: the station behind it stops
// offering boosts and coin bubbles while it is open.
#include <array>
#include <memory>
#include <vector>

#include "game/model/CarClass.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class RectTransform;
struct Sprite;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine
class CarManaerCarUI;
class CarManagerRect;

class CarManagerPanel : public UIPanel {
public:
    static constexpr float BackdropAlpha = 0.3f;

    void awake() override;
    void LShow() override;
    void LHide() override;
    void Adapt() override;

    // Puts every page's cards back in their built order and fills card i with car i of the
    // station shown.
    void UpdateInfo();
    // A new video offer on every research card (the research page was just reached).
    void CheckVideo();
    void OnBackbtnBtnClick();
    // The model the reveal shows for a car of the collection.
    const engine::GameObject* CarModel(const CarClass& car) const;

    engine::UiImage* blackImg = nullptr;
    engine::UiButton* backbtnBtn = nullptr;
    engine::RectTransform* carrectRect = nullptr;
    engine::RectTransform* bottomtoggleRect = nullptr;
    std::vector<CarManaerCarUI*> caruis;
    std::array<std::vector<engine::GameObject*>, 4> caruisPages;  // caruis1 … caruis4

    // Set when the panel is built.
    std::vector<engine::GameObject*> levelCarModels;
    std::vector<engine::GameObject*> itemLevelCarModels;
    std::vector<engine::GameObject*> coinCarModels;
    std::vector<engine::GameObject*> researchCarModels;
    std::vector<engine::UiImage*> countryIcon;
    std::vector<std::shared_ptr<const engine::Sprite>> countrySprites;
    CarManagerRect* carManagerRect = nullptr;
    std::array<engine::UiText*, 4> titleTexts{};
    // The scroll contents the cards of each page sit in, top to bottom.
    std::array<engine::RectTransform*, 4> pageContents{};

    // Card rows on a page: the height of a card and the gap under it.
    static constexpr float CardPitch = 252.0f;
    static constexpr float ListPadding = 12.0f;

private:
    // Stacks the shown cards of each page in their order and sizes the page's list to them.
    void LayOutPages();
};

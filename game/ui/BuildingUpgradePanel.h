/*
 * Holds the panel's widgets, which awake() looks up once, and the functions that refresh them or
 * react to a tap.
 */
#pragma once
// The upgrades of the whole game and the whole station: the offline-earnings level and the
// current station's ornaments. Buying an ornament closes the panel so that the player sees it
// appear in the station.
#include <memory>

#include "game/ui/UIPanel.h"

namespace engine {
struct Sprite;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine
class StationClass;

class BuildingUpgradePanel : public UIPanel {
public:
    // Caps on the level itself: ornaments can be bought at level 13 and no longer at 14.
    static constexpr int MaxOffline = 100, MaxOrnaments = 14;

    void awake() override;
    void onDestroy() override;
    void Adapt() override;
    void LShow() override;
    void LHide() override;

    // Redraws both rows; the offline one reads only global state, so station matters to the
    // ornaments alone.
    void UpdateInfo(const StationClass& station);
    void OnOffLineBtnBtnClick();
    void OnPopBtnBtnClick();
    void OnCloseBtnBtnClick();

    // Widgets of the panel's own object tree, held but not owned; one may stay null, so code that
    // uses them directly tests it first.
    engine::UiImage* blackImg = nullptr;
    engine::UiImage* backImg = nullptr;
    engine::UiImage* offlineImg = nullptr;
    engine::UiImage* offlineiconImg = nullptr;
    engine::UiImage* offlinebtnImg = nullptr;
    engine::UiButton* offlinebtnBtn = nullptr;
    engine::UiImage* offlinecoiniconImg = nullptr;
    engine::UiText* offlineuptextText = nullptr;
    engine::UiText* offlinetextText = nullptr;
    engine::UiText* offlinelevelText = nullptr;
    engine::UiImage* ornamentImg = nullptr;
    engine::UiImage* ornamenticonImg = nullptr;
    engine::UiImage* ornamentbtnImg = nullptr;
    engine::UiButton* ornamentbtnBtn = nullptr;
    engine::UiImage* ornamentcoiniconImg = nullptr;
    engine::UiText* ornamentuptextText = nullptr;
    engine::UiText* ornamenttextText = nullptr;
    engine::UiText* ornamentlevelText = nullptr;
    engine::UiText* titleText = nullptr;
    engine::UiImage* closebtnImg = nullptr;
    engine::UiButton* closebtnBtn = nullptr;

    // SetBuyable() puts one or the other on a row's button to match its interactable state.
    std::shared_ptr<const engine::Sprite> canUpSprite;
    std::shared_ptr<const engine::Sprite> cantUpSprite;

private:
    void GetCompontent();
    void RefreshOffline();
    void RefreshOrnaments(const StationClass& station);
    void SetBuyable(engine::UiButton* button, engine::UiImage* image, bool buyable) const;

    // The handle UpdateBottom.add() returned, needed by onDestroy() to unhook the panel.
    int bottomListener_ = 0;
};

#pragma once
// The country selection: one button per station, refreshed each time the panel opens.
#include <vector>

#include "game/ui/UIPanel.h"

namespace engine {
class RectTransform;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine
class CountryBtnUI;

class SelectCountryPanel : public UIPanel {
public:
    void awake() override;
    void Adapt() override;
    void LShow() override;
    void LHide() override;
    void OnCloseBtnBtnClick();

    engine::UiImage* blackImg = nullptr;
    engine::UiImage* backImg = nullptr;
    engine::UiText* titleText = nullptr;
    engine::RectTransform* btnsRect = nullptr;
    engine::UiImage* closebtnImg = nullptr;
    engine::UiButton* closebtnBtn = nullptr;
    std::vector<CountryBtnUI*> countryBtns;
};

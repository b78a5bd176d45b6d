#pragma once
// The casino of the current station before it opens: the level it opens at, or the button that
// opens it (for free) and hands over to its upgrade panel. Opened by the padlock board over the
// casino's building site.
#include "game/ui/UIPanel.h"

namespace engine {
class RectTransform;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine
class StationClass;

class GamBlingUpPanel : public UIPanel {
public:
    void awake() override;
    void onDestroy() override;
    void LShow() override;
    void LHide() override;

    void UpdateInfo(const StationClass& station);
    void OnLockBtnBtnClick() {}
    void OnUnLockBtnBtnClick();
    void OnCloseBtnBtnClick();

    engine::UiImage* blackImg = nullptr;
    engine::UiImage* backImg = nullptr;
    engine::UiImage* lockbtnImg = nullptr;
    engine::UiButton* lockbtnBtn = nullptr;
    engine::RectTransform* lockRect = nullptr;
    engine::UiText* locktextText = nullptr;
    engine::UiText* locklevelText = nullptr;
    engine::UiImage* unlockbtnImg = nullptr;
    engine::UiButton* unlockbtnBtn = nullptr;
    engine::RectTransform* unlockRect = nullptr;
    engine::UiText* unlocktextText = nullptr;
    engine::UiImage* coiniconImg = nullptr;
    engine::UiText* cointextText = nullptr;
    engine::UiText* titleText = nullptr;
    engine::UiImage* closebtnImg = nullptr;
    engine::UiButton* closebtnBtn = nullptr;

private:
    void GetCompontent();

    int bottomListener_ = 0;
};

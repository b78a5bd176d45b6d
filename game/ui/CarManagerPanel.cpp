/*
 * Fills the car collection from the current station and lays its pages out. Awake gathers the
 * cards once, in built order; each showing then runs UpdateInfo, which restores that order, hands
 * every card its car and stacks the cards that are active. The cards' order in caruis has to match
 * the station's carList, since the two are paired by position alone.
 */
#include "game/ui/CarManagerPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/model/PlayerProgress.h"
#include "game/model/StationClass.h"
#include "game/services/HapticController.h"
#include "game/services/SFXManager.h"
#include "game/ui/CarManaerCarUI.h"
#include "game/ui/CarManagerRect.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/UiTweens.h"

using engine::GameObject;

namespace {
// Gives null both for a missing path and for an object without the component, so every caller
// tests the pointer before using it.
template <typename T>
T* at(GameObject& root, const char* path) {
    GameObject* o = root.find(path);
    return o ? o->getComponent<T>() : nullptr;
}
}  // namespace

void CarManagerPanel::awake() {
    UIPanel::awake();
    GameObject& root = gameObject();
    blackImg = at<engine::UiImage>(root, "Black");
    backbtnBtn = at<engine::UiButton>(root, "Black/BackBtn");
    carrectRect = at<engine::RectTransform>(root, "Black/CarRect");
    bottomtoggleRect = at<engine::RectTransform>(root, "Black/BottomToggle");
    caruis = root.getComponentsInChildren<CarManaerCarUI>(true);
    // Remembers each page's cards as first built, because their sibling order can change later;
    // UpdateInfo uses this copy to restore it. The contents must therefore be filled before awake.
    for (std::size_t p = 0; p < pageContents.size(); ++p)
        if (pageContents[p])
            for (const auto& card : pageContents[p]->gameObject().children())
                caruisPages[p].push_back(card.get());
    if (backbtnBtn) backbtnBtn->onClick.addListener([this] { OnBackbtnBtnClick(); });
}

void CarManagerPanel::Adapt() {
    for (std::size_t i = 0; i < titleTexts.size(); ++i)
        if (titleTexts[i]) titleTexts[i]->setText(StringClass::Get(46 + static_cast<int>(i)));
    // Tall phones have a taller top bar (the main screen's rule): the list starts under it.
    if (PellKit::Ratio() <= GameingPanel::TallRatio) return;
    // Shrinking the height by the difference and moving the centre down by half of it keeps the
    // bottom edge in place, given a centred pivot: with a difference of 100 the centre drops 50
    // and the top edge 100. The shifts are relative to the present layout, so each further call
    // would add to them.
    const float lower = GameingPanel::TallTopBar - GameingPanel::TopBar;
    if (carrectRect) {
        carrectRect->setSizeDelta(carrectRect->sizeDelta() - glm::vec2(0.0f, lower));
        carrectRect->setAnchoredPosition(carrectRect->anchoredPosition() - glm::vec2(0.0f, lower * 0.5f));
    }
    if (auto* back = backbtnBtn ? backbtnBtn->gameObject().getComponent<engine::RectTransform>() : nullptr)
        back->setAnchoredPosition(back->anchoredPosition() - glm::vec2(0.0f, lower));
}

void CarManagerPanel::LShow() {
    UIPanel::LShow();
    // A negative index turns into a huge unsigned number, so the one bound check covers it too;
    // the flags then keep their sprites.
    const auto station = static_cast<std::size_t>(PlayerProgress::stationIndex);
    if (station < countrySprites.size())
        for (engine::UiImage* flag : countryIcon)
            if (flag) flag->setSprite(countrySprites[station]);
    ModalMarkerOn();
    if (blackImg) {
        blackImg->setAlpha(0.0f);
        UiTweens::Fade(*blackImg, BackdropAlpha, 0.3f);
    }
    if (carrectRect) {
        carrectRect->transform().setLocalScale({1.0f, 0.0f, 1.0f});
        engine::Tweens::scaleTo(carrectRect->transform(), glm::vec3(1.0f), 0.4f)
            .setEase(engine::Ease::OutBack);
    }
    // The button starts after 0.25 s and ends at 0.55 s, just after the list has unfolded at 0.4
    // s.
    if (backbtnBtn) {
        backbtnBtn->transform().setLocalScale(glm::vec3(0.0f));
        engine::Tweens::scaleTo(backbtnBtn->transform(), glm::vec3(1.0f), 0.3f).setDelay(0.25f);
    }
    UpdateInfo();
}

void CarManagerPanel::LHide() {
    UIPanel::LHide();
    ModalMarkerOff();
}

void CarManagerPanel::UpdateInfo() {
    // Ascending order matters: each card is put at place k once places 0 to k-1 are settled. This
    // comes before the filling so that an order left from an earlier fill doesn't carry over.
    for (const auto& page : caruisPages)
        for (std::size_t k = 0; k < page.size(); ++k)
            if (page[k]) page[k]->setSiblingIndex(static_cast<int>(k));
    const StationClass& station = PlayerProgress::currentStation();
    // Cards beyond the end of the station's list are given null instead of a stale car.
    for (std::size_t i = 0; i < caruis.size(); ++i)
        caruis[i]->UpdateInfo(i < station.carList.size() ? station.carList[i] : nullptr);
    // Comes last, as it reads the sibling order and active state the cards have after filling.
    LayOutPages();
}

void CarManagerPanel::LayOutPages() {
    for (engine::RectTransform* content : pageContents) {
        if (!content) continue;
        // y is the top edge of the next card, going negative downwards. Two shown cards take it
        // from -12 to -264 to -516, which makes the content 528 high; hidden cards take no room.
        float y = -ListPadding;
        for (const auto& card : content->gameObject().children()) {
            if (!card->activeSelf()) continue;
            if (auto* r = card->getComponent<engine::RectTransform>()) {
                r->setAnchoredPosition({0.0f, y - r->sizeDelta().y * 0.5f});
                y -= CardPitch;
            }
        }
        content->setSizeDelta({content->sizeDelta().x, -y + ListPadding});
        content->setAnchoredPosition({content->anchoredPosition().x, 0.0f});
    }
}

void CarManagerPanel::CheckVideo() {
    // Cards filled with null have no car, so that is tested before the state.
    for (CarManaerCarUI* card : caruis)
        if (card->car && card->car->state == CarManagerState::ResearchLevel) card->ResetVideo();
}

void CarManagerPanel::OnBackbtnBtnClick() {
    SFXManager::Play(0);
    HapticController::IOSFeedback(2);
    Hide();
}

const GameObject* CarManagerPanel::CarModel(const CarClass& car) const {
    const std::vector<GameObject*>* models = nullptr;
    switch (car.state) {
        case CarManagerState::Level:
            models = &levelCarModels;
            break;
        case CarManagerState::ItemLevel:
            models = &itemLevelCarModels;
            break;
        case CarManagerState::Coin:
            models = &coinCarModels;
            break;
        case CarManagerState::ResearchLevel:
            models = &researchCarModels;
            break;
        case CarManagerState::Daily:
            return nullptr;
    }
    // The index counts within the list of the car's own kind, not within the whole collection; one
    // outside that list gives null, so callers need to handle having no model.
    if (!models || car.index < 0 || car.index >= static_cast<int>(models->size())) return nullptr;
    return (*models)[static_cast<std::size_t>(car.index)];
}

/*
 * Plays the reveal of a car as a chain of delayed tweens and clears it away again. ShowCar picks a
 * model and a scale, ShowUnLockCar restarts the panel through LShow and queues the steps, and
 * PlaceModel puts a copy of the model under the anchor or on the stage. The tweens kept in
 * running_ are what StopReveal kills when the panel hides or a new reveal begins. The widgets come
 * from lookups in awake that may find nothing, so the code checks them for null before use.
 */
#include "game/ui/UnLockVehiclePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/DelayEventHandler.h"
#include "game/framework/StringClass.h"
#include "game/model/PlayerProgress.h"
#include "game/model/StationClass.h"
#include "game/scene/ModelStage.h"
#include "game/services/SFXManager.h"
#include "game/ui/CarManaerCarUI.h"
#include "game/ui/CarManagerPanel.h"
#include "game/ui/DailyPanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiTweens.h"

using engine::GameObject;

namespace {
// Gives null both when the path is missing and when the object there has no such component, so
// callers need only one check.
template <typename T>
T* at(GameObject& root, const char* path) {
    GameObject* o = root.find(path);
    return o ? o->getComponent<T>() : nullptr;
}
// Differs from White in alpha alone, so a fade from one to the other changes the opacity and not
// the tint.
constexpr glm::vec4 ClearWhite{1.0f, 1.0f, 1.0f, 0.0f};
constexpr glm::vec4 White{1.0f};
}  // namespace

void UnLockVehiclePanel::awake() {
    UIPanel::awake();
    GameObject& root = gameObject();
    particleRect = at<engine::RectTransform>(root, "Particle");
    platformImg = at<engine::UiImage>(root, "Platform");
    lampImg = at<engine::UiImage>(root, "Platform/Lamp");
    carposRect = at<engine::RectTransform>(root, "Platform/CarPos");
    claimbtnBtn = at<engine::UiButton>(root, "ClaimBtn");
    textText = at<engine::UiText>(root, "ClaimBtn/Text");
    backImg = at<engine::UiImage>(root, "Back");
    effectGo = root.find("Platform/Effect");
    titleText = at<engine::UiText>(root, "Title");
    bonusText = at<engine::UiText>(root, "Bonus");
    if (claimbtnBtn) claimbtnBtn->onClick.addListener([this] { OnClaimbtnBtnClick(); });
}

void UnLockVehiclePanel::Adapt() {
    if (textText) textText->setText(StringClass::Get(42));
    if (titleText) titleText->setText(StringClass::Get(220));
}

void UnLockVehiclePanel::LShow() {
    UIPanel::LShow();
    // Must come before the fade below is added: StopReveal kills and clears everything in
    // running_, the new tween included if it were already there.
    StopReveal();
    if (stage) {
        stage->gameObject().setActive(true);
        if (auto* picture = carposRect ? carposRect->gameObject().getComponent<engine::UiImage>() : nullptr)
            picture->setSprite(stage->Picture());
    }
    if (backImg) {
        backImg->setAlpha(0.0f);
        // The modal marker goes on once the fade has run its 0.3 seconds; LHide takes it off.
        running_.push_back(UiTweens::Fade(*backImg, 1.0f, FadeSeconds).onComplete([] { ModalMarkerOn(); }));
    }
    // At scale zero the button cannot be seen until the last step of ShowUnLockCar grows it.
    if (claimbtnBtn) claimbtnBtn->transform().setLocalScale(glm::vec3(0.0f));
    UIToColor(ClearWhite, "Back");
    if (effectGo) effectGo->setActive(false);
}

void UnLockVehiclePanel::LHide() {
    UIPanel::LHide();
    // The tweens stop before the anchor is emptied, so that no grow tween is left working on a
    // model being destroyed.
    StopReveal();
    EmptyCarAnchor();
    if (stage) stage->gameObject().setActive(false);
    ModalMarkerOff();
}

// A reveal cut short (its claim pressed, or a new one) leaves nothing pending behind it.
void UnLockVehiclePanel::StopReveal() {
    for (engine::Tween& t : running_) t.kill();
    running_.clear();
    DelayExtend::Delay(*this, 0.0f, {});
}

// Counted from the call, the platform starts to fade in at 1.0 s, the model appears at about 1.3 s
// and grows for 0.5 s, and the claim button starts at about 2.6 s (1.3 + RevealDelay + 0.3) and is
// full size at about 3.1 s. The model is captured as a bare pointer and read only at 1.3 s, so its
// owner must keep it alive until then.
void UnLockVehiclePanel::ShowUnLockCar(const GameObject* model, float scale) {
    firstOpen = true;
    SetShowing(true);
    // Comes before any step is queued, because its StopReveal would kill steps already in
    // running_.
    LShow();
    EmptyCarAnchor();
    running_.push_back(engine::Tweens::delayedCall(RevealDelay, [this, model, scale] {
                           UIToColorTween(White, FadeSeconds, "Back", [this, model, scale] {
                               if (effectGo) effectGo->setActive(true);
                               PlaceModel(model, scale);
                               running_.push_back(engine::Tweens::delayedCall(RevealDelay, [this] {
                                                      if (!claimbtnBtn) return;
                                                      running_.push_back(engine::Tweens::scaleTo(
                                                                             claimbtnBtn->transform(),
                                                                             glm::vec3(1.0f), GrowSeconds)
                                                                             .setEase(engine::Ease::OutBack)
                                                                             .setDelay(0.3f));
                                                  }).setTarget(this));
                           });
                       }).setTarget(this));
}

void UnLockVehiclePanel::EmptyCarAnchor() {
    if (stage) stage->Clear();
    if (carposRect)
        for (const auto& child : carposRect->gameObject().children()) scene().destroy(child.get());
}

// An interface model goes under the anchor itself; a 3D one onto the stage the anchor shows.
void UnLockVehiclePanel::PlaceModel(const GameObject* model, float scale) {
    // Without a model the platform stays empty, but the claim button still comes, since its step
    // is queued apart from this call.
    if (!model) return;
    GameObject* placed = nullptr;
    // A RectTransform marks an interface model. One that finds no anchor falls through to the
    // stage.
    if (model->getComponent<engine::RectTransform>() && carposRect) {
        placed = scene().instantiate(*model, &carposRect->gameObject());
        // Switched on here in case the model it was copied from is inactive.
        placed->setActive(true);
    } else if (stage) {
        placed = stage->Place(*model);
    }
    if (!placed) return;
    // Starts from nothing so that the tween below can grow it to `scale`, with the slight
    // overshoot of OutBack.
    placed->transform().setLocalScale(glm::vec3(0.0f));
    running_.push_back(engine::Tweens::scaleTo(placed->transform(), glm::vec3(scale), GrowSeconds)
                           .setEase(engine::Ease::OutBack));
}

// A daily car takes its model from the daily panel's list by id, at scale 1.0; other cars ask the
// collection panel, at 0.3. If the panel is not found, or the id is outside the list (id 5 with
// five models), the model stays null and the reveal plays without one.
void UnLockVehiclePanel::ShowCar(const CarClass& car) {
    const GameObject* model = nullptr;
    float scale = CollectionScale;
    if (car.state == CarManagerState::Daily) {
        scale = DailyScale;
        if (auto* daily = UIManager::FindPanel<DailyPanel>();
            daily && car.id >= 0 && car.id < static_cast<int>(daily->carModels.size()))
            model = daily->carModels[static_cast<std::size_t>(car.id)];
    } else if (auto* collection = UIManager::FindPanel<CarManagerPanel>()) {
        model = collection->CarModel(car);
    }
    ShowUnLockCar(model, scale);
    if (bonusText) bonusText->setText(CarManaerCarUI::BonusText(car));
}

void UnLockVehiclePanel::ShowStandalone() {
    const StationClass& station = PlayerProgress::currentStation();
    // With no cars, or an empty first slot, the panel does not open at all.
    if (station.carList.empty() || !station.carList.front()) return;
    ShowCar(*station.carList.front());
}

void UnLockVehiclePanel::OnClaimbtnBtnClick() {
    Hide();
    SFXManager::Play(2);
}

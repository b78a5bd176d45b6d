#pragma once
// The notice of a save that does not work: a card under the top bar that says what is wrong, that
// what was saved is safe and what to do, in the player's language. It follows the store's health
// every frame. The player can put it away until the trouble changes; once the save works again a
// short word that it does takes its place. The panel's object stays active (it watches the
// store); its card is what shows and hides.
#include "engine/storage/KeyValueStore.h"
#include "game/ui/UIPanel.h"

#include <memory>

namespace engine {
struct Sprite;
class GameObject;
class RectTransform;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

class StorageNoticePanel : public UIPanel {
public:
    void awake() override;
    void update() override;
    void LShow() override;
    void LHide() override;
    // Shows what the store says now; with nothing wrong, the notice of a full disk as a sample.
    void ShowStandalone() override;
    void OnOkBtnClick();

    // String ids of the notice for a state of the save.
    struct Texts {
        int title;
        int body;
    };
    static Texts TextsFor(const engine::StoreHealth& health);
    static constexpr int SavingAgainText = 213;
    static constexpr int SaveReopenedText = 214;
    static constexpr int OkText = 212;
    static constexpr float ConfirmationSeconds = 4.0f;

    // Children found by path when the panel is created.
    engine::RectTransform* cardRect = nullptr;
    engine::UiImage* iconbackImg = nullptr;
    engine::UiImage* iconImg = nullptr;
    engine::UiText* titleText = nullptr;
    engine::UiText* bodyText = nullptr;
    engine::UiButton* okbtnBtn = nullptr;
    engine::UiText* oktextText = nullptr;
    // Set when the interface is built: the icons of a notice and of the word after it.
    std::shared_ptr<const engine::Sprite> alertSprite;
    std::shared_ptr<const engine::Sprite> checkSprite;

    // What the card shows now.
    enum class Showing { Nothing, Problem, Confirmation };
    Showing showing() const { return showing_; }

private:
    void GetCompontent();
    void FitUnderTheTopBar();
    void Follow(const engine::StoreHealth& health);
    void ShowProblem(const engine::StoreHealth& health);
    void ShowConfirmation(engine::StoreRecovery recovery);
    void SetCardHeight(float height);
    static bool Same(const engine::StoreHealth& a, const engine::StoreHealth& b);

    Showing showing_ = Showing::Nothing;
    engine::StoreHealth shown_;
    bool dismissed_ = false;  // the player put the notice of shown_ away
    bool sample_ = false;     // shown on its own as a sample, with nothing wrong
    float confirmationLeft_ = 0.0f;
};

#pragma once
// Base of every panel: show, hide, the texts adapted once when it first becomes active, and bulk
// operations that scale or recolour all images and texts of the panel at once.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/framework/LBehaviour.h"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

class UIPanel : public LBehaviour {
public:
    // Creation hook: collects the images and texts below the panel (inactive ones too).
    void awake() override;
    void Init() override;

    void Show();
    void Hide();
    virtual void LShow();
    virtual void LHide();
    void SetShowing(bool state) { ShowIng_ = state; }
    bool ShowIng() const { return ShowIng_; }
    virtual void Adapt() {}
    // Opens the panel on its own, as the developer tools do (by class name, with no caller to hand
    // it anything). Panels that normally open with an argument override it and take the value the
    // game would offer now.
    virtual void ShowStandalone() { Show(); }

    void UIToScaleTween(const glm::vec3& scale, float timer, const std::string& except,
                        std::function<void()> complete = {});
    void UIToScale(const glm::vec3& scale, const std::string& except);
    void UIToColorTween(const glm::vec4& color, float timer, const std::string& except,
                        std::function<void()> complete = {});
    void UIToColor(const glm::vec4& color, const std::string& except);

    std::vector<engine::UiImage*> imagelist;
    std::vector<engine::UiText*> textlist;
    bool firstOpen = false;

protected:
    // The modal pop-in of the modal panels: sound, the card squeezed to zero width springs open
    // (0.4 s, out-back), then the close button grows (0.3 s), and the modal marker goes on.
    void PlayModalPopIn(engine::GameObject* card, engine::GameObject* closeButton, int sound);
    // Closing a modal panel: the marker goes off.
    static void ModalMarkerOff();
    // A modal panel that opens without the pop-in switches the marker on itself.
    static void ModalMarkerOn();

private:
    template <typename Fn>
    void ForEachElement(const std::string& except, Fn fn);

    bool ShowIng_ = false;
};

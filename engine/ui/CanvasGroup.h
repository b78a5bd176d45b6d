#pragma once
// CanvasGroup: fades and locks a whole subtree of the interface. Alphas multiply down the tree;
// a non-interactable group disables every button below it (they still block presses), and a
// group that does not block raycasts lets presses pass through everything below it.
//
// A change of interactable, and a group coming or going, touches the scene's hierarchy version,
// which the buttons below compare instead of looking for groups every frame.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    ENGINE_CLONEABLE(CanvasGroup)

    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void touch();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine

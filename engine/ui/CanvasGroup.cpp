#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void CanvasGroup::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    touch();
}

void CanvasGroup::awake() {
    touch();
}

void CanvasGroup::onEnable() {
    touch();
}

void CanvasGroup::onDisable() {
    touch();
}

void CanvasGroup::onDestroy() {
    touch();
}

void CanvasGroup::touch() {
    // A group not yet on an object has nothing below it to tell.
    if (attached()) scene().touchHierarchy();
}

}  // namespace engine

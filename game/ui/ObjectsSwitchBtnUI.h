#pragma once
// One tab of the bottom bar (the wash or the pumps): its padlock while the object is locked, the
// unlock effect once it can be opened, and the look of the selected tab.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Outline;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine
class ObjectsClass;

class ObjectsSwitchBtnUI : public engine::Component {
public:
    void UpdateInfo(const ObjectsClass& objects);
    void Select();
    void UnSelect();

    engine::UiButton* btn = nullptr;
    engine::UiImage* lockImg = nullptr;
    engine::UiText* lockText = nullptr;
    engine::GameObject* unLockEffect = nullptr;
    engine::GameObject* selectBack = nullptr;
    engine::UiText* objectText = nullptr;
    glm::vec4 objectColor{1.0f};
    engine::Outline* outline = nullptr;
};

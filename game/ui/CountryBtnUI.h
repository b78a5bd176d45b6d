#pragma once
// One country of the country selection: enterable once the player's level reaches the station's,
// with a red dot until it is first entered; otherwise a padlock and the level it opens at.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
struct Sprite;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine
class StationClass;

class CountryBtnUI : public engine::Component {
public:
    void awake() override;
    void UpdateInfo();
    void OnClick();

    int index = 0;
    std::shared_ptr<StationClass> station;
    engine::UiButton* button = nullptr;
    engine::UiImage* backImg = nullptr;
    std::shared_ptr<const engine::Sprite> unlockSprite;
    std::shared_ptr<const engine::Sprite> lockSprite;
    engine::UiImage* contryFlag = nullptr;
    engine::UiText* contryName = nullptr;
    engine::UiImage* lockFlag = nullptr;
    engine::UiText* lockName = nullptr;
    engine::UiImage* lockImg = nullptr;
    engine::UiText* lockLevelText = nullptr;
    engine::GameObject* newRed = nullptr;
};

#pragma once
// One day of the seven-day sign-in on the daily panel: its label, its coins or its car with the
// car's bonus, and whether it is claimed, today's, or still to come.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine
class DailyClass;

class DailyUI : public engine::Component {
public:
    void UpdateInfo(const DailyClass& day);
    void UpdateInfo();

    // The day shown: one of the sign-in controller's days, which signing updates in place.
    const DailyClass* daily = nullptr;
    engine::UiText* dayText = nullptr;
    engine::GameObject* coinIcon = nullptr;
    engine::UiText* coinText = nullptr;
    engine::GameObject* selectBox = nullptr;
    engine::GameObject* checkMark = nullptr;
    engine::GameObject* carPos = nullptr;
    engine::GameObject* carIcon = nullptr;
    engine::UiText* carText = nullptr;

private:
    void ShowCar(int carid);
};

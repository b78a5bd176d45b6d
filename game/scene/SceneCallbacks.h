#pragma once
// The points at which the scene calls into the interface. The panels fill these when they are
// created; until then each does nothing (headless tools and scene tests run without panels).
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "game/framework/CallIf.h"

namespace engine {
class GameObject;
}
class CarBehaviour;

// The progress ring that follows a car during a fuel or casino stop.
class StopDisplay {
public:
    virtual ~StopDisplay() = default;
    virtual void Show(engine::GameObject* follow) = 0;
    // The share of the stop still to go (1 at the start, 0 at the end).
    virtual void UpdateEffect(float remaining) = 0;
    virtual void Hide() = 0;
};

struct SceneCallbacks {
    // A car paid: the floating amount at an interface position.
    static inline std::function<void(const glm::vec2&, const std::string&)> showEarningText;
    // A free progress display for a fuel (1) or casino (2) stop; nothing when none is made.
    static inline std::function<StopDisplay*(int objectsid)> getStopDisplay;
    // Tutorial finger (follows an object, or hides).
    static inline std::function<void(engine::GameObject*)> showTutorialFinger;
    static inline std::function<void()> hideTutorialFinger;
    static inline std::function<void()> moveTutorialPanelBehind;
    // The boost panel remembers the car whose offer was tapped.
    static inline std::function<void(CarBehaviour*)> rememberBuffCar;
    // Parking taps: the object's upgrade panel, the unlock tip, the gas tab of the bottom bar.
    static inline std::function<void(int objectsid)> showParkUpgradePanel;
    static inline std::function<void()> hideUnlockTip;
    static inline std::function<void(const glm::vec2& uiPosition, int objectsid)> showUnlockTip;
    static inline std::function<void()> switchBottomToGas;
    // The padlock board over the casino's site: the casino panel.
    static inline std::function<void()> showCasinoPanel;
    // A panel that blocks parking taps is showing (daily, offline earnings, car collection).
    static inline std::function<bool()> blockingPanelShowing;

    static void Reset();
};

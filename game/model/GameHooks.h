#pragma once
// The named calls between the model, the scene and the interface, in one struct per scene: it is
// made with the scene and goes with it, so every game starts with every hook empty and nothing
// has to be reset by hand.
//
// Calls go through GameHooks::Current() (the hooks of the scene being played; without a scene,
// a set that stays empty). A component fills a hook of its own scene, GameHooks::Of(scene()), when
// it is created and clears it, as its owner, in onDestroy (see Hook).
//
// A hook that no product code fills is a feature that does nothing. Each hook below says who
// fills it; "Not filled yet" names the panel or service that will.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "game/framework/BigInteger.h"
#include "game/framework/Hook.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class CarBehaviour;
class CarClass;
class StationClass;

// The progress ring that follows a car during a fuel or casino stop.
class StopDisplay {
public:
    virtual ~StopDisplay() = default;
    virtual void Show(engine::GameObject* follow) = 0;
    // The share of the stop still to go (1 at the start, 0 at the end).
    virtual void UpdateEffect(float remaining) = 0;
    virtual void Hide() = 0;
};

struct GameHooks {
    // ---------------------------------------------------------------- model -> scene
    // Service objects, by (station index, objectsid).
    Hook<void(int, int)> clearWash;           // cars in bays pay and leave; CarGenerator
    Hook<void(int, int)> activeCurrentLevel;  // show the layout of the level; LevelController
    Hook<void(int, int)> parkOut;             // first parked car to a bay; ParkController
    Hook<void(int, int)> showLevelUpEffect;   // sparkle on every bay; LevelController
    Hook<void(int)> refreshQueueTexts;        // wash and gas counters of a station; CarGenerator

    // The current station's scenery; StationBehaviour (every station fills them with a call that
    // reaches the station shown).
    // Ticket booths, tap-target highlights, unlock captions and lane plots follow the station.
    Hook<void(const StationClass&)> refreshScenery;
    // StationBehaviour.UnLockOrnaments: glide to the ornament group just bought and reveal it.
    Hook<void()> unlockOrnaments;
    // StationBehaviour.ShowTicketUpEffect: the ticket sparkle of an object kind.
    Hook<void(int)> showTicketUpEffect;
    // After a level-up: camera to a newly available object (1 pump, 2 casino) and the unlock tip;
    // CameraController.
    Hook<void(int)> showUnlockHint;

    // Car spawners; CarGenerator.
    Hook<void()> showTrails;
    Hook<void()> hideTrails;
    Hook<void()> getVip;

    // ---------------------------------------------------------------- model -> interface
    Hook<void()> updateCountryIcon;   // GameingPanel's country button (ConnectInterface)
    Hook<void()> switchBottomToWash;  // BottomUpgradeUI.OnWashSwitch (ConnectInterface)
    Hook<bool()> isModalOpen;         // the modal marker; CameraController
    // TutorialPanel's level-up hint.
    Hook<void()> showLevelUpHint;
    // Not filled yet: UnLockVehiclePanel (a car of the collection was just unlocked; the daily
    // panel's sign-in of a car day comes here too).
    Hook<void(const std::shared_ptr<CarClass>&)> showUnlockedCar;
    // DailyPanel, with the sign-in's days (ConnectRewards).
    Hook<void()> showDailyPanel;
    // OffLinePanel, with the earnings of the time away (ConnectRewards).
    Hook<void(const BigInteger& amount)> showOfflinePanel;
    // BuffVideoPanel's HideEarningTimer, HideExpTimer, HideSpeedTimer (0 earning, 1 exp, 2 speed;
    // ConnectRewards).
    Hook<void(int buff)> hideBuffTimer;

    // ---------------------------------------------------------------- scene -> interface
    // A car paid: the floating amount at an interface position; EarningCoinPool.
    Hook<void(const glm::vec2&, const std::string&)> showEarningText;
    // A free progress display for a fuel (1) or casino (2) stop, null when none is free;
    // GasEffectUIPanel and GamEffectUIPanel (ConnectInterface).
    Hook<StopDisplay*(int objectsid)> getStopDisplay;
    // TutorialPanel (its finger follows an object, or hides; the panel moves
    // behind the scene's finger).
    Hook<void(engine::GameObject*)> showTutorialFinger;
    Hook<void()> hideTutorialFinger;
    Hook<void()> moveTutorialPanelBehind;
    // BuffVideoPanel remembers the car whose offer was tapped, as an engine::Ref (ConnectRewards).
    Hook<void(CarBehaviour*)> rememberBuffCar;
    // A parking area's tap target (the casino's too): ParkUpgradePanel.Show(objectsid)
    // (ConnectInterface).
    Hook<void(int objectsid)> showParkUpgradePanel;
    // The padlock board over the casino's building site: GamBlingUpPanel (ConnectInterface).
    Hook<void()> showCasinoPanel;
    // Not filled yet: UnLockTipPanel.
    Hook<void()> hideUnlockTip;
    Hook<void(const glm::vec2& uiPosition, int objectsid)> showUnlockTip;
    Hook<void()> switchBottomToGas;  // BottomUpgradeUI.OnGasSwitch (ConnectInterface)
    // True while DailyPanel, OffLinePanel or CarManagerPanel shows: parking taps wait for them
    // (ConnectRewards).
    Hook<bool()> blockingPanelShowing;

    // ---------------------------------------------------------------- main screen -> panels
    // TutorialPanel (its finger at an interface element, and its hints).
    Hook<void(const glm::vec2& uiPosition)> showTutorialFingerAt;
    Hook<void()> hideSpeedUpHint;
    Hook<void()> hideLevelUpHint;
    Hook<void()> hideLevelUpTutorial;
    Hook<void()> hideUpgradeHint;
    Hook<void()> hideTutorialPanel;
    Hook<void()> bringTutorialToFront;
    // TutorialPanel.DoubleHide, the events of the claim step's end (the level-up panel's free
    // triple reward was taken).
    Hook<void()> hideClaimHint;
    // LevelUPRewardPanel, with the earning on offer (ConnectRewards).
    Hook<void(const BigInteger& earning)> showLevelUpReward;

    // The hooks of a scene, made with its first use.
    static GameHooks& Of(engine::Scene& scene);
    // The hooks of the scene being played; a set that stays empty when there is none.
    static const GameHooks& Current();
};

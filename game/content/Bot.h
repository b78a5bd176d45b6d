#pragma once
// A sensible player for headless runs and balancing: plays the tutorial of a new game as it
// leads, levels up when the bar is full, buys the cheapest useful upgrade it can afford, opens
// objects and countries as their levels come, and claims cars. It thinks four times a second of
// game time and plays only through the interface, with one gesture at a time through its hand:
// presses on the main screen and the panels, taps on the scene's parking areas and the casino's
// board, and drags that bring them into view. It takes
// every reward the game offers as a player would: it watches the offered videos (the level-up,
// offline and daily x3, the boost offers, boost cars, the coin bubble) to their end, claims the
// daily reward, the offline earnings and the gift, and answers the rating dialog.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/content/BotHand.h"
#include "game/framework/BigInteger.h"

class BottomUpgradeUI;
class BuildingUpgradePanel;
class CarClass;
class ParkUpgradePanel;
class StationClass;
class UIPanel;
namespace engine {
class GameObject;
class UiButton;
}  // namespace engine

class Bot : public engine::Component {
public:
    static constexpr double ThinkSeconds = 0.25;

    void start() override;
    void Think();

    int levelUps = 0;
    int purchases = 0;
    int claims = 0;
    int countriesEntered = 0;

private:
    // Where an upgrade is bought.
    enum class Surface { BottomBar, ParkPanel, BuildingPanel };
    // The button of a row: on the bottom bar itself; on a panel, the panel's field (a panel finds
    // its buttons when it first opens).
    using ParkRow = engine::UiButton* ParkUpgradePanel::*;
    using BuildingRow = engine::UiButton* BuildingUpgradePanel::*;
    struct Option {
        BigInteger price;
        BigInteger rank;
        Surface surface = Surface::BottomBar;
        int objectsid = 0;
        const engine::UiButton* button = nullptr;
        ParkRow parkRow = nullptr;
        BuildingRow buildingRow = nullptr;
    };

    // Each returns true when it made a gesture (the hand then waits for it to play).
    bool PlayTutorial();
    bool TapPanelButton(const char* panel, const char* path);
    // Each returns true when it made a gesture (the hand then waits for it to play) or must wait.
    bool AnswerRatingDialog();
    bool TakeRewardPanels();
    bool TakeBoostOffers();
    bool TapBoostCar();
    bool ClaimGift();
    // Taps the video button when it can be pressed, else the other button; true while the panel is
    // open (nothing behind it can be pressed).
    bool TapVideoOr(const engine::UiButton* video, const engine::UiButton* other);
    // A notice that the save does not work is read and put away with its button, as a player does.
    bool PutAwayStorageNotice();
    bool LevelUpWhenFull();
    bool EnterNewCountry();
    // Opens the country panel and presses the country's button (`pressed` says the press came).
    bool GoToCountry(int index, bool& pressed);
    bool OpenPumps(StationClass& station);
    bool OpenCasino(StationClass& station);
    // The car collection, through its panels: the reveal's claim button first, then the card of the
    // next car to collect, research or buy; the car button opens the collection when one waits.
    bool FinishReveal();
    bool WorkCollection();
    bool ClaimCars(const StationClass& station);
    // The first car of the station the bot would act on now, or none.
    static const CarClass* NextCar(const StationClass& station);
    // Coin cars are bought only with half the balance to spare.
    static bool CanSpare(const BigInteger& price);
    // A research finished in another country: the bot goes there for it, then back to the newest
    // country it has opened.
    bool VisitForResearch();
    static bool ResearchDone(const StationClass& station);
    bool BuyCheapestUpgrade(StationClass& station);
    // The upgrades on offer, best first; those of the surface in front of the player count at half
    // their weight, so the bot does not close and open panels for small savings.
    std::vector<Option> Options(StationClass& station) const;
    bool Buy(const Option& option);
    // Taps the bottom bar's button of object `objectsid` (0 wash, 1 pumps), turning to its tab first.
    bool TapBottomBar(BottomUpgradeUI& bar, int objectsid, const engine::UiButton* button);

    // The modal panel in front, when it is one the bot knows how to close.
    UIPanel* ModalInFront() const;
    bool CloseModal();
    // Presses a button of a panel once the panel's pop-in has settled.
    bool PressOnPanel(const UIPanel& panel, const engine::UiButton* button);
    // Taps a scene object, or drags the camera so that it comes into the open part of the screen.
    bool TapInScene(const engine::GameObject* target);
    bool DragTowards(const engine::GameObject& target);

    std::unique_ptr<BotHand> hand_;
    int collectionWaits_ = 0;
    static constexpr double CarTapSeconds = 2.5;
    double nextCarTap_ = 0.0;
};

#include "game/content/Bot.h"

#include <functional>
#include <optional>

#include "engine/time/Time.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"
#include "game/model/GameFlow.h"
#include "game/model/GameHooks.h"
#include "game/model/StationClass.h"
#include "game/model/TutorialController.h"
#include "game/ui/BottomUpgradeUI.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/UIManager.h"

void Bot::start() {
    // Until the tutorial's panels guide a new player, the bot plays as a returning player would.
    if (TutorialController::tutorialIndex() < 4) TutorialController::setTutorialIndex(10);
    invokeRepeating([this] { Think(); }, ThinkSeconds, ThinkSeconds);
}

void Bot::Think() {
    if (GameController::stations.empty()) return;
    LevelUpWhenFull();
    EnterNewStation();
    StationClass& station = GameController::currentStation();
    OpenObjects(station);
    ClaimCars(station);
    boughtFor_ = -1;
    for (int i = 0; i < 8 && BuyCheapestUpgrade(station); ++i) ++purchases;
    if (boughtFor_ >= 0) LookAt(boughtFor_);
}

void Bot::LookAt(int objectsid) {
    auto* panel = UIManager::FindPanel<GameingPanel>();
    BottomUpgradeUI* bar = panel ? panel->bottomui : nullptr;
    if (!bar || bar->selectObIndex == objectsid) return;
    const double now = engine::Time::time();
    if (now - lastViewChange_ < ViewDwellSeconds) return;
    lastViewChange_ = now;
    if (objectsid == 0)
        bar->OnWashSwitch();
    else
        bar->OnGasSwitch();
}

void Bot::LevelUpWhenFull() {
    if (static_cast<float>(GameController::exp) < GameController::levelUpExp()) return;
    GameFlow::ClaimLevelUp();
    ++levelUps;
}

void Bot::EnterNewStation() {
    auto* gc = GameController::_instance;
    if (!gc) return;
    for (int i = static_cast<int>(GameController::stations.size()) - 1; i > GameController::stationIndex;
         --i) {
        StationClass& s = *GameController::stations[static_cast<std::size_t>(i)];
        if (!s.unlock && s.canunlock()) {
            gc->ChangeStation(i);
            return;
        }
    }
}

void Bot::OpenObjects(StationClass& station) {
    ObjectsClass& pump = station.object(1);
    if (!pump.unlock && pump.canunlock()) GameFlow::OpenPumps();
    ObjectsClass& casino = station.object(2);
    if (!casino.unlock && casino.canunlock()) GameFlow::OpenCasino();
}

void Bot::ClaimCars(StationClass& station) {
    for (const CarRef& car : station.carList) {
        if (!car || car->unlock) continue;
        if (car->state == CarManagerState::ResearchLevel && car->CanResearch() && !car->reaching) {
            car->Reserach();
            continue;
        }
        if (!car->CanClaim()) continue;
        if (GameFlow::ClaimCar(*car)) ++claims;
    }
}

bool Bot::BuyCheapestUpgrade(StationClass& station) {
    struct Option {
        BigInteger cost;
        std::function<void()> buy;
        int objectsid;
    };
    std::optional<Option> best;
    // `weight` ranks an option; the price itself must be affordable.
    int objectsid = 0;
    auto consider = [&](bool offered, const BigInteger& price, std::function<void()> buy, int weight = 1) {
        if (!offered || CoinManager::coin() < price) return;
        const BigInteger rank = price * BigInteger(weight);
        if (!best || rank < best->cost) best = Option{rank, std::move(buy), objectsid};
    };
    for (int o = 0; o < 2; ++o) {
        objectsid = o;
        ObjectsClass& obj = station.object(o);
        if (!obj.unlock) continue;
        consider(obj.speedLevel < ObjectsClass::MaxSpeed, obj.SpeedLevelUpCost(),
                 [&obj] { obj.SpeedLevelUp(); });
        consider(obj.priceLevel < ObjectsClass::MaxPrice, obj.PriceLevelUpCost(),
                 [&obj] { obj.PriceLevelUp(); });
        consider(obj.sceneLevel < ObjectsClass::MaxScene, obj.SceneLevelUpCost(),
                 [&obj] { obj.SceneLevelUp(); });
        consider(obj.carFrequencyLevel < ObjectsClass::MaxFrequency, obj.FrequencyLevelUpCost(),
                 [&obj] { obj.FrequencyLevelUp(); });
        // Line capacity only helps once the queue is full: it is weighed at three times its price.
        consider(
            obj.lineCapacityLevel < ObjectsClass::MaxLineCapacity, obj.LineCapacityLevelUpCost(),
            [&obj] { obj.LineCapLevelUp(); }, 3);
        if (obj.ticketLevel > 0 && obj.ticketLevel < ObjectsClass::MaxTicket) {
            ObjectsClass copy = obj;  // pricing a ticket level must not change the object
            consider(true, copy.TicketLevelUpCost(), [&obj] { obj.TicketLevelUp(); });
        }
    }
    ObjectsClass& casino = station.object(2);
    objectsid = -1;
    if (casino.unlock) {
        consider(casino.sceneLevel < ObjectsClass::MaxCasinoScene, casino.SceneLevelUpCost(),
                 [&casino] { casino.SceneLevelUp(); });
        consider(casino.speedLevel < ObjectsClass::MaxSpeed, casino.SpeedLevelUpCost(),
                 [&casino] { casino.SpeedLevelUp(); });
        consider(casino.carFrequencyLevel < ObjectsClass::MaxFrequency, casino.FrequencyLevelUpCost(),
                 [&casino] { casino.FrequencyLevelUp(); });
    }
    if (!best) return false;
    const BigInteger before = CoinManager::coin();
    best->buy();
    if (CoinManager::coin() >= before) return false;
    boughtFor_ = best->objectsid;
    return true;
}

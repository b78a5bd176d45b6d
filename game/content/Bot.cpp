#include "game/content/Bot.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiButton.h"
#include "game/content/BotHand.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"
#include "game/model/GameFlow.h"
#include "game/model/StationClass.h"
#include "game/model/TutorialController.h"
#include "game/ui/BottomUpgradeUI.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/ObjectsSwitchBtnUI.h"
#include "game/ui/TutorialPanel.h"
#include "game/ui/UIManager.h"

namespace {
BottomUpgradeUI* bottomBar() {
    auto* panel = UIManager::FindPanel<GameingPanel>();
    return panel ? panel->bottomui : nullptr;
}
}  // namespace

void Bot::start() {
    hand_ = std::make_unique<BotHand>(scene());
    invokeRepeating([this] { Think(); }, ThinkSeconds, ThinkSeconds);
}

void Bot::Think() {
    if (GameController::stations.empty() || !BotHand::Idle()) return;
    if (PlayTutorial()) return;
    if (LevelUpWhenFull()) return;
    EnterNewStation();
    StationClass& station = GameController::currentStation();
    if (OpenPumps(station)) return;
    OpenCasino(station);
    ClaimCars(station);
    BuyCheapestUpgrade(station);
}

// A new player follows the finger: the page's continue button, the car it points at, the level-up
// button, the reward panel's video button, the first upgrade, then the sign-in that follows.
bool Bot::PlayTutorial() {
    auto* tutorial = UIManager::FindPanel<TutorialPanel>();
    const int step = TutorialController::tutorialIndex();
    if (step == -1) return tutorial && hand_->Tap(tutorial->continueBtn);
    if (step == 0) {
        // Speeding the car up is what the step asks; the bar fills with or without it.
        engine::GameObject* car = tutorial ? tutorial->followPos.get() : nullptr;
        return car && engine::Time::time() >= nextCarTap_ && hand_->TapObject(*car) &&
               (nextCarTap_ = engine::Time::time() + CarTapSeconds, true);
    }
    if (step == 2) return TapPanelButton("LevelUPRewardPanel", "Back/VideoBtn");
    if (step == 3) {
        BottomUpgradeUI* bar = bottomBar();
        return bar && hand_->Tap(bar->upgradebtnBtns[0]);
    }
    // The sign-in panel opens as the tutorial ends; the bot signs in, or closes it.
    if (UIPanel* daily = UIManager::FindPanelNamed("DailyPanel"); daily && daily->ShowIng())
        return TapPanelButton("DailyPanel", "Back/SignBtn") || TapPanelButton("DailyPanel", "Back/CloseBtn");
    return false;
}

bool Bot::TapPanelButton(const char* panel, const char* path) {
    UIPanel* p = UIManager::FindPanelNamed(panel);
    engine::GameObject* o = p && p->ShowIng() ? p->gameObject().find(path) : nullptr;
    return o && hand_->Tap(o->getComponent<engine::UiButton>());
}

bool Bot::LevelUpWhenFull() {
    if (static_cast<float>(GameController::exp) < GameController::levelUpExp()) return false;
    auto* panel = UIManager::FindPanel<GameingPanel>();
    if (!panel || !hand_->Tap(panel->levelupbtnBtn)) return false;
    ++levelUps;
    return true;
}

bool Bot::OpenPumps(StationClass& station) {
    ObjectsClass& pumps = station.object(1);
    BottomUpgradeUI* bar = bottomBar();
    if (pumps.unlock || !pumps.canunlock() || !bar || !bar->objectSwitchBtns[1]) return false;
    return hand_->Tap(bar->objectSwitchBtns[1]->btn);
}

void Bot::OpenCasino(StationClass& station) {
    ObjectsClass& casino = station.object(2);
    if (!casino.unlock && casino.canunlock()) GameFlow::OpenCasino();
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

bool Bot::TapBottomBar(BottomUpgradeUI& bar, int objectsid, const engine::UiButton* button) {
    if (bar.selectObIndex != objectsid) {
        ObjectsSwitchBtnUI* tab = bar.objectSwitchBtns[static_cast<std::size_t>(objectsid)];
        return tab && hand_->Tap(tab->btn);
    }
    if (!hand_->Tap(button)) return false;
    ++purchases;
    return true;
}

bool Bot::BuyCheapestUpgrade(StationClass& station) {
    // An option is bought by a tap on the bottom bar (button, object) or, for the upgrades whose
    // panels the game does not offer yet, through the operation those panels call.
    struct Option {
        BigInteger rank;
        const engine::UiButton* button = nullptr;
        int objectsid = 0;
        std::function<void()> buy;
    };
    std::optional<Option> best;
    auto consider = [&](bool offered, const BigInteger& price, Option option, int weight = 1) {
        if (!offered || CoinManager::coin() < price) return;
        option.rank = price * BigInteger(weight);
        if (!best || option.rank < best->rank) best = std::move(option);
    };
    BottomUpgradeUI* bar = bottomBar();
    for (int o = 0; o < 2; ++o) {
        ObjectsClass& obj = station.object(o);
        if (!obj.unlock) continue;
        const auto row = static_cast<std::size_t>(o);
        if (bar) {
            consider(obj.speedLevel < ObjectsClass::MaxSpeed, obj.SpeedLevelUpCost(),
                     {{}, bar->speedbtnBtns[row], o, {}});
            consider(obj.priceLevel < ObjectsClass::MaxPrice, obj.PriceLevelUpCost(),
                     {{}, bar->pricebtnBtns[row], o, {}});
            consider(obj.sceneLevel < ObjectsClass::MaxScene, obj.SceneLevelUpCost(),
                     {{}, bar->upgradebtnBtns[row], o, {}});
        }
        consider(obj.carFrequencyLevel < ObjectsClass::MaxFrequency, obj.FrequencyLevelUpCost(),
                 {{}, nullptr, o, [&obj] { obj.FrequencyLevelUp(); }});
        // Line capacity only helps once the queue is full: it is weighed at three times its price.
        consider(obj.lineCapacityLevel < ObjectsClass::MaxLineCapacity, obj.LineCapacityLevelUpCost(),
                 {{}, nullptr, o, [&obj] { obj.LineCapLevelUp(); }}, 3);
        if (obj.ticketLevel > 0 && obj.ticketLevel < ObjectsClass::MaxTicket) {
            ObjectsClass copy = obj;  // pricing a ticket level must not change the object
            consider(true, copy.TicketLevelUpCost(), {{}, nullptr, o, [&obj] { obj.TicketLevelUp(); }});
        }
    }
    ObjectsClass& casino = station.object(2);
    if (casino.unlock) {
        consider(casino.sceneLevel < ObjectsClass::MaxCasinoScene, casino.SceneLevelUpCost(),
                 {{}, nullptr, 2, [&casino] { casino.SceneLevelUp(); }});
        consider(casino.speedLevel < ObjectsClass::MaxSpeed, casino.SpeedLevelUpCost(),
                 {{}, nullptr, 2, [&casino] { casino.SpeedLevelUp(); }});
        consider(casino.carFrequencyLevel < ObjectsClass::MaxFrequency, casino.FrequencyLevelUpCost(),
                 {{}, nullptr, 2, [&casino] { casino.FrequencyLevelUp(); }});
    }
    if (!best) return false;
    if (best->button) return bar && TapBottomBar(*bar, best->objectsid, best->button);
    const BigInteger before = CoinManager::coin();
    best->buy();
    if (CoinManager::coin() >= before) return false;
    ++purchases;
    return false;
}

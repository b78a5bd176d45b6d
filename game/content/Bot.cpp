#include "game/content/Bot.h"

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiButton.h"
#include "game/content/BotHand.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"
#include "game/model/GameFlow.h"
#include "game/model/StationClass.h"
#include "game/model/TutorialController.h"
#include "game/ui/BottomUpgradeUI.h"
#include "game/ui/CarManaerCarUI.h"
#include "game/ui/CarManagerPanel.h"
#include "game/ui/CarManagerRect.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/ObjectsSwitchBtnUI.h"
#include "game/ui/UIManager.h"
#include "game/ui/UnLockVehiclePanel.h"

namespace {
BottomUpgradeUI* bottomBar() {
    auto* panel = UIManager::FindPanel<GameingPanel>();
    return panel ? panel->bottomui : nullptr;
}
}  // namespace

void Bot::start() {
    // Until the tutorial's panels guide a new player, the bot plays as a returning player would.
    if (TutorialController::tutorialIndex() < 4) TutorialController::setTutorialIndex(10);
    hand_ = std::make_unique<BotHand>(scene());
    invokeRepeating([this] { Think(); }, ThinkSeconds, ThinkSeconds);
}

void Bot::Think() {
    if (GameController::stations.empty() || !BotHand::Idle()) return;
    if (FinishReveal() || WorkCollection()) return;
    if (LevelUpWhenFull()) return;
    EnterNewStation();
    StationClass& station = GameController::currentStation();
    if (OpenPumps(station)) return;
    OpenCasino(station);
    if (ClaimCars(station)) return;
    BuyCheapestUpgrade(station);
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

bool Bot::CanSpare(const BigInteger& price) {
    return CoinManager::coin() >= price * BigInteger(2);
}

const CarClass* Bot::NextCar(const StationClass& station) {
    for (const CarRef& car : station.carList) {
        if (!car || car->unlock) continue;
        switch (car->state) {
            case CarManagerState::Level:
                if (car->index > 0 && car->CanClaim()) return car.get();
                break;
            case CarManagerState::ItemLevel:
                if (car->CanClaim()) return car.get();
                break;
            case CarManagerState::Coin:
                if (CanSpare(BigInteger(car->UnLockAttribute()))) return car.get();
                break;
            case CarManagerState::ResearchLevel:
                if (car->CanResearch() &&
                    (!car->reaching || car->ResearchTimerInt() >= CarClass::ResearchSeconds))
                    return car.get();
                break;
            case CarManagerState::Daily:
                break;
        }
    }
    return nullptr;
}

bool Bot::ClaimCars(const StationClass& station) {
    auto* main = UIManager::FindPanel<GameingPanel>();
    if (!NextCar(station) || !main || !main->carmanagerBtn) return false;
    return hand_->Tap(main->carmanagerBtn->getComponent<engine::UiButton>());
}

bool Bot::FinishReveal() {
    auto* reveal = UIManager::FindPanel<UnLockVehiclePanel>();
    if (!reveal || !reveal->ShowIng()) return false;
    hand_->Tap(reveal->claimbtnBtn);  // it pops up a moment into the reveal
    return true;
}

bool Bot::WorkCollection() {
    auto* panel = UIManager::FindPanel<CarManagerPanel>();
    if (!panel || !panel->ShowIng()) return false;
    const CarClass* car = NextCar(GameController::currentStation());
    // Nothing left to do there, or a card that will not take the press: close the list.
    if (!car || collectionWaits_ > 40 || car->id >= static_cast<int>(panel->caruis.size())) {
        collectionWaits_ = 0;
        hand_->Tap(panel->backbtnBtn);
        return true;
    }
    ++collectionWaits_;
    CarManagerRect* pager = panel->carManagerRect;
    const int page = static_cast<int>(car->state) - static_cast<int>(CarManagerState::Level);
    const engine::Rect2D pages = pager->gameObject().getComponent<engine::RectTransform>()->screenRect();
    if (pager->index != page) {
        const float step = pages.width() * 0.3f * (pager->index < page ? -1.0f : 1.0f);
        hand_->Drag(pages.center(), pages.center() + glm::vec2(step, 0.0f));
        return true;
    }
    // Wait for the row to finish its slide and the list to come to rest.
    const float settled = static_cast<float>(page) * -CarManagerRect::PageWidth;
    engine::ScrollView* list = pager->scrolls[static_cast<std::size_t>(page)];
    if (std::abs(pager->rect->anchoredPosition().x - settled) > 1.0f || list->velocity() != 0.0f) return true;
    const engine::UiButton* claim = panel->caruis[static_cast<std::size_t>(car->id)]->cliamBtn;
    if (hand_->Tap(claim)) {
        collectionWaits_ = 0;
        if (!(car->state == CarManagerState::ResearchLevel && !car->reaching)) ++claims;
        return true;
    }
    if (!claim->gameObject().activeInHierarchy() || !claim->interactable()) return true;  // redraws soon
    // The card is out of view: scroll the list toward it.
    const engine::Rect2D view = list->gameObject().getComponent<engine::RectTransform>()->screenRect();
    const float at = claim->gameObject().getComponent<engine::RectTransform>()->screenRect().center().y;
    const float pull = view.height() * 0.4f * (at < view.center().y ? 1.0f : -1.0f);
    hand_->Drag(view.center(), view.center() + glm::vec2(0.0f, pull), 24);
    return true;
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

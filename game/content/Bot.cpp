#include "game/content/Bot.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/RatingPrompt.h"
#include "engine/spline/SplineFollower.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiButton.h"
#include "game/content/BotHand.h"
#include "game/framework/GoManager.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"
#include "game/model/GameFlow.h"
#include "game/model/GiftManager.h"
#include "game/model/StationClass.h"
#include "game/model/TutorialController.h"
#include "game/scene/CarBehaviour.h"
#include "game/scene/CarGenerator.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/services/AdDemoIOS.h"
#include "game/ui/BottomUpgradeUI.h"
#include "game/ui/BuffVideoPanel.h"
#include "game/ui/DailyPanel.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/LevelUPRewardPanel.h"
#include "game/ui/ObjectsSwitchBtnUI.h"
#include "game/ui/OffLinePanel.h"
#include "game/ui/RandomRewardUI.h"
#include "game/ui/RatingDialogPanel.h"
#include "game/ui/UIManager.h"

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
    // An advert plays to its end: the reward comes with its close.
    if (engine::Ads::playing() || AdDemoIOS::Videoing()) return;
    if (AnswerRatingDialog() || TakeRewardPanels() || TakeBoostOffers() || ClaimGift()) return;
    if (LevelUpWhenFull()) return;
    EnterNewStation();
    StationClass& station = GameController::currentStation();
    if (OpenPumps(station)) return;
    OpenCasino(station);
    ClaimCars(station);
    BuyCheapestUpgrade(station);
}

bool Bot::AnswerRatingDialog() {
    if (!engine::RatingPrompt::pending()) return false;
    auto* dialog = UIManager::FindPanel<RatingDialogPanel>();
    if (!dialog) return false;
    hand_->Tap(dialog->stars == 0 ? dialog->starBtns.back() : dialog->submitBtn);
    return true;
}

bool Bot::TapVideoOr(const engine::UiButton* video, const engine::UiButton* other) {
    glm::vec2 at;
    if (video && BotHand::PressPoint(*video, scene(), at)) {
        hand_->Tap(video);
        return true;
    }
    hand_->Tap(other);
    return true;
}

bool Bot::TakeRewardPanels() {
    if (auto* daily = UIManager::FindPanel<DailyPanel>(); daily && daily->ShowIng()) {
        const bool signable = daily->signbtnBtn && daily->signbtnBtn->gameObject().activeSelf();
        return TapVideoOr(daily->videobtnBtn, signable ? daily->signbtnBtn : daily->closeBtn);
    }
    if (auto* offline = UIManager::FindPanel<OffLinePanel>(); offline && offline->ShowIng())
        return TapVideoOr(offline->videobtnBtn, offline->closebtnBtn);
    if (auto* levelUp = UIManager::FindPanel<LevelUPRewardPanel>(); levelUp && levelUp->ShowIng())
        return TapVideoOr(levelUp->videobtnBtn, levelUp->closebtnBtn);
    return false;
}

bool Bot::TakeBoostOffers() {
    if (auto* strip = UIManager::FindPanel<BuffVideoPanel>(); strip && strip->showing)
        if (hand_->Tap(strip->buttons[static_cast<std::size_t>(strip->state)])) return true;
    if (auto* bubble = UIManager::FindPanel<RandomRewardUI>(); bubble && bubble->Visible())
        if (hand_->Tap(bubble->bubbleBtn)) return true;
    return TapBoostCar();
}

bool Bot::TapBoostCar() {
    auto* generator = GoManager::FindController<CarGenerator>();
    if (!generator || !AdDemoIOS::RewardReady()) return false;
    for (const auto& row : generator->generatorList)
        for (const CarGeneratorChild* spawner : row)
            if (spawner)
                for (const CarBehaviour* car : spawner->carList)
                    if (car->buffState != BuffState::Vip && car->splineController &&
                        hand_->TapObject(car->splineController->gameObject()))
                        return true;
    return false;
}

bool Bot::ClaimGift() {
    auto* gift = GoManager::FindController<GiftManager>();
    auto* main = UIManager::FindPanel<GameingPanel>();
    if (!gift || !gift->isGiftReady || !main) return false;
    engine::GameObject* button = main->gameObject().find("Top/GiftBtn");
    return button && hand_->Tap(button->getComponent<engine::UiButton>());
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

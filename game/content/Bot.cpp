/*
 * Plays the game through its interface. A repeating timer runs a fixed ladder of checks, and the
 * first check that makes a gesture or has to wait ends the pass, so the order of the ladder is the
 * order of priority. A task of several gestures, such as closing one panel, opening another and
 * pressing a row, is not stored as a plan: each pass works out the next step from the panels then
 * showing. The gesture object made at start carries every tap and drag, and a pass does nothing
 * until it is idle. The public counters record presses made, not their results.
 */
#include "game/content/Bot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/RatingPrompt.h"
#include "engine/spline/SplineFollower.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/content/BotHand.h"
#include "game/framework/GoManager.h"
#include "game/model/CoinManager.h"
#include "game/model/GiftManager.h"
#include "game/model/PlayerProgress.h"
#include "game/model/StationClass.h"
#include "game/model/TutorialController.h"
#include "game/scene/CameraController.h"
#include "game/scene/CarBehaviour.h"
#include "game/scene/CarGenerator.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/services/AdDemoIOS.h"
#include "game/ui/BottomUpgradeUI.h"
#include "game/ui/BuffVideoPanel.h"
#include "game/ui/BuildingUpgradePanel.h"
#include "game/ui/CarManaerCarUI.h"
#include "game/ui/CarManagerPanel.h"
#include "game/ui/CarManagerRect.h"
#include "game/ui/CountryBtnUI.h"
#include "game/ui/DailyPanel.h"
#include "game/ui/GamBlingUpPanel.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/LevelUPRewardPanel.h"
#include "game/ui/ObjectsSwitchBtnUI.h"
#include "game/ui/OffLinePanel.h"
#include "game/ui/ParkUpgradePanel.h"
#include "game/ui/RandomRewardUI.h"
#include "game/ui/RatingDialogPanel.h"
#include "game/ui/SelectCountryPanel.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/StorageNoticePanel.h"
#include "game/ui/TutorialPanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/UnLockVehiclePanel.h"

namespace {
// Serves both as the index for station.object() and as the number in the scene path built by
// objectPath, so the two numberings must agree.
constexpr int Casino = 2;

// The bot buys the affordable upgrade of the lowest price times its weight. Experience comes per
// car served, so car frequency leads; a longer queue helps only once it is full; popularity,
// decorations and offline earnings bring no coins while the bot plays and wait until they are
// cheap beside the rest.
struct Weight {
    // A lower weight makes an upgrade more attractive. With both on the surface in front, a
    // frequency level at 300 ranks 300 while a price level at 120 ranks 360, so the dearer
    // frequency level comes first.
    static constexpr int Frequency = 1, Speed = 2, Price = 3, Building = 2, Ticket = 3, Line = 4, Offline = 8,
                         Ornaments = 16, Pop = 24;
};
// While saving for the best upgrade, the bot buys another only at a twentieth of the best's price.
constexpr int SideShare = 20;

GameingPanel* mainScreen() {
    return UIManager::FindPanel<GameingPanel>();
}
// Null when either the main screen or its bar is absent, so callers test the result before use.
BottomUpgradeUI* bottomBar() {
    auto* panel = mainScreen();
    return panel ? panel->bottomui : nullptr;
}
const engine::UiButton* buttonOf(const engine::Component* c) {
    return c ? c->gameObject().getComponent<engine::UiButton>() : nullptr;
}

// The modal panels the bot plays and the button that closes each.
struct KnownPanel {
    UIPanel* panel;
    const engine::UiButton* close;
};
// Built afresh on each call, because a panel may not be found yet and its buttons are only known
// once it has opened. The order matters when two panels show at once: ModalInFront and CloseModal
// both take the first in this list and so agree on the panel.
std::vector<KnownPanel> knownPanels() {
    std::vector<KnownPanel> known;
    if (auto* p = UIManager::FindPanel<ParkUpgradePanel>()) known.push_back({p, p->closebtnBtn});
    if (auto* p = UIManager::FindPanel<BuildingUpgradePanel>()) known.push_back({p, p->closebtnBtn});
    if (auto* p = UIManager::FindPanel<GamBlingUpPanel>()) known.push_back({p, p->closebtnBtn});
    if (auto* p = UIManager::FindPanel<SelectCountryPanel>()) known.push_back({p, p->closebtnBtn});
    if (auto* p = UIManager::FindPanel<SettingPanel>()) known.push_back({p, p->closebtnBtn});
    return known;
}

// The part of the screen where the station shows: below the top bar, above the bottom bar's
// tabs, clear of the side buttons.
engine::Rect2D openArea() {
    // Screen coordinates here grow upward, so min.y is the lower edge and max.y the upper one.
    const auto w = static_cast<float>(engine::Screen::width()),
               h = static_cast<float>(engine::Screen::height());
    // These fractions stand wherever the bars cannot be measured. On a 1000 by 2000 screen they
    // give x from 200 to 800 and y from 720 to 1700.
    engine::Rect2D area{{0.2f * w, 0.36f * h}, {0.8f * w, 0.85f * h}};
    GameingPanel* main = mainScreen();
    if (!main) return area;
    // Each vertical edge is replaced on its own by the measured edge of its bar, with a margin of
    // 4% of the height, so a missing bar leaves just its own fraction in place.
    if (auto* top = main->topImg ? main->topImg->gameObject().getComponent<engine::RectTransform>() : nullptr)
        area.max.y = top->screenRect().min.y - 0.04f * h;
    if (BottomUpgradeUI* bar = main->bottomui;
        bar && bar->objectSwitchBtns[0] && bar->objectSwitchBtns[0]->btn)
        if (auto* tab = bar->objectSwitchBtns[0]->btn->gameObject().getComponent<engine::RectTransform>())
            area.min.y = tab->screenRect().max.y + 0.04f * h;
    return area;
}

// For station 0, object 2 and child "LockCover/Board" this gives
// "[Scenes]/Stations/Station0/Objects2/LockCover/Board". Renaming any of these scene nodes breaks
// the lookup.
std::string objectPath(int station, int objectsid, const char* child) {
    return "[Scenes]/Stations/Station" + std::to_string(station) + "/Objects" + std::to_string(objectsid) +
           "/" + child;
}
}  // namespace

void Bot::start() {
    // The hand must exist before the first Think, which uses it without a null check.
    hand_ = std::make_unique<BotHand>(scene());
    invokeRepeating([this] { Think(); }, ThinkSeconds, ThinkSeconds);
}

void Bot::Think() {
    // Coins reach the panels at the end of a frame; the bot reads them as they stand now.
    PlayerProgress::FlushPendingInfo();
    // currentStation further down needs at least one station. Waiting for the hand to be idle lets
    // the last gesture play out before the next decision is made from the screen.
    if (PlayerProgress::stations.empty() || !BotHand::Idle()) return;
    if (PutAwayStorageNotice()) return;
    // An advert plays to its end: the reward comes with its close.
    if (engine::Ads::playing() || AdDemoIOS::Videoing()) return;
    // A reveal covers everything, the tutorial's finger included.
    if (FinishReveal() || PlayTutorial() || WorkCollection()) return;
    // Rewards come before levels and spending. The `||` chains stop at the first true, so each
    // step must return true only when it has used the pass or needs the rest held back.
    if (AnswerRatingDialog() || TakeRewardPanels() || TakeBoostOffers() || ClaimGift()) return;
    if (LevelUpWhenFull() || EnterNewCountry()) return;
    StationClass& station = PlayerProgress::currentStation();
    if (OpenPumps(station) || OpenCasino(station)) return;
    if (ClaimCars(station) || VisitForResearch()) return;
    if (BuyCheapestUpgrade(station)) return;
    // Nothing to buy: the player closes the panel and watches the station.
    if (ModalInFront()) CloseModal();
}

// A new player follows the finger: the page's continue button, the car it points at, the level-up
// button, the reward panel's video button and the first upgrade (the sign-in that follows is one
// of the reward panels).
bool Bot::PlayTutorial() {
    // Steps not handled here, and handled steps whose tap is not accepted, return false, so the
    // rest of the ladder still runs during the tutorial.
    auto* tutorial = UIManager::FindPanel<TutorialPanel>();
    const int step = TutorialController::tutorialIndex();
    if (step == -1) return tutorial && hand_->Tap(tutorial->continueBtn);
    if (step == 0) {
        // Speeding the car up is what the step asks; the bar fills with or without it.
        engine::GameObject* car = tutorial ? tutorial->followPos.get() : nullptr;
        // The time test stands before the tap, and the comma expression moves the deadline only
        // after an accepted tap. A tap at 10.0 s puts the next at 12.5 s or later; until then the
        // step returns false and the ladder goes on.
        return car && engine::Time::time() >= nextCarTap_ && hand_->TapObject(*car) &&
               (nextCarTap_ = engine::Time::time() + CarTapSeconds, true);
    }
    if (step == 2) return TapPanelButton("LevelUPRewardPanel", "Back/VideoBtn");
    if (step == 3) {
        BottomUpgradeUI* bar = bottomBar();
        return bar && hand_->Tap(bar->upgradebtnBtns[0]);
    }
    return false;
}

// Finds the panel and its button by name rather than by type. A panel that is not showing or a
// path that finds nothing gives false, so the caller simply tries again on a later pass.
bool Bot::TapPanelButton(const char* panel, const char* path) {
    UIPanel* p = UIManager::FindPanelNamed(panel);
    engine::GameObject* o = p && p->ShowIng() ? p->gameObject().find(path) : nullptr;
    return o && hand_->Tap(o->getComponent<engine::UiButton>());
}

bool Bot::PutAwayStorageNotice() {
    auto* notice = UIManager::FindPanel<StorageNoticePanel>();
    // Only the Problem state is answered; in any other state the notice does not hold up the
    // ladder.
    if (!notice || notice->showing() != StorageNoticePanel::Showing::Problem) return false;
    return hand_->Tap(notice->okbtnBtn);
}

// ---------------------------------------------------------------- rewards

bool Bot::AnswerRatingDialog() {
    if (!engine::RatingPrompt::pending()) return false;
    auto* dialog = UIManager::FindPanel<RatingDialogPanel>();
    if (!dialog) return false;
    // This takes two passes: with no stars chosen it taps the last star button, and once the
    // dialog reports stars it taps submit. The result of the tap is ignored on purpose of the
    // return below: an open dialog holds the ladder even when the press is refused.
    hand_->Tap(dialog->stars == 0 ? dialog->starBtns.back() : dialog->submitBtn);
    return true;
}

bool Bot::TapVideoOr(const engine::UiButton* video, const engine::UiButton* other) {
    glm::vec2 at;
    // PressPoint is used purely as a test of whether the video button can be pressed; the point it
    // writes to `at` is dropped.
    hand_->Tap(video && BotHand::PressPoint(*video, scene(), at) ? video : other);
    return true;
}

bool Bot::TakeRewardPanels() {
    if (auto* daily = UIManager::FindPanel<DailyPanel>(); daily && daily->ShowIng()) {
        // When the video cannot be pressed, an active sign button is preferred to the close
        // button, so the panel is not closed with a reward still to sign for.
        const bool signable = daily->signbtnBtn && daily->signbtnBtn->gameObject().activeSelf();
        return TapVideoOr(daily->videobtnBtn, signable ? daily->signbtnBtn : daily->closeBtn);
    }
    if (auto* offline = UIManager::FindPanel<OffLinePanel>(); offline && offline->ShowIng())
        return TapVideoOr(offline->videobtnBtn, offline->closebtnBtn);
    if (auto* levelUp = UIManager::FindPanel<LevelUPRewardPanel>(); levelUp && levelUp->ShowIng())
        return TapVideoOr(levelUp->videobtnBtn, levelUp->closebtnBtn);
    return false;
}

// Unlike the reward panels, these offers do not block: a refused tap falls through to the next
// offer, and then to the rest of the ladder.
bool Bot::TakeBoostOffers() {
    // The strip's state is used directly as the index of its button, so the order of the states
    // must match the order of the buttons.
    if (auto* strip = UIManager::FindPanel<BuffVideoPanel>(); strip && strip->showing)
        if (hand_->Tap(strip->buttons[static_cast<std::size_t>(strip->state)])) return true;
    if (auto* bubble = UIManager::FindPanel<RandomRewardUI>(); bubble && bubble->Visible())
        if (hand_->Tap(bubble->bubbleBtn)) return true;
    return TapBoostCar();
}

bool Bot::TapBoostCar() {
    auto* generator = GoManager::FindController<CarGenerator>();
    // Without a rewarded video ready there is no search for a car at all. Otherwise cars are tried
    // in list order, skipping those that already have the Vip state, until one accepts the tap.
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
    GameingPanel* main = mainScreen();
    if (!gift || !gift->isGiftReady || !main) return false;
    engine::GameObject* button = main->gameObject().find("Side/GiftBtn");
    return button && hand_->Tap(button->getComponent<engine::UiButton>());
}

// ---------------------------------------------------------------- panels and the scene

UIPanel* Bot::ModalInFront() const {
    // When several known panels show, the answer is the first in list order, not the one drawn on
    // top.
    for (const KnownPanel& k : knownPanels())
        if (k.panel->ShowIng()) return k.panel;
    return nullptr;
}

bool Bot::CloseModal() {
    // Gives false while the panel is still growing, as well as when none is open. Callers that
    // return this value then let the later steps of the same pass run, and those must cope with
    // the panel still being there.
    for (const KnownPanel& k : knownPanels())
        if (k.panel->ShowIng()) return PressOnPanel(*k.panel, k.close);
    return false;
}

// The settling test applies only to panels in knownPanels whose close button is known; any other
// panel is pressed at once. A false here means trying again on a later pass.
bool Bot::PressOnPanel(const UIPanel& panel, const engine::UiButton* button) {
    // The close button grows last in the pop-in: once it stands at full size, so does the card.
    for (const KnownPanel& k : knownPanels())
        if (k.panel == &panel && k.close && k.close->transform().localScale().x < 0.99f) return false;
    return hand_->Tap(button);
}

bool Bot::TapInScene(const engine::GameObject* target) {
    // A scene tap under an open panel would not reach the scene, so callers close the panel first.
    // A drag also counts as success: the target is then tapped on a later pass, once it is in
    // view.
    if (!target || ModalInFront() || CameraController::ModalOpen()) return false;
    return hand_->TapObject(*target) || DragTowards(*target);
}

bool Bot::DragTowards(const engine::GameObject& target) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const glm::vec3 p = camera->worldToScreenPoint(target.transform().position());
    // A depth of zero or less puts the target at or behind the camera, where its projected x and y
    // give no usable direction.
    if (p.z <= 0.0f) return false;
    const engine::Rect2D area = openArea();
    const glm::vec2 goal = area.center();
    // The finger travels from the target's place towards the middle of the open area, on the
    // premise that the scene follows the finger.
    glm::vec2 delta = goal - glm::vec2(p);
    // Already in the open part: a drag would not help (something else takes the tap there).
    if (glm::length(delta) < 0.05f * static_cast<float>(engine::Screen::width())) return false;
    // One drag crosses at most the open part, in steps a finger makes in a frame.
    const glm::vec2 size = area.max - area.min;
    // Each axis is limited on its own, so a long diagonal drag may change direction; the next pass
    // measures again and corrects it. With an open area 600 wide, the horizontal part stays within
    // 540 either way.
    delta = glm::clamp(delta, -size * 0.9f, size * 0.9f);
    const float step = 0.06f * static_cast<float>(engine::Screen::width());
    // On a screen 1000 wide a step is 60, so a drag of 540 takes 9 steps. The bounds keep at least
    // 2 steps and at most 16.
    const int steps = std::clamp(static_cast<int>(std::ceil(glm::length(delta) / step)), 2, 16);
    // Centring the drag on the goal keeps both ends inside the open area. With the centre at 500
    // and a delta of 540, the finger goes from 230 to 770, within 200 to 800.
    const glm::vec2 from = goal - delta * 0.5f;
    hand_->Drag(from, from + delta, steps);
    return true;
}

// ---------------------------------------------------------------- level, countries, objects

bool Bot::LevelUpWhenFull() {
    if (static_cast<float>(PlayerProgress::exp) < PlayerProgress::levelUpExp()) return false;
    auto* panel = mainScreen();
    if (!panel) return false;
    // The level-up button belongs to the main screen behind the panels, so an open panel is closed
    // in one pass and the button pressed in a later one.
    if (ModalInFront()) return CloseModal();
    if (!hand_->Tap(panel->levelupbtnBtn)) return false;
    ++levelUps;
    return true;
}

bool Bot::EnterNewCountry() {
    int next = -1;
    // Walks down from the last station without stopping, so the lowest qualifying index wins. From
    // station 1, with 2 and 4 both ready to unlock, `next` ends as 2.
    for (int i = static_cast<int>(PlayerProgress::stations.size()) - 1; i > PlayerProgress::stationIndex;
         --i) {
        const StationClass& s = *PlayerProgress::stations[static_cast<std::size_t>(i)];
        if (!s.unlock && s.canunlock()) next = i;
    }
    if (next < 0) return false;
    bool pressed = false;
    const bool acted = GoToCountry(next, pressed);
    // Adds one only when the country's own button was pressed; passes spent closing another panel
    // or opening the list add nothing.
    countriesEntered += pressed;
    return acted;
}

// May take three passes: close another panel, open the country list, press the country. It only
// ever sets `pressed` to true, so the caller must start it as false.
bool Bot::GoToCountry(int index, bool& pressed) {
    auto* countries = UIManager::FindPanel<SelectCountryPanel>();
    GameingPanel* main = mainScreen();
    if (!countries || !main) return false;
    if (!countries->ShowIng()) {
        if (ModalInFront()) return CloseModal();
        return hand_->Tap(buttonOf(main->countryBtnImg));
    }
    // The button is matched by its own index field, not by its position in the list.
    for (CountryBtnUI* b : countries->countryBtns)
        if (b->index == index && PressOnPanel(*countries, b->button)) {
            pressed = true;
            return true;
        }
    return false;
}

bool Bot::OpenPumps(StationClass& station) {
    ObjectsClass& pumps = station.object(1);
    BottomUpgradeUI* bar = bottomBar();
    // Once the pumps are unlocked this stays false, and the step costs nothing for the rest of the
    // station's play.
    if (pumps.unlock || !pumps.canunlock() || !bar || !bar->objectSwitchBtns[1]) return false;
    if (ModalInFront()) return CloseModal();
    return hand_->Tap(bar->objectSwitchBtns[1]->btn);
}

// The casino opens through its panel, which the padlock board over its building site opens.
bool Bot::OpenCasino(StationClass& station) {
    const ObjectsClass& casino = station.object(Casino);
    auto* panel = UIManager::FindPanel<GamBlingUpPanel>();
    if (casino.unlock || !casino.canunlock() || !panel) return false;
    // The casino panel is itself one of the known modals, so it must be tested before the general
    // close below, or the bot would close the panel it had just opened.
    if (panel->ShowIng()) return PressOnPanel(*panel, panel->unlockbtnBtn);
    if (ModalInFront()) return CloseModal();
    return TapInScene(scene().find(objectPath(station.index, Casino, "LockCover/Board")));
}

// ---------------------------------------------------------------- the car collection

bool Bot::CanSpare(const BigInteger& price) {
    // Doubling the price avoids halving the balance: a price of 500 needs 1000 coins, and 999 is
    // not enough.
    return CoinManager::coin() >= price * BigInteger(2);
}

// Returns the first match in list order. The pointer is borrowed from the station's list and is
// meant for use within the same pass.
const CarClass* Bot::NextCar(const StationClass& station) {
    for (const CarRef& car : station.carList) {
        if (!car || car->unlock) continue;
        switch (car->state) {
            case CarManagerState::Level:
                // A Level car with index 0 is never chosen, whatever CanClaim says.
                if (car->index > 0 && car->CanClaim()) return car.get();
                break;
            case CarManagerState::ItemLevel:
                if (car->CanClaim()) return car.get();
                break;
            case CarManagerState::Coin:
                if (CanSpare(BigInteger(car->UnLockAttribute()))) return car.get();
                break;
            case CarManagerState::ResearchLevel:
                // A research car is picked twice: once to start it, while `reaching` is false, and
                // again when its timer has run out. In between it is passed over, so the bot does
                // not sit in the collection waiting for it.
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

// Only opens the collection. WorkCollection, which stands earlier in the ladder, takes over on
// later passes while it is showing.
bool Bot::ClaimCars(const StationClass& station) {
    GameingPanel* main = mainScreen();
    if (!NextCar(station) || !main || !main->carmanagerBtn) return false;
    if (ModalInFront()) return CloseModal();
    return hand_->Tap(main->carmanagerBtn->getComponent<engine::UiButton>());
}

bool Bot::ResearchDone(const StationClass& station) {
    for (const CarRef& car : station.researchCarList)
        if (car && !car->unlock && car->reaching && car->ResearchTimerInt() >= CarClass::ResearchSeconds)
            return true;
    return false;
}

bool Bot::VisitForResearch() {
    const int here = PlayerProgress::stationIndex;
    int home = here, target = -1;
    for (int i = 0; i < static_cast<int>(PlayerProgress::stations.size()); ++i) {
        const StationClass& s = *PlayerProgress::stations[static_cast<std::size_t>(i)];
        if (!s.unlock) continue;
        // Indices rise, so `home` ends as the highest unlocked station, while `target` keeps the
        // first other station with a finished research.
        home = i;
        if (i != here && target < 0 && ResearchDone(s)) target = i;
    }
    // With stations 0 to 3 unlocked and a research done in 0, the bot goes from 3 to 0. ClaimCars
    // runs before this step, so the car there is handled first; with nothing left to fetch, the
    // target becomes 3 again.
    if (target < 0 && here != home) target = home;
    bool pressed = false;
    // `pressed` is dropped here, so these trips do not count as countries entered.
    return target >= 0 && GoToCountry(target, pressed);
}

bool Bot::FinishReveal() {
    auto* reveal = UIManager::FindPanel<UnLockVehiclePanel>();
    if (!reveal || !reveal->ShowIng()) return false;
    hand_->Tap(reveal->claimbtnBtn);  // it pops up a moment into the reveal
    // True even when the tap was refused, which holds back every later step while the reveal is
    // up.
    return true;
}

// Returns true on every path while the collection shows, so nothing behind it is attempted. Each
// pass does one thing: close, turn the page, wait, press or scroll.
bool Bot::WorkCollection() {
    auto* panel = UIManager::FindPanel<CarManagerPanel>();
    if (!panel || !panel->ShowIng()) return false;
    const CarClass* car = NextCar(PlayerProgress::currentStation());
    // Nothing left to do there, or a card that will not take the press: close the list.
    if (!car || collectionWaits_ > 40 || car->id >= static_cast<int>(panel->caruis.size())) {
        // The count grows by one each working pass and is cleared by a claim press. After 41
        // passes without one, the next closes the list; clearing it here gives the next visit a
        // full allowance.
        collectionWaits_ = 0;
        hand_->Tap(panel->backbtnBtn);
        return true;
    }
    ++collectionWaits_;
    CarManagerRect* pager = panel->carManagerRect;
    // Pages follow the order of the state values, starting with Level as page 0, so reordering
    // those values would send the bot to the wrong page.
    const int page = static_cast<int>(car->state) - static_cast<int>(CarManagerState::Level);
    const engine::Rect2D pages = pager->gameObject().getComponent<engine::RectTransform>()->screenRect();
    if (pager->index != page) {
        // A higher page is reached by dragging left. With pages 1000 wide the drag is 300, and the
        // pager's index is read again next pass in case more turns are needed.
        const float step = pages.width() * 0.3f * (pager->index < page ? -1.0f : 1.0f);
        hand_->Drag(pages.center(), pages.center() + glm::vec2(step, 0.0f));
        return true;
    }
    // Wait for the row to finish its slide and the list to come to rest.
    const float settled = static_cast<float>(page) * -CarManagerRect::PageWidth;
    engine::ScrollView* list = pager->scrolls[static_cast<std::size_t>(page)];
    // The row rests at minus PageWidth times the page, so page 2 rests two widths to the left.
    // Pressing or measuring before it and the list have stopped would use positions that are still
    // changing.
    if (std::abs(pager->rect->anchoredPosition().x - settled) > 1.0f || list->velocity() != 0.0f) return true;
    const engine::UiButton* claim = panel->caruis[static_cast<std::size_t>(car->id)]->cliamBtn;
    if (hand_->Tap(claim)) {
        collectionWaits_ = 0;
        // Pressing the button to start a research is not a claim; collecting a finished one or
        // buying a car is.
        if (!(car->state == CarManagerState::ResearchLevel && !car->reaching)) ++claims;
        return true;
    }
    // A button that is hidden or disabled cannot be helped by scrolling, so only a wait is left,
    // limited by collectionWaits_.
    if (!claim->gameObject().activeInHierarchy() || !claim->interactable()) return true;  // redraws soon
    // The card is out of view: scroll the list toward it.
    const engine::Rect2D view = list->gameObject().getComponent<engine::RectTransform>()->screenRect();
    const float at = claim->gameObject().getComponent<engine::RectTransform>()->screenRect().center().y;
    // A button below the middle needs the content moved up, so the finger goes up. In a view 800
    // high the drag is 320.
    const float pull = view.height() * 0.4f * (at < view.center().y ? 1.0f : -1.0f);
    hand_->Drag(view.center(), view.center() + glm::vec2(0.0f, pull), 24);
    return true;
}

// ---------------------------------------------------------------- upgrades

std::vector<Bot::Option> Bot::Options(StationClass& station) const {
    std::vector<Option> options;
    const auto* park = UIManager::FindPanel<ParkUpgradePanel>();
    const auto* building = UIManager::FindPanel<BuildingUpgradePanel>();
    const BottomUpgradeUI* bar = bottomBar();
    const UIPanel* front = ModalInFront();
    // Drops bottom-bar options without a button. Panel options carry a member pointer instead,
    // which is read only when the row is pressed, since the field may still be empty now.
    auto consider = [&](bool offered, const BigInteger& price, Option option, int weight) {
        if (!offered || (option.surface == Surface::BottomBar && !option.button)) return;
        // The bottom bar counts as in front when no known panel shows. The park panel must also be
        // showing the same object, because its rows serve one object at a time.
        const bool inFront = option.surface == Surface::BottomBar ? front == nullptr
                             : option.surface == Surface::ParkPanel
                                 ? park && front == park && park->objectsid == option.objectsid
                                 : front == building;
        option.price = price;
        // A price of 100 with weight 3 ranks 300 in front and 600 elsewhere. Only the rank is
        // weighted; the price stays as it is for the affordability test.
        option.rank = price * BigInteger(inFront ? weight : 2 * weight);
        options.push_back(std::move(option));
    };
    const int level = PlayerProgress::gameLevel;
    for (int o = 0; o < 2; ++o) {
        ObjectsClass& obj = station.object(o);
        if (!obj.unlock) continue;
        const auto row = static_cast<std::size_t>(o);
        if (bar) {
            // The cost is worked out before `consider` looks at whether the row is on offer, so
            // the cost methods also run for rows at their maximum level.
            consider(obj.speedLevel < ObjectsClass::MaxSpeed, obj.SpeedLevelUpCost(),
                     {{}, {}, Surface::BottomBar, o, bar->speedbtnBtns[row]}, Weight::Speed);
            consider(obj.priceLevel < ObjectsClass::MaxPrice, obj.PriceLevelUpCost(),
                     {{}, {}, Surface::BottomBar, o, bar->pricebtnBtns[row]}, Weight::Price);
            consider(obj.sceneLevel < ObjectsClass::MaxScene, obj.SceneLevelUpCost(),
                     {{}, {}, Surface::BottomBar, o, bar->upgradebtnBtns[row]}, Weight::Building);
        }
        if (!park) continue;
        consider(obj.carFrequencyLevel < ObjectsClass::MaxFrequency, obj.FrequencyLevelUpCost(),
                 {{}, {}, Surface::ParkPanel, o, nullptr, &ParkUpgradePanel::frequencyupgradebtnBtn},
                 Weight::Frequency);
        consider(obj.lineCapacityLevel < ObjectsClass::MaxLineCapacity, obj.LineCapacityLevelUpCost(),
                 {{}, {}, Surface::ParkPanel, o, nullptr, &ParkUpgradePanel::linecapacityupgradebtnBtn},
                 Weight::Line);
        ObjectsClass priced = obj;  // pricing a ticket level must not change the object
        consider(obj.ticketLevel < ObjectsClass::MaxTicket, priced.TicketLevelUpCost(),
                 {{}, {}, Surface::ParkPanel, o, nullptr, &ParkUpgradePanel::ticketbtnBtn}, Weight::Ticket);
        // Popularity has a second gate besides its maximum: the game level must have reached the
        // object's unlock level.
        consider(obj.popLevel < ObjectsClass::MaxPop && level >= obj.PopCanUnLockLevel(),
                 obj.PopLevelUpCost(), {{}, {}, Surface::ParkPanel, o, nullptr, &ParkUpgradePanel::popbtnBtn},
                 Weight::Pop);
    }
    ObjectsClass& casino = station.object(Casino);
    if (casino.unlock && park) {
        consider(casino.sceneLevel < ObjectsClass::MaxCasinoScene, casino.SceneLevelUpCost(),
                 {{}, {}, Surface::ParkPanel, Casino, nullptr, &ParkUpgradePanel::parkcapacityupgradebtnBtn},
                 Weight::Building);
        // The casino reuses the park panel's rows for other fields: its scene level sits on the
        // park capacity row and its speed level on the line capacity row. Pairing them as for the
        // other objects would press the wrong row.
        consider(casino.speedLevel < ObjectsClass::MaxSpeed, casino.SpeedLevelUpCost(),
                 {{}, {}, Surface::ParkPanel, Casino, nullptr, &ParkUpgradePanel::linecapacityupgradebtnBtn},
                 Weight::Speed);
        consider(casino.carFrequencyLevel < ObjectsClass::MaxFrequency, casino.FrequencyLevelUpCost(),
                 {{}, {}, Surface::ParkPanel, Casino, nullptr, &ParkUpgradePanel::frequencyupgradebtnBtn},
                 Weight::Frequency);
        consider(casino.popLevel < ObjectsClass::MaxPop && level >= casino.PopCanUnLockLevel(),
                 casino.PopLevelUpCost(),
                 {{}, {}, Surface::ParkPanel, Casino, nullptr, &ParkUpgradePanel::popbtnBtn}, Weight::Pop);
    }
    if (building) {
        consider(PlayerProgress::offlineLevel < BuildingUpgradePanel::MaxOffline,
                 PlayerProgress::OfflineLevelUpCost(),
                 {{}, {}, Surface::BuildingPanel, 0, nullptr, nullptr, &BuildingUpgradePanel::offlinebtnBtn},
                 Weight::Offline);
        consider(station.ornamentsLevel < BuildingUpgradePanel::MaxOrnaments, station.OrnamentsLevelUpCost(),
                 {{}, {}, Surface::BuildingPanel, 0, nullptr, nullptr, &BuildingUpgradePanel::ornamentbtnBtn},
                 Weight::Ornaments);
    }
    // Stability makes ties predictable: options of equal rank keep the order in which they were
    // considered, so the choice does not flip between passes.
    std::stable_sort(options.begin(), options.end(),
                     [](const Option& a, const Option& b) { return a.rank < b.rank; });
    return options;
}

bool Bot::BuyCheapestUpgrade(StationClass& station) {
    // The bot saves for the best upgrade and buys others on the way only when they cost a small
    // part of it. A gesture towards an option (closing another panel, opening its panel, bringing
    // its parking area into view) counts as acting on it.
    const std::vector<Option> options = Options(station);
    if (options.empty()) return false;
    const BigInteger& coins = CoinManager::coin();
    // Taken from the best option's price, not its rank. If the best costs 1000, others are bought
    // on the way only at 50 or less.
    const BigInteger sideLimit = options.front().price / BigInteger(SideShare);
    for (const Option& option : options) {
        // Comparing addresses singles out the first element itself, which works because the loop
        // binds by reference; a copy would never match.
        const bool worth = &option == &options.front() || option.price <= sideLimit;
        // An affordable option whose gesture is refused does not end the search, and the next one
        // worth buying is tried in the same pass.
        if (worth && coins >= option.price && Buy(option)) return true;
    }
    return false;
}

bool Bot::Buy(const Option& option) {
    UIPanel* front = ModalInFront();
    switch (option.surface) {
        case Surface::BottomBar: {
            BottomUpgradeUI* bar = bottomBar();
            if (front) return CloseModal();
            return bar && TapBottomBar(*bar, option.objectsid, option.button);
        }
        case Surface::ParkPanel: {
            auto* park = UIManager::FindPanel<ParkUpgradePanel>();
            // A park panel open for another object is closed and reopened through the right
            // parking area, as its rows would otherwise buy for the wrong object.
            if (park && front == park && park->objectsid == option.objectsid) {
                if (!PressOnPanel(*park, park->*option.parkRow)) return false;
                // Counted only when the row itself was pressed, not for the gestures that lead up
                // to it.
                ++purchases;
                return true;
            }
            if (front) return CloseModal();
            const StationClass& s = PlayerProgress::currentStation();
            return TapInScene(scene().find(objectPath(s.index, option.objectsid, "Park/Cursor")));
        }
        case Surface::BuildingPanel: {
            auto* building = UIManager::FindPanel<BuildingUpgradePanel>();
            if (building && front == building) {
                if (!PressOnPanel(*building, building->*option.buildingRow)) return false;
                ++purchases;
                return true;
            }
            if (front) return CloseModal();
            GameingPanel* main = mainScreen();
            return main && hand_->Tap(buttonOf(main->buildingBtnImg));
        }
    }
    return false;
}

bool Bot::TapBottomBar(BottomUpgradeUI& bar, int objectsid, const engine::UiButton* button) {
    // Turning to the tab uses up this pass and counts no purchase; the upgrade is pressed on a
    // later pass, once selectObIndex matches.
    if (bar.selectObIndex != objectsid) {
        ObjectsSwitchBtnUI* tab = bar.objectSwitchBtns[static_cast<std::size_t>(objectsid)];
        return tab && hand_->Tap(tab->btn);
    }
    if (!hand_->Tap(button)) return false;
    ++purchases;
    return true;
}

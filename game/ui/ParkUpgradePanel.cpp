/*
 * Shows the upgrades of one station object and buys them. Show(int) picks the object through
 * objectsid, which the sprites, captions, refreshes and purchases all depend on. UpdateInfo
 * redraws the rows from the station, both on opening and whenever PlayerProgress broadcasts
 * UpdateBottom. A click goes through Buy, which calls a level-up method on the station's own
 * object and logs the result. The casino reuses the park and line rows for its price and speed,
 * and StackRows closes the gap that a hidden row leaves.
 */
#include "game/ui/ParkUpgradePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/model/CoinManager.h"
#include "game/model/PlayerProgress.h"
#include "game/model/StationClass.h"
#include "game/services/HapticController.h"
#include "game/services/SFXManager.h"
#include "game/ui/BottomUpgradeUI.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/PanelKit.h"
#include "game/ui/UIManager.h"

using engine::GameObject;
using engine::UiButton;
using engine::UiImage;
using engine::UiText;
using panelkit::At;

namespace {
constexpr int Casino = 2;
// Event names start with this prefix; an id other than 1 or 2 counts as the wash.
const char* prefixOf(int objectsid) {
    return objectsid == 1 ? "gas_" : objectsid == Casino ? "casino_" : "wash_";
}
engine::RectTransform* rectOf(const UiImage* image) {
    return image ? image->gameObject().getComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

void ParkUpgradePanel::awake() {
    UIPanel::awake();
    GetCompontent();
    // The children are found before this listener is added, because a refresh that meets null
    // widgets writes nothing. The returned id is kept so that onDestroy can remove the listener.
    bottomListener_ = PlayerProgress::UpdateBottom.add([this](const StationClass& s) { UpdateInfo(s); });
    PlayerProgress::UpdateInfo();
}

void ParkUpgradePanel::GetCompontent() {
    GameObject& root = gameObject();
    blackImg = At<UiImage>(root, "Black");
    backImg = At<UiImage>(root, "Back");
    titleText = At<UiText>(root, "Back/Title");
    closebtnImg = At<UiImage>(root, "Back/CloseBtn");
    closebtnBtn = At<UiButton>(root, "Back/CloseBtn");

    using panelkit::FindRow;
    FindRow(
        root, "ParkCapacity", "ParkCapacityUpgradeBtn", "ParkCapacitUpText",
        {&parkcapacityImg, &parkcapacityiconImg, &parkcapacityupgradebtnImg, &parkcapacityupgradebtnBtn,
         &parkcapacitycoiniconImg, &parkcapacituptextText, &parkcapacitytextText, &parkcapacitylevelText});
    FindRow(
        root, "LineCapacity", "LineCapacityUpgradeBtn", "LineCapacityUpText",
        {&linecapacityImg, &linecapacityiconImg, &linecapacityupgradebtnImg, &linecapacityupgradebtnBtn,
         &linecapacitycoiniconImg, &linecapacityuptextText, &linecapacitytextText, &linecapacitylevelText});
    FindRow(root, "Frequency", "FrequencyUpgradeBtn", "FrequencyCoinText",
            {&frequencyImg, &frequencyiconImg, &frequencyupgradebtnImg, &frequencyupgradebtnBtn,
             &frequencycoiniconImg, &frequencycointextText, &frequencytextText, &frequencylevelText});
    FindRow(root, "Pop", "PopBtn", "PopUpText",
            {&popImg, &popiconImg, &popbtnImg, &popbtnBtn, &popcoiniconImg, &popuptextText, &poptextText,
             &poplevelText});
    FindRow(root, "Ticket", "TicketBtn", "TicketCoinText",
            {&ticketImg, &ticketiconImg, &ticketbtnImg, &ticketbtnBtn, &ticketcoiniconImg,
             &ticketcointextText, &tickettextText, &ticketlevelText});

    // A button that was not found is skipped, so a missing child costs only its own action.
    auto bind = [](UiButton* b, auto handler) {
        if (b) b->onClick.addListener(handler);
    };
    bind(parkcapacityupgradebtnBtn, [this] { OnParkCapacityUpgradeBtnBtnClick(); });
    bind(linecapacityupgradebtnBtn, [this] { OnLineCapacityUpgradeBtnBtnClick(); });
    bind(frequencyupgradebtnBtn, [this] { OnFrequencyUpgradeBtnBtnClick(); });
    bind(popbtnBtn, [this] { OnPopBtnBtnClick(); });
    bind(ticketbtnBtn, [this] { OnTicketBtnBtnClick(); });
    bind(closebtnBtn, [this] { OnCloseBtnBtnClick(); });

    // Records where the layout placed the rows, in order, before StackRows moves any of them.
    // Clearing first keeps a repeated call from appending a second set of positions. A row that is
    // not found adds no slot.
    rowSlots_.clear();
    for (UiImage* row : {parkcapacityImg, linecapacityImg, frequencyImg, popImg, ticketImg})
        if (auto* r = rectOf(row)) rowSlots_.push_back(r->anchoredPosition());
}

void ParkUpgradePanel::onDestroy() {
    // The listener captures this panel, so leaving it registered would let a later broadcast call
    // into a destroyed object.
    PlayerProgress::UpdateBottom.remove(bottomListener_);
}

void ParkUpgradePanel::Adapt() {
    panelkit::SetText(poptextText, StringClass::Get(9));
    panelkit::SetText(tickettextText, StringClass::Get(10));
}

void ParkUpgradePanel::ShowStandalone() {
    auto* main = UIManager::FindPanel<GameingPanel>();
    // Opens for the tab selected in the bottom bar, or for object 0 when the main screen or its
    // bar is not there.
    Show(main && main->bottomui ? main->bottomui->selectObIndex : 0);
}

void ParkUpgradePanel::Show(int id) {
    // Set before anything else, because LShow and UpdateInfo both read it to choose pictures and
    // levels.
    objectsid = id;
    Show();
    UpdateInfo(PlayerProgress::currentStation());
    panelkit::SetText(titleText, StringClass::Get(objectsid == Casino ? 24 : 37));
    panelkit::Show(ticketImg, objectsid != Casino);
    // Comes last because it skips hidden rows, so the ticket row's visibility has to be settled
    // first.
    StackRows();
}

void ParkUpgradePanel::LShow() {
    UIPanel::LShow();
    const bool casino = objectsid == Casino;
    // The first row appears for the casino alone and the ticket row for the other objects alone,
    // so either kind shows four of the five rows.
    panelkit::Show(parkcapacityImg, casino);
    const auto i = static_cast<std::size_t>(objectsid);
    // An empty sprite slot leaves the current picture in place.
    if (backImg && backSprites[i]) backImg->setSprite(backSprites[i]);
    if (parkcapacityiconImg && parkIconSprites[i]) parkcapacityiconImg->setSprite(parkIconSprites[i]);
    if (linecapacityiconImg && lineIconSprites[i]) linecapacityiconImg->setSprite(lineIconSprites[i]);
    if (frequencyiconImg && frequencyIconSprites[i]) frequencyiconImg->setSprite(frequencyIconSprites[i]);
    PlayModalPopIn(backImg ? &backImg->gameObject() : nullptr,
                   closebtnBtn ? &closebtnBtn->gameObject() : nullptr, 3);
    // The captions change with the object because for the casino these two rows stand for other
    // upgrades; the third caption is the same for every object.
    panelkit::SetText(parkcapacitytextText, StringClass::Get(casino ? 20 : 4));
    panelkit::SetText(linecapacitytextText, StringClass::Get(casino ? 19 : 6));
    panelkit::SetText(frequencytextText, StringClass::Get(7));
}

void ParkUpgradePanel::LHide() {
    UIPanel::LHide();
    ModalMarkerOff();
}

// Gives the visible rows the first recorded positions in order. On the wash the park row is
// hidden, so the line row takes slot 0, frequency 1, pop 2 and ticket 3, and slot 4 stays free.
// For the casino park to pop take 0 to 3. Positions come from rowSlots_ and not from the rows
// themselves, so repeated openings do not drift.
void ParkUpgradePanel::StackRows() {
    std::size_t slot = 0;
    for (UiImage* row : {parkcapacityImg, linecapacityImg, frequencyImg, popImg, ticketImg}) {
        if (!row || !row->gameObject().activeSelf() || slot >= rowSlots_.size()) continue;
        if (auto* r = rectOf(row)) r->setAnchoredPosition(rowSlots_[slot++]);
    }
}

// ---------------------------------------------------------------- refresh

ParkUpgradePanel::Row ParkUpgradePanel::ParkRow() const {
    // The Row getters gather the six widgets a refresh touches, leaving out the coin icon and the
    // caption, which do not change with the level.
    return {parkcapacityImg,           parkcapacityiconImg,   parkcapacityupgradebtnImg,
            parkcapacityupgradebtnBtn, parkcapacituptextText, parkcapacitylevelText};
}
ParkUpgradePanel::Row ParkUpgradePanel::LineRow() const {
    return {linecapacityImg,           linecapacityiconImg,    linecapacityupgradebtnImg,
            linecapacityupgradebtnBtn, linecapacityuptextText, linecapacitylevelText};
}
ParkUpgradePanel::Row ParkUpgradePanel::FrequencyRow() const {
    return {frequencyImg,           frequencyiconImg,      frequencyupgradebtnImg,
            frequencyupgradebtnBtn, frequencycointextText, frequencylevelText};
}
ParkUpgradePanel::Row ParkUpgradePanel::PopRow() const {
    return {popImg, popiconImg, popbtnImg, popbtnBtn, popuptextText, poplevelText};
}
ParkUpgradePanel::Row ParkUpgradePanel::TicketRow() const {
    return {ticketImg, ticketiconImg, ticketbtnImg, ticketbtnBtn, ticketcointextText, ticketlevelText};
}

void ParkUpgradePanel::SetBuyable(const Row& row, bool buyable) const {
    // The clamp keeps the sprite lookup within 0 to 2. The blocked sprite is shared by all
    // objects, while the buyable one differs for each.
    const auto i = static_cast<std::size_t>(std::clamp(objectsid, 0, 2));
    panelkit::SetBuyable(row.button, row.buttonImage, buyable ? canUpSprites[i] : cantUpSprite, buyable);
}

void ParkUpgradePanel::RefreshRow(const Row& row, int level, const BigInteger& cost, int max) const {
    panelkit::SetText(row.level, StringClass::Get(5) + " " + std::to_string(level));
    panelkit::SetText(row.cost, PellKit::BigToString(cost));
    // Having exactly the price is enough: 500 coins buy a level that costs 500. At the maximum,
    // string 25 replaces the cost written just above, and the button is blocked however many coins
    // there are.
    if (level < max) {
        SetBuyable(row, CoinManager::coin() >= cost);
    } else {
        panelkit::SetText(row.cost, StringClass::Get(25));
        SetBuyable(row, false);
    }
}

// Adds a game-level gate to what RefreshRow does. The row has three looks: gray and blocked below
// unlockLevel, gray but open to purchase at level 0, and white from level 1 on.
void ParkUpgradePanel::RefreshUnlockableRow(const Row& row, int level, const BigInteger& cost, int max,
                                            int unlockLevel) const {
    panelkit::SetText(row.level, StringClass::Get(5) + " " + std::to_string(level));
    panelkit::SetText(row.cost, PellKit::BigToString(cost));
    // With game level 3 and unlockLevel 5 the row is grayed, string 26 stands in for the cost and
    // the level text ends in "5". The return matters, since the code below would make the button
    // buyable again for a player with enough coins.
    if (PlayerProgress::gameLevel < unlockLevel) {
        panelkit::SetText(row.cost, StringClass::Get(26));
        SetBuyable(row, false);
        panelkit::SetColor(row.icon, panelkit::Gray);
        panelkit::SetColor(row.row, panelkit::Gray);
        panelkit::SetText(row.level, StringClass::Get(11) + " " + std::to_string(unlockLevel));
        return;
    }
    if (level < max) {
        SetBuyable(row, CoinManager::coin() >= cost);
    } else {
        panelkit::SetText(row.cost, StringClass::Get(25));
        SetBuyable(row, false);
    }
    // White is written explicitly, because the gray of an earlier refresh would otherwise remain
    // after the first level is bought.
    const glm::vec4& tint = level != 0 ? panelkit::White : panelkit::Gray;
    panelkit::SetColor(row.icon, tint);
    panelkit::SetColor(row.row, tint);
}

void ParkUpgradePanel::UpdateInfo(const StationClass& station) {
    // Broadcasts arrive whether or not the panel is open, so objectsid may not fit the station;
    // then the rows are left as they are.
    if (objectsid < 0 || objectsid >= static_cast<int>(station.objects.size())) return;
    const ObjectsClass& o = station.object(objectsid);
    if (objectsid == Casino) {
        // The level, price and limit passed here must belong to the same upgrade that the row's
        // click handler buys, or the button would show one thing and sell another.
        RefreshRow(ParkRow(), o.sceneLevel, o.SceneLevelUpCost(), MaxCasinoPrice);
        RefreshRow(LineRow(), o.speedLevel, o.SpeedLevelUpCost(), MaxCasinoSpeed);
    } else {
        RefreshRow(ParkRow(), o.parkCapacityLevel, o.ParkCapacityLevelUpCost(), MaxParkCapacity);
        RefreshRow(LineRow(), o.lineCapacityLevel, o.LineCapacityLevelUpCost(), MaxLineCapacity);
    }
    RefreshRow(FrequencyRow(), o.carFrequencyLevel, o.FrequencyLevelUpCost(), MaxFrequency);
    RefreshUnlockableRow(PopRow(), o.popLevel, o.PopLevelUpCost(), MaxPop, o.PopCanUnLockLevel());
    // Pricing a ticket level raises a level of 0 to 1: a refresh prices a copy and leaves the
    // object as it is.
    ObjectsClass priced = o;
    RefreshUnlockableRow(TicketRow(), o.ticketLevel, priced.TicketLevelUpCost(), MaxTicket,
                         o.TicketCanUnLockLevel());
}

// ---------------------------------------------------------------- buttons

ObjectsClass& ParkUpgradePanel::Current() const {
    // A reference to the station's own object, so a level-up through it changes the real station.
    // There is no range check here, unlike in UpdateInfo, so objectsid must already name an
    // existing object.
    return PlayerProgress::currentStation().object(objectsid);
}

// Takes the level-up method and the level field as member pointers, so one body serves every row.
// It neither checks nor takes coins itself; that is left to levelUp. The caller works out the cost
// before the call, while the level is still the old one: going from level 4 to 5 logs the price
// asked at level 4.
void ParkUpgradePanel::Buy(void (ObjectsClass::*levelUp)(), int ObjectsClass::*level, const BigInteger& cost,
                           const char* name) {
    HapticController::IOSFeedback(1);
    ObjectsClass& o = Current();
    (o.*levelUp)();
    // The rank is read after levelUp, so a purchase that changed nothing is still logged, with its
    // old rank. For the wash and "park" the name becomes "wash_park".
    panelkit::LogPurchase(std::string(prefixOf(objectsid)) + name, o.*level, cost);
}

void ParkUpgradePanel::OnParkCapacityUpgradeBtnBtnClick() {
    ObjectsClass& o = Current();
    // Must split on the casino just as UpdateInfo does for this row: the button showing
    // SceneLevelUpCost has to buy the scene level.
    if (objectsid == Casino)
        Buy(&ObjectsClass::SceneLevelUp, &ObjectsClass::sceneLevel, o.SceneLevelUpCost(), "price");
    else
        Buy(&ObjectsClass::ParkCapLevelUp, &ObjectsClass::parkCapacityLevel, o.ParkCapacityLevelUpCost(),
            "park");
}

void ParkUpgradePanel::OnLineCapacityUpgradeBtnBtnClick() {
    ObjectsClass& o = Current();
    // The same split for the second row, speed for the casino and line capacity for the rest.
    if (objectsid == Casino)
        Buy(&ObjectsClass::SpeedLevelUp, &ObjectsClass::speedLevel, o.SpeedLevelUpCost(), "speed");
    else
        Buy(&ObjectsClass::LineCapLevelUp, &ObjectsClass::lineCapacityLevel, o.LineCapacityLevelUpCost(),
            "line");
}

void ParkUpgradePanel::OnFrequencyUpgradeBtnBtnClick() {
    // Logged as "traffic" although the field is carFrequencyLevel, so the event name differs from
    // the code's own word.
    Buy(&ObjectsClass::FrequencyLevelUp, &ObjectsClass::carFrequencyLevel, Current().FrequencyLevelUpCost(),
        "traffic");
}

void ParkUpgradePanel::OnPopBtnBtnClick() {
    Buy(&ObjectsClass::PopLevelUp, &ObjectsClass::popLevel, Current().PopLevelUpCost(), "pop");
}

void ParkUpgradePanel::OnTicketBtnBtnClick() {
    // Priced on a copy, as in UpdateInfo: on the real object the pricing would turn level 0 into 1
    // before TicketLevelUp runs, and the purchase would start from the wrong level.
    ObjectsClass priced = Current();
    Buy(&ObjectsClass::TicketLevelUp, &ObjectsClass::ticketLevel, priced.TicketLevelUpCost(), "ticket");
}

void ParkUpgradePanel::OnCloseBtnBtnClick() {
    HapticController::IOSFeedback(2);
    Hide();
    SFXManager::Play(0);
}

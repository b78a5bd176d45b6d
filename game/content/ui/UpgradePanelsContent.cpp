/*
 * Builds three modal panels under the interface root. The builders follow one path: a modal root,
 * the panel component on it, a backdrop, a card with title and close button, then the rows or
 * buttons. The park and building builders also hand their component the sprites for its different
 * states, while the casino builder makes a lock and an unlock button as two separate objects. The
 * casino's level and price texts start empty.
 */
#include "game/content/ui/UpgradePanelsContent.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextAnchor.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/content/ui/PanelBuild.h"
#include "game/content/ui/UiArt.h"
#include "game/content/ui/UiBuild.h"
#include "game/ui/BuildingUpgradePanel.h"
#include "game/ui/GamBlingUpPanel.h"
#include "game/ui/ParkUpgradePanel.h"

using engine::GameObject;
using engine::TextAnchor;
using namespace uibuild;
using namespace panelbuild;

namespace {
constexpr glm::vec4 White{1, 1, 1, 1};
// Rows of 620 leave 60 units over on the 680 wide park and building cards, so a change here has to
// be weighed against both.
constexpr float RowWidth = 620.0f;
constexpr float FirstRowY = 118.0f;
// Row n sits at FirstRowY + n * RowPitch: the park panel's five places get 118, 286, 454, 622 and
// 790.
constexpr float RowPitch = 168.0f;

void buildParkPanel(GameObject& ui) {
    GameObject* root = modalRoot(ui, "ParkUpgradePanel");
    auto* panel = root->addComponent<ParkUpgradePanel>();
    backdrop(*root, "Black");
    GameObject& back = card(*root, "Back", "card_wash", {680, 806}, {0, 30})->gameObject();
    title(back);
    closeButton(back, "CloseBtn", {1.0f, 1.0f}, {-50, -50});
    // Five places; the panel stacks the four rows it shows into the first four.
    buyRow(back, rowNames("ParkCapacity", "ParkCapacityUpgradeBtn", "ParkCapacitUpText"), "badge_park",
           RowWidth, FirstRowY);
    buyRow(back, rowNames("LineCapacity", "LineCapacityUpgradeBtn", "LineCapacityUpText"), "badge_queue",
           RowWidth, FirstRowY + RowPitch);
    buyRow(back, rowNames("Frequency", "FrequencyUpgradeBtn", "FrequencyCoinText"), "badge_traffic", RowWidth,
           FirstRowY + 2 * RowPitch);
    buyRow(back, rowNames("Pop", "PopBtn", "PopUpText"), "badge_pop", RowWidth, FirstRowY + 3 * RowPitch);
    buyRow(back, rowNames("Ticket", "TicketBtn", "TicketCoinText"), "badge_ticket", RowWidth,
           FirstRowY + 4 * RowPitch);

    // The three-entry lists run in parallel: place 0 goes with the wash card, 1 with the gas card,
    // 2 with the casino card. Another kind needs an entry at the same place in each of them.
    panel->backSprites = {uiart::Get("card_wash"), uiart::Get("card_gas"), uiart::Get("card_casino")};
    const auto green = uiart::Get("button_green");
    panel->canUpSprites = {green, green, green};
    panel->cantUpSprite = uiart::Get("button_gray");
    const auto park = uiart::Get("badge_park"), queue = uiart::Get("badge_queue"),
               traffic = uiart::Get("badge_traffic");
    // The casino place swaps the first two badges for a chip and a speed icon; the frequency badge
    // is the same in all three.
    panel->parkIconSprites = {park, park, uiart::Get("badge_chip")};
    panel->lineIconSprites = {queue, queue, uiart::Get("badge_speed")};
    panel->frequencyIconSprites = {traffic, traffic, traffic};
}

void buildBuildingPanel(GameObject& ui) {
    GameObject* root = modalRoot(ui, "BuildingUpgradePanel");
    auto* panel = root->addComponent<BuildingUpgradePanel>();
    backdrop(*root, "Black");
    GameObject& back = card(*root, "Back", "card_building", {680, 480}, {0, 30})->gameObject();
    title(back);
    closeButton(back, "CloseBtn", {1.0f, 1.0f}, {-50, -50});
    buyRow(back, rowNames("OffLine", "OffLineBtn", "OffLineUpText"), "badge_offline", RowWidth, FirstRowY);
    buyRow(back, rowNames("Pop", "PopBtn", "PopUpText"), "badge_ornament", RowWidth, FirstRowY + RowPitch);
    panel->canUpSprite = uiart::Get("button_green");
    panel->cantUpSprite = uiart::Get("button_gray");
}

// The casino panel: the casino's badge, a line on what it brings, and the lock or unlock button.
void buildCasinoPanel(GameObject& ui) {
    GameObject* root = modalRoot(ui, "GamBlingUpPanel");
    root->addComponent<GamBlingUpPanel>();
    backdrop(*root, "Black");
    GameObject& back = card(*root, "Back", "card_casino", {620, 640}, {0, 30})->gameObject();
    title(back, 24);
    closeButton(back, "CloseBtn", {1.0f, 1.0f}, {-50, -50});

    // Offsets count down from the card's top edge: the picture's centre is 226 below it, so its
    // 190 units span 131 to 321, and the description under it spans 338 to 434.
    GameObject* picture = node(back, "Picture", {0.5f, 1.0f}, {190, 190}, {0, -226});
    image(*picture, "glow", uiart::Gold, false);
    // Insets of 22 on both sides leave the badge 146 of the picture's 190 units, so the glow has
    // room around it.
    image(*fill(*picture, "Badge", {22, 22}, {22, 22}), "badge_dice", White, false);
    // The tween scales the parent, so glow and badge swell together, by 6 percent at most.
    loopTween(*picture, engine::TweenAnimation::Kind::Scale, glm::vec3(1.0f), glm::vec3(1.06f), 0.8f);
    localized(*node(back, "Description", {0.5f, 1.0f}, {520, 96}, {0, -386}), 150, 32, uiart::Ink, false);

    GameObject* lockBtn = node(back, "LockBtn", {0.5f, 0.0f}, {400, 112}, {0, 100});
    button(*lockBtn, "button_gray");
    GameObject* lock = fill(*lockBtn, "Lock");
    // Anchored to the left edge, the 64 wide padlock spans 24 to 88 of the 400 wide button. The
    // texts are 280 wide and shifted 30 to the right, so they start at 90 and clear it. The icon
    // ignores raycasts to leave taps to the button's image.
    image(*node(*lock, "Padlock", {0.0f, 0.5f}, {64, 64}, {56, 4}), "padlock", White, false);
    localized(*node(*lock, "LockText", {0.5f, 0.5f}, {280, 44}, {30, 20}), 26, 32, White);
    text(*node(*lock, "LockLevel", {0.5f, 0.5f}, {280, 40}, {30, -22}), "", 32, uiart::Gold);

    // Takes the same rectangle as LockBtn, so the two are alternatives: shown together they would
    // cover each other.
    GameObject* unlockBtn = node(back, "UnLockBtn", {0.5f, 0.0f}, {400, 112}, {0, 100});
    button(*unlockBtn, "button_green");
    GameObject* unlock = fill(*unlockBtn, "UnLock");
    localized(*node(*unlock, "UnLockText", {0.5f, 0.5f}, {360, 48}, {0, 20}), 23, 40, White);
    image(*node(*unlock, "CoinIcon", {0.5f, 0.5f}, {38, 38}, {-90, -24}), "coin", White, false);
    GameObject* price = node(*unlock, "CoinText", {0.5f, 0.5f}, {220, 40}, {30, -24});
    // Left alignment keeps the start of the price beside the coin however many digits follow; a
    // centred text would shift with its length.
    text(*price, "", 30, White, TextAnchor::MiddleLeft);
}
}  // namespace

void BuildUpgradePanels(GameObject& ui) {
    buildParkPanel(ui);
    buildBuildingPanel(ui);
    buildCasinoPanel(ui);
}

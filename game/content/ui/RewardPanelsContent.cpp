/*
 * Builds three full-screen panels under the interface root: offline earnings, daily sign-in and
 * level-up. They share a dimmed backdrop, a card, a title ribbon, a coin display and buttons, and
 * differ in sizes and offsets. Each panel is switched off before its component and children are
 * added. Captions are created empty. Some pieces are handed to components through fields, others
 * carry just a node name, so names and parentage are part of the contract.
 */
#include "game/content/ui/RewardPanelsContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/content/ui/RewardLook.h"
#include "game/content/ui/UiArt.h"
#include "game/content/ui/UiBuild.h"
#include "game/scene/CarRenderCamera.h"
#include "game/ui/CarModelUI.h"
#include "game/ui/DailyPanel.h"
#include "game/ui/DailyUI.h"
#include "game/ui/LevelUPRewardPanel.h"
#include "game/ui/OffLinePanel.h"

using engine::GameObject;
using engine::TextAnchor;
using namespace uibuild;
using namespace rewardlook;

namespace {
constexpr glm::vec4 RayGold{1.0f, 0.86f, 0.4f, 0.9f};
constexpr int DayCount = 7;

// The dark layer behind a modal panel; it takes every press that misses the card.
void backdrop(GameObject& panel) {
    // With no sprite the image is a plain coloured rectangle. Callers add it before the card, so
    // that the card lies over it.
    image(*fill(panel, "Black"), nullptr, Dim, true);
}

GameObject* card(GameObject& panel, glm::vec2 size, glm::vec2 offset) {
    GameObject* back = node(panel, "Back", Center, size, offset);
    image(*back, "panel");
    return back;
}

// The orange ribbon across the card's top edge, and the title on it.
void titleRibbon(GameObject& back, float width) {
    image(*node(back, "Ribbon", Top, {width, 104}, {0, 4}), "ribbon", White, false);
    text(*node(back, "Title", Top, {width - 130, 70}, {0, 12}), "", 50, White);
}

// Slowly turning rays and a pulsing pile of coins with the amount under it.
GameObject* rewardShow(GameObject& back, float y) {
    GameObject* rays = node(back, "Rays", Top, {430, 430}, {0, y});
    image(*rays, "rays", RayGold, false);
    // A full turn ends where it began, so restarting the loop causes no jump.
    loop(*rays, engine::TweenAnimation::Kind::Rotate, glm::vec3(0), {0, 0, -360}, 14.0f,
         engine::LoopType::Restart);
    image(*node(back, "Glow", Top, {300, 300}, {0, y}), "glow", {1.0f, 0.93f, 0.6f, 0.9f}, false);
    // 250 by 193 keeps the proportions of the 220 by 170 coin pile.
    GameObject* icon = node(back, "EarningIcon", Top, {250, 193}, {0, y + 10});
    image(*icon, "coin_pile", White, false);
    loop(*icon, engine::TweenAnimation::Kind::Scale, glm::vec3(1.0f), glm::vec3(1.06f), 0.8f,
         engine::LoopType::Yoyo);
    // A child of the icon, so the amount pulses and hides together with the coins.
    GameObject* amount = node(*icon, "EarningText", Bottom, {440, 84}, {0, -46});
    text(*amount, "", 70, uiart::Gold);
    return icon;
}

// A big orange button with the video glyph and the "x3" caption; it pulses while a video is ready.
GameObject* videoButton(GameObject& parent, const char* iconName, glm::vec2 size, glm::vec2 offset) {
    GameObject* b = node(parent, "VideoBtn", Bottom, size, offset);
    button(*b, "button_orange");
    image(*node(*b, iconName, {0.0f, 0.5f}, {62, 62}, {58, 4}), "icon_video", White, false);
    // The left inset of 96 clears the glyph, which is centred at 58 and 62 wide and so ends at 89.
    text(*fill(*b, "VideoText", {96, 14}, {22, 22}), "", 44, White);
    // Unlike the other loops here, this one passes a final false, in keeping with a pulse that
    // depends on a video being ready.
    loop(*b, engine::TweenAnimation::Kind::Scale, glm::vec3(1.0f), glm::vec3(1.05f), 0.55f,
         engine::LoopType::Yoyo, false);
    return b;
}

// The anchor is a parameter because the button sits inside the card in one panel and below it in
// another.
GameObject* claimButton(GameObject& parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    GameObject* b = node(parent, "CloseBtn", anchor, size, offset);
    button(*b, "button_blue");
    image(*node(*b, "Coin", {0.0f, 0.5f}, {48, 48}, {44, 3}), "coin", White, false);
    text(*fill(*b, "Text", {70, 12}, {18, 18}), "", 36, White);
    return b;
}

// ---------------------------------------------------------------- level-up reward

void buildLevelUpPanel(GameObject& ui) {
    GameObject* panel = fill(ui, "LevelUPRewardPanel");
    panel->setActive(false);
    auto* levelUp = panel->addComponent<LevelUPRewardPanel>();
    backdrop(*panel);
    // The lookup works by name, so backdrop() must already have created "Black".
    levelUp->mask = panel->find("Black");
    GameObject* back = card(*panel, {620, 720}, {0, 30});
    rewardShow(*back, -270);
    titleRibbon(*back, 520);
    videoButton(*back, "Image", {420, 116}, {0, 190});
    claimButton(*back, Bottom, {300, 86}, {0, 70});
}

// ---------------------------------------------------------------- offline earnings

void buildOffLinePanel(GameObject& ui) {
    GameObject* panel = fill(ui, "OffLinePanel");
    panel->setActive(false);
    panel->addComponent<OffLinePanel>();
    backdrop(*panel);
    GameObject* back = card(*panel, {620, 700}, {0, 50});
    rewardShow(*back, -320);
    titleRibbon(*back, 540);
    text(*node(*back, "Message", Top, {540, 80}, {0, -130}), "", 32, uiart::Ink, TextAnchor::MiddleCenter,
         true, false);
    videoButton(*back, "Image", {420, 116}, {0, 80});
    // Attached to the panel, not the card. The card's bottom edge is at 50 - 350 = -300 and the
    // button's top at -370 + 43 = -327, so it hangs 27 units below.
    claimButton(*panel, Center, {300, 86}, {0, -370});
}

// ---------------------------------------------------------------- daily sign-in

// A daily car's model: its portrait from the studio, shown once rendered.
GameObject* buildCarModel(GameObject& holder, int dailyIndex, CarRenderCamera* studio) {
    GameObject* model = fill(holder, "DailyCar" + std::to_string(dailyIndex));
    // Alpha 0 keeps the picture invisible; an image without a sprite would otherwise show as a
    // blank rectangle.
    auto* picture = image(*model, nullptr, {1, 1, 1, 0}, false);
    picture->setPreserveAspect(true);
    auto* ui = model->addComponent<CarModelUI>();
    ui->studio = studio;
    // The index picks the studio's portrait, so it must match the order in which the studio holds
    // the daily cars.
    ui->portrait = dailyIndex;
    return model;
}

// Builds both kinds of reward, coins and car, plus the selection frame and the check mark, and
// stores them in DailyUI's fields so the component can reach them. Nothing is hidden here. The
// last index gets a coin pile and the wide layout.
DailyUI* buildDay(GameObject& content, int index, glm::vec2 size, glm::vec2 offset) {
    GameObject* day = node(content, "Day" + std::to_string(index + 1), Top, size, offset);
    image(*day, "card", White, false);
    auto* ui = day->addComponent<DailyUI>();
    GameObject* header = node(*day, "Header", Top, {size.x - 16, 46}, {0, -29});
    image(*header, "card_blue", White, false);
    ui->dayText = text(*fill(*header, "DayText", {8, 4}, {8, 4}), "", 28, White);

    GameObject* coin = node(*day, "CoinIcon", Center, {96, 96}, {0, 6});
    image(*coin, index == DayCount - 1 ? "coin_pile" : "coin", White, false);
    // The pile is wider than a single coin, so its box changes from square to the pile's own
    // proportions.
    if (index == DayCount - 1) rect(*coin).setSizeDelta({150, 116});
    ui->coinIcon = coin;
    ui->coinText = text(*node(*coin, "CoinText", Bottom, {size.x - 20, 44}, {0, -24}), "", 34, uiart::Gold);

    // Portraits leave a wide margin round the car: the anchor is larger than the card's middle.
    // The wide last day shows its car on the left and the bonus beside it.
    const bool wide = index == DayCount - 1;
    ui->carPos = node(*day, "CarPos", Center, glm::vec2(wide ? 230.0f : 190.0f),
                      {wide ? -90.0f : 0.0f, wide ? -14.0f : 6.0f});
    GameObject* bonus = wide ? node(*day, "CarIcon", Center, {170, 52}, {150, -22})
                             : node(*day, "CarIcon", Bottom, {150, 40}, {0, 32});
    image(*node(*bonus, "Icon", {0.0f, 0.5f}, {38, 38}, {16, 0}), "bonus", White, false);
    ui->carText = text(*fill(*bonus, "CarText", {34, 0}, {0, 0}), "", 30, {0.13f, 0.65f, 0.3f, 1});
    ui->carIcon = bonus;

    // Negative insets push the frame 7 units beyond the card on each side, within the gaps of 16
    // and 14 between neighbouring days.
    GameObject* select = fill(*day, "SelectBox", {-7, -7}, {-7, -7});
    ui->selectBox = select;
    image(*select, "select_frame", White, false);
    loop(*select, engine::TweenAnimation::Kind::Scale, glm::vec3(1.0f), glm::vec3(1.03f), 0.6f,
         engine::LoopType::Yoyo);
    // Added last, so the mask covers the rest of the card and the check lies on the mask.
    GameObject* got = fill(*day, "CheckMark");
    ui->checkMark = got;
    image(*got, "mask", White, false);
    image(*node(*got, "Check", Center, {82, 82}, {0, 0}), "check", White, false);
    return ui;
}

// Fills dailyuis in day order, so an entry's position equals its day index. The first six form two
// rows of three; the last takes a row of its own.
void buildDays(GameObject& back, DailyPanel& daily) {
    GameObject* content = fill(back, "Content", {24, 250}, {24, 112});
    const glm::vec2 daySize{196, 236};
    for (int i = 0; i < DayCount - 1; ++i) {
        // Index 4 gives column 1 and row 1, hence the offset (0, -118 - 250) = (0, -368). Offsets
        // refer to a card's centre, which is why half its height is subtracted.
        const int column = i % 3, row = i / 3;
        daily.dailyuis.push_back(buildDay(*content, i, daySize,
                                          {(static_cast<float>(column) - 1.0f) * 212.0f,
                                           -daySize.y / 2 - static_cast<float>(row) * 250.0f}));
    }
    // Two rows of 250 put this card's top at -500; half its height of 200 gives the centre. Its
    // width of 620 equals the three columns above: 2 * 212 + 196.
    daily.dailyuis.push_back(buildDay(*content, DayCount - 1, {620, 200}, {0, -500 - 100}));
}

void buildDailyPanel(GameObject& ui, CarRenderCamera* studio) {
    GameObject* panel = fill(ui, "DailyPanel");
    panel->setActive(false);
    auto* daily = panel->addComponent<DailyPanel>();
    backdrop(*panel);
    GameObject* back = card(*panel, {690, 1080}, {0, -24});
    titleRibbon(*back, 560);
    GameObject* close = node(*back, "CloseBtn", {1.0f, 1.0f}, {84, 84}, {-14, -14});
    daily->closeBtn = button(*close, "round_button");
    daily->closeBtn->onClick.addListener([daily] { daily->OnCloseBtnClick(); });
    image(*fill(*close, "Icon", {22, 22}, {22, 22}), "icon_close", White, false);
    buildDays(*back, *daily);

    GameObject* sign = node(*back, "SignBtn", Bottom, {320, 92}, {0, 64});
    button(*sign, "button_green");
    text(*fill(*sign, "SignText", {16, 12}, {16, 18}), "", 40, White);
    videoButton(*back, "VideoIcon", {400, 106}, {0, 176});
    // Lies 98 to 162 above the card's bottom and so overlaps both the sign button (18 to 110) and
    // the video button (123 to 229); showing it together with them would make them collide.
    text(*node(*back, "Tomorrow", Bottom, {600, 64}, {0, 130}), "", 38, uiart::Ink, TextAnchor::MiddleCenter,
         true, false);

    // The holder is inactive, so the models stay hidden for as long as they sit under it.
    GameObject* models = panel->createChild("CarModels");
    models->setActive(false);
    for (int c = 0; c < 3; ++c) daily->carModels.push_back(buildCarModel(*models, c, studio));
}
}  // namespace

// The call order sets the sibling order; the level-up panel is added last and lies over the other
// two.
void BuildRewardPanels(GameObject& ui, CarRenderCamera* dailyCarStudio) {
    buildOffLinePanel(ui);
    buildDailyPanel(ui, dailyCarStudio);
    buildLevelUpPanel(ui);
}

/*
 * Builds the main screen's offers through two entry points. BuildBoostOffers makes panels of its
 * own and wires the boost strip's buttons, texts and timers straight into its component.
 * BuildMainScreenRewards hangs badges and the gift button on the existing GameingPanel, so that
 * panel has to be built first, and hands the pointers back in a struct. A part whose parent node
 * is missing is skipped and its pointers stay null, so callers have to check them. Running-boost
 * chips and X2 badges start inactive.
 */
#include "game/content/ui/BoostOffersContent.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/content/ui/RewardLook.h"
#include "game/content/ui/UiArt.h"
#include "game/content/ui/UiBuild.h"
#include "game/framework/PellKit.h"
#include "game/ui/BuffVideoPanel.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/RandomRewardUI.h"
#include "game/ui/UiTweens.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::TweenAnimation;
using namespace uibuild;
using namespace rewardlook;

namespace {

// ---------------------------------------------------------------- boost strip

struct BoostLook {
    // button, timer and icon are the names given to the card's nodes, sprite is the medallion's
    // art and ring the colour of the draining ring. Timer and icon names may repeat between rows
    // because they sit under different buttons.
    const char* button;
    const char* timer;
    const char* icon;
    const char* sprite;
    glm::vec4 ring;
};
// By BuffState; the VIP button's children carry the speed button's names.
const BoostLook Boosts[] = {
    {"DoubleEarningBtn",
     "DoubleEarningTimer",
     "DoubleEarningIcon",
     "boost_earning",
     {0.36f, 0.88f, 0.45f, 1}},
    {"DoubleExpBtn", "DoubleExpTimer", "DoubleExpIcon", "boost_exp", {0.45f, 0.72f, 1.0f, 1}},
    {"DoubleSpeedBtn", "DoubleSpeedTimer", "DoubleSpeedIcon", "boost_speed", {1.0f, 0.66f, 0.25f, 1}},
    {"VipBtn", "DoubleSpeedTimer", "DoubleSpeedIcon", "boost_vip", {0.78f, 0.55f, 1.0f, 1}},
};

// One offer: a round card with the boost's medallion, a ring that drains over the offer's ten
// seconds, a video badge and the boost's name under it. All four share one place on the screen.
void buildBoostButton(GameObject& panel, BuffVideoPanel& strip, int kind) {
    // kind indexes this table as well as the strip's buttons and detailTexts, so a new boost needs
    // a row here in the same position, and BoostCount must not exceed the number of rows.
    const BoostLook& look = Boosts[kind];
    GameObject* b = node(panel, look.button, {1.0f, 0.0f}, {150, 150}, {-112, 560});
    strip.buttons[static_cast<std::size_t>(kind)] = button(*b, "circle");
    // At 176 the ring is wider than the 150 card, so 13 units of it show all round. Its radial
    // fill can be lowered as the offer runs out.
    GameObject* ring = node(*b, look.timer, Center, {176, 176});
    auto* drain = image(*ring, "ring", look.ring, false);
    drain->setType(engine::UiImage::Type::Filled);
    drain->setFillMethod(engine::UiImage::FillMethod::Radial360);
    GameObject* icon = node(*b, look.icon, Center, {124, 124});
    image(*icon, look.sprite, White, false);
    loop(*icon, TweenAnimation::Kind::Rotate, {0, 0, -8}, {0, 0, 8}, 0.5f, engine::LoopType::Yoyo);
    GameObject* badge = node(*b, "Video", {1.0f, 1.0f}, {52, 52}, {-14, -14});
    image(*badge, "circle", {1.0f, 0.55f, 0.15f, 1}, false);
    image(*fill(*badge, "Icon", {11, 11}, {11, 11}), "icon_video", White, false);
    GameObject* label = node(*b, "Detail", {0.5f, 0.0f}, {206, 52}, {0, -30});
    image(*label, "pill", White, false);
    strip.detailTexts[static_cast<std::size_t>(kind)] =
        text(*fill(*label, "Text", {14, 6}, {14, 8}), "", 28, White);
}

// A running boost: its medallion and the seconds it has left.
GameObject* buildIndicator(GameObject& grid, const char* name, const char* sprite, float y,
                           engine::UiText*& seconds) {
    // y is measured from the grid's top edge down to the chip's centre.
    GameObject* chip = node(grid, name, {0.5f, 1.0f}, {132, 60}, {0, y});
    image(*chip, "pill", White, false);
    image(*node(*chip, "Icon", {0.0f, 0.5f}, {58, 58}, {26, 0}), sprite, White, false);
    // seconds refers to the caller's own field, so this assignment wires the text, while the
    // return value wires the chip.
    seconds = text(*fill(*chip, "Seconds", {58, 6}, {10, 8}), "50", 34, White, TextAnchor::MiddleCenter);
    chip->setActive(false);
    return chip;
}

void buildStrip(GameObject& ui) {
    GameObject* panel = fill(ui, "BuffVideoPanel");
    auto* strip = panel->addComponent<BuffVideoPanel>();
    for (int kind = 0; kind < BuffVideoPanel::BoostCount; ++kind) buildBoostButton(*panel, *strip, kind);
    // Under the coins, one chip under the other (placed by their top edge).
    GameObject* grid = node(*panel, "Grid", {0.0f, 1.0f}, {140, 220}, {256, -160});
    // With the pivot on the top edge, -160 is where the grid begins and a change of height grows
    // it downwards. The chips are 60 high and 70 apart, which leaves gaps of 10, and the last ends
    // at 200 of the grid's 220.
    rect(*grid).setPivot({0.5f, 1.0f});
    strip->earningTimer =
        buildIndicator(*grid, "EarningTimer", "boost_earning", -30, strip->earningTimerText);
    strip->expTimer = buildIndicator(*grid, "ExpTimer", "boost_exp", -100, strip->expTimerText);
    strip->speedTimer = buildIndicator(*grid, "SpeedTimer", "boost_speed", -170, strip->speedTimerText);
}

// ---------------------------------------------------------------- coin bubble

// The bubble drifts over the station between the top bar and the bottom bar, and back.
const std::vector<glm::vec2> BubblePath = {{330, 170}, {150, 260}, {-40, 150}, {-210, 250}, {-300, 120}};

void buildBubble(GameObject& ui) {
    GameObject* panel = fill(ui, "RandomRewardUI");
    panel->addComponent<RandomRewardUI>();
    // Created at the first path point, so the bubble is already in place before its tween is
    // started.
    GameObject* bubble = node(*panel, "Bubble", Center, {160, 160}, BubblePath.front());
    GameObject* skin = fill(*bubble, "Skin");
    image(*node(*skin, "Coins", Center, {104, 80}, {0, -4}), "coin_pile", White, false);
    auto* face = button(*bubble, "bubble");
    face->pressedScale = 0.9f;
    // The idle pulse scales Skin rather than Bubble, which keeps it apart from the button's own
    // pressed scale.
    loop(*skin, TweenAnimation::Kind::Scale, glm::vec3(0.96f), glm::vec3(1.04f), 0.9f,
         engine::LoopType::Yoyo);
    // A custom tween that runs x from 0 to 1 as the progress along the path. One crossing takes 16
    // seconds, so with Yoyo the bubble is back at its start after 32, and it repeats without end.
    // Linear easing keeps the progress even. With autoPlay off it waits until other code starts
    // it.
    auto* path = bubble->addComponent<TweenAnimation>();
    path->kind = TweenAnimation::Kind::Custom;
    path->from = glm::vec3(0.0f);
    path->to = glm::vec3(1.0f, 0.0f, 0.0f);
    path->duration = 16.0f;
    path->loops = -1;
    path->loopType = engine::LoopType::Yoyo;
    path->ease = engine::Ease::Linear;
    path->autoPlay = false;
    // The setter keeps a plain pointer to the transform. Both belong to the same object as the
    // tween, so the pointer lasts as long as the bubble does. BubblePath is a file-level constant
    // and needs no capture.
    auto* where = &rect(*bubble);
    path->setter = [where](const glm::vec3& t) {
        where->setAnchoredPosition(UiTweens::PathPoint(BubblePath, t.x));
    };
}

// ---------------------------------------------------------------- top bar

// A badge that pulses beside what a running boost doubles.
GameObject* buildBoostBadge(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 offset,
                            const char* sprite) {
    GameObject* badge = node(parent, name, anchor, {76, 46}, offset);
    image(*badge, sprite, White, false);
    text(*fill(*badge, "Text", {4, 4}, {4, 8}), "X2", 30, White);
    // Grows for 0.45 seconds and shrinks for as long, so a full pulse takes 0.9.
    loop(*badge, TweenAnimation::Kind::Scale, glm::vec3(0.92f), glm::vec3(1.12f), 0.45f,
         engine::LoopType::Yoyo);
    badge->setActive(false);
    return badge;
}
}  // namespace

void BuildBoostOffers(GameObject& ui) {
    // The bubble's panel comes after the strip's and therefore draws above it.
    buildStrip(ui);
    buildBubble(ui);
}

MainScreenRewards BuildMainScreenRewards(GameObject& ui) {
    MainScreenRewards made;
    // The path is looked up below ui. Without the top bar all pointers in the result stay null.
    GameObject* top = ui.find("GameingPanel/Top");
    if (!top) return made;
    // The badges hang under the bar, below the coins and the experience bar they double.
    if (GameObject* coins = top->find("CoinBack"))
        made.earningEffect =
            buildBoostBadge(*coins, "EarningEffect", {1.0f, 0.0f}, {-46, -26}, "button_green");
    // This badge hangs on the bar itself, at 60 percent of its width, so it is made even when
    // CoinBack is missing.
    made.xpEffect = buildBoostBadge(*top, "XpEffect", {0.6f, 0.0f}, {0, -22}, "button_blue");

    // In the left-hand column under the building button; it moves down with it on tall phones.
    GameObject* side = ui.find("GameingPanel/Side");
    // Without the side column the badges are still returned and just the gift pointers stay null.
    if (!side) return made;
    // On screens taller than TallRatio the gift moves from -420 to -490. The ratio is read once,
    // at build time, and the 70 has to match the shift of the building button above it.
    const float tall = PellKit::Ratio() > GameingPanel::TallRatio ? 70.0f : 0.0f;
    GameObject* gift = node(*side, "GiftBtn", {0.0f, 1.0f}, {96, 96}, {60, -420 - tall});
    made.giftButton = button(*gift, "round_button");
    GameObject* icon = node(*gift, "Icon", Center, {78, 78}, {0, 2});
    image(*icon, "gift", White, false);
    // The wobble is handed back with the button and the timer text, so the owner of the main
    // screen can run it when the gift calls for attention.
    made.giftAnimation = loop(*icon, TweenAnimation::Kind::Rotate, {0, 0, -12}, {0, 0, 12}, 0.35f,
                              engine::LoopType::Yoyo, false);
    GameObject* timer = node(*gift, "TimerBack", {0.5f, 0.0f}, {124, 38}, {0, -14});
    image(*timer, "pill", White, false);
    made.giftTimer = text(*fill(*timer, "TimerText", {8, 4}, {8, 6}), "", 26, White);
    return made;
}

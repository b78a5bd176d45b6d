/*
 * Builds two full-screen overlays under the UI root: the rating dialog and the sponsor break. In
 * both, the root node carries the panel component and is left as it is, while a single child holds
 * all that is visible and is switched off at the end of the build. No node pointers are passed to
 * the components, so node names and nesting are best treated as part of their interface. Siblings
 * draw in the order they are created, so moving a block also changes what covers what.
 */
#include "game/content/ui/AdvertContent.h"

#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/content/ui/RewardLook.h"
#include "game/content/ui/UiArt.h"
#include "game/content/ui/UiBuild.h"
#include "game/ui/RatingDialogPanel.h"
#include "game/ui/SponsorBreakPanel.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::TweenAnimation;
using namespace uibuild;
using namespace rewardlook;

namespace {
constexpr glm::vec4 Teal{0.05f, 0.5f, 0.62f, 1.0f};

// ---------------------------------------------------------------- sponsor break

// Bubbles rising past the sponsor's bottle, each on its own beat.
void buildRisingBubbles(GameObject& card) {
    struct Rise {
        // x is the bubble's offset from the card's centre and size its side length; seconds is the
        // time of one climb, delay the wait before the first.
        float x, size, seconds, delay;
    };
    const Rise rises[] = {{-210, 56, 3.2f, 0.0f}, {-140, 34, 2.6f, 0.9f}, {170, 64, 3.6f, 0.4f},
                          {220, 30, 2.4f, 1.5f},  {120, 42, 3.0f, 2.0f},  {-230, 26, 2.2f, 1.2f}};
    int n = 0;
    for (const Rise& r : rises) {
        GameObject* b = node(card, "Bubble" + std::to_string(n++), Center, {r.size, r.size}, {r.x, -220});
        image(*b, "bubble", White, false);
        // Climbs 470 units, from -220 to 250, while drifting 18 to the right, then Restart puts it
        // back at the bottom. The node is created at the tween's start point, so it does not jump
        // when its delay ends.
        auto* up = loopMove(*b, {r.x, -220}, {r.x + 18, 250}, r.seconds, engine::LoopType::Restart);
        up->delay = r.delay;
    }
}

void buildSponsorCard(GameObject& screen) {
    GameObject* card = node(screen, "Card", Center, {600, 740}, {0, 70});
    // The whole card is a button, but a pressed scale of 1 keeps it from shrinking under the
    // finger.
    button(*card, "card")->pressedScale = 1.0f;
    image(*fill(*card, "Shine", {18, 18}, {18, 18}), "glow", {0.55f, 0.9f, 1.0f, 0.55f}, false);
    // The bubbles come before the brand and the bottle, so they pass behind both.
    buildRisingBubbles(*card);
    text(*node(*card, "Brand", Top, {520, 96}, {0, -78}), "FOAMY FRESH", 70, Teal, TextAnchor::MiddleCenter,
         true, false);
    GameObject* bottle = node(*card, "Bottle", Center, {190, 280}, {0, 10});
    image(*bottle, "soap_bottle", White, false);
    loop(*bottle, TweenAnimation::Kind::Rotate, {0, 0, -5}, {0, 0, 5}, 0.9f, engine::LoopType::Yoyo);
    for (const glm::vec2 at : {glm::vec2(-150, 110), glm::vec2(160, -60), glm::vec2(130, 150)}) {
        GameObject* s = node(*card, "Sparkle", Center, {46, 46}, at);
        image(*s, "sparkle", uiart::Gold, false);
        loop(*s, TweenAnimation::Kind::Scale, glm::vec3(0.5f), glm::vec3(1.2f), 0.7f, engine::LoopType::Yoyo);
    }
    text(*node(*card, "Tagline", Bottom, {540, 110}, {0, 92}), "", 42, uiart::Ink, TextAnchor::MiddleCenter,
         true, false);
}

void buildCountdown(GameObject& screen) {
    GameObject* countdown = node(screen, "Countdown", Center, {132, 132}, {0, -400});
    image(*countdown, "ring_back", White, false);
    GameObject* ring = fill(*countdown, "Ring", {8, 8}, {8, 8});
    // A radial fill lets the ring drain by lowering its fill amount, with the darker ring_back
    // staying whole behind it.
    auto* drain = image(*ring, "ring_fill", uiart::Gold, false);
    drain->setType(engine::UiImage::Type::Filled);
    drain->setFillMethod(engine::UiImage::FillMethod::Radial360);
    text(*fill(*countdown, "Seconds", {20, 20}, {20, 26}), "5", 56, White);
}

void buildSponsorBreak(GameObject& ui) {
    GameObject* panel = fill(ui, "SponsorBreakPanel");
    panel->addComponent<SponsorBreakPanel>();
    GameObject* screen = fill(*panel, "Screen");
    // The backdrop takes raycasts, so taps beside the card do not reach the panels below.
    image(*fill(*screen, "Backdrop"), "sponsor_back", White, true);
    GameObject* rays = node(*screen, "Rays", Center, {1100, 1100}, {0, 70});
    image(*rays, "rays", {1, 1, 1, 0.5f}, false);
    // 0 and 360 degrees look the same, so restarting after 24 seconds shows no seam. The rays
    // share the card's centre, 70 above the middle, and at 1100 wide stick out around its 600.
    loop(*rays, TweenAnimation::Kind::Rotate, glm::vec3(0), {0, 0, 360}, 24.0f, engine::LoopType::Restart);

    GameObject* tag = node(*screen, "Tag", {0.0f, 1.0f}, {230, 56}, {140, -64});
    image(*tag, "pill", White, false);
    text(*fill(*tag, "Text", {16, 6}, {16, 8}), "", 30, White);
    GameObject* close = node(*screen, "CloseBtn", {1.0f, 1.0f}, {84, 84}, {-64, -64});
    button(*close, "round_button");
    image(*fill(*close, "Icon", {22, 22}, {22, 22}), "icon_close", White, false);

    buildSponsorCard(*screen);
    buildCountdown(*screen);
    GameObject* caption = node(*screen, "Caption", Center, {660, 74}, {0, -530});
    image(*caption, "pill", White, false);
    GameObject* reward = node(*caption, "Reward", {0.0f, 0.5f}, {58, 58}, {40, 2});
    image(*reward, "coin", White, false);
    text(*fill(*caption, "Text", {78, 8}, {24, 10}), "", 30, White);
    // Just the Screen child is hidden; the panel's own object stays active, so its component can
    // still run and bring the screen back.
    screen->setActive(false);
}

// ---------------------------------------------------------------- rating dialog

void buildRatingDialog(GameObject& ui) {
    GameObject* panel = fill(ui, "RatingDialogPanel");
    panel->addComponent<RatingDialogPanel>();
    GameObject* dialog = fill(*panel, "Dialog");
    // No sprite here: a plain dimming colour that also catches taps meant for the game.
    image(*fill(*dialog, "Black"), nullptr, Dim, true);
    GameObject* back = node(*dialog, "Back", Center, {580, 450}, {0, 20});
    image(*back, "panel");
    GameObject* icon = node(*back, "Icon", Top, {128, 128}, {0, 0});
    image(*icon, "button_blue", White, false);
    image(*fill(*icon, "Glyph", {24, 26}, {24, 22}), "icon_wash", White, false);
    text(*node(*back, "Title", Top, {520, 64}, {0, -108}), "", 42, uiart::Ink, TextAnchor::MiddleCenter, true,
         false);
    text(*node(*back, "Message", Top, {520, 52}, {0, -166}), "", 30, {0.35f, 0.42f, 0.55f, 1},
         TextAnchor::MiddleCenter, false, false);
    GameObject* stars = node(*back, "Stars", Top, {480, 96}, {0, -256});
    for (int i = 0; i < RatingDialogPanel::StarCount; ++i) {
        // Names count from 1. Subtracting 2 centres a row of five: the stars sit at -188, -94, 0,
        // 94 and 188, with 10 units between them. Another StarCount would need half of count minus
        // one here.
        GameObject* star = node(*stars, "Star" + std::to_string(i + 1), Center, {84, 84},
                                {(static_cast<float>(i) - 2.0f) * 94.0f, 0});
        button(*star, "icon_star")->pressedScale = 0.85f;
    }
    for (const auto& [name, sprite, x] :
         {std::tuple{"LaterBtn", "button_gray", -130.0f}, std::tuple{"SubmitBtn", "button_blue", 130.0f}}) {
        // Two buttons 236 wide at -130 and 130 leave a gap of 24 between them.
        GameObject* b = node(*back, name, Bottom, {236, 88}, {x, 66});
        button(*b, sprite);
        text(*fill(*b, "Text", {14, 12}, {14, 18}), "", 36, White);
    }
    dialog->setActive(false);
}
}  // namespace

// The sponsor break is built second, so it covers the rating dialog if both are open.
void BuildAdvertOverlays(GameObject& ui) {
    buildRatingDialog(ui);
    buildSponsorBreak(ui);
}

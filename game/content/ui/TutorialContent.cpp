/*
 * Builds the node tree of the tutorial overlay under the UI root: a spotlight, a pointing finger
 * and an introduction page. All three hang from one full-size panel, which also carries the
 * TutorialPanel component. The spotlight mask, the ripple template and the page start inactive,
 * and the paragraphs and button text start empty, so nothing here decides what is shown or when.
 * Nodes are named, and the ripple template alone is also handed over as a pointer.
 */
#include "game/content/ui/TutorialContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/content/ui/UiArt.h"
#include "game/content/ui/UiBuild.h"
#include "game/ui/FingerEffectUI.h"
#include "game/ui/TutorialPanel.h"

using engine::GameObject;
using engine::TextAnchor;
using namespace uibuild;

namespace {
constexpr glm::vec2 Center{0.5f, 0.5f};
constexpr glm::vec4 Shade{0.02f, 0.05f, 0.12f, 0.62f};
constexpr float HoleSize = 230.0f;
constexpr float Far = 5000.0f;

// A dark layer with a soft round hole: shades on four sides of the hole take the presses that
// miss the target; the hole lets them through.
void buildSpotlight(GameObject& panel) {
    GameObject* mask = node(panel, "Mask", Center, {HoleSize, HoleSize});
    image(*fill(*mask, "Hole"), "spot_hole", Shade, false);
    // 2 * 5000 + 230 = 10230: the left and right shades are tall enough to cover the corners too,
    // so the top and bottom ones need only the hole's width and no two shades overlap and darken
    // twice.
    const float side = Far * 2.0f + HoleSize;
    // Anchored to the hole's left edge and moved out by half its own width, so its inner edge
    // meets the hole exactly; the other three work alike.
    image(*node(*mask, "Left", {0.0f, 0.5f}, {Far, side}, {-Far / 2, 0}), nullptr, Shade, true);
    image(*node(*mask, "Right", {1.0f, 0.5f}, {Far, side}, {Far / 2, 0}), nullptr, Shade, true);
    image(*node(*mask, "Top", {0.5f, 1.0f}, {HoleSize, Far}, {0, Far / 2}), nullptr, Shade, true);
    image(*node(*mask, "Bottom", {0.5f, 0.0f}, {HoleSize, Far}, {0, -Far / 2}), nullptr, Shade, true);
    mask->setActive(false);
}

// The finger group's origin is the fingertip; ripples start there and spread behind the hand.
void buildFinger(GameObject& panel, TutorialPanel& tutorial) {
    GameObject* finger = node(panel, "Finger", Center, {0, 0});
    GameObject* pool = node(*finger, "EffectPool", Center, {0, 0});
    GameObject* ripple = node(*pool, "Template", Center, {64, 64});
    image(*ripple, "ripple", uiart::White, false);
    ripple->addComponent<FingerEffectUI>();
    ripple->setActive(false);
    tutorial.effectTemplate = ripple;
    GameObject* hand = node(*finger, "FingerImg", Center, {120, 120}, {13, -55});
    image(*hand, "finger", uiart::White, false);
    // The offset is the reverse of the hand's (13, -55), which puts this marker back on the
    // group's origin, at the fingertip.
    node(*hand, "FingerPos", Center, {4, 4}, {-13, 55});
}

// `top` is the gap from the box's upper edge to the paragraph's upper edge. Des1 with top 86 and
// height 150 is centred at -161 and ends at 236, ten units above Des2.
engine::UiText* paragraph(GameObject& box, const char* name, float top, float height, float size, bool bold,
                          glm::vec4 color) {
    GameObject* o = node(box, name, {0.5f, 1.0f}, {560, height}, {0, -top - height / 2});
    engine::UiText* t = text(*o, "", size, color, TextAnchor::MiddleCenter, bold, false);
    t->setHorizontalOverflow(engine::HorizontalOverflow::Wrap);
    return t;
}

void buildPage(GameObject& panel) {
    GameObject* black = fill(panel, "Black");
    image(*black, nullptr, {0, 0, 0, 0.3f}, true);
    GameObject* box = node(*black, "Back", Center, {640, 600}, {0, 70});
    image(*box, "card");
    GameObject* badge = node(*box, "Badge", {0.5f, 1.0f}, {132, 132}, {0, 4});
    image(*badge, "circle", {0.35f, 0.66f, 1.0f, 1.0f}, false);
    image(*fill(*badge, "Icon", {22, 22}, {22, 22}), "icon_wash", uiart::White, false);
    paragraph(*box, "Des1", 86, 150, 40, true, uiart::Ink);
    paragraph(*box, "Des2", 246, 150, 32, false, {0.3f, 0.36f, 0.48f, 1.0f});
    paragraph(*box, "Des3", 406, 160, 34, true, {0.95f, 0.5f, 0.12f, 1.0f});
    GameObject* next = node(*black, "ContinueBtn", Center, {330, 108}, {0, -330});
    button(*next, "button_green");
    text(*fill(*next, "Text", {16, 12}, {16, 20}), "", 44, uiart::White);
    black->setActive(false);
}
}  // namespace

void BuildTutorialPanel(GameObject& ui) {
    GameObject* panel = fill(ui, "TutorialPanel");
    auto* tutorial = panel->addComponent<TutorialPanel>();
    buildSpotlight(*panel);
    buildFinger(*panel, *tutorial);
    buildPage(*panel);
}

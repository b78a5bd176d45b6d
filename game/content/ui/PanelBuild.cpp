/*
 * Assembles modal panels from the node, fill, image, text and button helpers of uibuild. A caller
 * makes a root, puts a backdrop and a card under it, then adds the title, close button and buy
 * rows to the card's object. The functions return the created part for further wiring, except
 * buyRow, whose parts are reached by the names in RowNames.
 */
#include "game/content/ui/PanelBuild.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextAnchor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/content/ui/UiArt.h"
#include "game/content/ui/UiBuild.h"
#include "game/ui/LocalizedText.h"

using engine::GameObject;
using engine::TextAnchor;
using namespace uibuild;

namespace panelbuild {
namespace {
constexpr glm::vec4 White{1, 1, 1, 1};
constexpr glm::vec4 Muted{0.24f, 0.31f, 0.45f, 1};
constexpr float HeaderHeight = 96.0f;
constexpr float RowHeight = 150.0f;
}  // namespace

GameObject* modalRoot(GameObject& ui, const std::string& name) {
    GameObject* root = fill(ui, name);
    root->setActive(false);
    return root;
}

engine::UiImage* backdrop(GameObject& root, const char* name) {
    return image(*fill(root, name), nullptr, {0.02f, 0.06f, 0.16f, 0.62f}, true);
}

engine::UiImage* card(GameObject& root, const char* name, const char* sprite, glm::vec2 size,
                      glm::vec2 offset) {
    return image(*node(root, name, {0.5f, 0.5f}, size, offset), sprite, White, true);
}

engine::UiText* title(GameObject& cardNode, int id) {
    GameObject* t =
        node(cardNode, "Title", {0.5f, 1.0f}, {0, HeaderHeight - 16}, {0, -HeaderHeight * 0.5f - 2});
    // The node starts with zero width; these anchors stretch it across the card's top edge. The
    // size delta then subtracts 230 from the card's width, so a card 800 wide gets a title of 570.
    rect(*t).setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect(*t).setSizeDelta({-230, HeaderHeight - 16});
    engine::UiText* label = text(*t, "", 48, White);
    // With an id of 0 no LocalizedText is attached, and the label stays empty until the caller
    // fills it.
    if (id > 0) t->addComponent<LocalizedText>()->id = id;
    return label;
}

engine::UiButton* closeButton(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 offset,
                              float size) {
    return button(*node(parent, name, anchor, {size, size}, offset), "close_button");
}

engine::TweenAnimation* loopTween(GameObject& o, engine::TweenAnimation::Kind kind, glm::vec3 from,
                                  glm::vec3 to, float seconds, bool autoPlay) {
    auto* a = o.addComponent<engine::TweenAnimation>();
    a->kind = kind;
    a->from = from;
    a->to = to;
    a->duration = seconds;
    // -1 repeats without end, and Yoyo plays back from `to` to `from` instead of jumping.
    a->loops = -1;
    a->loopType = engine::LoopType::Yoyo;
    a->autoPlay = autoPlay;
    return a;
}

engine::UiText* localized(GameObject& o, int id, float size, glm::vec4 color, bool outline) {
    engine::UiText* t = text(o, "", size, color, TextAnchor::MiddleCenter, true, outline);
    o.addComponent<LocalizedText>()->id = id;
    return t;
}

RowNames rowNames(const std::string& stem, const std::string& buttonName, const std::string& cost) {
    // Values are matched to the RowNames fields by position, so the order here must follow the
    // struct.
    return {stem, stem + "Icon", buttonName, stem + "CoinIcon", cost, stem + "Text", stem + "Level"};
}

void buyRow(GameObject& cardNode, const RowNames& names, const char* badge, float width, float y) {
    // Converts the distance to the row's top into its centre: y = 120 gives -120 - 75 = -195.
    GameObject* row = node(cardNode, names.row, {0.5f, 1.0f}, {width, RowHeight}, {0, -y - RowHeight * 0.5f});
    image(*row, "row", White, false);
    image(*node(*row, names.icon, {0.0f, 0.5f}, {108, 108}, {76, 2}), badge, White, false);
    const float textLeft = 140.0f, buttonWidth = 212.0f;
    GameObject* caption = node(*row, names.caption, {0.0f, 0.5f}, {0, 50}, {0, 22});
    // With the pivot on the left edge, the position below sets where the text starts, whatever its
    // width.
    rect(*caption).setPivot({0.0f, 0.5f});
    rect(*caption).setAnchoredPosition({textLeft, 24});
    // Ends the caption short of the button. In a row 700 wide it runs from 140 to 462, and the
    // button starts at 470.
    rect(*caption).setSizeDelta({width - textLeft - buttonWidth - 26, 50});
    text(*caption, "", 35, uiart::Ink, TextAnchor::MiddleLeft, true, false);
    GameObject* level = node(*row, names.level, {0.0f, 0.5f}, {0, 40}, {0, -26});
    rect(*level).setPivot({0.0f, 0.5f});
    rect(*level).setAnchoredPosition({textLeft, -26});
    rect(*level).setSizeDelta({width - textLeft - buttonWidth - 26, 40});
    text(*level, "", 30, Muted, TextAnchor::MiddleLeft, true, false);

    GameObject* buy =
        node(*row, names.button, {1.0f, 0.5f}, {buttonWidth, 96}, {-buttonWidth * 0.5f - 18, 0});
    button(*buy, "button_green");
    image(*node(*buy, names.coin, {0.0f, 0.5f}, {46, 46}, {36, 3}), "coin", White, false);
    // The inset of 62 clears the coin, whose right edge is at 36 + 23 = 59.
    text(*fill(*buy, names.cost, {62, 12}, {12, 18}), "", 36, White);
}

}  // namespace panelbuild

/*
 * Builds a notice card that hangs from the top of the interface, with an icon, a title, a body
 * text and a confirm button. The two icon sprites are given to StorageNoticePanel in advance,
 * while the texts are created empty.
 */
#include "game/content/ui/StorageNoticeContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/content/ui/UiArt.h"
#include "game/content/ui/UiBuild.h"
#include "game/ui/StorageNoticePanel.h"

using engine::GameObject;
using engine::TextAnchor;
using namespace uibuild;

namespace {
constexpr glm::vec4 White{1, 1, 1, 1};
constexpr glm::vec4 Slate{0.33f, 0.4f, 0.52f, 1.0f};

// A child spanning its parent's width less the insets, `height` high, its top `top` below the
// parent's top.
GameObject* band(GameObject& parent, const char* name, float left, float right, float top, float height) {
    GameObject* o = parent.createChild(name);
    auto* r = o->addComponent<engine::RectTransform>();
    r->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    r->setPivot({0.0f, 1.0f});
    // The anchors stretch across the parent, so this width is added to the parent's: insets of 128
    // and 26 on the 710 card give 710 - 154 = 556.
    r->setSizeDelta({-(left + right), height});
    r->setAnchoredPosition({left, -top});
    return o;
}
}  // namespace

void BuildStorageNotice(GameObject& ui) {
    GameObject* panelNode = fill(ui, "StorageNoticePanel");
    auto* panel = panelNode->addComponent<StorageNoticePanel>();
    panel->alertSprite = uiart::Get("icon_alert");
    panel->checkSprite = uiart::Get("icon_check");

    GameObject* card = panelNode->createChild("Card");
    auto* r = card->addComponent<engine::RectTransform>();
    // Anchors and pivot share the top centre, so the card's upper edge rests on the panel's.
    r->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    r->setPivot({0.5f, 1.0f});
    r->setSizeDelta({710, 330});
    image(*card, "card", White, true);  // takes the presses that land on it

    GameObject* iconBack = node(*card, "IconBack", {0.0f, 1.0f}, {84, 84}, {66, -66});
    image(*iconBack, "circle", White, false);
    image(*fill(*iconBack, "Icon", {16, 16}, {16, 16}), "icon_alert", White, false);

    text(*band(*card, "Title", 128, 26, 24, 48), "", 34, uiart::Ink, TextAnchor::MiddleLeft, true, false);
    auto* body =
        text(*band(*card, "Body", 128, 26, 78, 164), "", 26, Slate, TextAnchor::UpperLeft, false, false);
    body->setLineSpacing(1.1f);
    body->setMinSize(16.0f);

    // The centre at -111 with a half width of 85 leaves 26 on the right, in line with the texts.
    GameObject* ok = node(*card, "OkBtn", {1.0f, 0.0f}, {170, 68}, {-111, 52});
    button(*ok, "button_green");
    text(*fill(*ok, "OkText", {12, 8}, {12, 12}), "", 30, White);

    // Just the card is hidden; the panel node and its component are left active.
    card->setActive(false);
}

/*
 * Lays out a canvas with a frame-rate readout and a test panel, and does so only when developer
 * mode is on. The widgets hold no logic: presses call methods of the TestPanel component, which
 * receives pointers to the texts and buttons it works on. That component sits on the root, not on
 * the card, so the DEV button can reach it while the card is inactive. Sections of the card are
 * placed at fixed offsets from its top, so a taller section means moving those below it.
 */
#include "game/content/dev/DeveloperTools.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/content/dev/FrameRateDisplay.h"
#include "game/content/dev/TestPanel.h"
#include "game/content/ui/UiArt.h"
#include "game/content/ui/UiBuild.h"
#include "game/framework/DeveloperMode.h"

using engine::GameObject;
using engine::TextAnchor;
using namespace uibuild;

namespace {
constexpr glm::vec4 White{1, 1, 1, 1};
constexpr glm::vec2 Top{0.5f, 1.0f};
constexpr int PanelColumns = 3, PanelRows = 6;

// Makes a button with a text filling it. A caller that must change the text later passes labelText
// to receive its pointer; with the default null only the button is returned.
engine::UiButton* labelledButton(GameObject& parent, const std::string& name, const char* sprite,
                                 glm::vec2 anchor, glm::vec2 size, glm::vec2 offset, const std::string& label,
                                 std::function<void()> onClick, engine::UiText** labelText = nullptr) {
    GameObject* b = node(parent, name, anchor, size, offset);
    engine::UiButton* button = uibuild::button(*b, sprite);
    button->onClick.addListener(std::move(onClick));
    engine::UiText* t = text(*fill(*b, "Text", {10, 6}, {10, 10}), label, 28, White);
    if (labelText) *labelText = t;
    return button;
}

engine::UiText* caption(GameObject& card, const std::string& label, float y) {
    return text(*node(card, "Caption", Top, {620, 40}, {0, y}), label, 28, uiart::Ink, TextAnchor::MiddleLeft,
                true, false);
}

void buildFrameRate(GameObject& root) {
    GameObject* back = node(root, "FrameRate", {0.0f, 1.0f}, {430, 40}, {231, -154});
    image(*back, "pill", {0.0f, 0.0f, 0.0f, 0.45f}, false);
    auto* display = back->addComponent<FrameRateDisplay>();
    display->text =
        text(*fill(*back, "Text", {14, 2}, {14, 4}), "", 24, White, TextAnchor::MiddleLeft, false);
}

void buildCoinsAndLevels(GameObject& card, TestPanel& panel) {
    caption(card, "Coins and level", -110);
    // The amount passed on is a thousandth of the label's figure: "+1M" passes 1,000 and "+1t"
    // passes 1,000,000,000.
    const std::pair<const char*, long long> coins[] = {
        {"+1M", 1'000LL}, {"+1B", 1'000'000LL}, {"+1t", 1'000'000'000LL}};
    float x = -210;
    for (const auto& [label, amount] : coins) {
        // A plain copy for the lambda, which runs after the loop has ended; before C++20 a
        // structured binding can't be captured.
        const long long a = amount;
        labelledButton(card, std::string("Coins") + label, "button_green", Top, {190, 70}, {x, -170}, label,
                       [&panel, a] { panel.AddCoins(a); });
        x += 210;
    }
    // At 400 wide and centred on -105 it spans -305 to 95, exactly the first two coin buttons and
    // the gap between them.
    labelledButton(card, "LevelUp", "button_blue", Top, {400, 70}, {-105, -250}, "Level up",
                   [&panel] { panel.LevelUp(); });
}

void buildTutorial(GameObject& card, TestPanel& panel) {
    caption(card, "Tutorial", -320);
    labelledButton(card, "StepBack", "button_gray", Top, {90, 70}, {-255, -380}, "-",
                   [&panel] { panel.StepTutorial(-1); });
    panel.tutorialText = text(*node(card, "Step", Top, {300, 60}, {-60, -380}), "", 28, uiart::Ink,
                              TextAnchor::MiddleCenter, true, false);
    labelledButton(card, "StepOn", "button_gray", Top, {90, 70}, {135, -380}, "+",
                   [&panel] { panel.StepTutorial(1); });
}

void buildClock(GameObject& card, TestPanel& panel) {
    // Created empty: the caption's text goes to the panel, so the clock section has no fixed
    // heading.
    panel.clockText = caption(card, "", -450);
    const std::pair<const char*, double> jumps[] = {
        {"+5 min", 300.0}, {"+1 hour", 3600.0}, {"+1 day", 86400.0}};
    float x = -210;
    for (const auto& [label, seconds] : jumps) {
        const double s = seconds;
        labelledButton(card, std::string("Clock") + label, "button_orange", Top, {190, 70}, {x, -510}, label,
                       [&panel, s] { panel.JumpClock(s); });
        x += 210;
    }
}

void buildPanelList(GameObject& card, TestPanel& panel) {
    caption(card, "Open a panel", -580);
    // Makes 18 unnamed slots. Slot 7 falls in column 1, row 2, so x = -210 + 210 = 0 and y = -636
    // - 144 = -780. A press passes just the slot number, and panelButtons and panelTexts are
    // filled together so that number fits both.
    for (int i = 0; i < PanelColumns * PanelRows; ++i) {
        const float x = -210.0f + 210.0f * static_cast<float>(i % PanelColumns);
        const float y = -636.0f - 72.0f * static_cast<float>(i / PanelColumns);
        engine::UiText* label = nullptr;
        const auto index = static_cast<std::size_t>(i);
        panel.panelButtons.push_back(labelledButton(
            card, "Panel" + std::to_string(i), "button_blue", Top, {200, 62}, {x, y}, "",
            [&panel, index] { panel.OpenListedPanel(index); }, &label));
        label->setFontSize(22);
        label->setMaxSize(22);
        panel.panelTexts.push_back(label);
    }
    // One row step below the last row: that row is at -996, this line at -1068, still within the
    // card's height of 1100.
    panel.morePanelsText = text(*node(card, "More", Top, {620, 36}, {0, -636.0f - 72.0f * PanelRows}), "", 22,
                                uiart::Ink, TextAnchor::MiddleCenter, false, false);
}

void buildTestPanel(GameObject& root) {
    auto* panel = root.addComponent<TestPanel>();
    labelledButton(root, "DevBtn", "button_orange", {1.0f, 1.0f}, {110, 60}, {-66, -166}, "DEV",
                   [panel] { panel->Toggle(); });

    // A dim veil over the game while the card is open; a press on it closes the card.
    GameObject* card = fill(root, "TestPanel");
    button(*card, nullptr)->onClick.addListener([panel] { panel->Close(); });
    card->getComponent<engine::UiImage>()->setColor({0.0f, 0.0f, 0.0f, 0.45f});
    // The panel keeps the veil, so switching it on or off takes the inner card along. The local
    // name is then reused for that inner card, which is why the last line hides panel->card and
    // not card.
    panel->card = card;
    card = node(*card, "Card", {0.5f, 0.5f}, {690, 1100}, {0, -50});
    image(*card, "card");
    text(*node(*card, "Title", Top, {500, 60}, {0, -46}), "Developer", 40, uiart::Ink,
         TextAnchor::MiddleCenter, true, false);
    labelledButton(*card, "CloseBtn", "round_button", {1.0f, 1.0f}, {70, 70}, {-52, -46}, "X",
                   [panel] { panel->Close(); });
    buildCoinsAndLevels(*card, *panel);
    buildTutorial(*card, *panel);
    buildClock(*card, *panel);
    buildPanelList(*card, *panel);
    panel->card->setActive(false);
}
}  // namespace

void BuildDeveloperTools(GameObject& game) {
    if (!DeveloperMode::on()) return;
    GameObject* root = game.createChild("[Developer]");
    root->addComponent<engine::RectTransform>();
    root->addComponent<engine::Canvas>()->sortingOrder = 50;
    buildFrameRate(*root);
    buildTestPanel(*root);
}

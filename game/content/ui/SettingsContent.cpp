/*
 * Builds the settings panel and the country selection under the interface root. Both start from a
 * modal root with its component, then get a backdrop and a card that holds the controls. Settings
 * pieces are identified by node name, whereas a country button passes its parts to CountryBtnUI
 * through fields. The locked and unlocked looks, like the on and off pictures, are built on top of
 * each other, so the components have to show one set at a time.
 */
#include "game/content/ui/SettingsContent.h"

#include <string>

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
#include "game/ui/CountryBtnUI.h"
#include "game/ui/SelectCountryPanel.h"
#include "game/ui/SettingPanel.h"

using engine::GameObject;
using engine::TextAnchor;
using namespace uibuild;
using namespace panelbuild;

namespace {
constexpr glm::vec4 White{1, 1, 1, 1};
constexpr glm::vec2 Middle{0.5f, 0.5f};

// ---------------------------------------------------------------- settings

// A big round toggle with its on and off pictures and a caption under it.
void buildToggle(GameObject& content, const char* name, const char* icon, const char* on, const char* off,
                 int caption, float x) {
    GameObject* b = node(content, name, Middle, {168, 168}, {x, 40});
    button(*b, "round_button");
    image(*fill(*b, on, {30, 30}, {30, 30}), icon, White, false);
    // Covers the same square as the on picture. The slash is its child, so hiding the off picture
    // hides the slash as well.
    GameObject* offIcon = fill(*b, off, {30, 30}, {30, 30});
    image(*offIcon, icon, {1, 1, 1, 0.5f}, false);
    image(*fill(*offIcon, "Slash"), "icon_off", White, false);
    // The caption is 240 wide, so toggles at x -130 and 130 leave 20 units between their captions.
    localized(*node(*b, "Caption", {0.5f, 0.0f}, {240, 48}, {0, -36}), caption, 34, uiart::Ink, false);
}

void buildSettingPanel(GameObject& ui) {
    GameObject* root = modalRoot(ui, "SettingPanel");
    root->addComponent<SettingPanel>();
    backdrop(*root, "Back");
    GameObject& content = card(*root, "Content", "card_wash", {600, 620}, {0, 30})->gameObject();
    title(content, 151);
    image(*node(content, "SettingIcon", {0.0f, 1.0f}, {84, 84}, {62, -50}), "badge_setting", White, false);
    closeButton(content, "CloseBtn", {1.0f, 1.0f}, {-50, -50});
    buildToggle(content, "SoundBtn", "icon_sound", "SoundOn", "SoundOff", 152, -130);
    buildToggle(content, "ShakeBtn", "icon_vibrate", "ShakeOn", "ShakeOff", 153, 130);

    GameObject* rate = node(content, "RateBtn", {0.5f, 0.0f}, {420, 110}, {0, 92});
    button(*rate, "button_orange");
    image(*node(*rate, "Star", {0.0f, 0.5f}, {62, 62}, {58, 4}), "icon_star", White, false);
    text(*fill(*rate, "RateText", {100, 14}, {24, 22}), "", 42, White);
}

// ---------------------------------------------------------------- country selection

void buildCountryButton(GameObject& btns, int index) {
    // Lays the buttons out two by two, left to right and then down: index 1 goes to (156, 162) and
    // index 2 to (-156, -162). The row test supports no more than four countries.
    const glm::vec2 at{index % 2 == 0 ? -156.0f : 156.0f, index < 2 ? 162.0f : -162.0f};
    GameObject* b = node(btns, "Country" + std::to_string(index), Middle, {296, 312}, at);
    auto* ui = b->addComponent<CountryBtnUI>();
    ui->index = index;
    ui->unlockSprite = uiart::Get("country_card");
    ui->lockSprite = uiart::Get("country_card_locked");
    ui->button = button(*b, "country_card");
    // Has to follow button(), which gives the node its image.
    ui->backImg = b->getComponent<engine::UiImage>();
    ui->button->onClick.addListener([ui] { ui->OnClick(); });

    // The index also selects the sprite, so a further country needs a matching "flag" entry in the
    // atlas.
    const std::string flag = "flag" + std::to_string(index);
    ui->contryFlag =
        image(*node(*b, "Flag", {0.5f, 1.0f}, {186, 124}, {0, -100}), flag.c_str(), White, false);
    ui->contryName = text(*node(*b, "Name", {0.5f, 0.0f}, {270, 56}, {0, 72}), "", 40, uiart::Ink,
                          TextAnchor::MiddleCenter, true, false);
    // Uses the same flag in the same place, darkened by a grey tint, so no second picture is
    // needed.
    ui->lockFlag = image(*node(*b, "LockFlag", {0.5f, 1.0f}, {186, 124}, {0, -100}), flag.c_str(),
                         {0.55f, 0.55f, 0.58f, 1}, false);
    // Smaller and 8 units higher than the normal name, to make room for the level line below.
    ui->lockName = text(*node(*b, "LockName", {0.5f, 0.0f}, {270, 50}, {0, 80}), "", 36,
                        {0.33f, 0.36f, 0.42f, 1}, TextAnchor::MiddleCenter, true, false);
    ui->lockImg = image(*node(*b, "Padlock", {0.5f, 1.0f}, {96, 96}, {0, -100}), "padlock", White, false);
    ui->lockLevelText = text(*node(*b, "LockLevel", {0.5f, 0.0f}, {200, 44}, {0, 34}), "", 34, uiart::Gold);
    GameObject* red = node(*b, "NewRed", {1.0f, 1.0f}, {46, 46}, {-20, -20});
    image(*red, "red_dot", White, false);
    loopTween(*red, engine::TweenAnimation::Kind::Scale, glm::vec3(0.85f), glm::vec3(1.15f), 0.5f);
    ui->newRed = red;
}

void buildCountryPanel(GameObject& ui) {
    GameObject* root = modalRoot(ui, "SelectCountryPanel");
    root->addComponent<SelectCountryPanel>();
    backdrop(*root, "Black");
    GameObject& back = card(*root, "Back", "card_country", {680, 800}, {0, 70})->gameObject();
    title(back);
    // The 330 is half the height, which puts the grid's top edge 110 below the card's top, under
    // the title.
    GameObject* btns = node(back, "Btns", {0.5f, 1.0f}, {620, 660}, {0, -110 - 330});
    for (int i = 0; i < 4; ++i) buildCountryButton(*btns, i);
    // A child of the root because it sits outside the card, whose bottom edge is at 70 - 400 =
    // -330.
    closeButton(*root, "CloseBtn", Middle, {0, -420}, 104);
}
}  // namespace

void BuildSettingsPanels(GameObject& ui) {
    buildSettingPanel(ui);
    buildCountryPanel(ui);
}

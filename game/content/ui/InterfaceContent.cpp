/*
 * Builds the whole interface tree under one "[UI]" root: the main screen, the effect layers and,
 * through other builders, the panels. The functions here create nodes and store pointers to many
 * of them in the fields of components such as GameingPanel and BottomUpgradeUI, which work with
 * them afterwards. Clicks travel the other way, from a button's listener to a method of such a
 * component. Much of what is shown only at times is built once and left inactive. The order of
 * building matters, since later siblings draw over earlier ones.
 */
#include "game/content/ui/InterfaceContent.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/content/ui/CarCollectionContent.h"
#include "game/content/ui/FeedbackContent.h"
#include "game/content/ui/PanelBuild.h"
#include "game/content/ui/SettingsContent.h"
#include "game/content/ui/StorageNoticeContent.h"
#include "game/content/ui/TutorialContent.h"
#include "game/content/ui/UiArt.h"
#include "game/content/ui/UiBuild.h"
#include "game/content/ui/UpgradePanelsContent.h"
#include "game/framework/UiRootSize.h"
#include "game/ui/BottomUpgradeUI.h"
#include "game/ui/BoxBtnTween.h"
#include "game/ui/EarningCoinPool.h"
#include "game/ui/EffectPanels.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/ObjectsSwitchBtnUI.h"
#include "game/ui/UIManager.h"

using engine::GameObject;
using engine::TextAnchor;
using namespace uibuild;

namespace {
constexpr glm::vec4 White{1, 1, 1, 1};
constexpr glm::vec2 Center{0.5f, 0.5f};
// The level text, its bar and the level-up button share the space between the coin pill
// (ending at 335) and the sound button (starting at 562) of the 750-wide top bar.
constexpr float LevelBlockWidth = 216.0f;

// ---------------------------------------------------------------- main screen: top bar

void buildToggle(GameObject& top, const char* name, const char* iconName, const char* on, const char* off,
                 float x) {
    // Builds both states of the switch on top of each other and leaves both active; no state is
    // chosen and no listener is added here. The x offset counts from the right edge of the bar: at
    // -146 with a width of 84 the left side is 188 from the edge, which is the 562 that the level
    // block keeps clear of.
    GameObject* b = node(top, name, {1.0f, 0.5f}, {84, 84}, {x, -4});
    button(*b, "round_button");
    image(*fill(*b, on, {14, 14}, {14, 14}), iconName, White, false);
    // The slash is a child of this faded icon, so turning off this one node hides both.
    GameObject* offIcon = fill(*b, off, {14, 14}, {14, 14});
    image(*offIcon, iconName, {1, 1, 1, 0.55f}, false);
    image(*fill(*offIcon, "Slash"), "icon_off", White, false);
}

void buildTop(GameObject& panel, GameingPanel& main) {
    GameObject* top = panel.createChild("Top");
    auto& r = *top->addComponent<engine::RectTransform>();
    // Spans the full width along the top edge. With the pivot at the top, a change of the height
    // moves only the lower edge.
    r.setAnchors({0, 1}, {1, 1});
    r.setPivot({0.5f, 1.0f});
    r.setSizeDelta({0, GameingPanel::TopBar});
    image(*top, "topbar");

    // Centred at 190 with a width of 290, so it runs from 45 to 335, the left limit of the level
    // block.
    GameObject* coinBack = node(*top, "CoinBack", {0, 0.5f}, {290, 70}, {190, -4});
    image(*coinBack, "pill", White, false);
    GameObject* coin = node(*top, "CoinIcon", {0, 0.5f}, {72, 72}, {58, -4});
    image(*coin, "coin", White, false);
    // Anchored to the coin's right side, not to the bar. The coin ends at 94, so the text runs
    // from 106 to 326 and stays inside the pill.
    GameObject* coinText = node(*coin, "CoinText", {1, 0.5f}, {220, 60}, {122, 0});
    text(*coinText, "0", 44, uiart::Gold, TextAnchor::MiddleLeft);

    // The level block keeps clear of the coin pill on its left and the sound button on its right.
    GameObject* level = node(*top, "LevelText", {0.6f, 0.5f}, {LevelBlockWidth, 48}, {0, 14});
    text(*level, "Lv. 1", 36, White);
    GameObject* back = node(*level, "FillBack", {0.5f, 0.0f}, {LevelBlockWidth, 28}, {0, -20});
    image(*back, "progress_back", White, false);
    GameObject* progress = fill(*back, "Progress", {4, 4}, {4, 4});
    auto* bar = image(*progress, "progress_fill", White, false);
    bar->setType(engine::UiImage::Type::Filled);
    bar->setFillMethod(engine::UiImage::FillMethod::Horizontal);
    // Starts empty; the fill amount, not the width of the node, shows the progress.
    bar->setFillAmount(0.0f);

    // Shares its anchor and width with the level text and is created after it, so when shown it
    // covers the text and the bar.
    GameObject* levelUp = node(*top, "LevelUpBtn", {0.6f, 0.5f}, {LevelBlockWidth, 84}, {0, -2});
    auto* levelUpButton = button(*levelUp, "button_green");
    GameObject* icon = node(*levelUp, "UpIcon", {0, 0.5f}, {42, 42}, {28, 4});
    image(*icon, "icon_levelup", White, false);
    auto* bounce = icon->addComponent<engine::TweenAnimation>();
    bounce->kind = engine::TweenAnimation::Kind::Scale;
    bounce->from = glm::vec3(1.0f);
    bounce->to = glm::vec3(1.2f);
    bounce->duration = 0.45f;
    bounce->loops = -1;
    bounce->loopType = engine::LoopType::Yoyo;
    // One line that shrinks to fit, in every language.
    text(*fill(*levelUp, "LevelUpText", {48, 10}, {8, 18}), "", 32, White)
        ->setHorizontalOverflow(engine::HorizontalOverflow::Overflow);
    levelUp->setActive(false);
    // The circles become a sibling of the button and copy its rectangle, so this has to follow the
    // button's layout. Hiding the button does not by itself hide that sibling; its component is
    // given the button to watch.
    uieffects::AddCanUpCircles(*levelUpButton, {1.0f, 0.86f, 0.3f, 0.75f});
    uieffects::AddHop(*levelUp, 10.0f)->loopbase = 2.5f;

    // The two centres are 90 apart and the buttons 84 wide, which leaves 6 between them and 14 to
    // the right edge.
    buildToggle(*top, "SoundBtn", "icon_sound", "SoundOn", "SoundOff", -146);
    buildToggle(*top, "ShakeBtn", "icon_vibrate", "ShakeOn", "ShakeOff", -56);
    (void)main;
}

// The attention effect of a side button: a pulsing gold ring and a bobbing exclamation badge.
GameObject* attentionEffect(GameObject& button) {
    // Negative insets make the ring larger than the button, by 14 on each side: 120 around a
    // button of 92.
    GameObject* effect = fill(button, "Effect", {-14, -14}, {-14, -14});
    image(*effect, "ring", uiart::Gold, false);
    panelbuild::loopTween(*effect, engine::TweenAnimation::Kind::Scale, glm::vec3(0.92f), glm::vec3(1.1f),
                          0.55f);
    // A child of the ring, so it pulses along with it, and switching the effect node shows or
    // hides both.
    GameObject* badge = node(*effect, "Badge", {1.0f, 1.0f}, {44, 44}, {-12, -12});
    image(*badge, "badge_alert", White, false);
    panelbuild::loopTween(*badge, engine::TweenAnimation::Kind::LocalMove, glm::vec3(0.0f),
                          glm::vec3(0.0f, 6.0f, 0.0f), 0.4f)
        ->isRelative = true;
    effect->setActive(false);
    return effect;
}

// Side buttons open panels that come with later parts of the game; the screen shows each only
// once its panel is there. The country and building buttons stand on the left (they move down
// with the taller top bar of tall phones), the others on the right.
void buildSideButtons(GameObject& panel, GameingPanel& main) {
    GameObject* side = fill(panel, "Side");
    // Makes one hidden button in the side layer and returns it, so that the caller can keep the
    // node or its image. A null icon means that the button's own sprite is the whole picture, as
    // with the country button.
    auto sideButton = [&](const char* name, const char* sprite, const char* icon, glm::vec2 anchor,
                          glm::vec2 at, std::function<void()> onClick) {
        GameObject* b = node(*side, name, anchor, {92, 92}, at);
        button(*b, sprite)->onClick.addListener(std::move(onClick));
        if (icon) image(*fill(*b, "Icon", {16, 16}, {16, 16}), icon, White, false);
        b->setActive(false);
        return b;
    };
    // The listeners outlive this call, so they hold a copied pointer to the panel. It is good only
    // as long as the panel exists.
    GameingPanel* m = &main;
    // Both columns hang from the top corners, so the offsets count down from there. Neighbours in
    // a column are 110 apart and 92 high, which leaves 18 between them; a new button should keep
    // that step.
    const glm::vec2 left{0.0f, 1.0f}, right{1.0f, 1.0f};
    GameObject* country = sideButton("CountryBtn", "country_button0", nullptr, left, {60, -200},
                                     [m] { m->OnCountryBtnClick(); });
    main.countryBtnImg = country->getComponent<engine::UiImage>();
    // Loads country_button0 to country_button3 in order, so the list index equals the number in
    // the name. The first is also the sprite the button starts with.
    for (int i = 0; i < 4; ++i) main.countryIcons.push_back(uiart::Get("country_button" + std::to_string(i)));
    main.conutryEffect = attentionEffect(*country);
    GameObject* building = sideButton("BuildingBtn", "round_button", "icon_shop", left, {60, -310},
                                      [m] { m->OnBulidingBtnClick(); });
    main.buildingBtnImg = building->getComponent<engine::UiImage>();
    main.buildingEffect = attentionEffect(*building);
    main.settingBtn = sideButton("SettingBtn", "round_button", "icon_setting", right, {-60, -250},
                                 [m] { m->OnSettingBtnClick(); });
    main.dailyBtn = sideButton("DailyBtn", "round_button", "icon_calendar", right, {-60, -360},
                               [m] { m->OnDailyBtnClick(); });
    main.carmanagerBtn = sideButton("CarBtn", "round_button", "icon_wash", right, {-60, -470},
                                    [m] { m->OnCarManagerBtnClick(); });
    // A car waiting to be claimed: the button wiggles and a sparkle twinkles beside it.
    main.carAnimation = panelbuild::loopTween(*main.carmanagerBtn, engine::TweenAnimation::Kind::Rotate,
                                              {0.0f, 0.0f, -12.0f}, {0.0f, 0.0f, 12.0f}, 0.16f, false);
    // A child of the side layer, not of the button, so it does not turn with the wiggle. For the
    // same reason it has to be shown and hidden on its own. It sits 44 to the left of the button's
    // centre and 30 above it, near the upper left corner.
    GameObject* spark = node(*side, "CarSpark", right, {56, 56}, {-104, -440});
    image(*spark, "sparkle", uiart::Gold, false);
    panelbuild::loopTween(*spark, engine::TweenAnimation::Kind::Scale, glm::vec3(0.6f), glm::vec3(1.2f),
                          0.45f);
    spark->setActive(false);
    main.carAnimationSpark = spark;
}

// ---------------------------------------------------------------- main screen: bottom bar

struct Row {
    // Pointers into a card that buildRow has just made. The nodes belong to the tree; buildBottom
    // copies the pointers into the bar's arrays and the Row itself is dropped.
    engine::UiText* caption;
    engine::UiText* level;
    engine::UiText* cost;
    engine::UiButton* buy;
    GameObject* mask;
};

// Builds one upgrade card and returns the parts that change later. The texts start empty.
// `anchorX` is the card's centre as a fraction of the group's width, so the cards spread out with
// the screen.
Row buildRow(GameObject& group, const char* name, const char* icon, glm::vec4 tint, float anchorX) {
    GameObject* cardNode = node(group, name, {anchorX, 0.5f}, {228, 262}, {0, -10});
    image(*cardNode, "card", White, true);
    GameObject* iconBack = node(*cardNode, "IconBack", {0.5f, 1.0f}, {80, 80}, {0, -50});
    image(*iconBack, "circle", tint, false);
    image(*fill(*iconBack, "Icon", {14, 14}, {14, 14}), icon, White, false);
    Row r{};
    r.caption = text(*node(*cardNode, "Caption", {0.5f, 1.0f}, {210, 38}, {0, -112}), "", 30, uiart::Ink,
                     TextAnchor::MiddleCenter, true, false);
    r.level = text(*node(*cardNode, "Level", {0.5f, 1.0f}, {210, 32}, {0, -146}), "", 26,
                   {0.35f, 0.42f, 0.55f, 1}, TextAnchor::MiddleCenter, true, false);
    GameObject* buy = node(*cardNode, "BuyBtn", {0.5f, 0.0f}, {200, 78}, {0, 52});
    r.buy = button(*buy, "button_green");
    // Sized a little below the button, about 172 by 70 against 200 by 78, so at their plain size
    // the glows are hidden behind it.
    uieffects::AddCanUpCircles(*r.buy, {1.0f, 1.0f, 0.85f, 0.55f}, {0.86f, 0.9f});
    image(*node(*buy, "Coin", {0.0f, 0.5f}, {40, 40}, {32, 3}), "coin", White, false);
    // The cost keeps a gap to its coin in every language (Thai texts may grow larger).
    r.cost = text(*fill(*buy, "Cost", {60, 10}, {10, 16}), "", 32, White, TextAnchor::MiddleCenter);
    // Created last and over the full card, so it covers everything on it, the buy button included.
    // It is left active here.
    r.mask = fill(*cardNode, "Mask");
    image(*r.mask, "mask", White, false);
    return r;
}

// Hangs a tab on the upper edge of the bar: 76 high and centred 30 above the edge, it stands out
// by 68 and overlaps the bar by 8.
ObjectsSwitchBtnUI* buildTab(GameObject& bottom, const char* name, const char* icon, float x) {
    GameObject* tab = node(bottom, name, {0.0f, 1.0f}, {260, 76}, {x, 30});
    auto* ui = tab->addComponent<ObjectsSwitchBtnUI>();
    ui->btn = button(*tab, "tab");
    // Comes before the icon, the caption and the lock so that it draws beneath them but over the
    // tab's own sprite.
    GameObject* back = fill(*tab, "SelectBack");
    image(*back, "tab_selected", White, false);
    ui->selectBack = back;
    image(*node(*tab, "Icon", {0.0f, 0.5f}, {46, 46}, {34, 2}), icon, White, false);
    // The caption keeps clear of the lock at the right end; one line high, so it shrinks, not wraps.
    GameObject* caption = fill(*tab, "Caption", {60, 18}, {54, 18});
    ui->objectText = text(*caption, "", 30, White, TextAnchor::MiddleLeft);
    ui->outline = caption->getComponent<engine::Outline>();
    // The outline is looked up on the caption's node and may be null, so it is recoloured only if
    // found.
    if (ui->outline) ui->outline->setEffectColor({1.0f, 1.0f, 1.0f, 0.55f});
    ui->objectColor = uiart::Ink;
    // The lock covers 12 to 48 from the right end, and the caption stops at 54, so 6 stay free
    // between them. Moving or enlarging the lock means changing the caption's inset as well.
    GameObject* lock = node(*tab, "Lock", {1.0f, 0.5f}, {36, 36}, {-30, 10});
    ui->lockImg = image(*lock, "padlock", White, false);
    ui->lockText = text(*node(*lock, "LockText", {0.5f, 0.0f}, {60, 22}, {0, -12}), "", 19, uiart::Gold);
    GameObject* effect = node(*tab, "UnlockEffect", {1.0f, 1.0f}, {40, 40}, {-8, -6});
    image(*effect, "icon_star", uiart::Gold, false);
    auto* pulse = effect->addComponent<engine::TweenAnimation>();
    pulse->kind = engine::TweenAnimation::Kind::Scale;
    pulse->from = glm::vec3(0.8f);
    pulse->to = glm::vec3(1.3f);
    pulse->duration = 0.5f;
    pulse->loops = -1;
    pulse->loopType = engine::LoopType::Yoyo;
    effect->setActive(false);
    ui->unLockEffect = effect;
    return ui;
}

void buildBottom(GameObject& panel, GameingPanel& main) {
    GameObject* bottom = panel.createChild("Bottom");
    auto& r = *bottom->addComponent<engine::RectTransform>();
    r.setAnchors({0, 0}, {1, 0});
    r.setPivot({0.5f, 0.0f});
    // With anchors at both sides the width is a difference: 20 less than the parent, so 10 free on
    // each side. The height is a plain 330.
    r.setSizeDelta({-20, 330});
    r.setAnchoredPosition({0, 12});
    image(*bottom, "panel");
    auto* bar = bottom->addComponent<BottomUpgradeUI>();
    main.bottomui = bar;
    // Index 0 is the wash and 1 the gas in every array of the bar, also in the loop below. The
    // tabs are 260 wide and 270 apart, which leaves 10 between them.
    bar->objectSwitchBtns[0] = buildTab(*bottom, "WashTab", "icon_wash", 140);
    bar->objectSwitchBtns[1] = buildTab(*bottom, "GasTab", "icon_gas", 410);
    // These point to the same text objects as the tabs' own captions, so a write through either
    // pointer changes the one text.
    bar->washText = bar->objectSwitchBtns[0]->objectText;
    bar->gasText = bar->objectSwitchBtns[1]->objectText;
    bar->objectSwitchBtns[0]->btn->onClick.addListener([bar] { bar->OnWashSwitch(); });
    bar->objectSwitchBtns[1]->btn->onClick.addListener([bar] { bar->OnGasSwitch(); });

    for (int o = 0; o < 2; ++o) {
        // Both groups fill the same area on top of each other, so only one of them should be
        // active at a time.
        GameObject* group = fill(*bottom, o == 0 ? "WashGroup" : "GasGroup", {10, 8}, {10, 16});
        (o == 0 ? bar->washObject : bar->gasObject) = group;
        // The anchors 1/6, 1/2 and 5/6 are the centres of three equal columns. On a 750 wide
        // screen the group is 710 wide, so a column has about 236 for a card of 228.
        const Row speed = buildRow(*group, "SpeedRow", "icon_speed", {0.3f, 0.6f, 1.0f, 1}, 1.0f / 6.0f);
        const Row price = buildRow(*group, "PriceRow", "icon_price", {0.25f, 0.75f, 0.4f, 1}, 0.5f);
        const Row upgrade =
            buildRow(*group, "UpgradeRow", "icon_upgrade", {1.0f, 0.55f, 0.2f, 1}, 5.0f / 6.0f);
        bar->speedTexts[o] = speed.caption;
        bar->speedlevelTexts[o] = speed.level;
        bar->speedcostTexts[o] = speed.cost;
        bar->speedbtnBtns[o] = speed.buy;
        bar->speedMasks[o] = speed.mask;
        bar->priceTexts[o] = price.caption;
        bar->pricelevelTexts[o] = price.level;
        bar->pricecostTexts[o] = price.cost;
        bar->pricebtnBtns[o] = price.buy;
        bar->priceMasks[o] = price.mask;
        bar->upgradeTexts[o] = upgrade.caption;
        bar->upgradelevelTexts[o] = upgrade.level;
        bar->upgradecostTexts[o] = upgrade.cost;
        bar->upgradebtnBtns[o] = upgrade.buy;
        bar->upgradeMasks[o] = upgrade.mask;
        // The wash group is the one visible at the start.
        if (o == 1) group->setActive(false);
    }
}

void buildMainScreen(GameObject& ui) {
    GameObject* panel = fill(ui, "GameingPanel");
    // The component is added before its parts are built, because the builders below write their
    // nodes into its fields.
    auto* main = panel->addComponent<GameingPanel>();
    buildTop(*panel, *main);
    buildSideButtons(*panel, *main);
    buildBottom(*panel, *main);
}

// ---------------------------------------------------------------- effects

void buildEarningTexts(GameObject& ui) {
    GameObject* pool = fill(ui, "EarningCoinPool");
    pool->addComponent<EarningCoinPool>();
    // Fourteen items to reuse, all hidden. The item fills the layer and is only the switch; the
    // coin inside is the part with a place on the screen. The text hangs on the coin, starting 4
    // to its right, so moving the coin moves both.
    for (int i = 0; i < 14; ++i) {
        GameObject* item = fill(*pool, "Item" + std::to_string(i));
        auto* e = item->addComponent<EarningUI>();
        GameObject* coin = node(*item, "Coin", Center, {40, 40});
        e->earningIcon = image(*coin, "coin", White, false);
        e->earningText = text(*node(*coin, "Text", {1.0f, 0.5f}, {180, 44}, {94, 0}), "", 34, uiart::Gold,
                              TextAnchor::MiddleLeft);
        item->setActive(false);
    }
}

// Makes a hidden progress ring: a back of 74 and, inset by 6, a coloured ring of 62 that fills
// around the centre. The fill amount is not set here.
GameObject* buildRing(GameObject& parent, const std::string& name, glm::vec4 fillColor) {
    GameObject* ring = node(parent, name, Center, {74, 74});
    auto* ui = ring->addComponent<GasEffectUI>();
    ui->image = image(*ring, "ring_back", White, false);
    GameObject* fillNode = fill(*ring, "Fill", {6, 6}, {6, 6});
    ui->fillImg = image(*fillNode, "ring_fill", fillColor, false);
    ui->fillImg->setType(engine::UiImage::Type::Filled);
    ui->fillImg->setFillMethod(engine::UiImage::FillMethod::Radial360);
    ring->setActive(false);
    return ring;
}

// Works for any panel component with a `uiTemplate` field that takes a node. The template is a
// hidden ring like the others, so each layer holds five rings: the template and four ready ones.
template <typename Panel>
void buildRings(GameObject& ui, const char* name, glm::vec4 fillColor) {
    GameObject* panelNode = fill(ui, name);
    auto* panel = panelNode->addComponent<Panel>();
    panel->uiTemplate = buildRing(*panelNode, "Template", fillColor);
    for (int i = 0; i < 4; ++i) buildRing(*panelNode, "Ring" + std::to_string(i), fillColor);
}

void buildRewardBursts(GameObject& ui) {
    GameObject* panelNode = fill(ui, "EarningEffectsPanel");
    panelNode->addComponent<EarningEffectsPanel>();
    for (int b = 0; b < 3; ++b) {
        GameObject* burst = node(*panelNode, "Burst" + std::to_string(b), Center, {10, 10});
        burst->addComponent<EarningEffect>();
        for (int s = 0; s < 8; ++s) {
            // Eight directions, 45 degrees apart. The pieces start together in the centre and end
            // on a circle of 130: number 0 at (130, 0), number 1 at about (92, 92). Even numbers
            // are coins and odd ones stars, so there are four of each.
            const float a = static_cast<float>(s) * 3.14159265f / 4.0f;
            GameObject* star = node(*burst, "Star" + std::to_string(s), Center, {34, 34});
            image(*star, s % 2 ? "icon_star" : "coin", s % 2 ? uiart::Gold : White, false);
            // Interface elements move by their anchored position: the layout writes their
            // transform's position, so a move of the transform would not show.
            auto* fly = star->addComponent<engine::TweenAnimation>();
            fly->kind = engine::TweenAnimation::Kind::Custom;
            fly->from = glm::vec3(0.0f);
            fly->to = glm::vec3(std::cos(a) * 130.0f, std::sin(a) * 130.0f, 0.0f);
            fly->duration = 0.7f;
            fly->ease = engine::Ease::OutQuad;
            fly->autoPlay = true;
            // The setter keeps this pointer after the loop ends. The rectangle and the tween sit
            // on the same node, so the pointer is not left behind when the node goes.
            engine::RectTransform* at = &rect(*star);
            fly->setter = [at](const glm::vec3& p) { at->setAnchoredPosition(glm::vec2(p)); };
        }
        burst->setActive(false);
    }
}

void buildCoinFlight(GameObject& ui) {
    GameObject* panelNode = fill(ui, "CoinPool");
    auto* pool = panelNode->addComponent<CoinPool>();
    for (int c = 0; c < 10; ++c) {
        GameObject* coin = node(*panelNode, "Coin" + std::to_string(c), Center, {54, 54});
        auto* tween = coin->addComponent<CoinTween>();
        tween->image = image(*coin, "coin", White, false);
        coin->setActive(false);
    }
    // An empty node without a picture, used only for its place: 160 to the left of the centre and
    // 120 above it.
    pool->midTrans = node(*panelNode, "Mid", Center, {10, 10}, {-160, 120});
}
}  // namespace

void BuildInterface(GameObject& game) {
    GameObject* ui = game.createChild("[UI]");
    auto* canvas = ui->addComponent<engine::Canvas>();
    ui->addComponent<engine::RectTransform>();
    auto* registry = ui->addComponent<UIManager>();
    // Has to equal the node name that buildMainScreen uses; renaming one means renaming the other.
    registry->first_panel = "GameingPanel";
    // The reader is stored outside this call and holds a plain pointer to the canvas, so it must
    // not be called once the canvas is gone.
    UiRootSize::reader = [canvas] { return canvas->size(); };

    // This order is the drawing order, from the bottom up. The reward bursts and the coin flight
    // follow the upgrade and settings panels and so show above them, and the touch ripples end up
    // over everything. Put a new layer where it should lie in this stack.
    buildMainScreen(*ui);
    buildRings<GasEffectUIPanel>(*ui, "GasEffectUIPanel", {0.35f, 0.8f, 1.0f, 1});
    buildRings<GamEffectUIPanel>(*ui, "GamEffectUIPanel", {1.0f, 0.8f, 0.2f, 1});
    buildEarningTexts(*ui);
    BuildUpgradePanels(*ui);
    BuildSettingsPanels(*ui);
    buildRewardBursts(*ui);
    buildCoinFlight(*ui);
    BuildCarCollection(*ui);
    BuildStorageNotice(*ui);
    BuildTutorialPanel(*ui);
    uieffects::BuildCoinBurst(*ui);
    uieffects::BuildTouchEffects(*ui);
}

/*
 * Builds the car collection: a panel of four sliding pages of cards, the reveal panel with a 3D
 * stage of its own, the unlock tip's finger and the dressing of the main screen's car button. Car
 * numbers run on across the pages from 0 to 31; they name the cards and decide which studio model
 * goes to which list. The page counts, the station's car list and the order of the studio's models
 * therefore have to agree. The main screen and the portrait studio must exist before
 * BuildCarCollection runs.
 */
#include "game/content/ui/CarCollectionContent.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/content/ui/CollectionArt.h"
#include "game/content/ui/UiArt.h"
#include "game/content/ui/UiBuild.h"
#include "game/scene/ModelStage.h"
#include "game/ui/CarManaerCarUI.h"
#include "game/ui/CarManagerPanel.h"
#include "game/ui/CarManagerRect.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/UnLockTipPanel.h"
#include "game/ui/UnLockVehiclePanel.h"

using engine::GameObject;
using engine::TextAnchor;
using namespace uibuild;

namespace {
constexpr glm::vec4 White{1, 1, 1, 1};
constexpr glm::vec2 Center{0.5f, 0.5f};
// Cars per page, in the order of the station's car list: level, item-level, coin, research.
constexpr int PageCars[4] = {11, 10, 6, 5};
// infoAt also relies on this width to turn distances from the card's left edge into offsets from
// its centre line.
constexpr glm::vec2 CardSize{611, 236};

// An image of the collection's own sprites (sliced when the sprite has a border).
engine::UiImage* art(GameObject& o, const char* sprite, glm::vec4 color = White, bool raycast = false) {
    // The image is made without a sprite because this one comes from collectionart. The sprite is
    // read right away for its border, so the name must exist there. Slicing keeps the corners in
    // shape when the image is stretched.
    engine::UiImage* img = image(o, nullptr, color, raycast);
    auto s = collectionart::Get(sprite);
    img->setSprite(s);
    if (s->border.any()) img->setType(engine::UiImage::Type::Sliced);
    return img;
}

// Adds a tween that repeats without end. Yoyo runs there and back, which suits pulses and wiggles;
// Restart is for full turns.
engine::TweenAnimation* animate(GameObject& o, engine::TweenAnimation::Kind kind, glm::vec3 from,
                                glm::vec3 to, float seconds, engine::LoopType loop = engine::LoopType::Yoyo) {
    auto* a = o.addComponent<engine::TweenAnimation>();
    a->kind = kind;
    a->from = from;
    a->to = to;
    a->duration = seconds;
    a->loops = -1;
    a->loopType = loop;
    // A restarting turn needs even speed, or it would slow down and speed up at the seam of each
    // round.
    if (loop == engine::LoopType::Restart) a->ease = engine::Ease::Linear;
    return a;
}

// ---------------------------------------------------------------- a card

// The right-hand column of a card starts here; the rows stack down from the card's top.
constexpr float InfoLeft = 238.0f;
// The portrait slot ends at 223, 15 before the column. The column ends at 238 + 355 = 593, which
// leaves a margin of 18 on the 611 wide card.
constexpr float InfoWidth = 355.0f;
// Gives the offset from the card's top centre for a row whose left edge is at InfoLeft. A full row
// of 355 gets x = 238 + 177.5 - 305.5 = 110; a pill of 230 gets 47.5, and both start at 238. y is
// the row's centre, negative downwards.
glm::vec2 infoAt(float width, float y) {
    return {InfoLeft + width * 0.5f - CardSize.x * 0.5f, y};
}

// Three nodes share the bottom row at -196: the claim button, the video button and the owned
// label. The last two start hidden, so a fresh card shows the claim button alone.
void buildCardButtons(GameObject& card) {
    GameObject* claim = node(card, "ClaimBtn", {0.5f, 1.0f}, {InfoWidth, 68}, infoAt(InfoWidth, -196));
    button(*claim, "button_green");
    text(*fill(*claim, "Text", {12, 10}, {12, 16}), "", 30, White);

    const float videoWidth = 172.0f;
    // Pushed to the right end of the column: it spans 421 to 593, while the claim button spans 238
    // to 593. As the later sibling it lies on top of the claim button's right part when both are
    // active.
    GameObject* video = node(card, "VideoBtn", {0.5f, 1.0f}, {videoWidth, 68},
                             infoAt(videoWidth, -196) + glm::vec2(InfoWidth - videoWidth, 0.0f));
    button(*video, "button_orange");
    art(*node(*video, "Icon", {0.0f, 0.5f}, {40, 40}, {30, 4}), "icon_video");
    text(*fill(*video, "Text", {50, 10}, {10, 16}), "", 24, White);
    GameObject* tag = node(*video, "Tag", {1.0f, 1.0f}, {70, 34}, {-14, 2});
    art(*tag, "pill_gold");
    text(*fill(*tag, "Text", {4, 2}, {4, 4}), "-2H", 20, White);
    video->setActive(false);

    GameObject* owned = node(card, "Unlocked", {0.5f, 1.0f}, {InfoWidth, 60}, infoAt(InfoWidth, -196));
    art(*owned, "pill_green");
    art(*node(*owned, "Check", {0.0f, 0.5f}, {40, 40}, {36, 2}), "icon_check");
    text(*fill(*owned, "Text", {60, 8}, {20, 12}), "", 28, White);
    owned->setActive(false);
}

// carIndex counts over all pages, not within one. No position is passed, so the cards of a page
// start on the same spot at the top of the content until something lays them out.
GameObject* buildCard(GameObject& content, int carIndex) {
    GameObject* card = node(content, "Car" + std::to_string(carIndex), {0.5f, 1.0f}, CardSize);
    image(*card, "card", White, true);
    card->addComponent<CarManaerCarUI>()->claimGreySprite = uiart::Get("button_gray");

    GameObject* slot = node(*card, "Portrait", {0.0f, 0.5f}, {206, 206}, {120, 2});
    art(*slot, "slot");
    // Starts without a sprite, inset by 4 so that the slot's rim stays visible around the car.
    image(*fill(*slot, "CarImage", {4, 4}, {4, 4}), nullptr, White, false);
    fill(*slot, "CarPos");
    GameObject* spark = node(*slot, "Spark", {1.0f, 1.0f}, {56, 56}, {-18, -18});
    art(*spark, "sparkle");
    spark->setActive(false);

    GameObject* buff = node(*card, "Buff", {0.5f, 1.0f}, {230, 42}, infoAt(230, -40));
    art(*buff, "pill_gold");
    text(*fill(*buff, "Text", {12, 4}, {12, 6}), "", 24, White);

    // The coin and the requirement text start at the same left edge, 238. The coin is hidden at
    // first, and showing it means moving the text aside.
    GameObject* coin = node(*card, "RequireCoin", {0.5f, 1.0f}, {38, 38}, infoAt(38, -92));
    image(*coin, "coin", White, false);
    coin->setActive(false);
    GameObject* require = node(*card, "Require", {0.5f, 1.0f}, {InfoWidth, 44}, infoAt(InfoWidth, -92));
    text(*require, "", 30, uiart::Ink, TextAnchor::MiddleLeft, true, false);

    GameObject* bar = node(*card, "Progress", {0.5f, 1.0f}, {InfoWidth, 38}, infoAt(InfoWidth, -142));
    art(*bar, "trough");
    GameObject* barFill = fill(*bar, "Fill", {4, 4}, {4, 4});
    auto* f = art(*barFill, "fill_green");
    // This has to follow art(), which may have set the type to Sliced; a sliced image would not
    // show a partial fill. The bar begins empty.
    f->setType(engine::UiImage::Type::Filled);
    f->setFillMethod(engine::UiImage::FillMethod::Horizontal);
    f->setFillAmount(0.0f);
    text(*fill(*bar, "Text", {8, 2}, {8, 4}), "", 24, White);

    buildCardButtons(*card);
    return card;
}

// ---------------------------------------------------------------- the collection panel

constexpr float FrameWidth = 690.0f;
// Distances of the frame from the screen's top and bottom edges.
constexpr float FrameTop = 150.0f;
constexpr float FrameBottom = 176.0f;
constexpr float PageTitleHeight = 104.0f;
// The page dots sit in the frame under the pages, clear of the main screen's bottom bar.
constexpr float PageDotsHeight = 80.0f;

// firstCar is both read and advanced: the four pages start at cars 0, 11, 21 and 27, and it ends
// at 32. Pages must be built in order for the numbers to match the car list.
GameObject* buildPage(GameObject& row, CarManagerPanel& panel, CarManagerRect& pager, int page,
                      int& firstCar) {
    GameObject* p = row.createChild("Page" + std::to_string(page));
    auto& r = *p->addComponent<engine::RectTransform>();
    // The page stretches over the row's height and is placed by its left edge, so page 2 begins at
    // twice PageWidth and moving the row left by that much brings it into view.
    r.setAnchors({0, 0}, {0, 1});
    r.setPivot({0, 0.5f});
    r.setSizeDelta({CarManagerRect::PageWidth, 0});
    r.setAnchoredPosition({CarManagerRect::PageWidth * static_cast<float>(page), 0});

    GameObject* title = p->createChild("Title");
    auto& tr = *title->addComponent<engine::RectTransform>();
    tr.setAnchors({0.5f, 1}, {0.5f, 1});
    tr.setPivot({0.5f, 1});
    // Taking 210 off the width leaves 105 free on either side, towards the flag and the close
    // button.
    tr.setSizeDelta({CarManagerRect::PageWidth - 210, 70});
    tr.setAnchoredPosition({0, -18});
    panel.titleTexts[static_cast<std::size_t>(page)] = text(*title, "", 40, White);

    GameObject* view = fill(*p, "Scroll", {0, 8}, {0, PageTitleHeight});
    auto* scroll = view->addComponent<engine::ScrollView>();
    GameObject* contentNode = view->createChild("Content");
    auto* content = contentNode->addComponent<engine::RectTransform>();
    // Pinned to the top and growing downwards. The height of 100 is a start value that does not
    // come from the cards: eleven cards of 236 need 2596 even without gaps, so whatever lays them
    // out must set the height too.
    content->setAnchors({0, 1}, {1, 1});
    content->setPivot({0.5f, 1});
    content->setSizeDelta({0, 100});
    scroll->setContent(content);
    // Pushed in page order, so an index into scrolls is a page number, as with titleTexts and
    // pageContents.
    pager.scrolls.push_back(scroll);
    panel.pageContents[static_cast<std::size_t>(page)] = content;
    for (int i = 0; i < PageCars[page]; ++i) buildCard(*contentNode, firstCar + i);
    firstCar += PageCars[page];
    return p;
}

void buildPageDots(GameObject& black, CarManagerRect& pager) {
    GameObject* bar = black.createChild("BottomToggle");
    auto& r = *bar->addComponent<engine::RectTransform>();
    r.setAnchors({0.5f, 0}, {0.5f, 0});
    r.setSizeDelta({240, 52});
    // The bar hangs on the backdrop rather than the frame, so the frame's own bottom inset is
    // added: 176 + 40 = 216, the middle of the strip left free under the pages.
    r.setAnchoredPosition({0, FrameBottom + PageDotsHeight * 0.5f});
    image(*bar, "pill", White, false);
    // The lit sprite comes first, the unlit one second. All dots start unlit here.
    pager.toggleSprites = {collectionart::Get("dot_on"), collectionart::Get("dot_off")};
    for (int i = 0; i < CarManagerRect::PageCount; ++i) {
        // Subtracting 1.5 centres four dots: they sit at -78, -26, 26 and 78. Another PageCount
        // needs another offset.
        GameObject* d = node(*bar, "Toggle" + std::to_string(i), Center, {30, 30},
                             {(static_cast<float>(i) - 1.5f) * 52.0f, 0});
        pager.toggles.push_back(art(*d, "dot_off"));
    }
}

void buildCollectionPanel(GameObject& ui, GameObject& studioModels) {
    GameObject* root = fill(ui, "CarManagerPanel");
    auto* panel = root->addComponent<CarManagerPanel>();
    GameObject* black = fill(*root, "Black");
    image(*black, nullptr, {0.02f, 0.05f, 0.14f, CarManagerPanel::BackdropAlpha}, true);

    GameObject* frame = black->createChild("CarRect");
    auto& fr = *frame->addComponent<engine::RectTransform>();
    fr.setAnchors({0.5f, 0}, {0.5f, 1});
    // Stretched in height, less 150 at the top and 176 at the bottom. Because the insets differ,
    // the centre moves up by half the difference, (176 - 150) / 2 = 13.
    fr.setSizeDelta({FrameWidth, -(FrameTop + FrameBottom)});
    fr.setAnchoredPosition({0, (FrameBottom - FrameTop) * 0.5f});
    image(*frame, "panel", White, true);
    auto* pager = frame->addComponent<CarManagerRect>();
    panel->carManagerRect = pager;

    // The band belongs to the frame and is built before the pages, so it stays still while the
    // page titles slide across it.
    GameObject* band = frame->createChild("Header");
    auto& br = *band->addComponent<engine::RectTransform>();
    br.setAnchors({0, 1}, {1, 1});
    br.setPivot({0.5f, 1});
    br.setSizeDelta({-24, 96});
    br.setAnchoredPosition({0, -12});
    image(*band, "card_blue", White, false);

    const float side = (FrameWidth - CarManagerRect::PageWidth) * 0.5f;
    // A window exactly one page wide, centred in the frame. The first pair is the left and bottom
    // inset, which keeps the strip for the dots free. The mask cuts off the neighbouring pages.
    GameObject* pages = fill(*frame, "Pages", {side, PageDotsHeight}, {side, 12});
    pages->addComponent<engine::RectMask>();
    GameObject* row = pages->createChild("Row");
    auto& rr = *row->addComponent<engine::RectTransform>();
    rr.setAnchors({0, 0}, {0, 1});
    rr.setPivot({0, 0.5f});
    rr.setSizeDelta({CarManagerRect::PageWidth * CarManagerRect::PageCount, 0});
    // The pager gets the row, not the window, since the row is what slides.
    pager->rect = &rr;
    int firstCar = 0;
    for (int page = 0; page < CarManagerRect::PageCount; ++page)
        buildPage(*row, *panel, *pager, page, firstCar);

    GameObject* flag = node(*frame, "Flag", {0.0f, 1.0f}, {84, 56}, {74, -60});
    panel->countryIcon.push_back(image(*flag, "flag0", White, false));
    // The sprites go in by number, flag0 to flag3, so the index into countrySprites is the number
    // in the name.
    for (int i = 0; i < 4; ++i) panel->countrySprites.push_back(uiart::Get("flag" + std::to_string(i)));

    // Placed against the backdrop's top centre but measured from the frame: x = 345 - 64 = 281 and
    // y = -210, which is 64 in from its right edge and 60 below its top.
    GameObject* back =
        node(*black, "BackBtn", {0.5f, 1.0f}, {80, 80}, {FrameWidth * 0.5f - 64.0f, -FrameTop - 60.0f});
    button(*back, "button_orange");
    art(*fill(*back, "Icon", {20, 24}, {20, 16}), "icon_close");

    buildPageDots(*black, *pager);

    // The reveal grows the cars' showroom models: the portrait studio's, in car id order.
    std::vector<GameObject*> models;
    // Plain pointers to objects that the studio keeps owning; they are valid as long as its models
    // are not destroyed.
    for (const auto& m : studioModels.children()) models.push_back(m.get());
    // The lists must stand in the same order as PageCars: level, item-level, coin, research.
    std::vector<GameObject*>* lists[4] = {&panel->levelCarModels, &panel->itemLevelCarModels,
                                          &panel->coinCarModels, &panel->researchCarModels};
    std::size_t next = 0;
    // next runs on across the lists: models 0 to 10 are level cars, 11 to 20 item-level, 21 to 26
    // coin and 27 to 31 research. With too few models the later lists end short instead of reading
    // past the end: 25 models give the coin list four and the research list none.
    for (int page = 0; page < 4; ++page)
        for (int i = 0; i < PageCars[page] && next < models.size(); ++i)
            lists[page]->push_back(models[next++]);
    root->setActive(false);
}

// ---------------------------------------------------------------- the reveal

constexpr glm::vec3 StagePosition{0.0f, 0.0f, -9000.0f};

// The stage hangs under the game, not the UI, because it holds real 3D objects. It lies 9000 units
// away and its camera sees no further than 80, so the station does not get into the picture.
ModelStage* buildStage(GameObject& game) {
    GameObject* studio = game.createChild("[RevealStage]");
    studio->transform().setLocalPosition(StagePosition);
    GameObject* turntable = studio->createChild("Turntable");
    GameObject* rig = studio->createChild("StageCamera");
    rig->transform().setLocalEulerAngles({24.0f, 215.0f, 0.0f});
    // The rotation has to be set first, as it is read here. Turning the offset by it puts the
    // camera 30 units behind the turntable along its own view direction and 0.35 higher along its
    // own up axis, so a change of the angles keeps the car in view.
    rig->transform().setLocalPosition(rig->transform().localRotation() * glm::vec3(0.0f, 0.35f, -30.0f));
    auto* camera = rig->addComponent<engine::Camera>();
    camera->orthographicSize = 2.0f;
    camera->nearClip = 1.0f;
    camera->farClip = 80.0f;
    // Zero alpha leaves the area around the car transparent, so the reveal's background can show
    // through.
    camera->clearColor = {0.0f, 0.0f, 0.0f, 0.0f};
    camera->depth = -9;
    auto* stage = studio->addComponent<ModelStage>();
    stage->anchor = turntable;
    stage->_camera = camera;
    // Inactive together with its camera, so the stage costs no rendering until a reveal needs it.
    studio->setActive(false);
    return stage;
}

void buildRevealLights(GameObject& panelRoot) {
    GameObject* particles = node(panelRoot, "Particle", Center, {760, 760}, {0, 40});
    GameObject* rays = fill(*particles, "Rays");
    art(*rays, "rays");
    animate(*rays, engine::TweenAnimation::Kind::Rotate, glm::vec3(0.0f), {0, 0, -360}, 24.0f,
            engine::LoopType::Restart);
    art(*node(*particles, "Glow", Center, {520, 520}), "glow");
    // x and y are offsets from the centre; z is a size factor, so 0.9 gives a sparkle of 63 units.
    const glm::vec3 twinkles[] = {
        {-250, 180, 0.9f}, {230, 240, 0.7f}, {-200, -150, 0.6f}, {260, -60, 0.8f}, {40, 320, 0.5f}};
    int k = 0;
    for (const glm::vec3& t : twinkles) {
        GameObject* s =
            node(*particles, "Sparkle" + std::to_string(k++), Center, glm::vec2(70.0f * t.z), {t.x, t.y});
        art(*s, "sparkle");
        // k was already raised when the node was named, so the first sparkle has k = 1: a pulse of
        // 0.75 seconds after a delay of 0.1. The fifth has 1.35 and 0.5. The different periods
        // keep them from blinking together.
        auto* pulse = animate(*s, engine::TweenAnimation::Kind::Scale, glm::vec3(0.4f), glm::vec3(1.1f),
                              0.6f + 0.15f * static_cast<float>(k));
        pulse->delay = 0.1f * static_cast<float>(k);
    }
}

void buildRevealPanel(GameObject& ui, GameObject& game) {
    GameObject* root = fill(ui, "UnLockVehiclePanel");
    auto* panel = root->addComponent<UnLockVehiclePanel>();
    // The background takes raycasts, so taps beside the claim button do not reach the panels
    // below.
    art(*fill(*root, "Back"), "reveal_back", White, true)->gameObject().setName("Back");
    buildRevealLights(*root);

    GameObject* ribbon = node(*root, "TitleRibbon", Center, {560, 120}, {0, 430});
    art(*ribbon, "ribbon");
    GameObject* title = node(*root, "Title", Center, {420, 76}, {0, 440});
    text(*title, "", 50, White);

    GameObject* platform = node(*root, "Platform", Center, {600, 266}, {0, -190});
    art(*platform, "podium");
    // Lamp, glow and car share one anchor at 62 percent of the podium's height, about 165 of its
    // 266 units, so they stay together if the podium moves. The car is created last and stands in
    // front of both lights.
    GameObject* lamp = node(*platform, "Lamp", {0.5f, 0.62f}, {480, 640}, {0, 320});
    art(*lamp, "lamp");
    GameObject* effect = node(*platform, "Effect", {0.5f, 0.62f}, {560, 180});
    art(*effect, "glow");
    animate(*effect, engine::TweenAnimation::Kind::Scale, glm::vec3(0.9f), glm::vec3(1.08f), 0.8f);
    GameObject* car = node(*platform, "CarPos", {0.5f, 0.62f}, {560, 560}, {0, 120});
    image(*car, nullptr, White, false);

    GameObject* bonus = node(*root, "Bonus", Center, {520, 64}, {0, -380});
    text(*bonus, "", 40, White);

    GameObject* claim = node(*root, "ClaimBtn", Center, {360, 112}, {0, -520});
    button(*claim, "button_green");
    text(*fill(*claim, "Text", {16, 14}, {16, 22}), "", 44, White);

    panel->stage = buildStage(game);
    root->setActive(false);
}

// ---------------------------------------------------------------- the unlock tip and the car button

void buildUnlockTip(GameObject& ui) {
    GameObject* root = fill(ui, "UnLockTipPanel");
    root->addComponent<UnLockTipPanel>();
    GameObject* finger = node(*root, "Finger", Center, {96, 120});
    // The pivot on the bottom edge keeps that edge still while the finger shrinks to 0.86 and
    // back.
    rect(*finger).setPivot({0.5f, 0.0f});
    art(*finger, "finger");
    animate(*finger, engine::TweenAnimation::Kind::Scale, glm::vec3(1.0f), glm::vec3(0.86f), 0.45f);
    root->setActive(false);
}

// The car button wiggles and sparkles while a car can be claimed.
void dressCarButton(GameObject& ui) {
    // Changes a button that the main screen already owns; without that panel or its button nothing
    // is added.
    auto* main = ui.getComponentInChildren<GameingPanel>(true);
    GameObject* button = main ? main->carmanagerBtn : nullptr;
    if (!button) return;
    if (GameObject* icon = button->find("Icon")) {
        if (auto* img = icon->getComponent<engine::UiImage>()) img->setSprite(collectionart::Get("icon_car"));
        // The wiggle is stored on the main screen and, with autoPlay off, waits to be started. A
        // button without an Icon child leaves carAnimation as it was and still gets its sparkle.
        main->carAnimation =
            animate(*icon, engine::TweenAnimation::Kind::Rotate, {0, 0, -12}, {0, 0, 12}, 0.18f);
        main->carAnimation->autoPlay = false;
    }
    GameObject* spark = node(*button, "Spark", {1.0f, 1.0f}, {44, 44}, {-6, -6});
    art(*spark, "sparkle");
    animate(*spark, engine::TweenAnimation::Kind::Scale, glm::vec3(0.6f), glm::vec3(1.15f), 0.5f);
    spark->setActive(false);
    // The spark pulses by itself, so switching this object on and off is enough to show it.
    main->carAnimationSpark = spark;
}
}  // namespace

void BuildCarCollection(GameObject& ui) {
    // ui must already hang under the game object, since both the studio and the reveal stage are
    // reached through its parent.
    GameObject& game = *ui.parent();
    buildUnlockTip(ui);
    // Without the studio's models the collection panel is left out and the rest is still built.
    // The reveal follows the collection, so it draws over it.
    if (GameObject* models = game.find("[PortraitStudio]/Models")) buildCollectionPanel(ui, *models);
    buildRevealPanel(ui, game);
    dressCarButton(ui);
}

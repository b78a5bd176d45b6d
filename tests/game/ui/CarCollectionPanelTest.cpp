// The car collection, its reveal and the unlock tip, pressed and dragged at their screen positions.
#include <set>

#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/sdk/Ads.h"
#include "engine/storage/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/GoManager.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/model/CoinManager.h"
#include "game/model/DailySignIn.h"
#include "game/model/GameController.h"
#include "game/model/StationClass.h"
#include "game/scene/CameraController.h"
#include "game/scene/ModelStage.h"
#include "game/scene/StationBehaviour.h"
#include "game/services/AdDemoIOS.h"
#include "game/ui/CarManaerCarUI.h"
#include "game/ui/CarManagerPanel.h"
#include "game/ui/CarManagerRect.h"
#include "game/ui/DailyPanel.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/OffLinePanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/UnLockTipPanel.h"
#include "game/ui/UnLockVehiclePanel.h"
#include "tests/game/support/GameFixture.h"

namespace {
// The first id on page 3, following ids 21 to 26 on page 2. It serves as an index into both the
// cards and the station's cars.
constexpr int FirstResearchCar = 27;

// A card and its car share one id, which indexes the panel's caruis and the current station's
// carList alike. The accessors look everything up at each call, so they still work after a test
// has dropped the scene and started again; a reference kept from before that does not.
class CarCollectionPanelTest : public GameFixture {
protected:
    CarManagerPanel& panel() { return *UIManager::GetPanel<CarManagerPanel>(); }
    CarManagerRect& pager() { return *panel().carManagerRect; }
    UnLockVehiclePanel& reveal() { return *UIManager::GetPanel<UnLockVehiclePanel>(); }
    CarManaerCarUI& card(int id) { return *panel().caruis[static_cast<std::size_t>(id)]; }
    CarClass& car(int id) { return *GameController::currentStation().carList[static_cast<std::size_t>(id)]; }
    // Works for a component whose own object carries a RectTransform.
    static glm::vec2 centreOf(const engine::Component& c) {
        return c.gameObject().getComponent<engine::RectTransform>()->screenRect().center();
    }
    bool modal() const { return CameraController::ModalOpen(); }

    // A returning player; the main screen's car button has popped in.
    void start() {
        startGame(true, true);
        runSeconds(2.0);
    }
    // Hours of the clock count as time away: the offline earnings (and a new day's sign-in) come
    // first, and the player closes them.
    void closeWelcomePanels() {
        // Each panel is closed only when it shows, so the call also fits a start that brings one
        // of them or neither.
        if (auto* offline = UIManager::GetPanel<OffLinePanel>(); offline->ShowIng())
            pressOn(offline->closebtnBtn);
        if (auto* daily = UIManager::GetPanel<DailyPanel>(); daily->ShowIng()) pressOn(daily->closeBtn);
        runSeconds(0.5);
    }
    void open() {
        auto* button = UIManager::GetPanel<GameingPanel>()->carmanagerBtn;
        // A real tap at the button's place on the screen, so a panel lying over the main screen
        // has to be closed first.
        tap(centreOf(*button->getComponent<engine::UiButton>()));
        runSeconds(0.5);
        ASSERT_TRUE(panel().ShowIng());
    }
    void close() {
        tap(centreOf(*panel().backbtnBtn));
        // Checked without running more time: the panel counts as closed as soon as the tap is
        // done.
        ASSERT_FALSE(panel().ShowIng());
    }
    // A finger drag over the pages, one move a frame.
    void dragPages(glm::vec2 by, int steps = 6) {
        const glm::vec2 from = centreOf(pager());
        press(from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            // Each step adds an equal share: a drag of -120 in 6 steps moves 20 pixels a frame.
            // The last step already reaches the end point, so the release there adds no movement.
            engine::Input::pointerMoved(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            frame();
        }
        release(from + by);
        frame();
        // Gives the row of pages time to settle before a test reads positions or starts another
        // drag.
        runSeconds(0.6);
    }
    // Each drag of 120 pixels is well past the turning distance and moves one page; dragging left
    // raises the index. The number of tries is bounded, so a pager that does not turn ends in the
    // failed check below and not in an endless loop. At most one of the two loops has work to do.
    void swipeTo(int page) {
        for (int tries = 0; tries < CarManagerRect::PageCount && pager().index < page; ++tries)
            dragPages({-120, 0});
        for (int tries = 0; tries < CarManagerRect::PageCount && pager().index > page; ++tries)
            dragPages({120, 0});
        ASSERT_EQ(pager().index, page);
    }
    void pressOn(const engine::UiButton* b) { tap(centreOf(*b)); }
    // Every page's shown cards in their order on the page.
    std::vector<int> pageOrder(int page) {
        std::vector<int> ids;
        // The order of the children is the order on the page, so moving a card shows up here. Each
        // active child must carry a card component, which is read without a check.
        for (const auto& c : panel().pageContents[static_cast<std::size_t>(page)]->gameObject().children())
            if (c->activeSelf()) ids.push_back(c->getComponent<CarManaerCarUI>()->car->id);
        return ids;
    }
    int events(const std::string& name, const std::string& where) {
        int n = 0;
        // Counts events by name and by the text of their scene parameter. A scene parameter that
        // holds something other than text makes std::get throw, which fails the test.
        for (const auto& e : analytics->events)
            if (e.name == name)
                for (const auto& p : e.parameters)
                    if (p.name == "scene" && std::get<std::string>(p.value) == where) ++n;
        return n;
    }
    // Puts a car straight into running research without touching its card. The start is stored as
    // text, counted back from the game clock: 2 hours ago is 7200 s before now.
    void startResearch(int id, double hoursAgo) {
        CarClass& c = car(id);
        c.reaching = true;
        c.researchTime =
            (engine::Clock::now() - engine::TimeSpan::fromSeconds(hoursAgo * 3600.0)).toDateTimeText();
    }
};
}  // namespace

TEST_F(CarCollectionPanelTest, TheFirstLevelCarHasNoCardAndOwnedCarsFollowTheOthersAtEachOpening) {
    start();
    // Changed before the opening, because that is when the cards are put in order.
    car(2).unlock = true;
    open();
    EXPECT_TRUE(modal());
    EXPECT_TRUE(hooks().blockingPanelShowing()) << "parking taps wait for the collection";
    EXPECT_FALSE(card(0).gameObject().activeSelf()) << "the car every station starts with";
    // Of ids 1 to 10 only 2 is owned, so it moves behind the other nine, which keep their order.
    EXPECT_EQ(pageOrder(0), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 2}));
    EXPECT_EQ(pageOrder(3).size(), 5u);
    EXPECT_TRUE(card(2).unlockedImg->gameObject().activeSelf());
    EXPECT_FALSE(card(2).cliamBtn->gameObject().activeSelf());

    close();
    EXPECT_FALSE(modal());
    EXPECT_FALSE(hooks().blockingPanelShowing());
    // Car 1 is unlocked after car 2 yet comes before it in the next check: owned cars are ordered
    // by id, not by when they were gained.
    car(1).unlock = true;
    car(23).unlock = true;
    open();
    EXPECT_EQ(pageOrder(0), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 1, 2})) << "owned ones in their order";
    EXPECT_EQ(pageOrder(2), (std::vector<int>{21, 22, 24, 25, 26, 23}));
}

TEST_F(CarCollectionPanelTest, SidewaysDragsTurnAPageOnlyPastThirtyPixelsAndStopAtBothEnds) {
    start();
    open();
    struct Case {
        int from;
        float dx;
        int to;
    };
    // With the limit at 30 pixels, 25 stays and 40 turns. The last page and the first are also
    // pushed outwards, where 40 must change nothing.
    for (const Case& c : {Case{0, -25, 0}, Case{0, -40, 1}, Case{1, 40, 0}, Case{0, 40, 0}, Case{3, -40, 3},
                          Case{2, -40, 3}}) {
        swipeTo(c.from);
        dragPages({c.dx, 0});
        EXPECT_EQ(pager().index, c.to) << c.from << " by " << c.dx;
        // The row moves left by one page width for each page, so page 2 rests at minus two widths.
        EXPECT_NEAR(pager().rect->anchoredPosition().x, -CarManagerRect::PageWidth * static_cast<float>(c.to),
                    0.5f)
            << "the row settles on the page";
        // Sprite 0 marks the current page and sprite 1 the others, so exactly one mark may be lit.
        for (int i = 0; i < CarManagerRect::PageCount; ++i)
            EXPECT_EQ(pager().toggles[static_cast<std::size_t>(i)]->sprite(),
                      pager().toggleSprites[i == c.to ? 0 : 1]);
    }
    // Opening again starts on the first page.
    close();
    // The last case ended on page 3, so an index of 0 must come from the opening itself.
    open();
    EXPECT_EQ(pager().index, 0);
}

TEST_F(CarCollectionPanelTest, AnUpDragScrollsTheListAndASidewaysOneDoesNot) {
    start();
    open();
    engine::RectTransform& list = *panel().pageContents[0];
    dragPages({0, 200}, 10);
    EXPECT_GT(list.anchoredPosition().y, 100.0f) << "scrolled";
    // Lets the list come to rest after the drag, so that the position kept below no longer drifts
    // by itself.
    runSeconds(2.0);
    const float before = list.anchoredPosition().y;
    // The drag is mostly sideways, 60 against 30, so it belongs to the pages: it turns one, and
    // its upward part must not reach the list.
    dragPages({-60, 30}, 10);
    EXPECT_EQ(pager().index, 1);
    EXPECT_NEAR(list.anchoredPosition().y, before, 1.0f) << "a sideways drag leaves the list where it was";
}

TEST_F(CarCollectionPanelTest, ReachingTheResearchPageStartsANewOfferOnEveryRunningResearch) {
    start();
    // This fixture does not switch the analytics flag on by itself, so a test that counts events
    // has to.
    GameController::isAnalyticsAva = true;
    startResearch(FirstResearchCar, 1.0);
    // An owned car between the two running ones: it must not be counted as an offer.
    car(FirstResearchCar + 1).unlock = true;
    startResearch(FirstResearchCar + 2, 2.0);
    open();
    swipeTo(2);
    EXPECT_EQ(events("reward_opportunity", "scene_ResearchCar"), 0) << "no offer away from the research page";
    swipeTo(3);
    // The two are cars 27 and 29. Car 28 is owned, and the other cars on the page have no research
    // running.
    EXPECT_EQ(events("reward_opportunity", "scene_ResearchCar"), 2);
    EXPECT_EQ(events("reward_btn_show", "scene_ResearchCar"), 2);
    // A copy of the text and not a reference, since the same card is given a new id further down.
    const std::string first = card(FirstResearchCar).sessionId;
    EXPECT_NE(first, card(FirstResearchCar + 2).sessionId);
    runSeconds(3.0);
    EXPECT_EQ(events("reward_opportunity", "scene_ResearchCar"), 2) << "the redraws keep the offer";

    // Leaving the page and coming back opens a second round of offers: 2 + 2 = 4 events, and the
    // session id changes.
    swipeTo(2);
    swipeTo(3);
    EXPECT_EQ(events("reward_opportunity", "scene_ResearchCar"), 4);
    EXPECT_NE(card(FirstResearchCar).sessionId, first);
}

TEST_F(CarCollectionPanelTest, AResearchCardReadsResearchThenResearchingThenClaim) {
    start();
    open();
    swipeTo(3);
    CarManaerCarUI& c = card(FirstResearchCar);
    // The labels are compared by their string numbers: 51 offers the research, 52 says it is
    // running, 53 says the previous car is missing and 50 offers the claim.
    EXPECT_EQ(c.claimText->text(), StringClass::Get(51));
    EXPECT_EQ(c.progress->text(), "12:00:00");
    EXPECT_EQ(card(FirstResearchCar + 1).claimText->text(), StringClass::Get(53))
        << "its previous car is missing";
    EXPECT_FALSE(card(FirstResearchCar + 1).cliamBtn->interactable());

    pressOn(c.cliamBtn);
    EXPECT_TRUE(car(FirstResearchCar).reaching);
    EXPECT_EQ(c.claimText->text(), StringClass::Get(52));
    EXPECT_TRUE(c.videoBtn->gameObject().activeSelf());
    runSeconds(1.5);
    // Only hours and minutes are compared, because the seconds depend on when the card was last
    // redrawn.
    EXPECT_EQ(c.progress->text().substr(0, 5), "11:59");
    pressOn(c.cliamBtn);
    EXPECT_FALSE(car(FirstResearchCar).unlock) << "a tap while it runs does nothing";

    // The seconds already run come on top of the twelve hours, so the research is over. The
    // countdown has to stop at zero and not go below it.
    engine::Clock::advance(12 * 3600.0);
    runSeconds(1.5);
    // The jump of the clock also brings up the welcome panels, and they must be gone before the
    // card is tapped.
    closeWelcomePanels();
    EXPECT_EQ(c.claimText->text(), StringClass::Get(50));
    EXPECT_EQ(c.progress->text(), "00:00:00");
    EXPECT_FALSE(c.videoBtn->gameObject().activeSelf());
    pressOn(c.cliamBtn);
    EXPECT_TRUE(car(FirstResearchCar).unlock);
    EXPECT_FALSE(panel().ShowIng());
    EXPECT_TRUE(reveal().ShowIng());
}

TEST_F(CarCollectionPanelTest, AWatchedVideoTakesTwoHoursOffTheResearch) {
    start();
    // Takes the current settings and changes two of them, so the rest of the advert setup stays as
    // it was.
    engine::AdServiceSettings ads = engine::Ads::settings();
    ads.fill = engine::AdFill::Always;
    ads.videoSeconds = 0.2;  // within the second the clock shows
    engine::Ads::configure(ads);
    ASSERT_TRUE(runUntil([] { return AdDemoIOS::RewardReady(); }, 12.0));
    // Marks the research as running; the start time it writes is replaced further down by a fixed
    // one.
    startResearch(FirstResearchCar, 1.0);
    open();
    swipeTo(3);
    CarManaerCarUI& c = card(FirstResearchCar);
    // Three hours left, on the second.
    engine::Clock::setManual(engine::DateTime::fromParts(2026, 12, 24, 8, 0, 0));
    // From 23:00 to 08:00 the next morning is nine hours; twelve less nine leaves three.
    car(FirstResearchCar).researchTime = engine::DateTime::fromParts(2026, 12, 23, 23, 0, 0).toDateTimeText();
    // Fills the card's redraw timer, so the very next frame redraws it with the new times.
    c.timer = CarManaerCarUI::RedrawSeconds;
    frame();
    EXPECT_EQ(c.progress->text(), "03:00:00");
    ASSERT_TRUE(c.videoBtn->interactable()) << "a video is ready on the research page";
    pressOn(c.videoBtn);
    // Waiting for the start first matters: the wait for the end would otherwise pass at once,
    // before the video had begun.
    ASSERT_TRUE(runUntil([] { return AdDemoIOS::Videoing(); }, 1.0));
    ASSERT_TRUE(runUntil([] { return !AdDemoIOS::Videoing(); }, 1.0));
    // The two hours come off what is left, 3:00:00 to 1:00:00. The video is short enough for the
    // displayed second not to change.
    EXPECT_EQ(c.progress->text(), "01:00:00");
    EXPECT_TRUE(c.firstcheck || c.videoBtn->gameObject().activeSelf()) << "a new offer follows";
}

TEST_F(CarCollectionPanelTest, ACoinCarIsBoughtOnlyWhenItsPriceIsCoveredAtTheTap) {
    start();
    GameController::isAnalyticsAva = true;
    const int coinCar = 21;
    // The price is read from the car itself, so the test holds when the price is changed.
    const BigInteger price(car(coinCar).UnLockAttribute());
    CoinManager::AddCoin(price);
    open();
    swipeTo(2);
    ASSERT_TRUE(card(coinCar).cliamBtn->interactable());
    CoinManager::Cost(BigInteger(1));  // spent between the last redraw and the tap
    // The balance is now one coin short, while the button was enabled for the full price. The
    // purchase therefore has to compare the two again.
    pressOn(card(coinCar).cliamBtn);
    EXPECT_FALSE(car(coinCar).unlock);
    EXPECT_EQ(CoinManager::coin(), price - BigInteger(1)) << "nothing spent";
    EXPECT_TRUE(panel().ShowIng());

    // Brings the balance back to exactly the price: an equal amount is enough, and nothing is left
    // over afterwards.
    CoinManager::AddCoin(BigInteger(1));
    pressOn(card(coinCar).cliamBtn);
    EXPECT_TRUE(car(coinCar).unlock);
    EXPECT_EQ(CoinManager::coin(), BigInteger(0));
    // The purchase's click has to be the last event logged, as it is read from the end of the
    // list.
    const auto& e = analytics->events.back();
    EXPECT_EQ(e.name, "btn_click");
    std::vector<std::string> names;
    for (const auto& p : e.parameters) names.push_back(p.name);
    // The order is part of the check, and the two reads below rely on it: index 1 is the name and
    // index 4 the coins spent.
    EXPECT_EQ(names, (std::vector<std::string>{"level_id", "name", "rank", "scene", "coin_consume",
                                               "coin_consume_all", "coin_produce_all"}));
    EXPECT_EQ(std::get<std::string>(e.parameters[1].value), "Claim_Rare");
    EXPECT_EQ(std::get<std::string>(e.parameters[4].value), PellKit::BigToString(price));
}

TEST_F(CarCollectionPanelTest, TheRevealGrowsTheCarAndEndsWithItsClaimButtonAndTheMarkerOff) {
    start();
    // Level 2 is enough to claim car 1, and it is set before the opening so that the first draw
    // already enables the button.
    GameController::gameLevel = 2;
    open();
    ASSERT_TRUE(card(1).cliamBtn->interactable());
    pressOn(card(1).cliamBtn);
    EXPECT_TRUE(car(1).unlock);
    EXPECT_FALSE(panel().ShowIng());
    ASSERT_TRUE(reveal().ShowIng());
    ModelStage& stage = *reveal().stage;
    runSeconds(0.5);
    EXPECT_TRUE(modal()) << "on once the backdrop has faded in";
    EXPECT_EQ(stage.anchor->childCount(), 0) << "the car comes a second in";
    // Now 1.8 s into the reveal: the car was placed at about one second and has had time to grow
    // to its full size.
    runSeconds(1.3);
    ASSERT_EQ(stage.anchor->childCount(), 1);
    EXPECT_NEAR(stage.anchor->children().front()->transform().localScale().x,
                UnLockVehiclePanel::CollectionScale, 0.01f);
    EXPECT_TRUE(reveal().effectGo->activeSelf());
    // At 3.8 s the claim button has grown to full size, so the tap on its centre reaches it.
    runSeconds(2.0);
    EXPECT_NEAR(reveal().claimbtnBtn->transform().localScale().x, 1.0f, 0.01f);
    pressOn(reveal().claimbtnBtn);
    EXPECT_FALSE(reveal().ShowIng());
    EXPECT_FALSE(modal());
    // The stage is read one frame later than the panel, which leaves the removal of the model a
    // frame to take effect.
    frame();
    EXPECT_EQ(stage.anchor->childCount(), 0);
    EXPECT_FALSE(stage.gameObject().activeSelf()) << "the stage draws only during a reveal";
}

TEST_F(CarCollectionPanelTest, TheRedrawWaitsWhileAVideoPlays) {
    start();
    open();
    CarManaerCarUI& c = card(2);  // level 5
    EXPECT_FALSE(c.cliamBtn->interactable());
    // The panel is already open, so only a redraw can bring the new level to the button.
    GameController::gameLevel = 5;
    // The flag is set by hand and no advert runs, so the test decides how long the redraw is held
    // back.
    AdDemoIOS::_instance->videoing = true;
    runSeconds(2.0);
    EXPECT_FALSE(c.cliamBtn->interactable());
    AdDemoIOS::_instance->videoing = false;
    // After two seconds of waiting the redraw is long due, so a single frame is enough.
    frame();
    EXPECT_TRUE(c.cliamBtn->interactable()) << "the first frame after the video";
}

TEST_F(CarCollectionPanelTest, ResearchGoesOnWhileTheGameIsClosed) {
    start();
    open();
    swipeTo(3);
    pressOn(card(FirstResearchCar).cliamBtn);
    ASSERT_TRUE(car(FirstResearchCar).reaching);
    // Ends the running game by dropping its scene. What the next start knows about the research
    // has to come from what was stored, and the hours added to the clock pass while no game runs.
    scene.reset();
    engine::Clock::advance(7 * 3600.0);
    start();
    closeWelcomePanels();
    open();
    swipeTo(3);
    // Twelve hours less seven leaves five, and the few seconds played bring that just under:
    // 04:59.
    EXPECT_EQ(card(FirstResearchCar).progress->text().substr(0, 5), "04:59")
        << "seven of its twelve hours went by";
    scene.reset();
    // Seven and five make the full twelve hours, so the card must offer the claim.
    engine::Clock::advance(5 * 3600.0);
    start();
    closeWelcomePanels();
    open();
    swipeTo(3);
    EXPECT_EQ(card(FirstResearchCar).claimText->text(), StringClass::Get(50));
}

TEST_F(CarCollectionPanelTest, ADailySignInCarIsRevealedWithTheDailyPanelsModelAtFullScale) {
    start();
    // These settings describe a player who signed in on the first day, yesterday. They are written
    // before UpdateDailyState, which works out today's place in the cycle from them.
    engine::Settings::setInt("Day0", 1);
    auto* daily = GoManager::GetController<DailySignIn>();
    engine::Settings::setString("LastSignDay", daily->GetYesterday());
    ASSERT_FALSE(daily->UpdateDailyState());
    // The index counts from zero, so 1 stands for the second day.
    ASSERT_EQ(daily->todayindex, 1) << "day 2 of the cycle gives daily car 0";
    daily->SignIn();
    ASSERT_TRUE(reveal().ShowIng());
    runSeconds(1.8);
    // A daily car is hung under the panel's own carposRect, while a collection car goes on the
    // stage's anchor; the last check makes sure that it is not on both.
    const auto& placed = reveal().carposRect->gameObject().children();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed.front()->name(), UIManager::GetPanel<DailyPanel>()->carModels[0]->name());
    EXPECT_NEAR(placed.front()->transform().localScale().x, UnLockVehiclePanel::DailyScale, 0.01f);
    EXPECT_EQ(reveal().stage->anchor->childCount(), 0) << "the daily model is the panel's own";
}

TEST_F(CarCollectionPanelTest, TheUnlockTipFollowsTheNewObjectAndGoesAfterTenSeconds) {
    start();
    GameController::gameLevel = 14;
    // The level is raised through LevelUp and not written as 15, because the tip is shown by the
    // step to the new level.
    GameController::_instance->LevelUp();  // to 15: the pumps can open
    auto& tip = *UIManager::GetPanel<UnLockTipPanel>();
    ASSERT_TRUE(tip.ShowIng());
    auto* scenery = GameController::currentStationBehaviour()->getComponent<StationBehaviour>();
    const glm::vec3 target = scenery->object1UnLockUIPos->transform().position();
    auto* finger = tip.fingerImg->gameObject().getComponent<engine::RectTransform>();
    frame();
    const glm::vec2 early = finger->anchoredPosition();
    runSeconds(0.5);  // the camera glides to the pumps
    EXPECT_GT(glm::length(finger->anchoredPosition() - early), 1.0f) << "the finger follows the object";
    // Worked out only after the glide, since the projection depends on where the camera stands
    // now.
    const glm::vec2 expected = PellKit::WorldToUgui(target + UnLockTipPanel::FingerOffset);
    EXPECT_NEAR(finger->anchoredPosition().x, expected.x, 0.5f);
    // The height is only bounded from above, because the finger is pushed down when the object
    // lies behind the top bar.
    EXPECT_LE(finger->anchoredPosition().y, expected.y + 0.5f) << "at the object, or lower";
    runSeconds(1.0);
    const auto* bar =
        UIManager::GetPanel<GameingPanel>()->topImg->gameObject().getComponent<engine::RectTransform>();
    // Screen heights grow upwards, so the top edge of the finger is compared with the bottom edge
    // of the bar.
    EXPECT_LE(finger->screenRect().max.y, bar->screenRect().min.y + 0.5f)
        << "the finger stays under the top bar";
    // With the 0.5 s and 1.0 s before, this makes 10.1 s, just past the ten seconds the tip stays.
    runSeconds(8.6);
    EXPECT_FALSE(tip.ShowIng());
    EXPECT_FALSE(tip.gameObject().activeSelf());
}

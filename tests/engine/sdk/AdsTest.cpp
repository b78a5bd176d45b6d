// The local advert service: loads that take time and may fail, availability per placement,
// callbacks delivered from update in the order a network advert SDK documents, early closes,
// and handles that fall silent once a newer one takes over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/Ads.h"

using engine::Ads;

namespace {
// The advert service is process-wide, so each test starts from a reset and freshly initialised
// service and resets it again afterwards. Callbacks are logged as plain strings in one list, which
// lets a single vector comparison check which callbacks came, in what order, and that nothing else
// did.
struct AdsTest : ::testing::Test {
    std::vector<std::string> heard;

    void SetUp() override {
        Ads::reset();
        Ads::initialise("token", "key");
    }
    void TearDown() override { Ads::reset(); }

    // A rewarded-video handle that writes down every callback it hears.
    std::shared_ptr<engine::RewardedVideoAd> video() {
        auto ad = Ads::createRewardedVideo();
        // This is a reference, so the assignments below land in the handle's own callbacks. The
        // lambdas capture the fixture, which must outlive any delivery.
        auto& c = ad->callbacks;
        // The numeric code goes into the text so tests can tell failures apart; the message is
        // ignored.
        c.loadFailed = [this](int code, const std::string&) {
            heard.push_back("loadFailed " + std::to_string(code));
        };
        c.loaded = [this](const engine::AdInfo& info) { heard.push_back("loaded " + info.placementId); };
        c.started = [this] { heard.push_back("started"); };
        c.playing = [this] { heard.push_back("playing"); };
        c.closed = [this] { heard.push_back("closed"); };
        c.finished = [this] { heard.push_back("finished"); };
        c.clicked = [this] { heard.push_back("clicked"); };
        c.rewarded = [this](const std::string&) { heard.push_back("rewarded"); };
        c.error = [this](int code, const std::string&) { heard.push_back("error " + std::to_string(code)); };
        return ad;
    }
    void run(double seconds) {
        // Time moves in steps of 0.1 s. The small slack absorbs rounding: ten additions of 0.1
        // give slightly less than 1.0, and without it run(1.0) would make an eleventh update.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.1) Ads::update(0.1);
    }
};
}  // namespace

TEST_F(AdsTest, LoadsTakeTheirTimeAndFillOnlyTheirPlacement) {
    auto ad = video();
    ad->load("videos");
    EXPECT_FALSE(ad->isAvailable("videos"));
    run(1.0);
    EXPECT_FALSE(ad->isAvailable("videos")) << "a load takes 1.5 s";
    EXPECT_TRUE(heard.empty());
    // The total is now 1.6 s, just past the load time.
    run(0.6);
    EXPECT_TRUE(ad->isAvailable("videos"));
    EXPECT_FALSE(ad->isAvailable("other"));
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded videos"}));
}

TEST_F(AdsTest, AWatchedVideoReportsStartedThenRewardedThenClosed) {
    auto ad = video();
    ad->load("videos");
    run(2.0);
    // Dropping the "loaded videos" entry leaves only what showing the advert produces.
    heard.clear();
    ad->show("videos");
    EXPECT_TRUE(Ads::playing());
    EXPECT_TRUE(heard.empty()) << "callbacks come from update, on the game's thread";
    EXPECT_FALSE(ad->isAvailable("videos")) << "an advert plays once";
    run(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "playing"}));
    // The click is made while the video plays, so its entry must fall between "playing" and
    // "finished".
    Ads::clickPlaying();
    run(5.0);
    EXPECT_FALSE(Ads::playing());
    EXPECT_EQ(heard,
              (std::vector<std::string>{"started", "playing", "clicked", "finished", "rewarded", "closed"}));
    EXPECT_EQ(Ads::rewardedCount(), 1);
}

TEST_F(AdsTest, AVideoClosedEarlyEarnsNothing) {
    auto ad = video();
    ad->load("videos");
    run(2.0);
    ad->show("videos");
    run(1.0);
    // The list already holds the start callbacks. Clearing it shows that an early close adds
    // "closed" alone, with neither "finished" nor "rewarded".
    heard.clear();
    Ads::closePlaying();
    run(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(Ads::rewardedCount(), 0);
}

TEST_F(AdsTest, ShowingWithoutALoadedAdvertIsAnError) {
    auto ad = video();
    ad->show("videos");
    run(0.1);
    EXPECT_FALSE(Ads::playing());
    EXPECT_EQ(heard, (std::vector<std::string>{"error " + std::to_string(engine::adcode::NotReady)}));
}

TEST_F(AdsTest, FillDecidesWhetherLoadsSucceed) {
    Ads::setFill(engine::AdFill::Never);
    auto ad = video();
    ad->load("videos");
    run(2.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"loadFailed " + std::to_string(engine::adcode::NoFill)}));
    EXPECT_FALSE(ad->isAvailable("videos"));

    Ads::setFill(engine::AdFill::Flaky);
    // At about two failures in five, 200 loads should give roughly 120 filled and 80 failed. The
    // limits of more than 80 and more than 50 leave wide room for chance. A load counts as filled
    // only if the list holds exactly its own "loaded" entry.
    int filled = 0, failed = 0;
    for (int i = 0; i < 200; ++i) {
        heard.clear();
        // Each round uses a new placement name, so an advert filled in an earlier round cannot
        // affect this one.
        ad->load("videos" + std::to_string(i));
        run(2.0);
        (heard == std::vector<std::string>{"loaded videos" + std::to_string(i)} ? filled : failed) += 1;
    }
    EXPECT_GT(filled, 80);
    EXPECT_GT(failed, 50) << "about two loads in five fail";
}

TEST_F(AdsTest, ANewerHandleSilencesTheOlderOne) {
    // Both handles write to the same list and both load the same placement, so a second "loaded
    // videos" entry would mean the older handle was still heard.
    auto first = video();
    first->load("videos");
    auto second = video();
    second->load("videos");
    run(2.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded videos"})) << "only the newer handle hears the load";
    EXPECT_TRUE(first->isAvailable("videos")) << "availability is the placement's";
}

TEST_F(AdsTest, LoadsBeforeTheServiceStartsFail) {
    // This undoes the initialise call made in SetUp; the service is reset but not started when the
    // load is requested.
    Ads::reset();
    auto ad = video();
    ad->load("videos");
    run(2.0);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"loadFailed " + std::to_string(engine::adcode::NotInitialised)}));
}

TEST_F(AdsTest, InterstitialsPlayWithoutAReward) {
    auto ad = Ads::createInterstitial();
    // The video helper only wires rewarded handles, so this test keeps its own list.
    std::vector<std::string> events;
    ad->callbacks.impression = [&] { events.push_back("impression"); };
    ad->callbacks.closed = [&] { events.push_back("closed"); };
    ad->load("breaks");
    run(2.0);
    ad->show("breaks");
    EXPECT_EQ(Ads::playingKind(), engine::AdKind::Interstitial);
    EXPECT_DOUBLE_EQ(Ads::playingLength(), 3.0);
    // Thirty-one updates of 0.1 s carry the advert just past its 3 s length, so it closes by
    // itself.
    run(3.1);
    EXPECT_EQ(events, (std::vector<std::string>{"impression", "closed"}));
    EXPECT_EQ(Ads::shownCount(engine::AdKind::Interstitial), 1);
    EXPECT_EQ(Ads::rewardedCount(), 0);
}

TEST(AdServiceSettings, FillIsReadFromItsName) {
    engine::AdFill fill = engine::AdFill::Always;
    EXPECT_TRUE(engine::AdServiceSettings::ParseFill("never", fill));
    EXPECT_EQ(fill, engine::AdFill::Never);
    EXPECT_TRUE(engine::AdServiceSettings::ParseFill("flaky", fill));
    EXPECT_EQ(fill, engine::AdFill::Flaky);
    // An unknown name returns false and must leave the output argument alone, so it still holds
    // Flaky from the previous call.
    EXPECT_FALSE(engine::AdServiceSettings::ParseFill("sometimes", fill));
    EXPECT_EQ(fill, engine::AdFill::Flaky);
}

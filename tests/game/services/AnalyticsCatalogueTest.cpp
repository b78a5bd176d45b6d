// A golden run of a new game played by presses (the tutorial, the first purchases, a level-up and
// a video) writes the analytics file, and every event in it has the parameters of the catalogue,
// with their names, order and types.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AnalyticsFile.h"
#include "engine/render/Camera.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/Analytics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiButton.h"
#include "game/content/BotHand.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"
#include "game/model/TutorialController.h"
#include "game/scene/CarBehaviour.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/services/AdDemoIOS.h"
#include "game/ui/BottomUpgradeUI.h"
#include "game/ui/DailyPanel.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/LevelUPRewardPanel.h"
#include "game/ui/TutorialPanel.h"
#include "game/ui/UIManager.h"
#include "tests/game/support/GameFixture.h"

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- the catalogue

enum class Kind { Int, Text };
using Signature = std::vector<std::pair<std::string, Kind>>;
constexpr Kind I = Kind::Int, T = Kind::Text;

// A signature lists names and types in written order, and two signatures are equal only when they
// agree element by element. Moving "scene" before "ad_ready" here would therefore fail an event
// whose parameters are otherwise right.
const Signature OfferShown = {{"opp_session_id", T}, {"ad_ready", I}, {"scene", T}, {"level_id", I}};
const Signature OfferChanged = {
    {"opp_session_id", T}, {"ad_ready", I}, {"scene", T}, {"level_id", I}, {"btn_hide", I}};
const Signature VideoEvent = {{"opp_session_id", T}, {"scene", T}, {"level_id", I}};
const Signature Button = {{"level_id", I}, {"name", T}, {"scene", T}};
const Signature RankedButton = {{"level_id", I}, {"name", T}, {"rank", I}, {"scene", T}};
const Signature Purchase = {{"level_id", I},        {"name", T},         {"rank", I},
                            {"scene", T},           {"coin_consume", T}, {"coin_consume_all", T},
                            {"coin_produce_all", T}};

// Several signatures under one event are alternatives, and matching any one of them is enough:
// "reward_btn_show" may come with or without "btn_hide". "btn_click" has no entry, because its
// layout depends on the button's name; the test handles it before looking here. A new event name
// needs an entry, or the golden run fails on it.
const std::map<std::string, std::vector<Signature>> Catalogue = {
    {"reward_opportunity", {OfferShown}},
    {"reward_btn_show", {OfferShown, OfferChanged}},
    {"reward_btn_click",
     {{{"opp_session_id", T},
       {"ad_ready", I},
       {"scene", T},
       {"time_spend", I},
       {"level_id", I},
       {"click_count", I}}}},
    {"reward_ad_show", {VideoEvent}},
    {"reward_ad_complete", {VideoEvent}},
    {"int_opportunity", {{{"ad_ready", I}, {"level_id", I}}}},
    {"int_ad_show", {{{"level_id", I}}}},
    {"level_enter", {{{"level_id", I}, {"session_id", T}}}},
    {"level_complete",
     {{{"level_id", I},
       {"session_id", T},
       {"result", I},
       {"time_spend", I},
       {"coin_produce_all", T},
       {"coin_consume_all", T},
       {"btn_rank1", T},
       {"btn_rank2", T},
       {"btn_rank3", T},
       {"btn_rank4", T},
       {"btn_rank5", T},
       {"btn_rank6", T},
       {"btn_rank7", T}}}},
    {"app_exit", {{{"level_id", I}, {"coin_produce_all", T}, {"coin_consume_all", T}}}},
};

// "btn_click" takes its parameters from its "name".
const Signature& ButtonSignature(const std::string& name) {
    static const std::set<std::string> ranked = {"signin_click", "Claim_Classical", "Claim_Luxury",
                                                 "Claim_Legendary"};
    static const std::set<std::string> plain = {"DailyBtn",      "CarBtn",     "levelup_show",
                                                "levelup_close", "elements",   "wash_dia",
                                                "gas_dia",       "casino_dia", "dia"};
    // Names are matched whole in both sets, so a new ranked or plain button has to be added to its
    // set.
    if (ranked.count(name)) return RankedButton;
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test: "tutorial_speedup_click" passes, while a name with "tutorial_" further in does not.
    if (plain.count(name) || name.rfind("tutorial_", 0) == 0) return Button;
    // An unlisted name is not refused here but held to the seven purchase parameters. A new button
    // with fewer parameters therefore shows up as a signature mismatch in the test.
    return Purchase;  // the purchases, and the coin car
}

// One parsed line of the file. The document stays beside the signature so that tests can read
// values as well as types. Both readers expect the parameter to exist with the type they ask for,
// so call them only for events whose layout has it. A rapidjson document cannot be copied, so an
// event can only be moved.
struct Event {
    std::string name;
    Signature signature;
    rapidjson::Document doc;
    std::string text(const char* p) const { return doc["params"][p].GetString(); }
    std::int64_t number(const char* p) const { return doc["params"][p].GetInt64(); }
};

// Reads one JSON object per line, in file order. A file that is missing or empty gives an empty
// list. A line that does not parse to an object fails the test with its text, and is then left out
// so that the remaining lines are still read.
std::vector<Event> ReadEvents(const fs::path& file) {
    std::vector<Event> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        Event e;
        e.doc.Parse(line.c_str());
        EXPECT_TRUE(e.doc.IsObject() && e.doc.HasMember("event") && e.doc.HasMember("params")) << line;
        if (!e.doc.IsObject()) continue;
        e.name = e.doc["event"].GetString();
        // rapidjson walks the members in the order they were written, which is how the signature
        // comes to hold the order. A value counts as Int only if it is an integer that fits 64
        // signed bits; everything else counts as Text.
        for (const auto& p : e.doc["params"].GetObject())
            e.signature.emplace_back(p.name.GetString(), p.value.IsInt64() ? Kind::Int : Kind::Text);
        events.push_back(std::move(e));
    }
    return events;
}

// Turns a signature into one line for failure messages: level_id as Int followed by name as Text
// gives "level_id:int name:text ". Order and types are both in the text, so comparing two
// descriptions is as strict as comparing the signatures, and a failure prints both lists.
std::string Describe(const Signature& s) {
    std::string out;
    for (const auto& [n, k] : s) out += n + (k == Kind::Int ? ":int " : ":text ");
    return out;
}

// ---------------------------------------------------------------- the run

class AnalyticsCatalogueTest : public GameFixture {
protected:
    // The base set-up installs the in-memory analytics, so the file sink has to be installed after
    // it to take its place. The directory is emptied first, so that events left by an earlier
    // process with the same id cannot mix with this run's.
    void SetUp() override {
        GameFixture::SetUp();
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Analytics::install(std::make_shared<engine::JsonLinesAnalytics>(file));
    }
    // The base ends the scene first, so no part of the game is still running when the directory
    // goes.
    void TearDown() override {
        GameFixture::TearDown();
        fs::remove_all(dir);
    }
    GameingPanel& main() { return *UIManager::GetPanel<GameingPanel>(); }
    BottomUpgradeUI& bar() { return *main().bottomui; }
    // The quit of the player: the last events reach the file.
    std::vector<Event> quit() {
        // The order matters: the game hears of the quit while its scene still exists, then the
        // scene ends, then the sink is taken out, and only then is the file read. Afterwards there
        // is no scene, so anything a test needs from the panels or the model must be read before
        // this call.
        engine::Application::notifyQuit();
        scene.reset();
        engine::Analytics::install(nullptr);
        return ReadEvents(file);
    }
    // The panel's button at the path, when the game has that panel and it shows.
    engine::UiButton* panelButton(const char* panel, const char* path) {
        UIPanel* p = UIManager::FindPanelNamed(panel);
        engine::GameObject* o = p && p->ShowIng() ? p->gameObject().find(path) : nullptr;
        return o ? o->getComponent<engine::UiButton>() : nullptr;
    }
    // A level-up through the reward panel: its close button pays once; its video button, once a
    // video is ready, plays the advert to its end and pays three times.
    void levelUp(bool video) {
        ASSERT_TRUE(runUntil([] { return GameController::exp >= GameController::levelUpExp(); }, 300.0));
        pressOn(main().levelupbtnBtn);
        runSeconds(1.0);
        auto& reward = *UIManager::GetPanel<LevelUPRewardPanel>();
        ASSERT_TRUE(reward.ShowIng());
        if (!video) {
            pressOn(reward.closebtnBtn);
            runSeconds(0.5);
            return;
        }
        // The button cannot be pressed until a video is ready, so the wait comes before the press.
        ASSERT_TRUE(runUntil([&] { return reward.videobtnBtn->interactable(); }, 60.0));
        // Taken before the press, as the reward is judged by the step from this level to the next.
        const int level = GameController::gameLevel;
        pressOn(reward.videobtnBtn);
        // Two waits are needed. The second condition also holds before the advert has begun, so
        // without first seeing it play the method could go on at once and look for a reward not
        // yet paid.
        ASSERT_TRUE(runUntil([] { return engine::Ads::playing(); }, 10.0));
        ASSERT_TRUE(runUntil([] { return !engine::Ads::playing() && !AdDemoIOS::Videoing(); }, 120.0));
        runSeconds(1.0);
        EXPECT_EQ(GameController::gameLevel, level + 1);
    }

    // The process id keeps test processes running side by side out of each other's files. The
    // directory must stay declared before the file, because members are initialised in that order
    // and the file's path is built from it.
    fs::path dir = fs::temp_directory_path() / ("sudsville-catalogue-" + std::to_string(::getpid()));
    fs::path file = dir / "analytics.jsonl";
};

}  // namespace

TEST_F(AnalyticsCatalogueTest, AGoldenNewGameWritesOnlyEventsOfTheCatalogueWithTheirParametersInOrder) {
    engine::Ads::setFill(engine::AdFill::Always);
    // A new player: the tutorial index is not moved to its end and no sign-in is stored for today,
    // so both the tutorial and the daily panel take part in the run.
    startGame(false);
    // The tutorial, by presses.
    auto& tutorial = *UIManager::GetPanel<TutorialPanel>();
    glm::vec2 at;
    // Only the answer of this call matters, as a sign that the button can be reached; the point it
    // writes is not used, since pressOn taps the centre of the button.
    ASSERT_TRUE(runUntil([&] { return BotHand::PressPoint(*tutorial.continueBtn, *scene, at); }, 10.0));
    pressOn(tutorial.continueBtn);
    ASSERT_TRUE(runUntil([] { return TutorialController::tutorialIndex() == 1; }, 180.0));
    pressOn(main().levelupbtnBtn);
    runSeconds(1.0);
    pressOn(UIManager::GetPanel<LevelUPRewardPanel>()->videobtnBtn);  // free in this step
    runSeconds(1.0);
    // The two presses since the last check take the tutorial from step 1 to step 3.
    ASSERT_EQ(TutorialController::tutorialIndex(), 3);
    pressOn(bar().upgradebtnBtns[0]);
    ASSERT_EQ(TutorialController::tutorialIndex(), 4);
    runSeconds(1.0);
    auto& daily = *UIManager::GetPanel<DailyPanel>();
    ASSERT_TRUE(daily.ShowIng()) << "the sign-in opens as the tutorial ends";
    pressOn(daily.signbtnBtn);
    runSeconds(1.0);
    // The first purchases.
    ASSERT_TRUE(runUntil([&] { return bar().speedbtnBtns[0]->interactable(); }, 120.0));
    pressOn(bar().speedbtnBtns[0]);
    // Each purchase waits for its own button to become interactable. The order of upgrade, speed
    // and price is compared with the file at the end.
    ASSERT_TRUE(runUntil([&] { return bar().pricebtnBtns[0]->interactable(); }, 120.0));
    pressOn(bar().pricebtnBtns[0]);
    // A level-up, and a video.
    levelUp(false);
    levelUp(true);
    // Read before the quit, to be compared with the levels in the file.
    const int finalLevel = GameController::gameLevel;

    const std::vector<Event> events = quit();
    // The loop below would pass on an empty file, so a minimum number of events is required first.
    ASSERT_GT(events.size(), 25u);
    std::map<std::string, int> seen;
    for (const Event& e : events) {
        // Counted ahead of the branch, so that button events are included in the totals too.
        ++seen[e.name];
        if (e.name == "btn_click") {
            const std::string name = e.doc["params"]["name"].GetString();
            EXPECT_EQ(Describe(e.signature), Describe(ButtonSignature(name))) << "btn_click " << name;
            // The tutorial and the sign-in name the first station; the rest the one shown (the
            // first, all this run).
            EXPECT_EQ(e.text("scene"), "scene_USA") << name;
            continue;
        }
        auto it = Catalogue.find(e.name);
        // An assertion rather than an expectation, because the lines below read through the
        // iterator, which must not be the end.
        ASSERT_NE(it, Catalogue.end()) << "an event outside the catalogue: " << e.name;
        bool matches = false;
        for (const Signature& s : it->second) matches = matches || s == e.signature;
        EXPECT_TRUE(matches) << e.name << " with " << Describe(e.signature);
    }
    // The run's story: the first event, the last, and what the player did in between.
    EXPECT_EQ(events.front().name, "level_enter");
    EXPECT_EQ(events.front().number("level_id"), 1);
    EXPECT_EQ(events.back().name, "app_exit");
    EXPECT_EQ(events.back().number("level_id"), finalLevel);
    // The run starts at level 1, and each completed level leads into the next. A final level of 4
    // would need three completions, for levels 1 to 3, and four entries, for levels 1 to 4, the
    // last one still open at the quit.
    EXPECT_EQ(seen["level_complete"], finalLevel - 1);
    EXPECT_EQ(seen["level_enter"], finalLevel);
    std::vector<std::string> purchases, tutorialSteps;
    for (const Event& e : events)
        if (e.name == "btn_click") {
            const std::string name = e.text("name");
            // The list keeps the file's order and its repeats, so a purchase written twice fails
            // the comparison just as a missing one does.
            if (name.rfind("wash_bottom_", 0) == 0) purchases.push_back(name);
            // The speed-up click has its signature checked above like the others but stays out of
            // the sixteen steps counted below.
            if (name.rfind("tutorial_", 0) == 0 && name != "tutorial_speedup_click")
                tutorialSteps.push_back(name);
        }
    EXPECT_EQ(purchases,
              (std::vector<std::string>{"wash_bottom_upgrade", "wash_bottom_speed", "wash_bottom_price"}));
    EXPECT_EQ(tutorialSteps.size(), 16u);
    // The video's offer, its request, the advert and its reward.
    for (const char* name : {"reward_opportunity", "reward_btn_show", "reward_btn_click", "reward_ad_show",
                             "reward_ad_complete"})
        EXPECT_GE(seen[name], 1) << name;
    // A completed level carries its own session id; the next level enters with a new one.
    for (std::size_t i = 0; i + 1 < events.size(); ++i)
        if (events[i].name == "level_complete") {
            // Other events may lie between a completion and the next entry, so this searches
            // forward instead of looking only at the neighbour. Reaching the end means that a
            // level was completed and none followed; the assertion stops there, before the index
            // is used.
            std::size_t next = i + 1;
            while (next < events.size() && events[next].name != "level_enter") ++next;
            ASSERT_LT(next, events.size());
            EXPECT_EQ(events[next].number("level_id"), events[i].number("level_id") + 1);
            EXPECT_NE(events[next].text("session_id"), events[i].text("session_id"));
        }
}

TEST_F(AnalyticsCatalogueTest, WithTheAnalyticsCheckFailingTheFileStaysEmptyAndThePacingKeepsItsDefaults) {
    // Forced before the scene is built, so the game meets the failed check from its first frame.
    engine::Analytics::forceDependencyStatus(engine::Analytics::DependencyStatus::UnavailableMissing);
    startGame(true);
    runSeconds(2.0);
    pressOn(main().soundbtnBtn);
    // The experience is set straight to the level-up threshold instead of being earned, and GetExp
    // lets the game take notice before the button is pressed.
    GameController::exp = static_cast<int>(GameController::levelUpExp());
    GameController::_instance->GetExp();
    frame();
    pressOn(main().levelupbtnBtn);
    runSeconds(1.0);
    EXPECT_FALSE(GameController::isAnalyticsAva);
    EXPECT_EQ(GameController::interStart, 7);
    EXPECT_EQ(GameController::interInterval, 2);
    // A file that was never created reads as empty too, so this holds whether or not the sink made
    // one.
    EXPECT_TRUE(quit().empty());
}

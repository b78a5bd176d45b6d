/*
 * Checks the gift countdown: a click on a ready gift starts the next and longer wait, and the text
 * shows the time left until it reads READY!. The wait is measured on engine::Clock from a start
 * kept in Settings, while runSeconds gives the manager the ticks in which it notices the change.
 * Tests therefore advance the clock first and then run a little over a second.
 */
#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/model/GiftManager.h"
#include "tests/game/support/ModelFixture.h"

using engine::Settings;

namespace {
class GiftTest : public ModelFixture {
protected:
    // Both pointers refer to components owned by the scene, so they must be set again through
    // addGift once the scene is replaced.
    GiftManager* gift = nullptr;
    engine::UiText* timer = nullptr;
    void startWithGift() {
        startGame();
        addGift();
    }
    void addGift() {
        auto* o = scene->createObject("Gift");
        o->addComponent<engine::RectTransform>();
        timer = o->addComponent<engine::UiText>();
        gift = o->addComponent<GiftManager>();
        // The text is attached before the first frame runs, so the manager has somewhere to write
        // from its first tick.
        gift->timerTxts = {timer};
        runSeconds(0.1);
    }
};
}  // namespace

TEST_F(GiftTest, CountdownsGrowWithEachGiftAndShowHoursFromTheThird) {
    startWithGift();
    EXPECT_EQ(timer->text(), "READY!") << "the first gift is ready at once";
    int claimed = 0;
    GiftManager::OnGiftBtnClickEvent.add([&] { ++claimed; });
    // Half an hour, then 2, 4 and 8 hours; the fifth claim repeats the 8 hours.
    const int lengths[] = {1800, 7200, 14400, 28800, 28800};
    // The last digit is left off because 1.2 seconds of play may have taken one or two seconds:
    // 29:59 and 29:58 both begin with 29:5.
    const char* firstTexts[] = {"29:5", "01:59:5", "03:59:5", "07:59:5", "07:59:5"};
    for (int i = 0; i < 5; ++i) {
        gift->OnGiftBtnClick();
        EXPECT_EQ(gift->currentTargetSeconds, lengths[i]) << i;
        runSeconds(1.2);
        // rfind with position 0 returns 0 exactly when the text begins with the prefix.
        EXPECT_EQ(timer->text().rfind(firstTexts[i], 0), 0u) << i << ": " << timer->text();
        // The 1800-second countdown reads as MM:SS, five characters; those of 7200 seconds and
        // more read as HH:MM:SS, eight.
        EXPECT_EQ(timer->text().size(), i == 0 ? 5u : 8u) << "hours from the third countdown";
        gift->OnGiftBtnClick();  // not ready: nothing happens
        EXPECT_EQ(claimed, i + 1);
        engine::Clock::advance(lengths[i]);
        runSeconds(1.2);
        EXPECT_EQ(timer->text(), "READY!") << i;
        EXPECT_EQ(Settings::getInt("GiftReadyNum"), 1);
    }
    EXPECT_EQ(Settings::getInt("CountDownTargetNum"), 5);
    EXPECT_EQ(Settings::getInt("ShowHour"), 1);
}

TEST_F(GiftTest, CountdownRunsOnTheClockWhileTheGameIsClosed) {
    startWithGift();
    gift->OnGiftBtnClick();
    // The scene goes before the clock moves, so no tick can count these 1000 seconds. 1800 - 1000
    // leaves 800 seconds, or 13:20, and the short run after the restart stays within 13 minutes.
    scene.reset();
    engine::Clock::advance(1000.0);
    restart();
    addGift();
    EXPECT_FALSE(gift->isGiftReady);
    EXPECT_EQ(timer->text().rfind("13:", 0), 0u) << "30 minutes less 1000 seconds: " << timer->text();
}

// The stored start is a tick count far past 32 bits: it is read back as it was written, and a
// text past 64 bits restarts the countdown once, with one warning, rather than at every tick.
TEST_F(GiftTest, StoredStartReadsBackPastThirtyTwoBits) {
    std::vector<std::string> warnings;
    // The sink refers to the local vector, so it is removed before the test ends.
    const int sink = engine::Log::addSink([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
    });
    startWithGift();
    gift->OnGiftBtnClick();
    const std::string stored = Settings::getString("LastCountDownTicks");
    // A 32-bit number takes at most 11 characters with its sign, so a longer text is certain to
    // need more bits.
    EXPECT_GT(stored.size(), 11u) << "ticks are 100 ns since year 1: " << stored;
    engine::Clock::advance(1800.0);
    runSeconds(1.2);
    EXPECT_EQ(timer->text(), "READY!");
    EXPECT_TRUE(warnings.empty()) << warnings.front();

    gift->OnGiftBtnClick();
    // Twenty nines exceed the largest signed 64-bit value, about 9.2 * 10^18.
    Settings::setString("LastCountDownTicks", "99999999999999999999");
    // Long enough for several ticks, so a single warning shows that the first one replaced the
    // unreadable text.
    runSeconds(3.2);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_NE(Settings::getString("LastCountDownTicks"), "99999999999999999999");
    engine::Log::removeSink(sink);
}

/*
 * Checks the coin balance, its two running totals for the level, and the developer keys that
 * change them. Spending and earning each update the balance, write the stored text and broadcast
 * the shortened amount. Saved values are read when the game starts, so tests put them into
 * Settings before startGame. A level-up clears the totals but leaves the balance alone.
 */
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "game/framework/DeveloperMode.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"
#include "tests/game/support/ModelFixture.h"

using engine::Settings;

namespace {
class CoinManagerTest : public ModelFixture {};
BigInteger big(const char* s) {
    // The parse result is used unchecked, so the text must be a valid number.
    return *BigInteger::Parse(s);
}
}  // namespace

TEST_F(CoinManagerTest, CostSpendsExactlyTheBalanceAndRefusesMore) {
    Settings::setString("coin", "500");
    startGame();
    // Drops what the start itself broadcast, so the list holds the effects of the calls below.
    coinBroadcasts.clear();
    EXPECT_FALSE(CoinManager::Cost(big("501")));
    EXPECT_TRUE(coinBroadcasts.empty()) << "a refusal broadcasts nothing";
    // A refused cost does not even create the total, while a cost equal to the whole balance goes
    // through.
    EXPECT_FALSE(Settings::hasKey("level_consume"));
    EXPECT_TRUE(CoinManager::Cost(big("500")));
    EXPECT_EQ(CoinManager::coin(), BigInteger(0));
    EXPECT_EQ(Settings::getString("coin"), "0");
    EXPECT_EQ(Settings::getString("level_consume"), "500");
    EXPECT_EQ(coinBroadcasts, std::vector<std::string>{"0"});
}

TEST_F(CoinManagerTest, AddCoinStoresBalanceAndProduceAndBroadcastsEvenForZero) {
    startGame();
    coinBroadcasts.clear();
    CoinManager::AddCoin(BigInteger(0));
    EXPECT_EQ(coinBroadcasts, std::vector<std::string>{"0"});
    CoinManager::AddCoin(big("123456"));
    // The store keeps every digit; the broadcast and CoinStr carry the shortened form, 123.4M.
    EXPECT_EQ(Settings::getString("coin"), "123456");
    EXPECT_EQ(Settings::getString("level_produce"), "123456");
    EXPECT_EQ(coinBroadcasts.back(), "123.4M");
    EXPECT_EQ(CoinManager::CoinStr(), "123.4M");
}

TEST_F(CoinManagerTest, LevelUpClearsTheLevelTotals) {
    startGame();
    CoinManager::AddCoin(big("1000"));
    ASSERT_TRUE(CoinManager::Cost(big("400")));
    GameController::_instance->LevelUp();
    EXPECT_EQ(Settings::getString("level_produce"), "0");
    EXPECT_EQ(Settings::getString("level_consume"), "0");
    // 1000 earned less 400 spent; the level-up does not touch it.
    EXPECT_EQ(CoinManager::coin(), BigInteger(600));
}

TEST_F(CoinManagerTest, BalanceAndTotalsSurviveARestart) {
    startGame();
    // Twenty digits are more than 64 bits can hold, so the balance has to be saved as text to come
    // back whole.
    CoinManager::AddCoin(big("99999999999999999999"));
    ASSERT_TRUE(CoinManager::Cost(big("9")));
    restart();
    EXPECT_EQ(CoinManager::coin(), big("99999999999999999990"));
    // Spending lowers the balance but not the amount produced, so the 9 coins appear in
    // level_consume alone.
    EXPECT_EQ(CoinManager::level_produce, big("99999999999999999999"));
    EXPECT_EQ(CoinManager::level_consume, BigInteger(9));
}

TEST_F(CoinManagerTest, StoredTextThatIsNoNumberLeavesTheDefaults) {
    // Digits followed by letters are rejected as a whole and not read as 12.
    Settings::setString("coin", "12abc");
    Settings::setString("level_produce", "");
    Settings::setString("level_consume", "-");
    startGame();
    EXPECT_EQ(CoinManager::coin(), BigInteger(0));
    EXPECT_EQ(CoinManager::level_produce, BigInteger(0));
    EXPECT_EQ(CoinManager::level_consume, BigInteger(0));
    CoinManager::AddCoin(BigInteger(5));
    EXPECT_EQ(Settings::getString("coin"), "5") << "the ledger keeps working";
}

TEST_F(CoinManagerTest, DeveloperKeysAnswerOnlyBehindTheDeveloperSwitch) {
    startGame();
    for (char key : {'c', 'e', 'l'}) {
        // Each key gets a frame of its own, pressed after beginFrame and released after the scene
        // has run.
        engine::Input::beginFrame();
        engine::Input::keyPressed(key);
        scene->frame(1.0f / 60);
        engine::Input::keyReleased(key);
    }
    EXPECT_EQ(CoinManager::coin(), BigInteger(0));
    EXPECT_EQ(GameController::gameLevel, 1);
    engine::Input::reset();
}

TEST_F(CoinManagerTest, DeveloperKeysLevelUpGiveExperienceAndCoins) {
    DeveloperMode::set(true);
    startGame();
    engine::Input::pointerMoved({0, 0});
    engine::Input::beginFrame();
    engine::Input::keyPressed('c');
    scene->frame(1.0f / 60);
    EXPECT_EQ(CoinManager::coin(), BigInteger(10'000'000));
    engine::Input::beginFrame();
    // The earlier key is let go before the next is pressed, so each frame tests one key.
    engine::Input::keyReleased('c');
    engine::Input::keyPressed('e');
    scene->frame(1.0f / 60);
    EXPECT_EQ(GameController::exp, 0) << "before the tutorial starts no experience is given";
    engine::Input::beginFrame();
    engine::Input::keyReleased('e');
    engine::Input::keyPressed('l');
    scene->frame(1.0f / 60);
    EXPECT_EQ(GameController::gameLevel, 2);
    // Input state is global, so it is cleared for the tests that follow.
    engine::Input::reset();
}

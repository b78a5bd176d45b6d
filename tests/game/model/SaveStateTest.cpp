/*
 * Checks how the game's progress survives in the key-value store: which keys a start writes, the
 * exact JSON of the stations, and what a later start makes of that text. Tests change the live
 * stations or plant a text under jsonkey, start the game again on the same store, and compare
 * stations, coins and stored keys. Planted texts have to be in the store before the start, since
 * that is when they are read and mended. The coin balance is the measure of repair: it shows
 * whether a damaged text earned the gift or was mended without one.
 */
#include <functional>

#include "engine/storage/Settings.h"
#include "game/model/CarManager.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"
#include "game/model/SaveJson.h"
#include "game/model/TutorialController.h"
#include "tests/game/support/ModelFixture.h"

using engine::Settings;

namespace {
class SaveStateTest : public ModelFixture {
protected:
    // A returning player's store with the given station text.
    void storeStations(const std::string& json, const char* coin = "777") {
        // A fresh start leaves firstload at 2, so this value makes the next start treat the player
        // as returning. Level, experience and coins are set to recognisable values so that a test
        // can see whether a repair of the stations touched them.
        Settings::setInt("firstload", 2);
        Settings::setInt("gameLevel", 12);
        Settings::setInt("exp", 30);
        Settings::setString("coin", coin);
        Settings::setString("jsonkey", json);
    }
    // A new start of that player on a store of its own (a case of a table).
    void startReturningPlayer(const std::string& json) {
        // The store is replaced between TearDown and SetUp, so no key of the previous case carries
        // over. The fixture ends up set up again, which GoogleTest needs because it calls TearDown
        // once more after the test body.
        TearDown();
        store = std::make_unique<engine::KeyValueStore>();
        SetUp();
        storeStations(json);
        startGame();
    }
};
}  // namespace

TEST_F(SaveStateTest, FreshStartWritesTheStartUpKeys) {
    startGame();
    const auto keys = store->snapshot();
    for (const char* key : {"firstload", "showRateLevel", "tutorialIndex", "jsonkey", "coin", "stationIndex",
                            "FirstLoadCars", "CarsJsonKey", "FirstLoadDailyCarId", "DailyCarIdJsonKey"})
        EXPECT_TRUE(keys.count(key)) << key;
    EXPECT_EQ(Settings::getInt("firstload"), 2);
    EXPECT_EQ(Settings::getInt("showRateLevel"), 14);
    EXPECT_EQ(Settings::getInt("tutorialIndex"), -1);
    EXPECT_EQ(Settings::getString("coin"), "0");
    // The balance is a BigInteger and is stored as text, while the station index is a plain
    // integer. Changing either type would change what existing stores are read as.
    EXPECT_EQ(keys.at("coin").type, engine::StoredType::Text);
    EXPECT_EQ(keys.at("stationIndex").type, engine::StoredType::Int);
    EXPECT_EQ(Settings::getInt("FirstLoadCars"), 1);
    EXPECT_EQ(Settings::getString("DailyCarIdJsonKey"), "[-1,0,-1,-1,1,-1,2]");
    EXPECT_FALSE(keys.count("gameLevel")) << "the level is stored only when it changes";
}

TEST_F(SaveStateTest, StationJsonHasTheExactShape) {
    startGame();
    const std::string json = Settings::getString("jsonkey");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. It fixes the order of the members as well as their values.
    EXPECT_EQ(
        json.rfind(
            R"([{"index":0,"unlock":true,"objects":[{"index":0,"objectsid":0,"unlock":true,"unlockLevel":5,)"
            R"("sceneLevel":1,"priceLevel":1,"speedLevel":1,"carFrequencyLevel":1,"parkCapacityLevel":1,)"
            R"("lineCapacityLevel":1,"popLevel":0,"ticketLevel":1},{"index":0,"objectsid":1,"unlock":false,)"
            R"("unlockLevel":15,)",
            0),
        0u)
        << json.substr(0, 400);
    EXPECT_NE(
        json.find(
            R"("unlockLevel":0,"ornamentsLevel":1,"levelCarlist":[{"id":0,"index":0,"stationIndex":0,)"
            R"("researchTime":null,"claimed":false,"reaching":false,"state":1,"itemType":0,"unlock":true,)"
            R"("CurrentAttribute":43200},{"id":1,)"),
        std::string::npos);
    // The text is compact: a single space anywhere, even inside a value, would fail here.
    EXPECT_EQ(json.find(' '), std::string::npos);
    EXPECT_EQ(Settings::getString("CarsJsonKey")
                  .rfind(R"([{"id":0,"index":0,"stationIndex":0,"researchTime":null,)", 0),
              0u);
}

TEST_F(SaveStateTest, EveryChangeOfAStationReachesItsTextThoughTheLastTextIsKept) {
    startGame();
    auto& stations = GameController::stations;
    // The changes run in this order on the same stations and build on each other: station 2 is
    // replaced by a new one first, and the next change unlocks that new station. They cover
    // numbers, flags, an optional time, a shortened list, a null car and a null station. The two
    // times differ in the last digit alone, so comparing text lengths would not notice the second.
    const std::function<void()> changes[] = {
        [&] { stations[0]->object(1).speedLevel = 9; },
        [&] { stations[2]->ornamentsLevel = 3; },
        [&] { stations[1]->carList[4]->unlock = true; },
        [&] { stations[3]->carList[0]->researchTime = "2026-12-23 09:00:00"; },
        [&] { stations[3]->carList[0]->researchTime = "2026-12-23 09:00:01"; },
        [&] { stations[0]->coinCarList.pop_back(); },
        [&] { stations[1]->levelCarlist[2] = nullptr; },
        [&] { stations[2] = std::make_shared<StationClass>(2); },
        [&] { stations[2]->unlock = true; },
        [&] { stations[3] = nullptr; },
    };
    std::string before = SaveJson::WriteStations(stations);
    EXPECT_EQ(SaveJson::WriteStations(stations), before) << "nothing changed";
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        const std::string after = SaveJson::WriteStations(stations);
        EXPECT_NE(after, before);
        // The kept text is what writing the stations afresh gives (other stations in between
        // make the next call write).
        EXPECT_EQ(SaveJson::WriteStations({}), "[]");
        const auto read = SaveJson::ReadStations(after);
        ASSERT_TRUE(read);
        // Copying the vector copies just the pointers, so each station is then cloned. The writer
        // meets stations at new addresses and still has to produce the same text. Null entries
        // stay null, as station 3 is by the last change.
        auto copies = *read;
        for (auto& s : copies)
            if (s) s = std::make_shared<StationClass>(*s);
        EXPECT_EQ(SaveJson::WriteStations(copies), after);
        before = after;
    }
}

TEST_F(SaveStateTest, ReaderLeavesMissingMembersAtConstructorValues) {
    const auto read = SaveJson::ReadStations(R"([{"index":2,"objects":[{"objectsid":1,"unlock":true}]}])");
    ASSERT_TRUE(read);
    const StationClass& s = *(*read)[0];
    EXPECT_EQ(s.index, 2);
    EXPECT_FALSE(s.unlock);
    EXPECT_EQ(s.ornamentsLevel, 1);
    EXPECT_TRUE(s.levelCarlist.empty());
    const ObjectsClass& o = *s.objects[0];
    EXPECT_EQ(o.objectsid, 1);
    EXPECT_TRUE(o.unlock);
    // Missing levels of an object read as 0, not as the 1 a new game gives them, so texts with
    // gaps need the mending done at start-up.
    EXPECT_EQ(o.sceneLevel, 0);
    EXPECT_EQ(o.ticketLevel, 0);
    const auto cars = SaveJson::ReadCars(R"([{"id":2,"reaching":true}])");
    ASSERT_TRUE(cars);
    EXPECT_EQ((*cars)[0]->id, 2);
    EXPECT_FALSE((*cars)[0]->researchTime.has_value());
    EXPECT_EQ((*cars)[0]->CurrentAttribute, 0);
    // The root must be an array; a lone station object gives no result at all.
    EXPECT_FALSE(SaveJson::ReadStations("{\"index\":0}"));
}

TEST_F(SaveStateTest, SecondStartReadsEverythingBackAndSkipsTheTutorialPastLevelOne) {
    startGame();
    // The speed upgrade from level 1 costs 259, so 5000 coins become 4741, and the level-up itself
    // adds none.
    CoinManager::AddCoin(BigInteger(5000));
    GameController::currentStation().object(0).SpeedLevelUp();
    GameController::_instance->LevelUp();
    const std::string stations = Settings::getString("jsonkey");
    restart();
    EXPECT_EQ(GameController::gameLevel, 2);
    EXPECT_EQ(GameController::currentStation().object(0).speedLevel, 2);
    EXPECT_EQ(CoinManager::coin(), BigInteger(5000 - 259));
    EXPECT_EQ(TutorialController::tutorialIndex(), 10)
        << "a returning player past level 1 skips the tutorial";
    // Reading the stations and storing them again has to give the identical text, or every start
    // would alter the save.
    EXPECT_EQ(Settings::getString("jsonkey"), stations);
    EXPECT_EQ(Settings::getInt("showRateLevel"), 14) << "chosen once";
}

TEST_F(SaveStateTest, TutorialRestartsForAPlayerStillAtLevelOneWhoNeverStartedIt) {
    startGame();
    restart();
    // The index is still -1, meaning the tutorial was never begun, so at level 1 the restart
    // leaves it to run from the beginning.
    EXPECT_EQ(TutorialController::tutorialIndex(), -1);
    // Once the tutorial has been begun, a restart does not resume it: index 2 becomes 10, the
    // value a skipped tutorial has, even though the player is still at level 1.
    TutorialController::setTutorialIndex(2);
    restart();
    EXPECT_EQ(TutorialController::tutorialIndex(), 10);
}

TEST_F(SaveStateTest, StoredCarListIsRebuiltFromTheFourLists) {
    startGame();
    auto& s = GameController::currentStation();
    s.coinCarList[1]->unlock = true;
    GameController::SaveStations();
    std::string json = Settings::getString("jsonkey");
    // Spoil the stored joined list: it must not be used.
    const auto at = json.find("\"carList\":[");
    // Cuts from the joined list to the first "]}" after it and puts in an empty list with the
    // station's closing brace. This works because carList is the last member of a station and its
    // cars contain no arrays. The quote before the name keeps coinCarList from matching.
    json =
        json.substr(0, at) + "\"carList\":[]}" + json.substr(json.find("]}", json.find("\"carList\":[")) + 2);
    Settings::setString("jsonkey", json);
    restart();
    const auto& again = GameController::currentStation();
    ASSERT_EQ(again.carList.size(), 32u);
    // Comparing pointers proves that both lists hold the same car, not equal copies, so an unlock
    // made through one shows in the other.
    EXPECT_EQ(again.carList[22].get(), again.coinCarList[1].get());
    EXPECT_TRUE(again.carList[22]->unlock);
}

// What the player keeps when the stored stations are damaged or hostile. Only the repair the game
// knows (no stations, or a first station without objects) pays the gift; anything else is mended
// without one, and a text that cannot be read at all is kept beside the new stations.
TEST_F(SaveStateTest, EmptyStationsOrAFirstStationWithoutObjectsAreRebuiltWithTheRepairGift) {
    // No stations, a first station without an objects member, one with an empty list, and one
    // whose first object is null.
    for (const char* empty :
         {"[]", R"([{"index":0}])", R"([{"index":0,"objects":[]}])", R"([{"objects":[null]}])"}) {
        SCOPED_TRACE(empty);
        startReturningPlayer(empty);
        ASSERT_EQ(GameController::stations.size(), 4u);
        EXPECT_EQ(GameController::currentStation().object(0).sceneLevel, 1);
        EXPECT_EQ(GameController::gameLevel, 12);
        EXPECT_EQ(GameController::exp, 30);
        EXPECT_EQ(CoinManager::coin(), BigInteger(777) + BigInteger(GameController::RepairCoins))
            << "the stored balance plus the repair gift";
        const auto again = SaveJson::ReadStations(Settings::getString("jsonkey"));
        ASSERT_TRUE(again) << "stored again, readable";
        EXPECT_EQ(again->size(), 4u);
    }
}

TEST_F(SaveStateTest, StationTextThatCannotBeReadIsRebuiltWithoutAGiftAndKept) {
    // The first five texts give the reader no result. The last two parse but have a null first
    // station, which is mended without the gift, unlike a first station that exists and lacks
    // objects.
    for (const char* bad : {"", "[", "garbage", R"([{"index":0,"objects":[{"sceneLevel":)", "{}",
                            R"([null,null,null,null])", R"([null,{"index":1}])"}) {
        SCOPED_TRACE(bad);
        startReturningPlayer(bad);
        ASSERT_EQ(GameController::stations.size(), 4u);
        EXPECT_EQ(GameController::currentStation().object(0).sceneLevel, 1);
        EXPECT_EQ(GameController::gameLevel, 12);
        EXPECT_EQ(CoinManager::coin(), BigInteger(777)) << "no gift for a text the game cannot read";
        ASSERT_TRUE(SaveJson::ReadStations(Settings::getString("jsonkey")));
        // Decides what the side key should hold: the damaged text if the reader refused it,
        // nothing if it could be parsed and mended in place.
        const bool parses = SaveJson::ReadStations(bad).has_value();
        EXPECT_EQ(Settings::getString(GameController::UnreadableStationsKey), parses ? "" : bad)
            << "an unreadable text is kept for whoever mends it";
    }
}

TEST_F(SaveStateTest, AFlippedByteInTheStationTextPaysNoGift) {
    startGame();
    // A level other than the starting one makes the saved text differ from that of freshly built
    // stations.
    GameController::stations[0]->object(0).sceneLevel = 9;
    GameController::SaveStations();
    const std::string saved = Settings::getString("jsonkey");
    // A spread of the structural characters and of the others, each with one bit flipped.
    std::vector<std::size_t> positions;
    // Structural characters are taken at multiples of 47 and others at multiples of 613, which
    // keeps the number of game starts bearable. Position 0, the opening bracket, is always among
    // them. The check below guards against a shorter text leaving too few positions to prove
    // anything.
    for (std::size_t i = 0; i < saved.size(); ++i)
        if (std::string_view("[]{},:\"").find(saved[i]) != std::string_view::npos ? i % 47 == 0
                                                                                  : i % 613 == 0)
            positions.push_back(i);
    ASSERT_GT(positions.size(), 40u);
    for (const std::size_t at : positions) {
        // The low bit turns a digit into its neighbour, '0' into '1', or a comma into a minus
        // sign. The other bit changes the case of a letter and turns '[' into '{'.
        for (const char mask : {'\x01', '\x20'}) {
            std::string damaged = saved;
            damaged[at] = static_cast<char>(damaged[at] ^ mask);
            startReturningPlayer(damaged);
            // The one damage that still pays: the first station's objects gone (a name spoiled).
            const auto read = SaveJson::ReadStations(damaged);
            // Mirrors the gift's condition on the damaged text itself: it parses, the first
            // station exists, and that station has no objects or a null first one.
            const bool firstWithoutObjects = read && !read->empty() && (*read)[0] &&
                                             ((*read)[0]->objects.empty() || !(*read)[0]->objects[0]);
            const BigInteger expected =
                BigInteger(777) +
                (firstWithoutObjects ? BigInteger(GameController::RepairCoins) : BigInteger(0));
            ASSERT_EQ(CoinManager::coin(), expected) << "byte " << at << " of " << saved.size();
            ASSERT_EQ(GameController::stations.size(), 4u);
        }
    }
}

TEST_F(SaveStateTest, OneNullStationIsRebuiltAndTheOthersAreKept) {
    startGame();
    GameController::stations[0]->object(0).sceneLevel = 7;
    GameController::stations[3] = nullptr;
    // The text is written straight to the key, so the null station reaches the store exactly as it
    // is and the restart has to deal with it.
    Settings::setString("jsonkey", SaveJson::WriteStations(GameController::stations));
    restart();
    EXPECT_EQ(GameController::stations[0]->object(0).sceneLevel, 7);
    EXPECT_EQ(CoinManager::coin(), BigInteger(0)) << "a later station missing pays no gift";
    ASSERT_TRUE(GameController::stations[3]);
    EXPECT_EQ(GameController::stations[3]->index, 3);
    EXPECT_EQ(GameController::stations[3]->carList.size(), 32u);
}

TEST_F(SaveStateTest, HostileLevelsAreBroughtIntoRange) {
    startGame();
    auto& w = GameController::stations[1]->object(0);
    // Each value lies outside its range on one side: scene level comes back as 16, popularity as
    // 14, speed as 1. The ticket level returns to 0, not 1, because 0 is a valid ticket level.
    w.sceneLevel = 2000000000;
    w.speedLevel = -7;
    w.ticketLevel = -3;
    w.popLevel = 99;
    GameController::stations[1]->ornamentsLevel = 0;
    GameController::stations[1]->objects.pop_back();  // casino missing
    GameController::stations[2]->index = 0;           // wrong station number
    Settings::setString("jsonkey", SaveJson::WriteStations(GameController::stations));
    // A station index past the last station falls back to 0, not to the nearest valid index 3.
    Settings::setInt("stationIndex", 9);
    Settings::setInt("offlineLevel", -4);
    restart();
    const auto& s = *GameController::stations[1];
    EXPECT_EQ(s.object(0).sceneLevel, 16);
    EXPECT_EQ(s.object(0).speedLevel, 1);
    EXPECT_EQ(s.object(0).ticketLevel, 0);
    EXPECT_EQ(s.object(0).popLevel, 14);
    EXPECT_EQ(s.ornamentsLevel, 1);
    ASSERT_EQ(s.objects.size(), 3u);
    EXPECT_EQ(s.object(2).objectsid, 2);
    EXPECT_EQ(GameController::stations[2]->index, 2);
    EXPECT_EQ(GameController::stationIndex, 0);
    EXPECT_EQ(GameController::offlineLevel, 1);
    EXPECT_GT(s.object(0).SpeedLevelUpCost(), BigInteger(0)) << "no negative cost can pay the player";
    EXPECT_EQ(CoinManager::coin(), BigInteger(0)) << "no repair gift when only values were out of range";
}

/*
 * Loads and mends the saved progress, then keeps storage and screen in step with it. awake reads
 * the settings, repairs the stations and saves them; Init, which needs that state, shows the
 * current station and starts the repeating work. After that a coin change only sets infoPending_,
 * and CoinRefresh turns it into one UpdateInfo at the end of the frame, which saves the stations
 * and refreshes the screen. Experience, level-ups, station changes and the offline upgrade work on
 * the same shared state and write their own settings at once.
 */
#include "game/model/GameController.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "game/framework/BuildSettings.h"
#include "game/framework/PellKit.h"
#include "game/model/Arithmetic.h"
#include "game/model/BackgroundEarnings.h"
#include "game/model/BuffController.h"
#include "game/model/CoinManager.h"
#include "game/model/GameHooks.h"
#include "game/model/SaveJson.h"
#include "game/model/StationClass.h"
#include "game/model/TutorialController.h"
#include "game/services/AdsController.h"
#include "game/services/SFXManager.h"

using engine::Settings;

namespace {
constexpr int StationCount = 4;

// Brings the screen and the stored stations up to date once at the end of a frame in which coins
// changed: a busy station pays many times a frame, and only the last state is seen or kept.
struct CoinRefresh final : engine::SceneSystem {
    void step(engine::FramePhase phase) override {
        if (phase == engine::FramePhase::EndOfFrame) GameController::FlushPendingInfo();
    }
};
}  // namespace

// ---------------------------------------------------------------- derived values

engine::GameObject* GameController::currentStationBehaviour() {
    // The scene may hold fewer station objects than there are stations, so the index is checked
    // against the scene's list, and callers must expect null.
    if (!_instance || stationIndex < 0 ||
        stationIndex >= static_cast<int>(_instance->stationBehaviours.size()))
        return nullptr;
    return _instance->stationBehaviours[static_cast<std::size_t>(stationIndex)];
}

// ---------------------------------------------------------------- loading

std::vector<StationRef> GameController::NewStations() {
    std::vector<StationRef> s;
    for (int i = 0; i < StationCount; ++i) s.push_back(std::make_shared<StationClass>(i));
    return s;
}

namespace {
void clampLevel(int& level, int lo, int hi, const char* what, int station, int object, bool& changed) {
    const int fixed = std::clamp(level, lo, hi);
    if (fixed == level) return;
    engine::Log::warning("stored {} {} of station {} object {} is out of range; it becomes {}", what, level,
                         station, object, fixed);
    level = fixed;
    changed = true;
}

// Levels outside what play can reach would index past the bay layouts or turn costs negative.
void repairObject(ObjectsClass& o, int station, int objectsid) {
    bool changed = false;
    // A station or object number in the save is not believed: the position in the list decides.
    // The unlock level is copied from a newly made object of the same kind.
    o.index = station;
    o.objectsid = objectsid;
    o.unlockLevel = ObjectsClass(station, objectsid).unlockLevel;
    // Object 2 has its own upper limit for the scene level.
    const int maxScene = objectsid == 2 ? ObjectsClass::MaxCasinoScene : ObjectsClass::MaxScene;
    clampLevel(o.sceneLevel, 1, maxScene, "sceneLevel", station, objectsid, changed);
    clampLevel(o.priceLevel, 1, ObjectsClass::MaxPrice, "priceLevel", station, objectsid, changed);
    clampLevel(o.speedLevel, 1, ObjectsClass::MaxSpeed, "speedLevel", station, objectsid, changed);
    clampLevel(o.carFrequencyLevel, 1, ObjectsClass::MaxFrequency, "carFrequencyLevel", station, objectsid,
               changed);
    clampLevel(o.parkCapacityLevel, 1, ObjectsClass::MaxParkCapacity, "parkCapacityLevel", station, objectsid,
               changed);
    clampLevel(o.lineCapacityLevel, 1, ObjectsClass::MaxLineCapacity, "lineCapacityLevel", station, objectsid,
               changed);
    // These two may be 0, unlike the levels above, which start at 1.
    clampLevel(o.popLevel, 0, ObjectsClass::MaxPop, "popLevel", station, objectsid, changed);
    clampLevel(o.ticketLevel, 0, ObjectsClass::MaxTicket, "ticketLevel", station, objectsid, changed);
    if (objectsid == 0) o.unlock = true;  // the wash is open from the start
}
}  // namespace

// Returns true only when the whole set was replaced, which is the caller's sign to pay the gift. A
// first station that is itself null does not count as that case; it is rebuilt in the loop like
// any other.
bool GameController::RepairStations(std::vector<StationRef>& loaded) {
    // The known repair, which pays the gift: no stations, or a first station without objects.
    if (loaded.empty() || (loaded[0] && (loaded[0]->objects.empty() || !loaded[0]->objects[0]))) {
        loaded = NewStations();
        return true;
    }
    // Anything else is mended without a gift: a single damaged byte must not be a jackpot.
    if (loaded.size() > StationCount) loaded.resize(StationCount);
    for (int i = 0; i < StationCount; ++i) {
        // A missing station is added as null, so that it takes the same path as an unreadable one.
        // It is added before the reference below is taken, because growing the vector could leave
        // that reference dangling.
        if (i >= static_cast<int>(loaded.size())) loaded.push_back(nullptr);
        auto& s = loaded[static_cast<std::size_t>(i)];
        if (!s) {
            engine::Log::error("stored station {} cannot be read; it is built anew", i);
            s = std::make_shared<StationClass>(i);
            continue;
        }
        s->index = i;
        // Stations 0 to 3 open at levels 0, 35, 70 and 105, whatever the save says.
        s->unlockLevel = 35 * i;
        s->ornamentsLevel = std::clamp(s->ornamentsLevel, 1, StationClass::MaxOrnaments);
        // Each station ends up with exactly three objects: extra ones are cut off here, and
        // missing ones are made in the loop.
        if (s->objects.size() > 3) s->objects.resize(3);
        for (int o = 0; o < 3; ++o) {
            if (o >= static_cast<int>(s->objects.size())) s->objects.push_back(nullptr);
            auto& obj = s->objects[static_cast<std::size_t>(o)];
            if (!obj) {
                engine::Log::warning("stored object {} of station {} is missing; it is built anew", o, i);
                obj = std::make_shared<ObjectsClass>(i, o);
            }
            repairObject(*obj, i, o);
        }
    }
    return false;
}

void GameController::LoadStations() {
    const std::string text = Settings::getString("jsonkey");
    std::string why;
    auto parsed = SaveJson::ReadStations(text, &why);
    if (!parsed) {
        // New stations, without the repair gift; the text is kept beside them, for whoever can
        // mend it by hand.
        engine::Log::error(
            "stored stations cannot be read ({} characters: {}); they are built anew{}", text.size(), why,
            text.empty() ? "" : fmt::format(", the text kept as \"{}\"", UnreadableStationsKey));
        // The copy has to be made now, because awake ends with SaveStations, which overwrites
        // "jsonkey".
        if (!text.empty()) Settings::setString(UnreadableStationsKey, text);
        stations = NewStations();
        return;
    }
    stations = std::move(*parsed);
}

// Writes every station on each call, not just the changed one. The time spent and the number of
// calls are added up in saveSeconds and saves.
void GameController::SaveStations() {
    const auto start = std::chrono::steady_clock::now();
    Settings::setString("jsonkey", SaveJson::WriteStations(stations));
    saveSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++saves;
}

void GameController::awake() {
    _instance = this;
    AdsController::logEvent = AnalyticsLogEvent;
    AdsController::gameLevel = [] { return gameLevel; };
    // An identifier already set is kept; LevelEnterFEvent replaces it at each new level.
    if (levelSessonid.empty()) levelSessonid = BuildSettings::Get().initialLevelSessionId;
    // The order of the children under the scene node decides which object belongs to which station
    // index.
    stationBehaviours.clear();
    if (engine::GameObject* root = scene().find("[Scenes]/Stations"))
        for (const auto& child : root->children()) stationBehaviours.push_back(child.get());

    gameLevel = std::clamp(Settings::getInt("gameLevel", 1), 1, MaxGameLevel);
    // Up to 39 above the bar, where the last car before a full bar leaves it.
    exp = std::clamp(Settings::getInt("exp", 0), 0, static_cast<int>(levelUpExp()) + 39);
    showRateLevel = Settings::getInt("showRateLevel", 0);
    // 0 stands for not yet chosen. A player on level 1 gets 14 and one on level 20 gets 24, and
    // the choice is stored so that later starts keep it.
    if (showRateLevel == 0) {
        showRateLevel = gameLevel == 1 ? 14 : gameLevel + 4;
        Settings::setInt("showRateLevel", showRateLevel);
    }

    int tutorialStep;
    // The value 2 marks that stations have been set up before; without it the stored text is not
    // even read.
    if (Settings::getInt("firstload") == 2) {
        LoadStations();
        // A returning player goes back to step -1 only if no step is stored and the level is still
        // 1. In every other case the step becomes 10, so a stored step of 5 is not resumed.
        tutorialStep = Settings::getInt("tutorialIndex", -1) == -1 && gameLevel == 1 ? -1 : 10;
    } else {
        Settings::setInt("firstload", 2);
        stations = NewStations();
        tutorialStep = std::clamp(Settings::getInt("tutorialIndex", -1), -1, 10);
    }
    TutorialController::setTutorialIndex(tutorialStep);

    // Runs for new, loaded and rebuilt stations alike. The loop after it calls into each station
    // without a null test and relies on the gaps having been filled here.
    if (RepairStations(stations)) {
        Settings::setInt("firstload", 2);
        // CoinManager has not been through Init yet; AddCoin loads the stored balance itself, so
        // the gift is added to it.
        CoinManager::AddCoin(BigInteger(RepairCoins));
        engine::Log::error("stored stations were empty: stations rebuilt, {} coins given",
                           PellKit::BigToString(BigInteger(RepairCoins)));
    }
    for (auto& s : stations) s->CheckNull();

    stationIndex = Settings::getInt("stationIndex", 0);
    if (stationIndex < 0 || stationIndex >= StationCount) {
        engine::Log::warning("stored station index {} does not exist; station 0 is shown", stationIndex);
        // Corrected in memory here; ChangeStation stores the index when Init runs.
        stationIndex = 0;
    }
    offlineLevel = std::clamp(Settings::getInt("offlineLevel", 1), 1, 100);
    LoadLevelTimer();
    // Saved last, so that the repairs made above are kept.
    SaveStations();
}

void GameController::Init() {
    ChangeStation(stationIndex);
    UpdateInfo();
    UpdateLevel.invoke(gameLevel, static_cast<float>(exp) / levelUpExp());
    // The system is added once per scene, even if Init runs again with another controller.
    if (!scene().system<CoinRefresh>()) scene().addSystem<CoinRefresh>();
    // The listener only sets a flag, so fifty payments in one frame still cost one save and one
    // refresh.
    coinListener_ = CoinManager::UpdateCoin.add([](const std::string&) { infoPending_ = true; });
    invokeRepeating([this] { BackgroundEarnings::Collect(stationBehaviours, stations, stationIndex); },
                    BackgroundEarnings::FirstAfter, BackgroundEarnings::Interval);
    invokeRepeating([this] { LevelTimerTick(); }, 0.0, LevelTimer::TickSeconds);
}

void GameController::onDestroy() {
    // Removed first, so that no later coin change reaches this listener.
    CoinManager::UpdateCoin.remove(coinListener_);
    // The screen is going; the stations a last coin change left are still kept.
    if (infoPending_) SaveStations();
    infoPending_ = false;
    // Another controller may already have put itself here in its awake, and its pointer must stay.
    if (_instance == this) _instance = nullptr;
}

// ---------------------------------------------------------------- refresh

// The progression's refresh lives with the controller, which owns the storing of the stations.
void PlayerProgress::UpdateInfo() {
    // Cleared before the work starts, so a coin change made during the refresh is remembered for
    // the next flush.
    infoPending_ = false;
    GameController::SaveStations();
    // The save above happens in any case, but the refresh needs a current station.
    if (stations.empty()) return;
    GameHooks::Current().refreshQueueTexts(stationIndex);
    UpdateBottom.invoke(currentStation());
    GameHooks::Current().refreshScenery(currentStation());
}

// Does nothing in a frame without a coin change, so it is cheap to call every frame.
void PlayerProgress::FlushPendingInfo() {
    if (infoPending_) UpdateInfo();
}

// ---------------------------------------------------------------- experience and levels

void GameController::GetExp() {
    // Experience is added only while the bar is not full and the tutorial has reached step 0. With
    // a bar of 100, an offset of 1 and 90 points, the total becomes 110, and further calls add
    // nothing. The display is updated either way.
    if (levelUpExp() > static_cast<float>(exp) && TutorialController::tutorialIndex() >= 0) {
        exp += 20 * BuffController::ExpOffset();
        Settings::setInt("exp", exp);
    }
    UpdateLevel.invoke(gameLevel, static_cast<float>(exp) / levelUpExp());
}

// Does not test the experience itself; that is up to the caller. The order matters: the closing
// event must read the old level, session, timer and coin totals before they are reset, and the new
// level must be set before the hint and the opening event use it.
void GameController::LevelUp() {
    const StationClass& s = currentStation();
    AnalyticsLogEvent("level_complete",
                      {{"level_id", gameLevel},
                       {"session_id", levelSessonid},
                       {"result", 1},
                       {"time_spend", levelTimer},
                       {"coin_produce_all", PellKit::BigToString(CoinManager::level_produce)},
                       {"coin_consume_all", PellKit::BigToString(CoinManager::level_consume)},
                       {"btn_rank1", s.BtnRankStr1()},
                       {"btn_rank2", s.BtnRankStr2()},
                       {"btn_rank3", s.BtnRankStr3()},
                       {"btn_rank4", s.BtnRankStr4()},
                       {"btn_rank5", s.BtnRankStr5()},
                       {"btn_rank6", s.BtnRankStr6()},
                       {"btn_rank7", s.BtnRankStr7()}},
                      false);
    CoinManager::ClearLevelCoin();
    RestartLevelTimer();
    SFXManager::Play(6);
    gameLevel = arith::add(gameLevel, 1);
    // Points above the bar are not carried over: 110 of 100 also becomes 0.
    exp = 0;
    UpdateLevel.invoke(gameLevel, 0.0f);
    Settings::setInt("gameLevel", gameLevel);
    Settings::setInt("exp", exp);
    ShowUnlockHint();
    LevelEnterFEvent();
    AdvertPacing::AfterLevelUp(gameLevel, showRateLevel);
}

// Shows at most one hint, object 1 first. Object 2 gets its turn once object 1 is unlocked or
// while its level is still out of reach.
void GameController::ShowUnlockHint() {
    const StationClass& s = currentStation();
    const ObjectsClass& pump = s.object(1);
    const ObjectsClass& casino = s.object(2);
    if (!pump.unlock && gameLevel >= pump.unlockLevel)
        GameHooks::Current().showUnlockHint(1);
    else if (!casino.unlock && gameLevel >= casino.unlockLevel)
        GameHooks::Current().showUnlockHint(2);
}

void GameController::LevelEnterFEvent() {
    // The identifier is renewed before the event, so that level_enter and the later level_complete
    // carry the same one.
    levelSessonid = engine::Random::cosmetic().guid();
    AnalyticsLogEvent("level_enter", {{"level_id", gameLevel}, {"session_id", levelSessonid}}, false);
}

void GameController::update() {
    UpdateLevelUpHint();
}

// The first hint comes after 15 seconds in which all conditions hold without a break, and further
// ones every 6 seconds. An open dialog, or any other condition failing, sets the wait back to 15.
void GameController::UpdateLevelUpHint() {
    const bool modal = GameHooks::Current().isModalOpen();
    if (gameLevel <= 5 && static_cast<float>(exp) / levelUpExp() >= 1.0f &&
        TutorialController::tutorialIndex() > 3 && !modal) {
        leveluptimer -= engine::Time::deltaTime();
        if (leveluptimer < 0.0f) {
            leveluptimer = 6.0f;
            GameHooks::Current().showLevelUpHint();
        }
    } else {
        leveluptimer = 15.0f;
    }
}

// ---------------------------------------------------------------- stations and camera

void GameController::ChangeStation(int index) {
    if (index < 0 || index >= static_cast<int>(stations.size())) return;
    stations[static_cast<std::size_t>(index)]->unlock = true;
    stationIndex = index;
    Settings::setInt("stationIndex", index);
    UpdateCameraPos();
    GameHooks::Current().updateCountryIcon();
}

// The current station is moved to the origin and the others are set aside, each at its own spot:
// station 2 goes to (2000, 0, 4000).
void GameController::UpdateCameraPos() {
    for (std::size_t k = 0; k < stationBehaviours.size(); ++k) {
        const bool current = static_cast<int>(k) == stationIndex;
        stationBehaviours[k]->transform().setLocalPosition(
            current ? glm::vec3(0.0f) : glm::vec3(2000.0f, 0.0f, 2000.0f * static_cast<float>(k)));
    }
    // During the first three seconds after start-up the active states are left as they are, and
    // only the positions change.
    if (engine::Time::realtimeSinceStartup() > 3.0)
        for (std::size_t k = 0; k < stationBehaviours.size(); ++k)
            stationBehaviours[k]->setActive(static_cast<int>(k) == stationIndex);
    UpdateInfo();
    GameHooks::Current().switchBottomToWash();
}

void GameController::ShowLevelUpEffect(int index, int objectsid) {
    GameHooks::Current().showLevelUpEffect(index, objectsid);
}

void GameController::ShowTicketUpEffect(int index) {
    GameHooks::Current().showTicketUpEffect(index);
}

// ---------------------------------------------------------------- offline upgrade

void GameController::OffLineLevelUp() {
    if (!CoinManager::Cost(OfflineLevelUpCost())) return;
    SFXManager::Play(2);
    offlineLevel += 1;
    Settings::setInt("offlineLevel", offlineLevel);
    UpdateInfo();
}

// Also resets the analytics, advert and progress classes, whose static state this controller uses.
// Stored settings are not touched here.
void GameController::ResetStatics() {
    GameAnalytics::ResetStatics();
    AdvertPacing::ResetStatics();
    PlayerProgress::ResetStatics();
    _instance = nullptr;
    saveSeconds = 0.0;
    saves = 0;
}

#pragma once
// The game's progression at work: loading and storing the stations, the level-up, the
// offline-earnings level-up and the change of station.
//
// Its concerns live in units of their own, which GameController carries under the names the
// game's design gives them: the progression state, its derived values and refresh
// (PlayerProgress: stations, stationIndex, gameLevel, exp, offlineLevel, currentStation,
// UpdateInfo and the rest), the analytics entry (GameAnalytics: AnalyticsLogEvent,
// isAnalyticsAva, logAnalytics, levelSessonid), the rating prompt and interstitial pacing of a
// level-up (AdvertPacing: interStart, interInterval), the per-level play timer (LevelTimer:
// levelTimer) and the background earnings of the stations not shown (BackgroundEarnings).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/Action.h"
#include "game/framework/BigInteger.h"
#include "game/framework/LBehaviour.h"
#include "game/model/AdvertPacing.h"
#include "game/model/GameAnalytics.h"
#include "game/model/LevelTimer.h"
#include "game/model/PlayerProgress.h"

namespace engine {
class GameObject;
}
class GameController : public GoController,
                       public PlayerProgress,
                       public GameAnalytics,
                       public AdvertPacing,
                       public LevelTimer {
public:
    void awake() override;
    void Init() override;
    void update() override;
    void onDestroy() override;

    // Process-wide state (with the progression, interStart, interInterval, levelSessonid,
    // isAnalyticsAva and logAnalytics from the units above).
    static inline GameController* _instance = nullptr;

    // Fields of the controller object (with levelTimer from LevelTimer).
    int showRateLevel = 0;
    std::vector<engine::GameObject*> stationBehaviours;  // the station sceneries, by station index
    float leveluptimer = 15.0f;

    static engine::GameObject* currentStationBehaviour();

    void GetExp();
    void LevelUp();
    void OffLineLevelUp();
    void ChangeStation(int index);
    void UpdateCameraPos();
    static void SaveStations();
    // Time spent storing the stations on the game's thread, and how often (timing runs read it).
    static inline double saveSeconds = 0.0;
    static inline long saves = 0;
    static void LoadStations();
    static void ShowLevelUpEffect(int index, int objectsid);
    static void ShowTicketUpEffect(int index);
    static void LevelEnterFEvent();

    static constexpr std::int64_t RepairCoins = 10'000'000'000LL;
    // Far beyond any level played (8000 experience a level from 101 on); a stored level above it is
    // a damaged or crafted save.
    static constexpr int MaxGameLevel = 1'000'000;
    // Where an unreadable station text is kept when new stations take its place.
    static constexpr const char* UnreadableStationsKey = "jsonkey_unreadable";

    static void ResetStatics();

private:
    static std::vector<StationRef> NewStations();
    // Brings stations read from storage back to a shape the game can run on; true only for the
    // repair that pays the gift (no stations, or a first station without objects).
    static bool RepairStations(std::vector<StationRef>& loaded);
    void UpdateLevelUpHint();
    void ShowUnlockHint();

    int coinListener_ = 0;
};

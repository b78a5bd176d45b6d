#pragma once
// The game's progression: the four stations and which one is shown, the game level and
// experience, the level-up with its analytics, rating prompt and interstitial pacing, the
// offline-earnings level, the per-level play timer, the background earnings of the stations not
// shown, and the refresh that stores the model and updates the screen after every change.
#include <cstdint>
#include <string>
#include <vector>

#include "game/framework/Action.h"
#include "game/framework/BigInteger.h"
#include "game/framework/LBehaviour.h"
#include "game/framework/TempParameter.h"
#include "game/model/StationClass.h"

namespace engine {
class GameObject;
}

class GameController : public GoController {
public:
    void awake() override;
    void Init() override;
    void update() override;
    void onDestroy() override;

    // Process-wide state.
    static inline std::int64_t interStart = 7;
    static inline std::int64_t interInterval = 2;
    static inline std::string levelSessonid;
    static inline bool isAnalyticsAva = false;
    static inline bool logAnalytics = false;
    static inline GameController* _instance = nullptr;
    static inline std::vector<StationRef> stations;
    static inline int stationIndex = 0;
    static inline int gameLevel = 1;
    static inline int exp = 0;
    static inline int offlineLevel = 1;
    static inline Action<int, float> UpdateLevel;
    static inline Action<const StationClass&> UpdateBottom;

    // Fields of the controller object.
    int showRateLevel = 0;
    std::vector<engine::GameObject*> stationBehaviours;  // the station sceneries, by station index
    int levelTimer = 0;
    float leveluptimer = 15.0f;

    // Derived values.
    static StationClass& currentStation();
    static std::string currentStationStr();
    static engine::GameObject* currentStationBehaviour();
    static float levelUpExp();
    static BigInteger LevelUPEarning();
    static int offlineEarning();

    void GetExp();
    void LevelUp();
    static BigInteger OfflineLevelUpCost();
    void OffLineLevelUp();
    void ChangeStation(int index);
    void UpdateCameraPos();
    static void UpdateInfo();
    static void SaveStations();
    // Time spent storing the stations on the game's thread, and how often (timing runs read it).
    static inline double saveSeconds = 0.0;
    static inline long saves = 0;
    static void LoadStations();
    static void ShowLevelUpEffect(int index, int objectsid);
    static void ShowTicketUpEffect(int index);
    static void LevelEnterFEvent();
    static void AnalyticsLogEvent(const std::string& eventName, const std::vector<TempParameter>& parameters,
                                  bool checkvideoing);

    // The seconds between background earnings, and the first one.
    static constexpr double BackgroundEarningInterval = 2.0;
    static constexpr double BackgroundEarningDelay = 1.0;
    static constexpr std::int64_t RepairCoins = 10'000'000'000LL;

    void BackgroundEarnings();
    void LevelTimerTick();

    static void ResetStatics();

private:
    static std::vector<StationRef> NewStations();
    // Brings stations read from storage back to a shape the game can run on; true when the
    // player's stations had to be rebuilt in part or whole.
    static bool RepairStations(std::vector<StationRef>& loaded);
    void UpdateLevelUpHint();
    void ShowUnlockHint();
    void PaceAdverts();

    int coinListener_ = 0;
};

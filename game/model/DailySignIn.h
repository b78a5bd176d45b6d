#pragma once
// The seven-day sign-in: one reward a calendar day, coins on most days and a daily car on days 2,
// 5 and 7. Missing a day restarts the cycle.
#include <array>
#include <string>

#include "game/framework/BigInteger.h"
#include "game/framework/LBehaviour.h"
#include "game/model/CarClass.h"

enum class DailyRewradState { Lock = 0, Got = 1, ToGet = 2 };

class DailyClass {
public:
    DailyClass() = default;
    explicit DailyClass(int dayIndex);

    int carid() const;
    BigInteger CoinReward() const;

    int index = 0;
    DailyRewradState state = DailyRewradState::Lock;
    CarRef car;
};

class DailySignIn : public GoController {
public:
    void awake() override;
    void Init() override;

    bool UpdateDailyState();
    void CheckSign();
    void ShowPanel();
    void SignIn();
    int GetThisDayIndex();
    std::string GetYesterday() const;
    void ResetDailyCarId();
    static void Init7DayCycle();

    // Yesterday of a date, "yyyy-MM-dd" (the calendar rule of the cycle).
    static std::string YesterdayOf(int year, int month, int day);

    std::string today;
    std::string lastday;
    int todayindex = 0;
    std::array<DailyClass, 7> dailyClass{};
    static inline std::array<int, 7> dailyCarid{-1, 0, -1, -1, 1, -1, 2};
    static constexpr std::array<int, 7> NewTable{-1, 0, -1, -1, 1, -1, 2};

    static void ResetStatics() { dailyCarid = NewTable; }

private:
    static void StoreTable();
};

/*
 * Runs the seven-day reward cycle on stored marks "Day0" to "Day6" and the date of the last
 * sign-in. One second after Init, CheckSign has UpdateDailyState compare dates, restart a broken
 * cycle and mark each day as got, ready or locked; the panel opens if a day is ready. SignIn then
 * acts on the todayindex found there, so UpdateDailyState must have run first. The dailyCarid
 * table says which day carries which car, with -1 for none.
 */
#include "game/model/DailySignIn.h"

#include <fmt/format.h>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/framework/DelayEventHandler.h"
#include "game/framework/GoManager.h"
#include "game/model/CarManager.h"
#include "game/model/GameAnalytics.h"
#include "game/model/GameHooks.h"
#include "game/model/PlayerProgress.h"
#include "game/model/SaveJson.h"
#include "game/model/TutorialController.h"

using engine::Settings;

namespace {
std::string dayKey(int i) {
    return "Day" + std::to_string(i);
}
}  // namespace

// The car is looked up once, when the day is made, so days must be made again after the table or
// the car list changes. An entry of -1, or one past the list, leaves the day without a car.
DailyClass::DailyClass(int dayIndex) : index(dayIndex) {
    const int c = carid();
    if (c >= 0 && c < static_cast<int>(CarManager::dailycarList.size()))
        car = CarManager::dailycarList[static_cast<std::size_t>(c)];
}

int DailyClass::carid() const {
    return DailySignIn::dailyCarid[static_cast<std::size_t>(index)];
}

// The third day, index 2, is worth three times LevelUPEarning.
BigInteger DailyClass::CoinReward() const {
    return PlayerProgress::LevelUPEarning() * BigInteger(index + 1);
}

void DailySignIn::StoreTable() {
    Settings::setString("DailyCarIdJsonKey",
                        SaveJson::WriteInts(std::vector<int>(dailyCarid.begin(), dailyCarid.end())));
}

void DailySignIn::awake() {
    for (int i = 0; i < 7; ++i) dailyClass[static_cast<std::size_t>(i)] = DailyClass();
    if (Settings::getInt("FirstLoadDailyCarId") == 0) {
        dailyCarid = NewTable;
        StoreTable();
        Settings::setInt("FirstLoadDailyCarId", 1);
        return;
    }
    const auto stored = SaveJson::ReadInts(Settings::getString("DailyCarIdJsonKey"));
    if (!stored || stored->size() != 7) {
        // A table that cannot be read is rebuilt from the daily cars collected so far.
        engine::Log::warning("stored daily car table cannot be read; it is rebuilt");
        ResetDailyCarId();
        return;
    }
    std::copy(stored->begin(), stored->end(), dailyCarid.begin());
    // Slot 2 holds -1 in every table built here, so another value there means a different layout
    // and the table is rebuilt.
    if (dailyCarid[2] != -1) ResetDailyCarId();
}

// Cars 0, 1 and 2 go to slots 1, 4 and 6 unless already unlocked; with car 0 collected, slot 1
// becomes -1. The daily cars have to be loaded by now, since a car not in the list counts as
// uncollected.
void DailySignIn::ResetDailyCarId() {
    engine::Log::debug("reset");
    const auto collected = [](int c) {
        return c < static_cast<int>(CarManager::dailycarList.size()) &&
               CarManager::dailycarList[static_cast<std::size_t>(c)] &&
               CarManager::dailycarList[static_cast<std::size_t>(c)]->unlock;
    };
    for (int i = 0; i < 7; ++i) {
        const int c = i == 1 ? 0 : i == 4 ? 1 : i == 6 ? 2 : -1;
        // The test for c >= 0 must come first, because the lambda uses c as a subscript.
        dailyCarid[static_cast<std::size_t>(i)] = c >= 0 && !collected(c) ? c : -1;
    }
    StoreTable();
}

void DailySignIn::Init() {
    DelayExtend::Delay(*this, 1.0f, [this] { CheckSign(); });
}

void DailySignIn::Init7DayCycle() {
    for (int i = 0; i < 7; ++i) Settings::setInt(dayKey(i), 0);
    if (auto* self = GoManager::FindController<DailySignIn>()) self->ResetDailyCarId();
}

// The result is compared as text with the stored date, so the zero padding matters. 2024-03-01
// gives "2024-02-29", and January has its own case because it has no month before it in the same
// year.
std::string DailySignIn::YesterdayOf(int year, int month, int day) {
    if (day > 1) return fmt::format("{:04}-{:02}-{:02}", year, month, day - 1);
    if (month == 1) return fmt::format("{:04}-12-31", year - 1);
    return fmt::format("{:04}-{:02}-{:02}", year, month - 1, engine::DateTime::daysInMonth(year, month - 1));
}

std::string DailySignIn::GetYesterday() const {
    const engine::DateTime now = engine::Clock::now();
    return YesterdayOf(now.year(), now.month(), now.day());
}

// Finds the first unmarked day. With Day0 and Day1 marked the answer is 2, or 1 if the last
// sign-in was today, so that the next day is not offered early. When all seven are marked, a new
// date starts the cycle over.
int DailySignIn::GetThisDayIndex() {
    for (int k = 0; k < 7; ++k) {
        if (Settings::getInt(dayKey(k)) == 0) return today == lastday && k > 0 ? k - 1 : k;
    }
    if (today != lastday) Init7DayCycle();
    return 0;
}

// Returns true when there is nothing to collect today, which is why CheckSign negates it.
bool DailySignIn::UpdateDailyState() {
    today = engine::Clock::now().toDateText();
    lastday = Settings::getString("LastSignDay");
    // The restart has to come before the index is sought and the days are made, as both read what
    // it resets.
    if (today != lastday && GetYesterday() != lastday) Init7DayCycle();
    todayindex = GetThisDayIndex();
    bool toGet = false;
    for (int i = 0; i < 7; ++i) {
        DailyClass day(i);
        if (Settings::getInt(dayKey(i)) != 0)
            day.state = DailyRewradState::Got;
        else
            day.state = i == todayindex ? DailyRewradState::ToGet : DailyRewradState::Lock;
        toGet = toGet || day.state == DailyRewradState::ToGet;
        dailyClass[static_cast<std::size_t>(i)] = day;
    }
    return !toGet;
}

void DailySignIn::CheckSign() {
    if (!UpdateDailyState()) ShowPanel();
}

void DailySignIn::ShowPanel() {
    // The panel is held back until the tutorial is past step 3.
    if (TutorialController::tutorialIndex() > 3) GameHooks::Current().showDailyPanel();
}

// Hands over the day's car, if it has one, then stores the day's mark and the date. The date is
// what keeps GetThisDayIndex from moving on before tomorrow. No coins are added here.
void DailySignIn::SignIn() {
    GameAnalytics::AnalyticsLogEvent("btn_click",
                                     {{"level_id", PlayerProgress::gameLevel},
                                      {"name", "signin_click"},
                                      {"rank", todayindex + 1},
                                      {"scene", "scene_USA"}},
                                     false);
    DailyClass& day = dailyClass[static_cast<std::size_t>(todayindex)];
    day.state = DailyRewradState::Got;
    if (day.carid() >= 0 && day.car) day.car->UnLock();
    Settings::setInt(dayKey(todayindex), 1);
    Settings::setString("LastSignDay", engine::Clock::now().toDateText());
}

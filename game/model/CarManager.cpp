/*
 * Creates, stores and reloads the list of daily cars. On the first start awake builds and saves a
 * new set; later starts read it back and mend it. A car's place in the list is also its id, which
 * the sign-in relies on when it looks a car up.
 */
#include "game/model/CarManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/model/SaveJson.h"

using engine::Settings;

void CarManager::awake() {
    // The flag is set only after the cars are stored, so a start cut short between the two builds
    // them again.
    if (Settings::getInt("FirstLoadCars") != 0) {
        LoadCars();
    } else {
        InitDailyCar();
        SaveCars();
        Settings::setInt("FirstLoadCars", 1);
    }
}

int CarManager::UnLockCarCount() {
    int n = 0;
    for (const auto& c : dailycarList)
        if (c && c->unlock) ++n;
    return n;
}

// Replaces the whole list with locked cars; a CarRef held elsewhere still points at the old ones.
void CarManager::InitDailyCar() {
    dailycarList.clear();
    for (int k = 0; k < 3; ++k)
        dailycarList.push_back(std::make_shared<CarClass>(k, CarManagerState::Daily, k, 0));
}

void CarManager::SaveCars() {
    Settings::setString("CarsJsonKey", SaveJson::WriteCars(dailycarList));
}

void CarManager::LoadCars() {
    auto cars = SaveJson::ReadCars(Settings::getString("CarsJsonKey"));
    if (!cars) {
        InitDailyCar();  // not stored until the next save
        return;
    }
    // Entries that cannot be read are made again; a short list is completed up to car 2.
    for (std::size_t k = 0; k < cars->size(); ++k)
        if (!(*cars)[k])
            (*cars)[k] = std::make_shared<CarClass>(static_cast<int>(k), CarManagerState::Daily,
                                                    static_cast<int>(k), 0);
    for (int k = static_cast<int>(cars->size()); k < 3; ++k)
        cars->push_back(std::make_shared<CarClass>(k, CarManagerState::Daily, k, 0));
    // This dereferences every entry, so the gaps must be filled first.
    for (const CarRef& car : *cars) car->KeepStoredFieldsInRange(CarManagerState::Daily, 0);
    dailycarList = std::move(*cars);
}

#include "game/model/CoinManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "game/framework/DeveloperMode.h"
#include "game/framework/PellKit.h"
#include "game/model/GameController.h"

using engine::Settings;

BigInteger CoinManager::ReadStored(const char* key) {
    const std::string text = Settings::getString(key, "0");
    if (auto v = BigInteger::Parse(text)) return *v;
    engine::Log::error("stored {} \"{}\" is not a whole number; it reads as 0", key, text);
    return BigInteger();
}

void CoinManager::awake() {
    level_produce = ReadStored("level_produce");
    level_consume = ReadStored("level_consume");
}

void CoinManager::Init() {
    // A stored balance that is not a number leaves the ledger at its default of 0.
    const std::string text = Settings::getString("coin", "0");
    if (auto v = BigInteger::Parse(text)) {
        setCoin(*v);
    } else {
        engine::Log::error("stored coin \"{}\" is not a whole number; the balance stays {}", text,
                           _coin.ToString());
    }
    balanceLoaded_ = true;
}

// The balance is read from storage on first use too: a repair that pays coins during start-up
// (before Init) must add to the stored balance, not replace it.
void CoinManager::EnsureBalanceLoaded() {
    if (balanceLoaded_) return;
    balanceLoaded_ = true;
    if (auto v = BigInteger::Parse(Settings::getString("coin", "0"))) _coin = *v;
}

const BigInteger& CoinManager::coin() {
    EnsureBalanceLoaded();
    return _coin;
}

std::string CoinManager::CoinStr() {
    return PellKit::BigToString(coin());
}

void CoinManager::setCoin(const BigInteger& value) {
    _coin = value;
    Settings::setString("coin", _coin.ToString());
    if (UpdateCoin) UpdateCoin.invoke(CoinStr());
}

void CoinManager::AddCoin(const BigInteger& add) {
    EnsureBalanceLoaded();
    setCoin(_coin + add);
    level_produce += add;
    Settings::setString("level_produce", level_produce.ToString());
}

bool CoinManager::Cost(const BigInteger& cost) {
    EnsureBalanceLoaded();
    if (_coin < cost) return false;
    setCoin(_coin - cost);
    level_consume += cost;
    Settings::setString("level_consume", level_consume.ToString());
    return true;
}

void CoinManager::ClearLevelCoin() {
    level_produce = BigInteger();
    level_consume = BigInteger();
    Settings::setString("level_produce", "0");
    Settings::setString("level_consume", "0");
}

void CoinManager::update() {
    // Developer keys: a stray key press on the desktop must not change a player's game.
    if (!DeveloperMode::on()) return;
    if (engine::Input::keyDown('l')) GameController::_instance->LevelUp();
    if (engine::Input::keyDown('e')) GameController::_instance->GetExp();
    if (engine::Input::keyDown('c')) setCoin(coin() + BigInteger(10'000'000));
}

void CoinManager::ResetStatics() {
    _coin = BigInteger();
    balanceLoaded_ = false;
    level_produce = BigInteger();
    level_consume = BigInteger();
    UpdateCoin.clear();
}

/*
 * Keeps the coin balance and the coins earned and spent in the current level, and writes each
 * change to storage. The balance is loaded in Init or on first use, whichever comes first, and
 * balanceLoaded_ records that. AddCoin and Cost change it through setCoin, which stores the new
 * value before telling the listeners, and then bring their own level counter up to date.
 */
#include "game/model/CoinManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "game/framework/DeveloperMode.h"
#include "game/framework/PellKit.h"
#include "game/model/GameController.h"

using engine::Settings;

std::optional<CoinManager::StoredAmount> CoinManager::ReadStoredAmount(std::string_view text,
                                                                       std::string& why) {
    const bool negative = text.starts_with('-');
    std::string_view digits = negative ? text.substr(1) : text;
    // A lone "-" leaves no digits and is refused here, as is a plus sign, a space or a decimal
    // point.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        why = "not a whole number";
        return std::nullopt;
    }
    // Leading zeros do not count toward the limit: "000123" has three digits, and a text of zeros
    // alone counts as one.
    const std::size_t significant = digits.find_first_not_of('0');
    digits = significant == std::string_view::npos ? std::string_view("0") : digits.substr(significant);
    if (digits.size() <= MaxStoredDigits) return StoredAmount{*BigInteger::Parse(text), false};
    why = "more than " + std::to_string(MaxStoredDigits) + " digits";
    // The cap is 10^100 - 1, a row of 100 nines, and keeps the sign of the stored text.
    const BigInteger largest = BigInteger::Pow10(MaxStoredDigits) - BigInteger(1);
    return StoredAmount{negative ? -largest : largest, true};
}

namespace {
// A stored amount as the ledger takes it up; a capped one says so in the log.
std::optional<BigInteger> readAmount(const char* key, const std::string& text) {
    std::string why;
    const auto amount = CoinManager::ReadStoredAmount(text, why);
    if (!amount) return std::nullopt;
    if (amount->capped)
        engine::Log::warning("stored {} has {} characters, {}; it is capped at {} digits", key, text.size(),
                             why, CoinManager::MaxStoredDigits);
    return amount->value;
}

std::string shortened(const std::string& text) {
    return text.size() <= 40 ? text : text.substr(0, 40) + "...";
}
}  // namespace

BigInteger CoinManager::ReadStored(const char* key) {
    const std::string text = Settings::getString(key, "0");
    if (auto v = readAmount(key, text)) return *v;
    engine::Log::error("stored {} \"{}\" is not a whole number; it reads as 0", key, shortened(text));
    return BigInteger();
}

// An empty result lets the caller tell an unreadable balance from a real 0, which ReadStored does
// not.
std::optional<BigInteger> CoinManager::ReadStoredBalance() {
    return readAmount("coin", Settings::getString("coin", "0"));
}

// These counters must be loaded before the first AddCoin, which would otherwise count from 0 and
// overwrite the stored total.
void CoinManager::awake() {
    level_produce = ReadStored("level_produce");
    level_consume = ReadStored("level_consume");
}

void CoinManager::Init() {
    // A stored balance that is not a number leaves the ledger at its default of 0.
    if (auto v = ReadStoredBalance()) {
        // Writes the value back as well, so a capped balance is stored in its short form, and
        // sends the first display text.
        setCoin(*v);
    } else {
        engine::Log::error("stored coin \"{}\" is not a whole number; the balance stays {}",
                           shortened(Settings::getString("coin", "0")), _coin.ToString());
    }
    balanceLoaded_ = true;
}

// The balance is read from storage on first use too: a repair that pays coins during start-up
// (before Init) must add to the stored balance, not replace it.
void CoinManager::EnsureBalanceLoaded() {
    // The balance is assigned directly here, so a mere read neither writes to storage nor calls
    // the listeners.
    if (balanceLoaded_) return;
    balanceLoaded_ = true;
    if (auto v = ReadStoredBalance()) _coin = *v;
}

// The reference is to the live balance and follows later changes; copy it to keep an earlier
// value.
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

// A cost equal to the balance is accepted and leaves 0. When refused, nothing is changed, stored
// or broadcast, so callers must check the result before handing anything over.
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
    // Goes past AddCoin, so these coins do not show up in level_produce.
    if (engine::Input::keyDown('c')) setCoin(coin() + BigInteger(10'000'000));
}

// Storage is left alone; with balanceLoaded_ cleared, the next use reads the balance from there
// again.
void CoinManager::ResetStatics() {
    _coin = BigInteger();
    balanceLoaded_ = false;
    level_produce = BigInteger();
    level_consume = BigInteger();
    UpdateCoin.clear();
}

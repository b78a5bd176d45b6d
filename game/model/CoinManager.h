#pragma once
// The single ledger of the player's coins. Every earning enters through AddCoin, every purchase
// leaves through Cost, which refuses when the balance is short. Each change is stored at once
// ("coin", "level_produce", "level_consume" as decimal text) and broadcast as display text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/framework/Action.h"
#include "game/framework/BigInteger.h"
#include "game/framework/LBehaviour.h"

class CoinManager : public GoController {
public:
    // Created before the other controllers, so that a repair in their creation can pay coins.
    int executionOrder() const override { return -500; }
    void awake() override;
    void Init() override;
    void update() override;

    static const BigInteger& coin();
    static std::string CoinStr();
    static void AddCoin(const BigInteger& add);
    static bool Cost(const BigInteger& cost);
    static void ClearLevelCoin();

    // Amounts of more digits than this are beyond anything play reaches (the display's last unit,
    // "E", starts at 69 digits). A stored amount longer than that is capped: otherwise a crafted
    // save makes every coin change write out its whole text again.
    static constexpr std::size_t MaxStoredDigits = 100;
    struct StoredAmount {
        BigInteger value;
        bool capped = false;  // the text had more digits than MaxStoredDigits
    };
    // A stored amount as the ledger writes it (an optional '-' and digits); nothing, with the
    // reason, for any other text.
    static std::optional<StoredAmount> ReadStoredAmount(std::string_view text, std::string& why);

    static inline BigInteger level_produce;
    static inline BigInteger level_consume;
    static inline Action<const std::string&> UpdateCoin;

    static void ResetStatics();

private:
    static void setCoin(const BigInteger& value);
    static void EnsureBalanceLoaded();
    static BigInteger ReadStored(const char* key);
    static std::optional<BigInteger> ReadStoredBalance();

    static inline BigInteger _coin;
    static inline bool balanceLoaded_ = false;
};

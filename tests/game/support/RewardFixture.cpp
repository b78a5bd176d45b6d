/*
 * Lets a test act as a player who presses reward buttons and watches videos, then reads back what
 * was paid and logged. Taps go through a check that the button can be reached, and the waits run
 * frames until the advert state changes. The usual order is to wait for a video, press a button
 * and watch to the end, since the last step needs an advert already playing. The checks inside
 * these helpers leave only the helper, so a calling test goes on after one fails.
 */
#include "tests/game/support/RewardFixture.h"

#include <algorithm>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/sdk/Ads.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/content/BotHand.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"
#include "game/services/AdDemoIOS.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/SponsorBreakPanel.h"
#include "game/ui/UIManager.h"

void RewardFixture::SetUp() {
    GameFixture::SetUp();
    // The flag is static, so it is set again for each test.
    GameController::isAnalyticsAva = true;
}

GameingPanel& RewardFixture::main() {
    return *UIManager::GetPanel<GameingPanel>();
}

SponsorBreakPanel& RewardFixture::sponsorBreak() {
    return *UIManager::GetPanel<SponsorBreakPanel>();
}

bool RewardFixture::pressable(const engine::UiButton* button) {
    // Only the answer matters here; press taps the centre of the button's rectangle, not this
    // point.
    glm::vec2 at;
    return button && BotHand::PressPoint(*button, *scene, at);
}

void RewardFixture::press(const engine::UiButton* button) {
    ASSERT_TRUE(pressable(button)) << (button ? button->gameObject().name() : std::string("no button"));
    tap(button->gameObject().getComponent<engine::RectTransform>()->screenRect().center());
}

void RewardFixture::waitForVideo() {
    ASSERT_TRUE(runUntil([] { return AdDemoIOS::RewardReady(); }, 12.0));
}

void RewardFixture::watchToTheEnd() {
    ASSERT_TRUE(engine::Ads::playing());
    // Both must hold: the advert has stopped and the service has dropped its own video flag.
    ASSERT_TRUE(runUntil([] { return !engine::Ads::playing() && !AdDemoIOS::Videoing(); }, 10.0));
}

void RewardFixture::fillTheBar() {
    // Ends only because GetExp raises exp; the bound is read again on each pass.
    while (static_cast<float>(GameController::exp) < GameController::levelUpExp())
        GameController::_instance->GetExp();
    frame();
}

void RewardFixture::setCoins(const BigInteger& coins) {
    // Spending the whole balance first makes the result exact: with 250 held and 600 asked for,
    // 250 - 250 + 600 = 600.
    CoinManager::Cost(CoinManager::coin());
    CoinManager::AddCoin(coins);
}

int RewardFixture::eventCount(const std::string& name) const {
    return static_cast<int>(std::count_if(analytics->events.begin(), analytics->events.end(),
                                          [&](const auto& e) { return e.name == name; }));
}

std::string RewardFixture::lastText(const std::string& event, const std::string& parameter) const {
    for (auto e = analytics->events.rbegin(); e != analytics->events.rend(); ++e) {
        if (e->name != event) continue;
        for (const auto& p : e->parameters)
            if (p.name == parameter)
                if (const auto* text = std::get_if<std::string>(&p.value)) return *text;
        // The newest event of that name decides; when it lacks the parameter as text, older ones
        // are not searched.
        return {};
    }
    return {};
}

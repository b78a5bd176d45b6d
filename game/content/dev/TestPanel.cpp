/*
 * Backs a card of developer actions that call straight into the game's static models and
 * controllers. Opening the card copies the registry's names into names_, and the list buttons
 * refer to that copy by index, so OpenListedPanel does nothing until the card has been opened
 * once. The tutorial and clock actions rewrite their texts through Refresh, which skips a text
 * that was not wired.
 */
#include "game/content/dev/TestPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/framework/GoManager.h"
#include "game/model/CoinManager.h"
#include "game/model/DailySignIn.h"
#include "game/model/GameController.h"
#include "game/model/TutorialController.h"
#include "game/ui/UIManager.h"

bool TestPanel::IsOpen() const {
    return card && card->activeSelf();
}

void TestPanel::Toggle() {
    if (IsOpen())
        Close();
    else
        Open();
}

void TestPanel::Open() {
    if (!card) return;
    card->setActive(true);
    ListPanels();
    Refresh();
}

void TestPanel::Close() {
    if (card) card->setActive(false);
}

void TestPanel::AddCoins(long long amount) {
    CoinManager::AddCoin(BigInteger(amount));
}

void TestPanel::LevelUp() {
    if (GameController::_instance) GameController::_instance->LevelUp();
}

// The index stays within -1 to 10: at 10 a step of +1 leaves it at 10, at -1 a step of -1 leaves
// it at -1.
void TestPanel::StepTutorial(int by) {
    // -1 not started, 0 to 3 the guided steps, 4 and above over.
    TutorialController::setTutorialIndex(std::clamp(TutorialController::tutorialIndex() + by, -1, 10));
    Refresh();
}

void TestPanel::JumpClock(double seconds) {
    engine::Clock::skipAhead(seconds);
    engine::Log::info("the clock jumped {:.0f} minutes ahead to {}", seconds / MinuteSeconds,
                      engine::Clock::now().toDateTimeText());
    if (auto* daily = GoManager::FindController<DailySignIn>()) daily->CheckSign();
    Refresh();
}

// The card closes first, even if the name turns out to be unknown.
void TestPanel::OpenPanel(const std::string& className) {
    Close();
    if (!UIManager::OpenPanelNamed(className)) engine::Log::warning("there is no panel {} now", className);
}

void TestPanel::OpenListedPanel(std::size_t i) {
    if (i < names_.size()) OpenPanel(names_[i]);
}

void TestPanel::Refresh() {
    if (tutorialText)
        tutorialText->setText(fmt::format("Tutorial step {}", TutorialController::tutorialIndex()));
    if (clockText) clockText->setText(engine::Clock::now().toDateTimeText().substr(0, 16));
}

// panelTexts runs parallel to panelButtons and needs at least as many entries. With 30 names and
// 24 buttons the last line reads "and 6 more"; the size test keeps the unsigned subtraction from
// wrapping.
void TestPanel::ListPanels() {
    names_ = UIManager::PanelNames();
    for (std::size_t i = 0; i < panelButtons.size(); ++i) {
        const bool shown = i < names_.size();
        panelButtons[i]->gameObject().setActive(shown);
        if (shown) panelTexts[i]->setText(names_[i]);
    }
    if (morePanelsText) {
        const std::size_t more =
            names_.size() > panelButtons.size() ? names_.size() - panelButtons.size() : 0;
        morePanelsText->setText(more ? fmt::format("and {} more: --panel NAME opens any", more) : "");
    }
}

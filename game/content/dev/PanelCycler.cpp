/*
 * Opens the game's panels one after another, each for SecondsEach, with a caption giving position
 * and name. The name list is read once in start, which also shows the first panel; after that
 * update calls Next whenever the time is up, going round without end.
 */
#include "game/content/dev/PanelCycler.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/content/ui/UiBuild.h"
#include "game/ui/UIManager.h"

void PanelCycler::start() {
    names_ = UIManager::PanelNames();
    Next();
}

void PanelCycler::update() {
    if (engine::Time::unscaledTime() - shownAt_ >= SecondsEach) Next();
}

void PanelCycler::Next() {
    // Set before the empty check, so with no names the next attempt still waits a full interval.
    shownAt_ = engine::Time::unscaledTime();
    if (names_.empty()) return;
    const std::string first = UIManager::instance ? UIManager::instance->first_panel : std::string();
    // The main screen stays: every other panel is closed before the next one opens.
    if (current >= 0 && names_[static_cast<std::size_t>(current)] != first)
        if (UIPanel* p = UIManager::FindPanelNamed(names_[static_cast<std::size_t>(current)])) p->Hide();
    // The remainder wraps the index: with 12 names, 11 is followed by 0, captioned "1/12".
    current = (current + 1) % static_cast<int>(names_.size());
    const std::string& name = names_[static_cast<std::size_t>(current)];
    UIManager::OpenPanelNamed(name);
    if (caption) caption->setText(fmt::format("{}/{}  {}", current + 1, names_.size(), name));
}

void BuildPanelCycler(engine::GameObject& game) {
    engine::GameObject* root = game.createChild("[PanelCycler]");
    root->addComponent<engine::RectTransform>();
    root->addComponent<engine::Canvas>()->sortingOrder = 60;
    engine::GameObject* back = uibuild::node(*root, "Caption", {0.5f, 1.0f}, {600, 56}, {0, -170});
    uibuild::image(*back, "pill", {0.0f, 0.0f, 0.0f, 0.6f}, false);
    auto* cycler = root->addComponent<PanelCycler>();
    cycler->caption = uibuild::text(*uibuild::fill(*back, "Text", {16, 4}, {16, 6}), "", 30, {1, 1, 1, 1});
}

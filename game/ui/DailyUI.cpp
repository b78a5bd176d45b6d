/*
 * Draws one sign-in day: a negative car id makes it a coin day with an amount, any other id a car
 * day with a bonus text and a model. The day is kept by pointer and read again at each redraw, so
 * it must outlive its use here.
 */
#include "game/ui/DailyUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiText.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/model/DailySignIn.h"
#include "game/ui/ChildLookup.h"
#include "game/ui/DailyPanel.h"
#include "game/ui/UIManager.h"

void DailyUI::UpdateInfo(const DailyClass& day) {
    daily = &day;
    UpdateInfo();
}

void DailyUI::UpdateInfo() {
    if (!daily) return;
    if (dayText) dayText->setText(StringClass::Get(44) + std::to_string(daily->index + 1));
    const int carid = daily->carid();
    const bool carDay = carid >= 0;
    SetShown(carPos, carDay);
    SetShown(carIcon, carDay);
    SetShown(coinIcon, !carDay);
    if (carDay)
        ShowCar(carid);
    else if (coinText)
        coinText->setText(PellKit::BigToString(daily->CoinReward()));
    SetShown(selectBox, daily->state == DailyRewradState::ToGet);
    SetShown(checkMark, daily->state == DailyRewradState::Got);
}

void DailyUI::ShowCar(int carid) {
    if (carText && daily->car) carText->setText(daily->car->AddPercentageStr());
    if (!carPos) return;
    // Redraws repeat, so the previous copy goes first; otherwise models would pile up under the
    // anchor.
    for (const auto& child : carPos->children()) scene().destroy(child.get());
    const DailyPanel* panel = UIManager::FindPanel<DailyPanel>();
    // Ids index carModels: with 3 models, id 3 leaves the anchor empty.
    if (!panel || carid >= static_cast<int>(panel->carModels.size())) return;
    if (engine::GameObject* model = panel->carModels[static_cast<std::size_t>(carid)]) {
        engine::GameObject* made = scene().instantiate(*model, carPos);
        made->setActive(true);
    }
}

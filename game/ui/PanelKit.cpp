/*
 * Fills in the widgets of a buy row and applies the shared look and logging of buttons. FindRow
 * writes through the addresses in RowParts, so a panel keeps its own named pointers. The setters
 * skip null widgets, which lets callers refresh a row whose children were not all found.
 */
#include "game/ui/PanelKit.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/PellKit.h"
#include "game/model/CoinManager.h"
#include "game/model/GameAnalytics.h"
#include "game/model/PlayerProgress.h"

namespace panelkit {

void FindRow(engine::GameObject& root, const std::string& stem, const std::string& button,
             const std::string& cost, const RowParts& parts) {
    // For stem "Pop", button "PopBtn" and cost "PopUpText", the cost is looked up at
    // "Back/Pop/PopBtn/PopUpText" and the level at "Back/Pop/PopLevel". All eight addresses must
    // be non-null, as they are written unchecked; a child that is not found stores null there.
    const std::string row = "Back/" + stem, buy = row + "/" + button;
    *parts.row = At<engine::UiImage>(root, row);
    *parts.icon = At<engine::UiImage>(root, row + "/" + stem + "Icon");
    *parts.buttonImage = At<engine::UiImage>(root, buy);
    *parts.button = At<engine::UiButton>(root, buy);
    *parts.coin = At<engine::UiImage>(root, buy + "/" + stem + "CoinIcon");
    *parts.cost = At<engine::UiText>(root, buy + "/" + cost);
    *parts.caption = At<engine::UiText>(root, row + "/" + stem + "Text");
    *parts.level = At<engine::UiText>(root, row + "/" + stem + "Level");
}

void SetText(engine::UiText* text, const std::string& value) {
    if (text) text->setText(value);
}

void SetColor(engine::UiImage* image, const glm::vec4& color) {
    if (image) image->setColor(color);
}

void SetBuyable(engine::UiButton* button, engine::UiImage* image,
                const std::shared_ptr<const engine::Sprite>& sprite, bool buyable) {
    // A null sprite keeps the picture the button already has, while the press state still changes.
    if (image && sprite) image->setSprite(sprite);
    if (button) button->setInteractable(buyable);
}

// The coin totals are read at the moment of the call, so calling this after the purchase reports
// them as the purchase left them. The cost is the caller's to supply, since by then the object may
// already quote its next level.
void LogPurchase(const std::string& name, int rank, const BigInteger& cost) {
    GameAnalytics::AnalyticsLogEvent("btn_click",
                                     {{"level_id", PlayerProgress::gameLevel},
                                      {"name", name},
                                      {"rank", rank},
                                      {"scene", "scene_" + PlayerProgress::currentStationStr()},
                                      {"coin_consume", PellKit::BigToString(cost)},
                                      {"coin_consume_all", PellKit::BigToString(CoinManager::level_consume)},
                                      {"coin_produce_all", PellKit::BigToString(CoinManager::level_produce)}},
                                     false);
}

void LogButton(const std::string& name) {
    GameAnalytics::AnalyticsLogEvent("btn_click",
                                     {{"level_id", PlayerProgress::gameLevel},
                                      {"name", name},
                                      {"scene", "scene_" + PlayerProgress::currentStationStr()}},
                                     false);
}

}  // namespace panelkit

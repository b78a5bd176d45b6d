/*
 * Draws one car's card and handles its claim and video buttons. UpdateInfo(shown) assigns the car,
 * then UpdateInfo() redraws the card from it, at once and again every RedrawSeconds from update().
 * ResearchLevel cars take the DrawResearchCar() path, the others DrawLevelCar(). A claim goes
 * through OnClaimBtnClick() to CollectAndClose(), then the log; a video tap hands AdsController a
 * reference to this card, and GrantResearchVideo() uses such a reference to credit the card's car.
 */
#include "game/ui/CarManaerCarUI.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/GoManager.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/model/CoinManager.h"
#include "game/model/GameAnalytics.h"
#include "game/model/PlayerProgress.h"
#include "game/scene/CarRenderCamera.h"
#include "game/services/AdDemoIOS.h"
#include "game/services/AdsController.h"
#include "game/ui/CarManagerPanel.h"
#include "game/ui/CarManagerRect.h"
#include "game/ui/UIManager.h"

using engine::GameObject;

namespace {
template <typename T>
T* at(GameObject& root, const char* path) {
    GameObject* o = root.find(path);
    return o ? o->getComponent<T>() : nullptr;
}
void show(const engine::Component* c, bool on) {
    if (c) c->gameObject().setActive(on);
}
// Cuts the fraction off, so 0.999 reads 99% and 100% waits for a full bar.
std::string percent(float fraction) {
    return std::to_string(static_cast<int>(fraction * 100.0f)) + "%";
}
// The wash level an item car watches, by its kind: upgrade, speed, price.
int itemName(ItemType type) {
    switch (type) {
        case ItemType::CARWASH_SPEED:
            return 19;
        case ItemType::CARWASH_PRICE:
            return 20;
        case ItemType::CARWASH_UPGRADE:
            break;
    }
    return 3;
}
bool onResearchPage() {
    auto* panel = UIManager::FindPanel<CarManagerPanel>();
    return panel && panel->carManagerRect && panel->carManagerRect->index == CarManagerRect::ResearchPage;
}
}  // namespace

void CarManaerCarUI::awake() {
    GameObject& root = gameObject();
    carImage = at<engine::UiImage>(root, "Portrait/CarImage");
    carpos = at<engine::RectTransform>(root, "Portrait/CarPos");
    // A missing child leaves spark as it was instead of clearing it, unlike the lookups around it.
    if (GameObject* s = root.find("Portrait/Spark")) spark = s;
    bufftext = at<engine::UiText>(root, "Buff/Text");
    require = at<engine::UiText>(root, "Require");
    requireCoinImg = at<engine::UiImage>(root, "RequireCoin");
    progressFill = at<engine::UiImage>(root, "Progress/Fill");
    progress = at<engine::UiText>(root, "Progress/Text");
    cliamBtn = at<engine::UiButton>(root, "ClaimBtn");
    claimText = at<engine::UiText>(root, "ClaimBtn/Text");
    videoBtn = at<engine::UiButton>(root, "VideoBtn");
    videoText = at<engine::UiText>(root, "VideoBtn/Text");
    unlockedImg = at<engine::UiImage>(root, "Unlocked");
    if (cliamBtn) cliamBtn->onClick.addListener([this] { OnClaimBtnClick(); });
    // Kept so that SetClaim() can put the normal face back after the grey one; the target graphic
    // need not be an image, hence the cast.
    if (auto* face = cliamBtn ? dynamic_cast<engine::UiImage*>(cliamBtn->targetGraphic()) : nullptr)
        claimSprite_ = face->sprite();
    if (auto* r = require ? require->gameObject().getComponent<engine::RectTransform>() : nullptr) {
        // Left edge, taking the pivot as central: at x 100 with width 160 it is 20.
        // ShowRequireCoin() lays out from these two values, not from the current rect.
        requireLeft_ = r->anchoredPosition().x - r->sizeDelta().x * 0.5f;
        requireWidth_ = r->sizeDelta().x;
    }
    if (videoBtn) videoBtn->onClick.addListener([this] { OnVideoBtnClick(); });
    if (auto* owned = at<engine::UiText>(root, "Unlocked/Text")) owned->setText(StringClass::Get(221));
    sessionId = engine::Random::cosmetic().guid();
}

void CarManaerCarUI::onEnable() {
    // Each time the card is enabled, the next CheckVideo() counts as a new offer.
    firstcheck = true;
}

void CarManaerCarUI::update() {
    timer += engine::Time::deltaTime();
    // timer keeps growing while a video plays, so a redraw held back then comes on the first frame
    // after it.
    if (timer <= RedrawSeconds || AdDemoIOS::Videoing()) return;
    timer = 0.0f;
    UpdateInfo();
}

void CarManaerCarUI::UpdateInfo(const CarRef& shown) {
    car = shown;
    // The Level car of index 0 gets no card; the card also hides when there is no car.
    if (!car || (car->state == CarManagerState::Level && car->index == 0)) {
        gameObject().setActive(false);
        return;
    }
    gameObject().setActive(true);
    if (carpos)
        for (const auto& child : carpos->gameObject().children()) scene().destroy(child.get());
    UpdateInfo();
    // Owned cars go behind the others. Only filling the card does this, so a periodic redraw never
    // reorders the list.
    if (car->unlock) gameObject().setAsLastSibling();
}

void CarManaerCarUI::UpdateInfo() {
    if (!car) return;
    ShowPortrait();
    if (bufftext) bufftext->setText(BonusText(*car));
    if (spark) spark->setActive(false);
    if (car->state == CarManagerState::ResearchLevel)
        DrawResearchCar();
    else
        DrawLevelCar();
}

// The studio takes the portraits in the first frames of the game: a card opened before its
// portrait is ready shows it at its next redraw.
void CarManaerCarUI::ShowPortrait() {
    if (!carImage) return;
    auto* portraits = GoManager::FindController<CameraRenderCarController>();
    auto sprite = portraits ? portraits->GetCarSprite(car->id) : nullptr;
    // The alpha is chosen before the sprite is moved from, since after the move the pointer no
    // longer tells whether there was one.
    carImage->setAlpha(sprite ? 1.0f : 0.0f);
    carImage->setSprite(std::move(sprite));
}

std::string CarManaerCarUI::BonusText(const CarClass& shown) {
    return StringClass::Get(54) + " + " + percent(shown.Earning());
}

void CarManaerCarUI::DrawLevelCar() {
    const int need = car->UnLockAttribute();
    const bool coin = car->state == CarManagerState::Coin;
    ShowRequireCoin(coin);
    if (require) {
        std::string label;
        if (coin)
            label = PellKit::BigToString(BigInteger(need));
        else if (car->state == CarManagerState::ItemLevel)
            label = StringClass::Get(itemName(car->itemType)) + " " + StringClass::Get(5) + " " +
                    std::to_string(need);
        else
            label = StringClass::Get(5) + " " + std::to_string(need);
        require->setText(label);
    }
    // A bought coin car is pinned at full, so its bar does not depend on what FiilAmount() answers
    // after the purchase.
    const float fraction = coin && car->unlock ? 1.0f : car->FiilAmount();
    SetProgress(fraction, percent(fraction));
    SetClaim(50, false);
    ShowButtons(car->unlock, false);
    if (cliamBtn) cliamBtn->setInteractable(car->CanClaim());
}

void CarManaerCarUI::ShowRequireCoin(bool on) {
    show(requireCoinImg, on);
    auto* r = require ? require->gameObject().getComponent<engine::RectTransform>() : nullptr;
    auto* coin =
        requireCoinImg ? requireCoinImg->gameObject().getComponent<engine::RectTransform>() : nullptr;
    if (!r || !coin) return;
    // With the edge at 20, width 160 and a coin 24 wide, room is 32: the label becomes 128 wide,
    // centred at 116, and its right end stays at 180. Starting from the stored values, repeated
    // redraws do not shrink it further.
    const float room = on ? coin->sizeDelta().x + 8.0f : 0.0f;
    r->setSizeDelta({requireWidth_ - room, r->sizeDelta().y});
    r->setAnchoredPosition({requireLeft_ + room + (requireWidth_ - room) * 0.5f, r->anchoredPosition().y});
}

void CarManaerCarUI::DrawResearchCar() {
    ShowRequireCoin(false);
    if (require) require->setText(StringClass::Get(51) + " 12H");
    // Asked for before FiilAmount() and CanClaim(), as in OnClaimBtnClick(), where the call is
    // made for its effect on the clock alone.
    const std::string clock = car->ResearchTimerString();
    SetProgress(car->FiilAmount(), clock);
    if (car->unlock) {
        ShowButtons(true, false);
        return;
    }
    if (!car->CanResearch()) {
        SetClaim(53, true);
        ShowButtons(false, false);
        if (cliamBtn) cliamBtn->setInteractable(false);
        return;
    }
    // Two live states share this branch: not started, string 51, where a tap starts the research,
    // and finished, string 50, where it claims the car.
    if (!car->reaching || car->CanClaim()) {
        SetClaim(car->reaching ? 50 : 51, false);
        ShowButtons(false, false);
        if (cliamBtn) cliamBtn->setInteractable(true);
        return;
    }
    // Researching: the claim button only says so; the video button takes two hours off.
    SetClaim(52, true);
    if (videoText) videoText->setText(StringClass::Get(52));
    ShowButtons(false, true);
    // CheckVideo() logs offers, so it runs only with the research page in front; elsewhere the
    // button is just switched off.
    if (onResearchPage())
        CheckVideo();
    else if (videoBtn)
        videoBtn->setInteractable(false);
}

void CarManaerCarUI::ShowButtons(bool owned, bool video) {
    show(unlockedImg, owned);
    show(cliamBtn, !owned);
    show(videoBtn, !owned && video);
    auto* claim = cliamBtn ? cliamBtn->gameObject().getComponent<engine::RectTransform>() : nullptr;
    auto* beside = videoBtn ? videoBtn->gameObject().getComponent<engine::RectTransform>() : nullptr;
    if (!claim || !beside || owned) return;
    // The claim button takes the whole row, or the part left of the video button.
    const float right = video ? beside->anchoredPosition().x - beside->sizeDelta().x * 0.5f - 10.0f
                              : beside->anchoredPosition().x + beside->sizeDelta().x * 0.5f;
    // The left edge never moves, so repeated layouts agree: with it at -110 and a video button 100
    // wide at 60, the claim button is 110 wide beside it, or 220 wide alone.
    const float left = claim->anchoredPosition().x - claim->sizeDelta().x * 0.5f;
    claim->setSizeDelta({right - left, claim->sizeDelta().y});
    claim->setAnchoredPosition({(left + right) * 0.5f, claim->anchoredPosition().y});
}

void CarManaerCarUI::SetClaim(int stringId, bool greyed) {
    if (claimText) claimText->setText(StringClass::Get(stringId));
    if (!cliamBtn) return;
    if (auto* face = dynamic_cast<engine::UiImage*>(cliamBtn->targetGraphic()))
        face->setSprite(greyed && claimGreySprite ? claimGreySprite : claimSprite_);
}

void CarManaerCarUI::SetProgress(float fraction, const std::string& label) {
    if (progressFill) progressFill->setFillAmount(fraction);
    if (progress) progress->setText(label);
}

void CarManaerCarUI::CheckVideo() {
    if (!videoBtn) return;
    const bool ready = AdDemoIOS::RewardReady();
    // Read before setInteractable() below, since the button's old state is the only record from
    // which a change can be seen.
    const bool wasInteractable = videoBtn->interactable();
    if (!firstcheck) {
        if (ready && !wasInteractable) LogOffer("reward_btn_show", true, 0);
        if (!ready && wasInteractable) LogOffer("reward_btn_show", false, 1);
    }
    videoBtn->setInteractable(ready);
    // The first check logs the opportunity and the button's state once; later checks log only a
    // change, with btn_hide 0 for appearing and 1 for going.
    if (firstcheck) {
        LogOffer("reward_opportunity", ready, -1);
        LogOffer("reward_btn_show", ready, -1);
        firstcheck = false;
    }
}

void CarManaerCarUI::LogOffer(const char* eventName, bool ready, int btnHide) const {
    std::vector<TempParameter> p{{"opp_session_id", sessionId},
                                 {"ad_ready", ready ? 1 : 0},
                                 {"scene", "scene_ResearchCar"},
                                 {"level_id", PlayerProgress::gameLevel}};
    if (btnHide >= 0) p.emplace_back("btn_hide", btnHide);
    GameAnalytics::AnalyticsLogEvent(eventName, p, true);
}

void CarManaerCarUI::ResetVideo() {
    // Both are renewed before the redraw, because it may reach CheckVideo(), which then logs a
    // fresh opportunity under the new id.
    firstcheck = true;
    sessionId = engine::Random::cosmetic().guid();
    UpdateInfo();
}

void CarManaerCarUI::VideoReturn() {
    if (car) car->GetVideoTime();
    ResetVideo();
}

void CarManaerCarUI::GrantResearchVideo(const std::any& payload) {
    // The pointer form of any_cast yields null on another type instead of throwing, so the payload
    // must hold exactly a Ref to this class, as OnVideoBtnClick() passes.
    if (const auto* card = std::any_cast<engine::Ref<CarManaerCarUI>>(&payload))
        if (CarManaerCarUI* requester = card->get()) requester->VideoReturn();
}

void CarManaerCarUI::OnClaimBtnClick() {
    if (!car || car->unlock) return;
    switch (car->state) {
        case CarManagerState::Level:
            if (!car->CanClaim()) return;
            CollectAndClose();
            // Index 0 has no card among Level cars, so the first one shown already ranks 1; the
            // other kinds add 1 to their index.
            LogClaim("Claim_Classical", car->index, nullptr);
            return;
        case CarManagerState::ItemLevel:
            if (!car->CanClaim()) return;
            CollectAndClose();
            LogClaim("Claim_Luxury", car->index + 1, nullptr);
            return;
        case CarManagerState::Coin: {
            const BigInteger price(car->UnLockAttribute());
            const std::string consume = PellKit::BigToString(price);
            // Cost() is test and payment in one: on false the tap ends with the car still locked.
            if (!CoinManager::Cost(price)) return;
            CollectAndClose();
            LogClaim("Claim_Rare", car->index + 1, &consume);
            return;
        }
        case CarManagerState::ResearchLevel:
            if (!car->CanResearch()) return;
            if (!car->reaching) {
                car->Reserach();
                UpdateInfo();
                return;
            }
            car->ResearchTimerString();  // the clock as of this tap
            if (!car->CanClaim()) return;
            CollectAndClose();
            LogClaim("Claim_Legendary", car->index + 1, nullptr);
            return;
        case CarManagerState::Daily:
            return;
    }
}

// Collecting stores the collection, refreshes the game and plays the reveal; the list closes.
void CarManaerCarUI::CollectAndClose() {
    car->UnLock();
    if (auto* panel = UIManager::FindPanel<CarManagerPanel>()) panel->Hide();
}

// coinConsume is null for claims not paid in coins, and the coin fields are then left out.
void CarManaerCarUI::LogClaim(const char* name, int rank, const std::string* coinConsume) const {
    std::vector<TempParameter> p{{"level_id", PlayerProgress::gameLevel},
                                 {"name", name},
                                 {"rank", rank},
                                 {"scene", "scene_" + PlayerProgress::currentStationStr()}};
    if (coinConsume) {
        p.emplace_back("coin_consume", *coinConsume);
        p.emplace_back("coin_consume_all", PellKit::BigToString(CoinManager::level_consume));
        p.emplace_back("coin_produce_all", PellKit::BigToString(CoinManager::level_produce));
    }
    GameAnalytics::AnalyticsLogEvent("btn_click", p, false);
}

void CarManaerCarUI::OnVideoBtnClick() {
    // The same sessionId as in LogOffer() ties the video to the offer logged for it.
    AdsController::ShowVideo(VideoType::ResearchCar, sessionId, engine::Ref<CarManaerCarUI>(this));
}

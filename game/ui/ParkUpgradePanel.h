#pragma once
// The structural upgrades of one service object of the current station: parking capacity, queue
// capacity, car frequency, popularity and ticket price. The casino puts its first two rows to its
// price and speed and has no tickets. Opened by a tap on an object's parking area and after the
// casino opens; refreshed at every station refresh, also while hidden.
#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "game/framework/BigInteger.h"
#include "game/ui/UIPanel.h"

namespace engine {
struct Sprite;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine
class ObjectsClass;
class StationClass;

class ParkUpgradePanel : public UIPanel {
public:
    using SpriteRef = std::shared_ptr<const engine::Sprite>;
    static constexpr int MaxParkCapacity = 8, MaxLineCapacity = 9, MaxFrequency = 18, MaxCasinoPrice = 10,
                         MaxCasinoSpeed = 30, MaxPop = 14, MaxTicket = 50;

    void awake() override;
    void onDestroy() override;
    void Adapt() override;
    void LShow() override;
    void LHide() override;
    // On its own it opens for the object the bottom bar has selected.
    void ShowStandalone() override;

    using UIPanel::Show;
    void Show(int objectsid);
    void UpdateInfo(const StationClass& station);

    void OnParkCapacityUpgradeBtnBtnClick();
    void OnLineCapacityUpgradeBtnBtnClick();
    void OnFrequencyUpgradeBtnBtnClick();
    void OnPopBtnBtnClick();
    void OnTicketBtnBtnClick();
    void OnCloseBtnBtnClick();

    int objectsid = 0;

    // Children found by path when the panel is created.
    engine::UiImage* blackImg = nullptr;
    engine::UiImage* backImg = nullptr;
    engine::UiText* titleText = nullptr;
    engine::UiImage* closebtnImg = nullptr;
    engine::UiButton* closebtnBtn = nullptr;

    engine::UiImage* parkcapacityImg = nullptr;
    engine::UiImage* parkcapacityiconImg = nullptr;
    engine::UiImage* parkcapacityupgradebtnImg = nullptr;
    engine::UiButton* parkcapacityupgradebtnBtn = nullptr;
    engine::UiImage* parkcapacitycoiniconImg = nullptr;
    engine::UiText* parkcapacituptextText = nullptr;
    engine::UiText* parkcapacitytextText = nullptr;
    engine::UiText* parkcapacitylevelText = nullptr;

    engine::UiImage* linecapacityImg = nullptr;
    engine::UiImage* linecapacityiconImg = nullptr;
    engine::UiImage* linecapacityupgradebtnImg = nullptr;
    engine::UiButton* linecapacityupgradebtnBtn = nullptr;
    engine::UiImage* linecapacitycoiniconImg = nullptr;
    engine::UiText* linecapacityuptextText = nullptr;
    engine::UiText* linecapacitytextText = nullptr;
    engine::UiText* linecapacitylevelText = nullptr;

    engine::UiImage* frequencyImg = nullptr;
    engine::UiImage* frequencyiconImg = nullptr;
    engine::UiImage* frequencyupgradebtnImg = nullptr;
    engine::UiButton* frequencyupgradebtnBtn = nullptr;
    engine::UiImage* frequencycoiniconImg = nullptr;
    engine::UiText* frequencycointextText = nullptr;
    engine::UiText* frequencytextText = nullptr;
    engine::UiText* frequencylevelText = nullptr;

    engine::UiImage* popImg = nullptr;
    engine::UiImage* popiconImg = nullptr;
    engine::UiImage* popbtnImg = nullptr;
    engine::UiButton* popbtnBtn = nullptr;
    engine::UiImage* popcoiniconImg = nullptr;
    engine::UiText* popuptextText = nullptr;
    engine::UiText* poptextText = nullptr;
    engine::UiText* poplevelText = nullptr;

    engine::UiImage* ticketImg = nullptr;
    engine::UiImage* ticketiconImg = nullptr;
    engine::UiImage* ticketbtnImg = nullptr;
    engine::UiButton* ticketbtnBtn = nullptr;
    engine::UiImage* ticketcoiniconImg = nullptr;
    engine::UiText* ticketcointextText = nullptr;
    engine::UiText* tickettextText = nullptr;
    engine::UiText* ticketlevelText = nullptr;

    // Sprites set when the panel is built, arrays by object id.
    std::array<SpriteRef, 3> canUpSprites{};
    std::array<SpriteRef, 3> backSprites{};
    std::array<SpriteRef, 3> parkIconSprites{};
    std::array<SpriteRef, 3> lineIconSprites{};
    std::array<SpriteRef, 3> frequencyIconSprites{};
    SpriteRef cantUpSprite;

private:
    struct Row {
        engine::UiImage* row;
        engine::UiImage* icon;
        engine::UiImage* buttonImage;
        engine::UiButton* button;
        engine::UiText* cost;
        engine::UiText* level;
    };
    Row ParkRow() const;
    Row LineRow() const;
    Row FrequencyRow() const;
    Row PopRow() const;
    Row TicketRow() const;

    void GetCompontent();
    // A row with a plain maximum (park, line and frequency).
    void RefreshRow(const Row& row, int level, const BigInteger& cost, int max) const;
    // A row that opens at a game level and is gray until its first level (pop, ticket).
    void RefreshUnlockableRow(const Row& row, int level, const BigInteger& cost, int max,
                              int unlockLevel) const;
    void SetBuyable(const Row& row, bool buyable) const;
    // The visible rows stand one under another in the places the rows were built in.
    void StackRows();
    ObjectsClass& Current() const;
    void Buy(void (ObjectsClass::*levelUp)(), int ObjectsClass::*level, const BigInteger& cost,
             const char* name);

    std::vector<glm::vec2> rowSlots_;
    int bottomListener_ = 0;
};

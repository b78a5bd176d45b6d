// The device language: which texts the interface shows and the Thai font rule.
#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/UiText.h"
#include "game/content/GameScene.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/model/GameFlow.h"
#include "game/model/PlayerProgress.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/UIManager.h"
#include "tests/game/support/GameFixture.h"

namespace {
// Starts the game under a chosen device language and compares what the interface shows with the
// entries of the string table. The override has to be set before startGame, because the strings
// load during the start. Loaded strings outlive a scene: resetting the scene alone keeps them,
// while ResetGameStatics makes the next start load them again.
class LanguageTest : public GameFixture {
protected:
    float levelUpMax() { return UIManager::GetPanel<GameingPanel>()->leveluptextText->maxSize(); }
};
}  // namespace

TEST_F(LanguageTest, InterfaceTextsComeFromTheTableInTheDeviceLanguage) {
    engine::Device::setLanguageOverride(engine::DeviceLanguage::Japanese);
    startGame(true, true);
    EXPECT_EQ(UIManager::GetPanel<GameingPanel>()->leveluptextText->text(), StringClass::Get(17));
    // The comparison above would hold in any language, since both sides come from the same table.
    // The byte E3 opens the UTF-8 form of hiragana and katakana, so finding it shows that the
    // table itself is Japanese.
    EXPECT_NE(StringClass::Get(17).find("\xE3"), std::string::npos)
        << "a Japanese text: " << StringClass::Get(17);
}

TEST_F(LanguageTest, ThaiRaisesEveryMaximumTextSizeByTwentyOncePerProcess) {
    startGame(true, true);
    // The baseline is taken before any override is set.
    const float english = levelUpMax();
    scene.reset();
    ResetGameStatics();  // the strings load again, as in a new process
    engine::Device::setLanguageOverride(engine::DeviceLanguage::Thai);
    startGame(true, true);
    EXPECT_FLOAT_EQ(levelUpMax(), english + 20.0f);
    // A second scene in the same process does not load the strings again.
    scene.reset();
    // The language is still Thai here, yet the plain size is expected: the 20 points come with the
    // loading of the strings, not with the building of a scene.
    startGame(true, true);
    EXPECT_FLOAT_EQ(levelUpMax(), english) << "not raised twice: the first load of the process did it";
}

TEST_F(LanguageTest, CasinoSignMovesToItsSecondTextInThai) {
    engine::Device::setLanguageOverride(engine::DeviceLanguage::Thai);
    startGame(true, true);
    PlayerProgress::gameLevel = 10;
    GameFlow::OpenCasino();
    engine::GameObject* sign = scene->find("[Scenes]/Stations/Station0/Objects2/Levels/Level1/Sign/Text");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->getComponent<engine::TextMesh>()->text(), "");
    // The second text is a child object of the sign, with a TextMesh of its own.
    engine::GameObject* thai = sign->child(0);
    EXPECT_TRUE(thai->activeSelf());
    EXPECT_EQ(thai->getComponent<engine::TextMesh>()->text(), StringClass::Get(24));
}

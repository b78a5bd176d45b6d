// The notice of a save that does not work, as the player meets it: under the top bar, in the
// player's language, put away with its button, and replaced by a short word once the game saves
// again. The store behind it is a real one on a folder that cannot be made at first.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/storage/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/content/Bot.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/StorageNoticePanel.h"
#include "game/ui/UIManager.h"
#include "tests/game/support/GameFixture.h"

namespace fs = std::filesystem;
using engine::StoreHealth;
using engine::StoreProblem;

namespace {
// Checks the notice about a save that cannot be written, from its first appearance to the short
// confirmation after recovery. A test that needs the trouble puts a plain file where the data
// folder belongs, opens a real store behind it and starts the game on that store. Removing the
// file lets the store's next attempt succeed, provided that frames also pass their changes to the
// store, which framesUntil does. Two more tests look only at the texts: which ids belong to which
// state, and whether they fit in each supported language. TearDown ends the game before the store,
// and the store before its folder.
class StorageNoticeTest : public GameFixture {
protected:
    void TearDown() override {
        GameFixture::TearDown();
        disk.reset();
        engine::Device::clearLanguageOverride();
        fs::remove_all(folder);
    }
    // A save whose folder cannot be made: a file stands where it should be.
    void startOnABlockedFolder() {
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement, before the store looks at the path.
        std::ofstream(blocker) << "a file where the data folder should be";
        // The path runs through a regular file as if it were a folder, so neither the folder nor
        // the database can be made.
        disk = engine::KeyValueStore::open(blocker / "sudsville.db");
        // Settings receives a plain pointer while the fixture keeps ownership. It is installed
        // before startGame, so that the game starts on this store.
        engine::Settings::install(disk.get());
        startGame(true, true);
    }
    // Frames, each handing its changes to the store as the running game does, until the condition
    // holds or `seconds` of wall time pass (the store tries a file it could not make once a second).
    bool framesUntil(const std::function<bool()>& condition, double seconds) {
        // Real time is measured because the store's retry follows the wall clock; simulated
        // seconds pass much faster and could run out before one retry.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) return false;
            frame();
            // The store is handed its changes here explicitly, and without this call it would get
            // no chance to try the file again in this loop.
            disk->endFrame();
        }
        return true;
    }
    StorageNoticePanel& notice() { return *UIManager::GetPanel<StorageNoticePanel>(); }
    bool cardShown() { return notice().cardRect->gameObject().activeInHierarchy(); }
    engine::Rect2D rectOf(const engine::Component* c) {
        return c->gameObject().getComponent<engine::RectTransform>()->screenRect();
    }

    // The process id keeps test processes that run side by side out of each other's folder. This
    // member stands before blocker because members are initialised in order of declaration and
    // blocker is built from it.
    fs::path folder = fs::temp_directory_path() / ("suds-notice-" + std::to_string(::getpid()));
    fs::path blocker = folder / "blocker";
    std::unique_ptr<engine::KeyValueStore> disk;
};
}  // namespace

TEST_F(StorageNoticeTest, NoticeSaysWhatIsWrongAndGivesWayOnceTheGameSavesAgain) {
    startOnABlockedFolder();
    frame();
    ASSERT_TRUE(cardShown()) << "the player is told at once";
    runSeconds(0.5);  // the card's pop-in
    // The expected body is taken from the store's actual health, since the kind of problem
    // reported for a blocked path may depend on the system.
    const StorageNoticePanel::Texts texts = StorageNoticePanel::TextsFor(disk->health());
    EXPECT_EQ(notice().titleText->text(), StringClass::Get(200));
    EXPECT_EQ(notice().bodyText->text(), StringClass::Get(texts.body));
    EXPECT_EQ(notice().oktextText->text(), StringClass::Get(212));
    // Under the top bar, within the screen.
    const engine::Rect2D card = rectOf(notice().cardRect);
    const engine::Rect2D top = rectOf(UIManager::GetPanel<GameingPanel>()->topImg);
    // Screen y grows upwards, so the top edge of the card must not be above the bottom edge of the
    // bar.
    EXPECT_LE(card.max.y, top.min.y);
    EXPECT_GE(card.min.x, 0.0f);
    EXPECT_LE(card.max.x, 540.0f);

    tap(rectOf(notice().okbtnBtn).center());
    runSeconds(2.0);
    EXPECT_FALSE(cardShown()) << "put away, it stays away while the trouble is the same";

    // With the file gone, its path is free and the store can make a folder of the same name.
    fs::remove(blocker);
    // Five seconds leave room for several attempts at one a second.
    ASSERT_TRUE(framesUntil([&] { return cardShown(); }, 5.0)) << "the folder can be made now";
    EXPECT_EQ(notice().showing(), StorageNoticePanel::Showing::Confirmation);
    EXPECT_EQ(notice().titleText->text(), StringClass::Get(StorageNoticePanel::SavingAgainText));
    // The confirmation has no button because it goes away by itself once its time is over.
    EXPECT_FALSE(notice().okbtnBtn->gameObject().activeInHierarchy());
    EXPECT_TRUE(fs::exists(blocker / "sudsville.db"));
    // The extra half second covers the card's way out after the confirmation time has ended.
    runSeconds(StorageNoticePanel::ConfirmationSeconds + 0.5);
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(disk->health().problem, StoreProblem::None);
}

TEST_F(StorageNoticeTest, TheBotReadsTheNoticeAndPutsItAwayAsAPlayerWould) {
    startOnABlockedFolder();
    scene->createObject("[Bot]")->addComponent<Bot>();
    frame();
    ASSERT_TRUE(cardShown());
    // The card was still up after the first frame, so the bot has these three seconds to find and
    // press the button.
    runSeconds(3.0);
    EXPECT_FALSE(cardShown()) << "pressed at its OK button";
}

TEST_F(StorageNoticeTest, EachStateOfTheSaveHasItsOwnWords) {
    // The title depends on whether a save was loaded: 200 if so, 201 if not, and 202 for the other
    // version. The bodies run on from 203 to 211, one for each row, so two states with the same
    // problem still read differently.
    const std::pair<StoreHealth, StorageNoticePanel::Texts> cases[] = {
        {{StoreProblem::StorageFull, true}, {200, 203}},   {{StoreProblem::NoPermission, true}, {200, 204}},
        {{StoreProblem::DeviceError, true}, {200, 205}},   {{StoreProblem::InUse, true}, {200, 206}},
        {{StoreProblem::StorageFull, false}, {201, 207}},  {{StoreProblem::NoPermission, false}, {201, 208}},
        {{StoreProblem::DeviceError, false}, {201, 209}},  {{StoreProblem::InUse, false}, {201, 210}},
        {{StoreProblem::OtherVersion, false}, {202, 211}},
    };
    for (const auto& [health, texts] : cases) {
        const auto got = StorageNoticePanel::TextsFor(health);
        EXPECT_EQ(got.title, texts.title) << static_cast<int>(health.problem) << " " << health.saveLoaded;
        EXPECT_EQ(got.body, texts.body) << static_cast<int>(health.problem) << " " << health.saveLoaded;
    }
}

TEST_F(StorageNoticeTest, EveryTextFitsItsPlaceInEveryLanguage) {
    startGame(true, true);
    StorageNoticePanel& panel = notice();
    panel.Show();
    frame();
    using engine::DeviceLanguage;
    for (DeviceLanguage language :
         {DeviceLanguage::English, DeviceLanguage::ChineseSimplified, DeviceLanguage::ChineseTraditional,
          DeviceLanguage::Japanese, DeviceLanguage::Korean, DeviceLanguage::Portuguese,
          DeviceLanguage::Spanish, DeviceLanguage::Thai, DeviceLanguage::Vietnamese}) {
        engine::Device::setLanguageOverride(language);
        // The texts are loaded again after each change of language; without this the loop would
        // measure the same words nine times.
        ASSERT_TRUE(StringClass::LoadFromResources());
        // Three titles, nine bodies and one button text make 13 texts in each of nine languages,
        // 117 in all. A new notice text needs these ranges widened.
        for (int id = 200; id <= 202; ++id) {
            panel.titleText->setText(StringClass::Get(id));
            EXPECT_TRUE(panel.titleText->layout().fits)
                << engine::Device::languageCode(language) << " " << id;
        }
        for (int id = 203; id <= 211; ++id) {
            panel.bodyText->setText(StringClass::Get(id));
            EXPECT_TRUE(panel.bodyText->layout().fits) << engine::Device::languageCode(language) << " " << id;
            // Fitting alone is not enough, as a long text could fit by being set very small, so
            // the size has a lower limit too.
            EXPECT_GE(panel.bodyText->layout().fontSize, 24.0f)
                << "readable on a phone: " << engine::Device::languageCode(language) << " " << id;
        }
        panel.oktextText->setText(StringClass::Get(212));
        EXPECT_TRUE(panel.oktextText->layout().fits) << engine::Device::languageCode(language);
    }
}

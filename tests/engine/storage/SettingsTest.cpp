/*
 * Checks that the static Settings calls go to whichever store is installed, and to a built-in one
 * after install(nullptr).
 */
#include <gtest/gtest.h>

#include "engine/storage/Settings.h"

using namespace engine;

TEST(SettingsTest, ServesTheInstalledStoreAndFallsBackToTheBuiltInOne) {
    Settings::install(nullptr);
    Settings::setInt("builtin.only", 1);

    KeyValueStore mine;
    Settings::install(&mine);
    EXPECT_EQ(&Settings::store(), &mine);
    Settings::setString("name", "Foam");
    Settings::setFloat("rate", 0.25f);
    EXPECT_EQ(mine.getText("name"), "Foam");
    EXPECT_EQ(Settings::getFloat("rate"), 0.25f);
    EXPECT_FALSE(Settings::hasKey("builtin.only"));

    // Uninstalled while "mine" is still alive, since Settings refers to that very object;
    // "builtin.only" kept its value meanwhile.
    Settings::install(nullptr);
    EXPECT_NE(&Settings::store(), &mine);
    EXPECT_EQ(Settings::getInt("builtin.only"), 1);
    EXPECT_EQ(Settings::getString("name", "-"), "-");
}

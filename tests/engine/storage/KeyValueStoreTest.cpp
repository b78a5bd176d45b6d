/*
 * Exercises a store built without a file, so everything happens in memory. Values go in through
 * typed setters and come back through typed getters, where a getter that finds no value of its own
 * type returns the caller's default. The remaining tests look at the whole content through
 * snapshot() and replaceAll(), and at the file-related calls, which have nothing to do here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/storage/KeyValueStore.h"

using namespace engine;

TEST(KeyValueStoreTest, AbsentKeysAndOtherTypesReadAsTheDefault) {
    KeyValueStore store;
    store.setInt("coins", 250);
    store.setFloat("speed", 1.5f);
    store.setText("name", "Bubbles");

    EXPECT_EQ(store.getInt("coins"), 250);
    EXPECT_EQ(store.getFloat("speed"), 1.5f);
    EXPECT_EQ(store.getText("name"), "Bubbles");

    EXPECT_EQ(store.getInt("missing", -3), -3);
    EXPECT_EQ(store.getFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store.getText("missing", "none"), "none");
    EXPECT_FALSE(store.has("missing"));
    EXPECT_EQ(store.typeOf("missing"), std::nullopt);

    // No conversion takes place: "coins" holds the int 250, yet getFloat() returns the caller's
    // 9.0f, not 250.0f.
    EXPECT_EQ(store.getFloat("coins", 9.0f), 9.0f);
    EXPECT_EQ(store.getText("coins", "x"), "x");
    EXPECT_EQ(store.getInt("speed", 7), 7);
    EXPECT_EQ(store.getInt("name", 7), 7);
    EXPECT_EQ(store.typeOf("speed"), StoredType::Float);
}

TEST(KeyValueStoreTest, SettingAnotherTypeReplacesTheValue) {
    KeyValueStore store;
    store.setText("level", "12");
    store.setInt("level", 12);
    EXPECT_EQ(store.typeOf("level"), StoredType::Int);
    EXPECT_EQ(store.getText("level", "gone"), "gone");
    EXPECT_EQ(store.getInt("level"), 12);
    // The whole struct is compared, so the old text "12" has to be cleared along with the type
    // change.
    EXPECT_EQ(store.snapshot().at("level"), (StoredValue{StoredType::Int, 12, 0.0f, ""}));
}

TEST(KeyValueStoreTest, SnapshotIsSortedAndReplaceAllSwapsEverything) {
    KeyValueStore store;
    // Inserted as b, a, c, so "abc" can only come from sorted iteration.
    store.setInt("b", 2);
    store.setInt("a", 1);
    store.setInt("c", 3);
    std::string order;
    for (const auto& [key, value] : store.snapshot()) order += key;
    EXPECT_EQ(order, "abc");

    EXPECT_TRUE(store.replaceAll({{"z", {StoredType::Text, 0, 0.0f, "zed"}}}));
    EXPECT_FALSE(store.has("a"));
    EXPECT_EQ(store.getText("z"), "zed");
    EXPECT_EQ(store.snapshot().size(), 1u);
}

TEST(KeyValueStoreTest, StoreInMemoryHasNoFileAndNoWriter) {
    KeyValueStore store;
    store.setInt("coins", 1);
    store.endFrame();
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(store.file().empty());
    EXPECT_FALSE(store.openReport().movedAside);
    EXPECT_EQ(store.keysHandedOver(), 0u);
    EXPECT_EQ(store.commits(), 0u);
    EXPECT_EQ(store.getInt("coins"), 1);
}

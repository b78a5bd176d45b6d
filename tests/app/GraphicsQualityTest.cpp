/*
 * Checks how a graphics level is chosen and kept. Frame times go in one by one through FrameDrawn;
 * the settling frames are ignored, and the last measured frame brings the decision, which is
 * stored. A later object starts from the stored level, and an asked level is stored at once, both
 * without measuring. The fixture installs an empty store before each test, which has to happen
 * before a GraphicsQuality is made.
 */
#include <gtest/gtest.h>

#include "app/GraphicsQuality.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Settings.h"

using Level = GraphicsQuality::Level;

namespace {
struct GraphicsQualityTest : ::testing::Test {
    void SetUp() override { engine::Settings::install(&store); }
    // Taken out here because the store is a member and is destroyed with the fixture.
    void TearDown() override { engine::Settings::install(nullptr); }
    int stored() const { return store.getInt(GraphicsQuality::SettingKey, -1); }
    // Feeds frames of one length through a whole measurement; true if the options changed.
    static bool play(GraphicsQuality& q, double ms) {
        bool changed = false;
        // The call stands before the ||, so every frame is fed even after changed has become true.
        for (int f = 0; f < GraphicsQuality::SettlingFrames + GraphicsQuality::MeasuredFrames; ++f)
            changed = q.FrameDrawn(ms) || changed;
        return changed;
    }
    engine::KeyValueStore store;
};
}  // namespace

TEST_F(GraphicsQualityTest, TheFirstStartMeasuresAndKeepsLowWhenFramesAreSlow) {
    GraphicsQuality q;
    EXPECT_TRUE(q.measuring());
    EXPECT_EQ(q.level(), Level::High) << "measured at high quality";
    // The settling frames are left out however slow they are.
    for (int f = 0; f < GraphicsQuality::SettlingFrames; ++f) EXPECT_FALSE(q.FrameDrawn(500.0));
    for (int f = 0; f < GraphicsQuality::MeasuredFrames - 1; ++f) EXPECT_FALSE(q.FrameDrawn(40.0));
    // The last measured frame decides; 40 ms is 25 frames a second.
    EXPECT_TRUE(q.FrameDrawn(40.0));
    EXPECT_FALSE(q.measuring());
    EXPECT_EQ(q.level(), Level::Low);
    EXPECT_EQ(q.options().shadowMapSize, 0);
    EXPECT_EQ(q.options().samples, 1);
    EXPECT_EQ(stored(), static_cast<int>(Level::Low));
    EXPECT_FALSE(q.FrameDrawn(40.0)) << "chosen once";

    GraphicsQuality next;
    EXPECT_FALSE(next.measuring()) << "the next start keeps the choice";
    EXPECT_EQ(next.level(), Level::Low);
}

TEST_F(GraphicsQualityTest, FastFramesKeepHighAndAnAskedLevelIsKeptAsItIs) {
    GraphicsQuality q;
    // False although a choice was made: the measurement ran at high, so the options stay as they
    // were.
    EXPECT_FALSE(play(q, 16.7));
    EXPECT_EQ(q.level(), Level::High);
    EXPECT_GT(q.options().shadowMapSize, 0);
    EXPECT_EQ(stored(), static_cast<int>(Level::High));

    GraphicsQuality low(Level::Low);
    EXPECT_FALSE(low.measuring());
    EXPECT_EQ(stored(), static_cast<int>(Level::Low));
    EXPECT_FALSE(play(low, 100.0));

    store.setInt(GraphicsQuality::SettingKey, 7);  // an unknown stored value measures again
    EXPECT_TRUE(GraphicsQuality().measuring());
    EXPECT_EQ(GraphicsQuality::Parse("fast"), std::nullopt);
    EXPECT_EQ(GraphicsQuality::Parse("auto"), Level::Auto);
}

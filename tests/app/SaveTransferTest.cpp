/*
 * Checks the JSON form of a save both ways: what Export writes, Parse must read back to the same
 * typed values, and text that breaks the format must give no values and a reason.
 */
#include <gtest/gtest.h>

#include "app/SaveTransfer.h"

TEST(SaveTransfer, ExportIsSortedAndTypedAndReadsBack) {
    engine::KeyValueStore store;
    store.setText("coin", "123456789012345678901234567890");
    store.setInt("gameLevel", 12);
    store.setFloat("SFXVolume", 0.5f);
    store.setText("jsonkey", "[{\"a\":\"\\u00e9\"}]");
    const std::string json = SaveTransfer::Export(store);
    // Keys are sorted by byte, so the capital S comes before c and g.
    EXPECT_LT(json.find("\"SFXVolume\""), json.find("\"coin\""));
    EXPECT_LT(json.find("\"coin\""), json.find("\"gameLevel\""));
    EXPECT_NE(json.find("\"type\": \"float\""), std::string::npos);
    std::string error;
    const auto values = SaveTransfer::Parse(json, error);
    ASSERT_TRUE(values) << error;
    EXPECT_EQ(*values, store.snapshot());
}

TEST(SaveTransfer, RefusesMalformedFilesWithAReason) {
    // Among the cases are 3000000000, past the largest 32-bit int of 2147483647, 1e300, past a
    // float, and one key given twice.
    const char* bad[] = {"",
                         "[1,2]",
                         "{\"a\":1}",
                         "{\"a\":{\"type\":\"int\"}}",
                         "{\"a\":{\"type\":\"int\",\"value\":1.5}}",
                         "{\"a\":{\"type\":\"int\",\"value\":3000000000}}",
                         "{\"a\":{\"type\":\"text\",\"value\":3}}",
                         "{\"a\":{\"type\":\"blob\",\"value\":\"x\"}}",
                         "{\"a\":{\"type\":\"float\",\"value\":1e300}}",
                         "{\"\":{\"type\":\"int\",\"value\":1}}",
                         "{\"a\":{\"type\":\"int\",\"value\":1},\"a\":{\"type\":\"int\",\"value\":2}}",
                         "{\"a\":{\"type\":\"int\",\"value\":1}"};
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(SaveTransfer::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

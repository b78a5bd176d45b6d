/*
 * Checks the string table, loaded from XML for one language at a time, and the counting animation
 * of a text. Loading fills a static dictionary that Get reads, so those tests reset it when done.
 * The counting tests step a scene in 10 ms frames and compare the sequence of texts that was
 * visible, not just the last one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/framework/StringClass.h"
#include "game/framework/TextExtend.h"

using engine::DeviceLanguage;

namespace {
const char* Table = R"(<?xml version="1.0" encoding="utf-8"?>
<Strings>
  <!-- a comment is not a string -->
  <String id="1" etext="Hello" jtext="你好" rtext="こんにちは" ttext="สวัสดี"/>
  <String id="2" etext="Only English"/>
</Strings>)";
}  // namespace

TEST(StringClassTest, LanguageChoosesTheAttributeAndAMissingOneIsEmpty) {
    struct Case {
        DeviceLanguage language;
        const char* first;
        const char* second;
    };
    // German, which has no attribute of its own, reads the English text. A language that has one
    // does not fall back: string 2 is empty in Chinese, Japanese and Thai.
    const Case cases[] = {
        {DeviceLanguage::English, "Hello", "Only English"}, {DeviceLanguage::German, "Hello", "Only English"},
        {DeviceLanguage::ChineseSimplified, "你好", ""},    {DeviceLanguage::Chinese, "你好", ""},
        {DeviceLanguage::Japanese, "こんにちは", ""},       {DeviceLanguage::Thai, "สวัสดี", ""}};
    for (const auto& c : cases) {
        // The same ids are loaded again in each round and still return true, so a load replaces
        // the earlier table and duplicates are judged within one document.
        EXPECT_TRUE(StringClass::LoadXml(Table, c.language));
        EXPECT_EQ(StringClass::Get(1), c.first) << static_cast<int>(c.language);
        EXPECT_EQ(StringClass::Get(2), c.second) << static_cast<int>(c.language);
    }
    EXPECT_THROW(StringClass::Get(3), std::out_of_range);
    StringClass::ResetStatics();
}

TEST(StringClassTest, DuplicateIdsKeepTheFirstAndAreReported) {
    // False does not mean that nothing was loaded: both ids can be read afterwards.
    EXPECT_FALSE(StringClass::LoadXml(
        R"(<Strings><String id="1" etext="a"/><String id="1" etext="b"/><String id="2" etext="c"/></Strings>)",
        DeviceLanguage::English));
    EXPECT_EQ(StringClass::Get(1), "a");
    EXPECT_EQ(StringClass::Get(2), "c") << "the load goes on past the duplicate";
    // A wrong root element also returns false, but here the strings of the previous load are gone
    // as well.
    EXPECT_FALSE(StringClass::LoadXml("<Other/>", DeviceLanguage::English));
    EXPECT_TRUE(StringClass::stringDict.empty());
    StringClass::ResetStatics();
}

namespace {
struct CountingTest : ::testing::Test {
    engine::Scene scene;
    engine::UiText* text = nullptr;
    std::vector<std::string> shown;
    void SetUp() override {
        engine::Time::reset();
        TextExtend::ResetStatics();
        auto* o = scene.createObject("Coins");
        o->addComponent<engine::RectTransform>();
        text = o->addComponent<engine::UiText>();
        text->setText("0");
        scene.frame(0.01f);
    }
    // Frames of 10 ms; records each text that differs from the one before.
    void run(double seconds) {
        // Starting from the text now on show keeps the initial value out of the record.
        std::string last = text->text();
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) {
            scene.frame(0.01f);
            if (text->text() != last) shown.push_back(last = text->text());
        }
    }
};
}  // namespace

TEST_F(CountingTest, CountsUpInFiftiethsAndEndsOnTheTarget) {
    bool done = false;
    TextExtend::OnComplete(*text, [&] { done = true; });
    TextExtend::TextChangeTween(*text, 1000);
    run(2.0);
    // 1000 / 50 makes steps of 20, so the 49th text is 49 * 20 = 980 and the 50th is the target.
    ASSERT_EQ(shown.size(), 50u);
    EXPECT_EQ(shown.front(), "20");
    EXPECT_EQ(shown[1], "40");
    EXPECT_EQ(shown[48], "980");
    EXPECT_EQ(shown.back(), "1000");
    EXPECT_TRUE(done);
}

TEST_F(CountingTest, SmallDifferencesCountInTwos) {
    TextExtend::TextChangeTween(*text, 7);
    run(1.0);
    // A fiftieth of 7 would be less than one, so the step is 2; the last step stops at 7 instead
    // of passing to 8.
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "4", "6", "7"}));
}

TEST_F(CountingTest, CountsDownAndANewTargetRetargetsTheRunningCount) {
    text->setText("100");
    TextExtend::TextChangeTween(*text, 0);
    // Five frames are not enough to finish, so the next call meets a count still on its way down.
    run(0.05);
    TextExtend::TextChangeTween(*text, 10);  // same value as... a new target while running
    run(1.0);
    EXPECT_EQ(text->text(), "10");
    TextExtend::TextChangeTween(*text, 10);
    shown.clear();
    run(0.2);
    EXPECT_TRUE(shown.empty()) << "the same number starts no count";
}

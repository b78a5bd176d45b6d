/*
 * Checks the helpers that shorten amounts, pick an entry from a list with a repeating tail, turn
 * world points into interface points and evaluate a curve. Amounts are held in thousands, so one
 * coin already reads "1K". The camera test changes the global screen size and PellKit's statics
 * and puts both back at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/framework/PellKit.h"

TEST(PellKit, BigToStringShowsThousandsWithUnitSuffixes) {
    struct Case {
        const char* amount;
        const char* text;
    };
    // Four leading digits are kept and the rest is cut, not rounded: 12345 gives 12.34M. Trailing
    // zeros of the fraction go, so 1100 gives 1.1M, and zero has no suffix.
    const Case cases[] = {
        {"0", "0"},           {"1", "1K"},        {"12", "12K"},          {"999", "999K"},
        {"1000", "1M"},       {"1001", "1.001M"}, {"1010", "1.01M"},      {"1100", "1.1M"},
        {"1234", "1.234M"},   {"1500", "1.5M"},   {"2030", "2.03M"},      {"12345", "12.34M"},
        {"123456", "123.4M"}, {"1000000", "1B"},  {"10000000000", "10t"}, {"5856000", "5.856B"}};
    for (const auto& c : cases)
        EXPECT_EQ(PellKit::BigToString(*BigInteger::Parse(c.amount)), c.text) << c.amount;
}

TEST(PellKit, BigToStringRunsThroughEverySuffixThenE) {
    // Case matters here: "t" is the fourth suffix and "T" the thirteenth.
    const char* suffixes[] = {"K", "M",  "B",  "t",  "q",  "Q", "S", "O", "n",  "d",  "U", "D",
                              "T", "Qt", "Qd", "Sd", "St", "N", "v", "c", "AM", "PM", "Af"};
    // 10^(3g − 3) coins are 10^(3g) shown, the first amount of group g.
    for (unsigned g = 1; g <= 23; ++g)
        EXPECT_EQ(PellKit::BigToString(BigInteger::Pow10(3 * g - 3)), std::string("1") + suffixes[g - 1])
            << g;
    // 10^69 coins are 10^72 shown, one group past the last suffix. All amounts from there on share
    // "E", so 10^80 coins, 10^83 shown, keep just their leading group, 100.
    EXPECT_EQ(PellKit::BigToString(BigInteger::Pow10(69)), "1E");
    EXPECT_EQ(PellKit::BigToString(BigInteger::Pow10(80)), "100E")
        << "head and fraction are the first four digits";
    EXPECT_EQ(PellKit::BigToString(BigInteger::Pow10(68) * BigInteger(9)), "900Af");
}

TEST(PellKit, GetCurrentIndexCyclesThroughTheTail) {
    // The number counts from 1, the result from 0. Past the list it circles through indices 4 to
    // 9: 11 gives 4, 12 gives 5, 16 gives 9 and 17 gives 4 again.
    EXPECT_EQ(PellKit::GetCurrentIndex(12, 10, 4), 5);
    EXPECT_EQ(PellKit::GetCurrentIndex(3, 10, 4), 2);
    EXPECT_EQ(PellKit::GetCurrentIndex(10, 10, 4), 9);
    EXPECT_EQ(PellKit::GetCurrentIndex(11, 10, 4), 4);
    EXPECT_EQ(PellKit::GetCurrentIndex(17, 10, 4), 4) << "six tail entries, then round again";
    // Without a tail the index stays inside the list, on its last entry.
    EXPECT_EQ(PellKit::GetCurrentIndex(12, 10, 10), 9);
    EXPECT_EQ(PellKit::GetCurrentIndex(11, 10, 12), 9) << "a start past the end";
    EXPECT_EQ(PellKit::GetCurrentIndex(40, 1, 1), 0);
}

TEST(PellKit, WorldToUguiOfTheScreenCentreIsTheOrigin) {
    PellKit::ResetStatics();
    engine::Screen::setSize(1080, 1920);
    engine::Scene scene;
    auto* cam = scene.createObject("Main Camera");
    // WorldToUgui is handed no camera, so this one carries the main camera's tag before the
    // conversion.
    cam->setTag("MainCamera");
    cam->transform().setLocalPosition({10, 50, -20});
    cam->transform().setLocalEulerAngles({35, 45, 0});
    auto* camera = cam->addComponent<engine::Camera>();
    // A point straight ahead lands in the middle of the screen at any distance; 100 is arbitrary.
    const glm::vec3 ahead = cam->transform().position() + cam->transform().forward() * 100.0f;
    const glm::vec2 ui = PellKit::WorldToUgui(ahead);
    EXPECT_NEAR(ui.x, 0.0f, 1e-3f);
    EXPECT_NEAR(ui.y, 0.0f, 1e-3f);
    // A point at the top-right corner of the screen maps to half the interface size.
    const glm::vec3 corner = camera->screenToWorldPoint({1080, 1920, 100});
    const glm::vec2 c = PellKit::WorldToUgui(corner);
    EXPECT_NEAR(c.x, PellKit::uisize().x / 2, 0.01f);
    EXPECT_NEAR(c.y, PellKit::uisize().y / 2, 0.01f);
    EXPECT_FLOAT_EQ(PellKit::Ratio(), 1920.0f / 1080.0f);
    PellKit::ResetStatics();
    engine::Screen::setSize(540, 960);
}

TEST(PellKit, BezierPointIsTheQuadraticCurve) {
    // At t = 0.5 the weights are 1/4, 1/2 and 1/4, so x = 0.5 + 0.5 = 1 and y = 0.5 * 2 = 1, half
    // the height of the middle point.
    const glm::vec3 p = PellKit::GetBezierPos(0.5f, {0, 0, 0}, {1, 2, 0}, {2, 0, 0});
    EXPECT_FLOAT_EQ(p.x, 1.0f);
    EXPECT_FLOAT_EQ(p.y, 1.0f);
}

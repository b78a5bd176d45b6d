// Pooled world effects and the car portraits.
#include "engine/core/GameObject.h"
#include "engine/sdk/Haptics.h"
#include "engine/ui/Sprite.h"
#include "game/framework/GoManager.h"
#include "game/model/CoinManager.h"
#include "game/scene/CarRenderCamera.h"
#include "game/scene/ObjectPoolController.h"
#include "game/services/SFXManager.h"
#include "game/ui/EffectPanels.h"
#include "game/ui/UIManager.h"
#include "tests/game/support/GameFixture.h"

namespace {
class EffectsTest : public GameFixture {};
}  // namespace

TEST_F(EffectsTest, PoolGrowsByOneOnlyWhenEveryMemberIsBusyAndNeverShrinks) {
    startGame(true, true);
    auto& pools = *GoManager::GetController<ObjectPoolController>();
    const std::size_t laidOut = pools.objectList[1].size();
    std::vector<ObjectBase*> taken;
    // Two requests more than the pool was laid out with, and no frame in between to free a member,
    // so the last two have to be new ones.
    for (std::size_t i = 0; i < laidOut + 2; ++i) {
        ObjectBase* e = pools.GetEffect(1);
        ASSERT_NE(e, nullptr);
        // Makes the member busy. Without it GetEffect would find the same free member again and
        // the pool would not grow.
        e->ActiveThis(glm::vec3(static_cast<float>(i), 0, 0));
        taken.push_back(e);
    }
    EXPECT_EQ(pools.objectList[1].size(), laidOut + 2);
    // Just over the three seconds an effect stays active.
    runSeconds(3.1);
    for (ObjectBase* e : taken) EXPECT_FALSE(e->active);
    EXPECT_EQ(pools.GetEffect(1), taken[0]) << "the first free member is reused";
    EXPECT_EQ(pools.objectList[1].size(), laidOut + 2);
}

TEST_F(EffectsTest, AttachedEffectGoesBackToItsFormerParent) {
    startGame(true, true);
    auto& pools = *GoManager::GetController<ObjectPoolController>();
    ObjectBase* e = pools.GetEffect(1);
    // Noted before ActiveThis moves the effect under the host, as the parent it has to return to.
    engine::GameObject* home = e->gameObject().parent();
    engine::GameObject* host = scene->createObject("Host");
    e->ActiveThis(host, 20.0f);
    EXPECT_EQ(e->gameObject().parent(), host);
    EXPECT_EQ(e->transform().localScale(), glm::vec3(20.0f));
    // Moves the host while the effect hangs on it, so the return is tested from a host that is no
    // longer where it was.
    host->transform().setLocalPosition({100, 0, 0});
    runSeconds(3.1);
    EXPECT_EQ(e->gameObject().parent(), home);
    EXPECT_FALSE(e->gameObject().activeSelf());
    EXPECT_EQ(e->transform().localScale(), glm::vec3(1.0f))
        << "the next sparkle at a bay is not twenty times too big";
}

TEST_F(EffectsTest, CoinFlightPaysItsAmountInInstalments) {
    startGame(true, true);
    auto& pool = *UIManager::GetPanel<CoinPool>();
    ASSERT_EQ(pool.coins.size(), 10u);
    std::vector<BigInteger> paid;
    BigInteger last = CoinManager::coin();
    bool returned = false;
    // Seven coins over ten flying pieces come to 7 / 10 = 0 each in whole numbers, so the
    // remainder, here the full amount, is left for the last piece.
    pool.Show({0, 0, 0}, {200, 500, 0}, BigInteger(7), [&] { returned = true; });
    for (int f = 0; f < 90; ++f) {
        frame();
        // Only changes of the balance are recorded, so the reports that pay 0 leave no entry and
        // the list ends up with a single 7.
        if (CoinManager::coin() != last) {
            paid.push_back(CoinManager::coin() - last);
            last = CoinManager::coin();
        }
    }
    EXPECT_EQ(paid, std::vector<BigInteger>{BigInteger(7)}) << "nine reports pay 0, the last pays all 7";
    EXPECT_TRUE(returned);
    EXPECT_EQ(pool.completeCount, 10);
}

TEST_F(EffectsTest, RewardBurstWithEveryEffectBusyPlaysNoSoundAndNoPulse) {
    startGame(true, true);
    auto& bursts = *UIManager::GetPanel<EarningEffectsPanel>();
    int sounds = 0;
    // Counts sound 6 alone: the comparison adds 1 for it and 0 for any other.
    SFXManager::Played.add([&](int i) { sounds += i == 6; });
    // One call per effect with no frame between them leaves every effect busy.
    for (std::size_t i = 0; i < bursts.effects.size(); ++i) bursts.ShowEffect({0, 0});
    EXPECT_EQ(sounds, static_cast<int>(bursts.effects.size()));
    // Read after the loop, so that only the one extra call below is measured.
    const std::size_t pulses = engine::Haptics::count();
    bursts.ShowEffect({0, 0});
    EXPECT_EQ(sounds, static_cast<int>(bursts.effects.size()));
    EXPECT_EQ(engine::Haptics::count(), pulses);
    runSeconds(3.1);
    bursts.ShowEffect({0, 0});
    EXPECT_EQ(sounds, static_cast<int>(bursts.effects.size()) + 1) << "free again after three seconds";
}

TEST_F(EffectsTest, EveryCollectibleCarGetsAPortrait) {
    startGame(true, true);
    auto& portraits = *GoManager::GetController<CameraRenderCarController>();
    // The portraits are not asked for until the render camera reports that it is finished; ten
    // seconds is the limit.
    ASSERT_TRUE(runUntil([&] { return portraits.carrendercamera->finished(); }, 10));
    for (int id = 0; id < 32; ++id) {
        auto sprite = portraits.GetCarSprite(id);
        ASSERT_NE(sprite, nullptr) << id;
        EXPECT_EQ(sprite->pixelSize(), glm::vec2(256, 256));
    }
    // Valid ids run from 0 to 31, and the first one past the end gives null.
    EXPECT_EQ(portraits.GetCarSprite(32), nullptr);
}

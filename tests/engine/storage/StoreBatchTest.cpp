// What piles up between two commits: later values win, a whole content or the values of a save
// taken up later supersede everything before, and a round with nothing new keeps what failed.
#include <gtest/gtest.h>

#include "engine/storage/StoreBatch.h"

using namespace engine;

namespace {
StoredValue intValue(int i) {
    StoredValue v;
    v.i = i;
    return v;
}

StoreBatch batch(std::initializer_list<std::pair<const char*, int>> values, std::uint32_t generation = 0,
                 bool replacesAll = false) {
    StoreBatch b;
    b.generation = generation;
    b.replacesAll = replacesAll;
    for (const auto& [key, i] : values) b.values.emplace(key, intValue(i));
    return b;
}
}  // namespace

TEST(StoreBatchTest, LaterValuesWinAndWholeContentsOrLaterGenerationsSupersede) {
    StoreBatch pending = batch({{"coins", 1}, {"gems", 2}});
    pending.mergeLater(batch({{"coins", 3}}));
    EXPECT_EQ(pending.values.at("coins").i, 3);
    EXPECT_EQ(pending.values.at("gems").i, 2);

    pending.mergeLater(batch({{"level", 4}}, 0, true));
    EXPECT_TRUE(pending.replacesAll);
    EXPECT_EQ(pending.values.size(), 1u);

    pending.mergeLater(batch({{"coins", 9}}, 1));
    EXPECT_EQ(pending.generation, 1u) << "changes to the values of a save taken up later";
    EXPECT_FALSE(pending.replacesAll);
    EXPECT_EQ(pending.values.size(), 1u);
}

TEST(StoreBatchTest, RoundWithNothingNewKeepsWhatIsPendingWhateverItsGeneration) {
    StoreBatch pending = batch({{"coins", 5}}, 2);
    pending.mergeLater(StoreBatch{});
    EXPECT_EQ(pending.generation, 2u);
    ASSERT_EQ(pending.values.size(), 1u);
    EXPECT_EQ(pending.values.at("coins").i, 5);
}

/*
 * Pins the seeded random generator and the helpers built on it to exact numbers, so that a seed
 * keeps giving the same level. Later draws depend on every earlier one from the same generator, so
 * the order of calls within a test is part of what is expected. Special seeds steer the next draw
 * to the edges of the range.
 */
#include <gmock/gmock.h>

#include "core/RegisterCore.h"
#include "core/random/Random.h"
#include "support/TestApp.h"
#include "support/Throws.h"

// The expected numbers were worked out apart from this code. If one changes, every level changes.
namespace Tarnwell::Math::Random {
namespace {

using testing::ElementsAre;

/// The next step of this seed is 2^32 - 128, the first state that rounds up to a fraction of 1.
constexpr std::uint32_t SEED_BEFORE_ONE = 3253231488;

TEST(LehmerRandom, StepsExactly) {
    LehmerRandom random(1);
    // The three calls together move the generator by one step. The fraction is the state over
    // 2^32: 279470273 / 4294967296 is about 0.0651.
    for (const auto& [state, value] :
         {std::pair(279470273u, 0x1.0a860cp-4f), std::pair(1105285505u, 0x1.078546p-2f),
          std::pair(3054948929u, 0x1.6c2da4p-1f), std::pair(3769950977u, 0x1.c169c6p-1f)}) {
        EXPECT_EQ(random.GetRandomUInt(), state);
        EXPECT_EQ(random.Value(), value);
        EXPECT_EQ(random.Current(), state);
    }
    EXPECT_EQ(random.Seed(), 1u);
}

TEST(LehmerRandom, RangesRoundInSinglePrecision) {
    LehmerRandom random(12345);
    // The first state is 1201781497, a fraction of about 0.2798, and -5 + 0.2798 * 105 = 24.38
    // gives 24.
    for (const int expected : {24, 91, 81, 94, -2, 30, 38, 86}) EXPECT_EQ(random.Range(-5, 100), expected);
    for (const float expected : {-0x1.d694eap+0f, 0x1.9dbfe8p+2f, 0x1.c722dcp+1f}) {
        EXPECT_EQ(random.Range(-2.5f, 7.25f), expected);
    }

    random.SetSeed(7);
    std::uint32_t hash = 0;
    // Unsigned arithmetic wraps, and the factor 31 makes the hash depend on the order of the draws
    // as well as their values.
    for (int i = 0; i < 100'000; ++i) hash = hash * 31 + random.Range(0, 1'000'003);
    EXPECT_EQ(hash, 1167644977u);
}

TEST(LehmerRandom, KeepsItsEdges) {
    // Steps to 2^32 - 129, which still rounds below 1. Floats just under 2^32 lie 256 apart, so
    // one more is the halfway point and rounds up; the next line then reaches the upper bound.
    EXPECT_LT(LehmerRandom(1131163711).Value(), 1);
    EXPECT_EQ(LehmerRandom(SEED_BEFORE_ONE).Range(0, 10), 10);
    // The product wraps at 2^32 and is then reduced modulo 4294967291: 4294967290 stays,
    // 4294967291 becomes 0 and 4294967295 becomes 4.
    EXPECT_EQ(LehmerRandom(152495226).GetRandomUInt(), 4294967290u);
    EXPECT_EQ(LehmerRandom(2274563003).GetRandomUInt(), 0u);
    EXPECT_EQ(LehmerRandom(2172899519).GetRandomUInt(), 4u);
    EXPECT_EQ(LehmerRandom(0).Range(3, 9), 3);
}

TEST(LehmerRandom, SeedsFromTheLocalClock) {
    support::TestApp app(RegisterCore);
    app.Device().clock->now = std::chrono::sys_days(std::chrono::year(2030) / 6 / 15) + std::chrono::hours(12);
    app.Device().clock->utcOffset = std::chrono::hours(2);
    EXPECT_EQ(LehmerRandom::GlobalInstance().Seed(), 1902325760u);
}

TEST(Random, ShufflesAndPicksInAFixedOrderOfDraws) {
    LehmerRandom random(42);
    std::vector list{0, 1, 2, 3, 4, 5, 6, 7};
    SeededRandom::SeededRandomExtensions::Shuffle(list, &random);
    EXPECT_THAT(list, ElementsAre(2, 0, 7, 1, 3, 6, 4, 5));
    // The state also pins how many draws the shuffle used.
    EXPECT_EQ(random.Current(), 2576825514u);

    random.SetSeed(42);
    EXPECT_THAT(GetRandomNonDuplicateInts(10, 19, 4, &random), ElementsAre(17, 18, 16, 19));
    EXPECT_THAT(GetRandomNonDuplicates(std::set{1, 2, 3}, 5, &random), testing::UnorderedElementsAre(1, 2, 3));

    random.SetSeed(99);
    const std::vector items{'a', 'b', 'c'};
    std::string picks;
    for (int i = 0, index; i < 10; ++i) {
        picks += GetRandomElementFromWeightedList(items, std::array{1.f, 2.f, 3.f}, 0, &random, index);
    }
    EXPECT_EQ(picks, "bbbcaaabcc");

    random.SetSeed(5);
    EXPECT_NEAR(RandomGaussian(10, 2, &random), 9.314589f, 1e-5f);
}

TEST(Random, NoDrawLeadsOutsideAList) {
    LehmerRandom random(SEED_BEFORE_ONE);
    // A fraction of 1 times 3 items would be index 3, one past the end, so the last item is taken.
    EXPECT_EQ(GetRandomFromList(std::vector{1, 2, 3}, &random), 3);
    random.SetSeed(SEED_BEFORE_ONE);
    EXPECT_THAT(GetRandomNonDuplicateInts(1, 3, 1, &random), ElementsAre(3));

    EXPECT_THROW(GetRandomFromHashSet(std::set<int>(), &random), std::out_of_range);
    // With 1e6 beside a single weight of 1 the draw finds no item. A count of 3 runs past the
    // weights, a count of 1 runs out of items.
    EXPECT_THROW(GetRandomWeightedIndex(3, std::array{1.f}, 1e6f, &random), std::out_of_range);
    EXPECT_EQ(support::MessageThrownBy([&] { GetRandomWeightedIndex(1, std::array{1.f}, 1e6f, &random); }),
              "Unreachable exception");

    random.SetSeed(0);  // Every Gaussian draw is now infinite.
    EXPECT_THAT(GetRandomGaussianNonDuplicates(std::vector{1, 2, 3}, 9, &random), ElementsAre(3, 2, 1));
}

}  // namespace
}  // namespace Tarnwell::Math::Random

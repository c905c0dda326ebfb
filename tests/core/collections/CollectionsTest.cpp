/*
 * Tests two generations of serializable dictionaries and the array helpers. The first generation
 * saves to parallel lists of keys and values, while the second keeps one list of entries beside
 * its lookup. Both are loaded as component fields from spawned content and also used directly. The
 * array tests work on small grids whose results can be checked by hand. Errors are either caught
 * as exceptions or taken from the app's log.
 */
#include <gmock/gmock.h>

#include "core/RegisterCore.h"
#include "core/collections/ArrayExtensions.h"
#include "core/collections/SerializableDictionaryV1.h"
#include "core/collections/SerializableDictionaryV2.h"
#include "support/TestApp.h"
#include "support/Throws.h"

namespace Tarnwell {
namespace {

using namespace ArrayExtensions;
using namespace SerializableDictionaries;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

// Holds one field for each form of content that is loaded below.
struct Tables : engine::Component {
    static void Describe(engine::TypeInfo<Tables>& type) {
        type.Field("prices", &Tables::prices);
        type.Field("places", &Tables::places);
        type.Field("previews", &Tables::previews);
    }

    V1::StringIntDictionary prices;
    V1::SerializableDictionary<std::string, engine::Ref<engine::SceneObject>> places;
    V2::SerializableDictionary<int, engine::Ref<engine::SceneObject>> previews;
};

class CollectionsTest : public testing::Test {
protected:
    support::TestApp app{[](engine::Registry& registry) {
        RegisterCore(registry);
        registry.Add<Tables>();
    }};
};

TEST_F(CollectionsTest, DictionariesLoadFromContentAndFollowTheirCopy) {
    auto& object = app.Spawn(R"(
Tables:
  prices: {keys: [a, b, a], values: [1, 2, 3, 4]}
  places: {home: ./A}
  previews: [{Key: 1, Value: ./A}, {Key: 1, Value: ./B}]
children: [{name: A}, {name: B}])");
    const Tables& tables = *object.GetComponent<Tables>();

    EXPECT_THAT(tables.prices.Keys(), ElementsAre("a", "b"));
    EXPECT_THAT(tables.prices.Values(), ElementsAre(3, 2)) << "the last of a repeated key";
    EXPECT_EQ(tables.places["home"], object.Find("A"));
    EXPECT_EQ(tables.previews[1], object.Find("A")) << "the first of a repeated key";
    EXPECT_TRUE(tables.previews.KeyCollision());

    EXPECT_THROW(app.Spawn("Tables: {prices: {keys: [a, b], values: [1]}}"), engine::ContentError);
}

TEST_F(CollectionsTest, TheFirstGenerationGoesByKeysAloneAndSavesInOrder) {
    V1::StringIntDictionary map;
    // A map that was never filled reports an error here and then goes on as an empty one.
    map.OnBeforeSerialize();
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Null dictionary, creating new one to avoid errors"));

    for (const char* key : {"z", "y", "x"}) map.Add(key, map.Count());
    EXPECT_THROW(map.Add("x", 9), std::invalid_argument);
    EXPECT_THROW(map["w"], std::out_of_range);
    // The pair's value is not compared: y holds 1, not 99, and still goes.
    EXPECT_TRUE(map.Remove(std::pair<std::string, int>("y", 99)));
    map.Set("x", 5);
    map.OnBeforeSerialize();
    // Entries are saved in the order they were added, not sorted by key, and setting x anew does
    // not move it.
    EXPECT_THAT(map.keys, ElementsAre("z", "x"));
    EXPECT_THAT(map.values, ElementsAre(0, 5));
}

TEST_F(CollectionsTest, TheSecondGenerationKeepsItsListInStepEvenAfterACollision) {
    // The key 3 comes twice. The lookup uses the first entry, and the second stays in the list
    // alone.
    V2::SerializableDictionary<int, char> map({{1, 'a'}, {2, 'b'}, {3, 'c'}, {3, 'd'}});
    // Here a pair must match in value too, unlike in the first generation.
    EXPECT_FALSE(map.Remove(std::pair(1, 'x')));
    EXPECT_TRUE(map.Remove(1));
    map.Set(3, 'z');
    map.Set(4, 'e');
    EXPECT_THAT(map.List(), ElementsAre(FieldsAre(2, 'b'), FieldsAre(3, 'z'), FieldsAre(3, 'd'), FieldsAre(4, 'e')));

    std::vector<std::pair<int, char>> array(4);
    // Three distinct keys remain, so from index 2 the array of four is one slot short, and from
    // index 1 it fits exactly. The colliding 'd' is not copied, and slot 0 is left alone.
    EXPECT_THROW(map.CopyTo(array, 2), std::invalid_argument);
    map.CopyTo(array, 1);
    EXPECT_THAT(array, ElementsAre(Pair(0, 0), Pair(2, 'b'), Pair(3, 'z'), Pair(4, 'e')));
}

TEST_F(CollectionsTest, TheSecondGenerationCopiesIntoAnyArrayThatIsThereAndLongEnough) {
    const V2::SerializableDictionary<int, char> empty;
    const V2::SerializableDictionary<int, char> full({{1, 'a'}});
    std::vector<std::pair<int, char>> none;
    // No elements need no room, so an empty array will do.
    EXPECT_NO_THROW(empty.CopyTo(none, 0));
    EXPECT_EQ(support::MessageThrownBy([&] { full.CopyTo(none, 0); }),
              "The destination array has fewer elements than the collection.");
    // The arguments are checked in a fixed order: a null array comes first, then a negative index,
    // then the length.
    EXPECT_EQ(support::MessageThrownBy([&] { empty.CopyTo(none, -1); }),
              "The starting array index cannot be negative.");
    EXPECT_EQ(support::MessageThrownBy([&] { empty.CopyTo(nullptr, -1); }), "The array cannot be null.");
}

TEST_F(CollectionsTest, KernelsAreNotFlippedAndGiveZeroAtTheEdges) {
    FloatGrid grid{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
    FloatGrid response(3, 4);
    // Row 1, column 1 gives 1*1 + 10*7 = 71, with the kernel laid on as written. A flipped kernel
    // would pick other cells. Where the kernel sticks out of the grid, the response is 0.
    Convolute(grid, {{1, 0, 0}, {0, 0, 10}, {0, 0, 0}}, ConvolutionMethod::ZeroOutOfBounds, response);
    EXPECT_EQ(response, (FloatGrid{{0, 0, 0, 0}, {0, 71, 82, 0}, {0, 0, 0, 0}}));

    // The size comes first, one row by three columns, and then the centre at row 2, column 2.
    const FloatGrid window = ComputeWindowCenteredAtPoint(grid, 1, 3, 2, 2);
    EXPECT_EQ(window, (FloatGrid{{10, 11, 12}}));
    // Transposed, the window is a column and replaces the first column of all three rows.
    SetWindowValuesCenteredAtPoint(grid, Transpose(window), 1, 0);
    // Logs an error and leaves the grid as it is.
    DivideInPlace(grid, 0);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Dividing by 0"));
    EXPECT_EQ(grid, (FloatGrid{{10, 2, 3, 4}, {11, 6, 7, 8}, {12, 10, 11, 12}}));

    // The first window reaches above the top row. The second has even sides and therefore no
    // centre cell.
    EXPECT_THROW(ComputeWindowCenteredAtPoint(grid, 3, 3, 0, 1), std::out_of_range);
    EXPECT_THROW(ComputeWindowCenteredAtPoint(grid, 2, 2, 1, 1), std::invalid_argument);
}

TEST_F(CollectionsTest, AShuffleLeavesNothingInPlace) {
    // An ordinary shuffle leaves no item in place in just 44 of the 120 orders of five items, so
    // fifty rounds would show one up.
    for (int round = 0; round < 50; ++round) {
        std::array items{0, 1, 2, 3, 4};
        CollectionExtensions::Shuffle(items);
        EXPECT_EQ(Sum(items), 10);
        for (int i = 0; i < 5; ++i) EXPECT_NE(items[i], i);
    }
}

}  // namespace
}  // namespace Tarnwell

/*
 * Pins down the results of the list and map helpers, above all at their edges: empty lists, null
 * pointers, indices out of range and requests for too many items. Lookups that find nothing are
 * expected to give a default value, 0 or null here, instead of failing. The editing test carries
 * one list through its steps, so each expectation there depends on the edits before it.
 */
#include "engine/ListExt.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "engine/DictionaryExt.h"

using Zorvel::DictionaryExt;
using Zorvel::ListExt;

TEST(ListExt, MapFoldAndLoops) {
    std::vector<int> items{1, 2, 3};
    EXPECT_EQ(ListExt::Map(items, [](int i) { return i * 10; }), (std::vector<int>{10, 20, 30}));
    // The seed is the first left operand: ">" grows to ">1", ">12" and then ">123".
    EXPECT_EQ(ListExt::Fold(items, std::string(">"),
                            [](const std::string& s, int i) { return s + std::to_string(i); }),
              ">123");

    std::string visits;
    // A visit writes the item, its index and its end marks, so item 3 at index 2 gives "32l".
    ListExt::LoopWithPointer(items, [&](int item, int idx, bool first, bool last) {
        visits += std::to_string(item) + std::to_string(idx) + (first ? "f" : "") + (last ? "l" : "") + " ";
    });
    EXPECT_EQ(visits, "10f 21 32l ");
    visits.clear();
    // The flags follow the place in the list, not the order of visits: 3 is visited first but is
    // marked as last.
    ListExt::LoopReverse(items, [&](int item, int, bool first, bool last) {
        visits += std::to_string(item) + (first ? "f" : "") + (last ? "l" : "") + " ";
    });
    EXPECT_EQ(visits, "3l 2 1f ");
}

TEST(ListExt, NoneForMissingItems) {
    std::vector<int> empty;
    std::vector<int*> pointers{nullptr, nullptr};
    int value = 7;
    EXPECT_EQ(ListExt::First(empty), 0);
    EXPECT_EQ(ListExt::Last(empty), 0);
    // The result is the first pointer that is not null, or null when there is none.
    EXPECT_EQ(ListExt::GetNullable(pointers), nullptr);
    pointers.push_back(&value);
    EXPECT_EQ(ListExt::GetNullable(pointers), &value);
    EXPECT_EQ(ListExt::TryGet(std::vector<int>{4, 5}, 1), 5);
    EXPECT_EQ(ListExt::TryGet(std::vector<int>{4, 5}, 2), 0);
    EXPECT_EQ(ListExt::TryGet(std::vector<int>{4, 5}, -1), 0);
    EXPECT_EQ(ListExt::TryGet(static_cast<const std::vector<int>*>(nullptr), 0), 0);
    EXPECT_TRUE(ListExt::IsEmpty(static_cast<const std::vector<int>*>(nullptr)));
    // An empty list has size 0, so a bare comparison with size - 1 would accept -1; the answer
    // must still be false.
    EXPECT_FALSE(ListExt::IsLastIdx(empty, -1));
    EXPECT_TRUE(ListExt::IsLastIdx(std::vector<int>{1, 2}, 1));
}

TEST(ListExt, TryFindSkipsMatchesThatAreNone) {
    auto cheese = std::make_shared<std::string>("cheese");
    std::vector<std::shared_ptr<std::string>> items{nullptr, cheese};
    std::shared_ptr<std::string> found;
    bool missed = false;
    // The predicate accepts the leading null as well, but the search passes over it and reports
    // cheese.
    ListExt::TryFind(
        items, [](const auto&) { return true; }, [&](const auto& item) { found = item; });
    EXPECT_EQ(found, cheese);
    // Only the null item matches here, so the found callback must stay silent and the fallback
    // runs.
    ListExt::TryFind(
        items, [](const auto& item) { return item == nullptr; }, [&](const auto&) { FAIL(); },
        [&] { missed = true; });
    EXPECT_TRUE(missed);
}

TEST(ListExt, EditingHelpers) {
    std::vector<int> items{1, 2, 3, 4, 5};
    // The removed items are returned in their old order, while the list itself keeps the rest.
    EXPECT_EQ(ListExt::RemoveWhere(items, [](int i) { return i % 2 == 0; }), (std::vector<int>{2, 4}));
    EXPECT_EQ(items, (std::vector<int>{1, 3, 5}));
    // The predicate decides what counts as present, not the value being added: 3 is in the list,
    // so 7 is refused, while no 9 exists, so 7 is appended.
    EXPECT_FALSE(ListExt::AddIfNotExist(items, 7, [](int i) { return i == 3; }));
    EXPECT_TRUE(ListExt::AddIfNotExist(items, 7, [](int i) { return i == 9; }));
    EXPECT_EQ(ListExt::Combine(items, std::vector<int>{8}, std::vector<int>{9}),
              (std::vector<int>{1, 3, 5, 7, 8, 9}));
    // Combine left items unchanged, so this takes off the 7 added above and leaves 1, 3, 5 for the
    // swap.
    EXPECT_TRUE(ListExt::RemoveLast(items));
    std::vector<int> empty;
    EXPECT_FALSE(ListExt::RemoveLast(empty));
    ListExt::Swap(items, 0, 2);
    EXPECT_EQ(items, (std::vector<int>{5, 3, 1}));
    EXPECT_TRUE(ListExt::IsContain(items, std::vector<int>{1, 3, 5}));
    // By default both lists must hold the same items in any order; passing false accepts a subset
    // such as 1, 3.
    EXPECT_FALSE(ListExt::IsContain(items, std::vector<int>{1, 3}));
    EXPECT_TRUE(ListExt::IsContain(items, std::vector<int>{1, 3}, false));
    EXPECT_EQ(ListExt::Flatten({"a", "b"}, '-'), "a-b");
}

TEST(ListExt, RandomPicksComeFromTheList) {
    std::vector<int> items{1, 2, 3};
    // Asking for 5 out of 3 gives each item once, in an order that is not fixed, hence the
    // multiset.
    auto picked = ListExt::PickRandoms(items, 5);
    EXPECT_EQ(std::multiset<int>(picked.begin(), picked.end()), (std::multiset<int>{1, 2, 3}));
    EXPECT_TRUE(ListExt::PickRandoms(items, -2).empty());
    EXPECT_TRUE(ListExt::PickRandoms(std::vector<int>{}, 2).empty());
    EXPECT_EQ(ListExt::PickRandoms(items, 2).size(), 2u);
    EXPECT_EQ(ListExt::PickRandom(std::vector<int>{}), 0);

    std::set<int> seen;
    // With even draws, the chance of missing a given item in 200 rounds is (2/3)^200, far too
    // small to make the test flaky.
    for (int i = 0; i < 200; ++i) seen.insert(ListExt::PickRandom(items));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));

    std::vector<int> shuffled{1, 2, 3, 4, 5, 6};
    ListExt::Shuffle(shuffled);
    EXPECT_EQ(std::multiset<int>(shuffled.begin(), shuffled.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6}));
}

TEST(DictionaryExt, IteratesInTheMapsOrderWithIndices) {
    std::map<std::string, int> prices{{"b", 2}, {"a", 1}};
    std::string visits;
    DictionaryExt::Iterate(prices, [&](const std::string& k, const int& v, int idx) {
        visits += k + std::to_string(v) + std::to_string(idx) + " ";
    });
    EXPECT_EQ(visits, "a10 b21 ");
    DictionaryExt::Iterate(prices, nullptr);  // nothing to call
}

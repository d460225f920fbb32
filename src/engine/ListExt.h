/*
 * Generic helpers over std::vector: mapping and folding, indexed loops, shuffling, membership
 * tests, element access, removal and random picks. They keep no state, so the result depends on
 * the arguments and, for the random ones, on generators from MathExtensions. Lookups that return
 * an item by value give T{} when there is nothing to return, so a caller can't tell a missing item
 * from a stored default. Searches that skip empty values leave that decision to IsNone.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/MathExtensions.h"
#include "engine/None.h"

namespace Zorvel {

// Helpers on lists. For a list of values, "none" is the value type's default value.
class ListExt {
public:
    template <typename T, typename U>
    using Mapper = std::function<U(const T&)>;
    template <typename T, typename U>
    using Reducer = std::function<U(const U& prev, const T& current)>;
    template <typename T>
    using Iterator = std::function<void(const T& item, int idx)>;
    template <typename T>
    using IteratorWithPointer = std::function<void(const T& item, int idx, bool first, bool last)>;

    template <typename T, typename F>
    static auto Map(const std::vector<T>& list, F mapper) {
        // The element type is the mapper's result with const and reference stripped, since a
        // vector can't hold references.
        std::vector<std::decay_t<std::invoke_result_t<F&, const T&>>> mapped;
        mapped.reserve(list.size());
        for (const auto& item : list) mapped.push_back(mapper(item));
        return mapped;
    }

    template <typename T, typename U, typename F>
    static U Fold(const std::vector<T>& l, U initialValue, F reducer) {
        // Runs front to back, each result becoming the next prev: adding 1, 2, 3 to an initial 10
        // passes through 11 and 13 to 16. An empty list returns the initial value.
        for (const auto& item : l) initialValue = reducer(initialValue, item);
        return initialValue;
    }

    template <typename T, typename F>
    static void Loop(const std::vector<T>& l, F iter) {
        for (std::size_t i = 0; i < l.size(); ++i) iter(l[i], static_cast<int>(i));
    }

    template <typename T, typename F>
    static void LoopWithPointer(const std::vector<T>& l, F iter) {
        // A single item is both first and last, so the callback gets true for both flags.
        for (std::size_t i = 0; i < l.size(); ++i) iter(l[i], static_cast<int>(i), i == 0, i + 1 == l.size());
    }

    template <typename T, typename F>
    static void LoopReverse(const std::vector<T>& l, F iter) {
        // The index is tested before it is decremented, so the unsigned counter ends at 0 instead
        // of wrapping inside the loop. The flags describe the position in the list, not the
        // visiting order: the item visited first gets last = true.
        for (std::size_t i = l.size(); i-- > 0;) iter(l[i], static_cast<int>(i), i == 0, i + 1 == l.size());
    }

    template <typename T>
    static void Swap(std::vector<T>& list, int indexA, int indexB) {
        // at() throws std::out_of_range for a bad index. A negative one turns into a huge unsigned
        // value and is rejected the same way, before anything is swapped.
        std::swap(list.at(static_cast<std::size_t>(indexA)), list.at(static_cast<std::size_t>(indexB)));
    }

    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        auto rng = MathExtensions::GetRandom();
        // Fisher-Yates from the back: each step settles position n - 1 with an item drawn from the
        // first n. The draw includes n - 1 itself, since otherwise an item could never stay in
        // place and the orders would not be equally likely.
        for (std::size_t n = list.size(); n > 1; --n) {
            std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
            std::swap(list[k], list[n - 1]);
        }
    }

    template <typename T>
    static bool IsEqual(const std::vector<T>& list1, const std::vector<T>& list2) {
        return list1 == list2;
    }

    template <typename T>
    static bool IsContain(const std::vector<T>& list1, const std::vector<T>& list2,
                          bool shouldSameSize = true) {
        if (shouldSameSize && list1.size() != list2.size()) return false;
        // Looks for each item of list2 in list1, not the reverse, and does not count duplicates:
        // {1, 2} contains {1, 1}. With shouldSameSize off, an empty list2 is contained in any
        // list.
        return std::all_of(list2.begin(), list2.end(), [&](const T& item) {
            return std::find(list1.begin(), list1.end(), item) != list1.end();
        });
    }

    template <typename T>
    static bool IsEmpty(const std::vector<T>* l) {
        return l == nullptr || l->empty();
    }
    template <typename T>
    static bool IsEmpty(const std::vector<T>& l) {
        return l.empty();
    }

    template <typename T>
    static T First(const std::vector<T>& arr) {
        return arr.empty() ? T{} : arr.front();
    }
    template <typename T>
    static T Last(const std::vector<T>& l) {
        return l.empty() ? T{} : l.back();
    }
    template <typename T>
    static T GetNullable(const std::vector<T>& list) {
        for (const auto& item : list) {
            // For ints the default 0 counts as none, so {0, 0, 5} gives 5.
            if (!IsNone(item)) return item;
        }
        return T{};
    }

    template <typename T>
    static T TryGet(const std::vector<T>* list, int idx) {
        // A null list, a negative index and an index at or past the end all end in the default
        // value, so the access below is in range.
        if (list == nullptr || idx < 0 || static_cast<std::size_t>(idx) >= list->size()) return T{};
        return (*list)[static_cast<std::size_t>(idx)];
    }
    template <typename T>
    static T TryGet(const std::vector<T>& list, int idx) {
        return TryGet(&list, idx);
    }

    template <typename T>
    static bool IsLastIdx(const std::vector<T>& list, int idx) {
        // For idx = -1 the unsigned sum wraps to 0, which equals the size of an empty list; the
        // other two conditions keep that from counting as a match.
        return !list.empty() && static_cast<std::size_t>(idx) + 1 == list.size() && idx >= 0;
    }

    // found(item) with the first item matching predicate that is not none, else notFound() when given.
    template <typename T, typename P, typename Found>
    static void TryFind(const std::vector<T>& l, P predicate, Found found,
                        std::function<void()> notFound = {}) {
        for (const auto& item : l) {
            // The predicate runs before the none check, so it must cope with none items such as
            // null pointers.
            if (predicate(item) && !IsNone(item)) {
                found(item);
                return;
            }
        }
        if (notFound) notFound();
    }

    template <typename T, typename P>
    static std::vector<T> RemoveWhere(std::vector<T>& l, P p) {
        std::vector<T> removed;
        // Kept items go to the front and matches to the back, both in their original order. With p
        // testing for even numbers, {1, 2, 3, 4} leaves {1, 3} in l and returns {2, 4}.
        auto keep = std::stable_partition(l.begin(), l.end(), [&](const T& item) { return !p(item); });
        // The matches have to be moved out before the erase below destroys their slots.
        std::move(keep, l.end(), std::back_inserter(removed));
        l.erase(keep, l.end());
        return removed;
    }

    template <typename T, typename P>
    static bool AddIfNotExist(std::vector<T>& list, T item, P predicate) {
        // The predicate sees only the stored items, so it must already know what it is comparing
        // them with.
        if (std::any_of(list.begin(), list.end(), predicate)) return false;
        list.push_back(std::move(item));
        return true;
    }

    template <typename T, typename... Lists>
    static std::vector<T> Combine(const std::vector<T>& first, const Lists&... rest) {
        // A copy of first, so the appending below, in argument order, leaves the input lists
        // unchanged.
        std::vector<T> all(first);
        (all.insert(all.end(), rest.begin(), rest.end()), ...);
        return all;
    }

    template <typename T>
    static std::vector<T> ToList(const std::vector<T>& arr) {
        return arr;
    }

    template <typename T>
    static const T& Push(std::vector<T>& list, T item) {
        list.push_back(std::move(item));
        // The reference points into the list's own storage and becomes invalid once a later
        // insertion reallocates it.
        return list.back();
    }

    template <typename T>
    static bool RemoveLast(std::vector<T>& list) {
        if (list.empty()) return false;
        list.pop_back();
        return true;
    }

    static std::string Flatten(const std::vector<std::string>& strs, char separator = ' ') {
        std::string out;
        for (std::size_t i = 0; i < strs.size(); ++i) {
            // Placed before each string but the first, so there is no leading or trailing
            // separator: {"a", "b"} gives "a b".
            if (i > 0) out += separator;
            out += strs[i];
        }
        return out;
    }

    template <typename T>
    static T PickRandom(const std::vector<T>& list) {
        if (list.empty()) return T{};
        // RandomBetween excludes its upper bound, so a list of 3 yields the indexes 0, 1 and 2.
        return list[static_cast<std::size_t>(
            MathExtensions::RandomBetween(0, static_cast<int>(list.size())))];
    }

    // Up to count distinct items, drawn without replacement, in drawing order.
    template <typename T>
    static std::vector<T> PickRandoms(const std::vector<T>& list, int count) {
        // Items are taken out of this copy, which leaves the caller's list intact.
        std::vector<T> pool(list);
        // For a list of 3, a count of -1 becomes 0 and a count of 10 becomes 3. This also keeps
        // the pool non-empty at each draw, where pool.size() - 1 would otherwise wrap.
        std::size_t wanted =
            static_cast<std::size_t>(MathExtensions::Clamp(count, 0, static_cast<int>(list.size())));
        auto rng = MathExtensions::GetRandom();
        std::vector<T> picked;
        picked.reserve(wanted);
        while (picked.size() < wanted) {
            std::size_t k = std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng);
            // Picks go by position, so a value stored twice can be drawn twice. The moved-from
            // slot is erased at once and can't be drawn again.
            picked.push_back(std::move(pool[k]));
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
        }
        return picked;
    }
};

}  // namespace Zorvel

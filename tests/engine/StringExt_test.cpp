/*
 * Checks string helpers by comparing what they return with fixed literals, one test per family of
 * helpers. Two kinds of comparison are kept apart: the standard ones trim and ignore case, while
 * substring, prefix and suffix matching is exact about case. The random helpers have no fixed
 * answer, so their results are checked through properties that hold for whatever was drawn: the
 * same bytes, the same length, the number of replaced characters.
 */
#include "engine/StringExt.h"

#include <gtest/gtest.h>

#include <algorithm>

using Zorvel::ComparisonType;
using Zorvel::StringExt;

TEST(StringExt, StandardComparisonTrimsAndIgnoresCase) {
    EXPECT_EQ(StringExt::Standardize("  Tomato Sauce \t"), "tomato sauce");
    EXPECT_TRUE(StringExt::CompareStandard("  CHEESE ", "cheese"));
    EXPECT_FALSE(StringExt::CompareStandard("cheese", "cheeses"));
    EXPECT_TRUE(StringExt::CompareStandard("", ""));
    EXPECT_TRUE(StringExt::EqualsMulti(" Pop", "tap", "pop"));
    EXPECT_FALSE(StringExt::EqualsMulti("pop", "tap", "drop"));
}

TEST(StringExt, MatchesByComparisonType) {
    struct Case {
        const char* lhs;
        const char* rhs;
        ComparisonType type;
        bool expected;
    };
    // Match ignores case but compares the whole text, so "mixin" does not match "mixing". NotEqual
    // ignores case as well: "a" and "A" count as equal, which makes it false. The last row casts
    // 9, a value outside the enumerators used above, and expects no match even though both texts
    // are the same.
    const Case cases[] = {
        {"Mixing", "mixing", ComparisonType::Match, true},
        {"Mixing", "mixin", ComparisonType::Match, false},
        {"pepperoni", "pper", ComparisonType::Contain, true},
        {"pepperoni", "PPER", ComparisonType::Contain, false},
        {"flavors/cocoa", "flavors", ComparisonType::StartsWith, true},
        {"flavors/cocoa", "Flavors", ComparisonType::StartsWith, false},
        {"cocoa.png", ".png", ComparisonType::EndsWith, true},
        {"cocoa.png", ".PNG", ComparisonType::EndsWith, false},
        {"a", "A", ComparisonType::NotEqual, false},
        {"a", "b", ComparisonType::NotEqual, true},
        {"a", "a", static_cast<ComparisonType>(9), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExt::Matches(c.lhs, c.rhs, c.type), c.expected) << c.lhs << " " << c.rhs;
    EXPECT_TRUE(StringExt::IsEqual("HeLLo", "hello"));
}

TEST(StringExt, NumbersAndDigits) {
    // The digits are joined, not added: "1" and "2" give 12.
    EXPECT_EQ(StringExt::ExtractNumbers("ab1cd2"), 12);
    // -1 stands both for no digits and, below, for a number that does not fit, so a caller cannot
    // tell the two apart.
    EXPECT_EQ(StringExt::ExtractNumbers("level"), -1);
    EXPECT_EQ(StringExt::ExtractNumbers("x99999999999999"), -1);  // too large for an int
    EXPECT_TRUE(StringExt::ContainsDigit("a1"));
    EXPECT_EQ(StringExt::RemoveDigit(" olive 12 "), "olive");
    // Without a digit to remove, the text comes back untouched, outer spaces included; the
    // trimming above happens when a digit was found.
    EXPECT_EQ(StringExt::RemoveDigit(" olive "), " olive ");
    // Spaces count as kept characters. Dropping "&" and "3" leaves the three spaces around them
    // side by side, and just the outer ones are trimmed.
    EXPECT_EQ(StringExt::RemoveNonLetters(" ham & 3 eggs! "), "ham   eggs");
}

TEST(StringExt, ShapingHelpers) {
    EXPECT_EQ(StringExt::ToUnderscoreLower("Big Red Pan"), "big_red_pan");
    EXPECT_EQ(StringExt::Capitalize("hot tomato sauce"), "Hot Tomato Sauce");
    EXPECT_EQ(StringExt::Capitalize("hot_tomato", '_', "-"), "Hot-Tomato");
    EXPECT_EQ(StringExt::Concat("a", std::string("b"), "c"), "abc");
    EXPECT_EQ(StringExt::Last("cheese"), "e");
    EXPECT_EQ(StringExt::Last(""), "");
    EXPECT_EQ(StringExt::FirstSplit("audio/sfx/tap"), "audio");
    EXPECT_EQ(StringExt::LastSplit("audio/sfx/tap"), "tap");
    EXPECT_EQ(StringExt::Flatten({"a", "b", "c"}, ", "), "a, b, c");
    // The second argument is a set of characters, not a substring: '-' and '_' are replaced
    // separately.
    EXPECT_EQ(StringExt::ReplaceAll("a-b_c", "-_", "+"), "a+b+c");
    EXPECT_EQ(StringExt::CountChar("banana", 'a'), 3);
    EXPECT_TRUE(StringExt::EndsWithMulti("icon.svg", ".png", ".svg"));
}

TEST(StringExt, EllipsisKeepsShortTextsAndWholeCharacters) {
    EXPECT_EQ(StringExt::Ellipsis("short"), "short");
    EXPECT_EQ(StringExt::Ellipsis("mozzarella cheese"), "mozzarella...");
    // The limit counts characters, not bytes. "crèm" is four characters but five bytes in UTF-8,
    // so a byte limit of 4 would have given "crè...".
    EXPECT_EQ(StringExt::Ellipsis("crème brûlée", 4), "crèm...");
    EXPECT_EQ(StringExt::Ellipsis(""), "");
}

TEST(StringExt, RandomHelpersKeepTheCharacters) {
    std::string shuffled = StringExt::Shuffle("pizzaé");
    std::string sortedIn = "pizzaé", sortedOut = shuffled;
    // Sorting the bytes shows that none was lost or added. It would also pass if the two bytes of
    // é had been torn apart, hence the separate search below.
    std::sort(sortedIn.begin(), sortedIn.end());
    std::sort(sortedOut.begin(), sortedOut.end());
    EXPECT_EQ(sortedIn, sortedOut);
    EXPECT_NE(shuffled.find("é"), std::string::npos);  // the two bytes of é stay together

    std::string split = StringExt::SplitAndShuffle("ab cd");
    EXPECT_EQ(split.size(), 5u);
    // Letters are shuffled inside their own word, so the space stays at index 2.
    EXPECT_EQ(split[2], ' ');

    std::string replaced = StringExt::ReplaceRandom("abcdef", 3, '*');
    // Three stars mean three different positions; drawing one position twice would leave fewer.
    EXPECT_EQ(StringExt::CountChar(replaced, '*'), 3);
    // Asking for more replacements than there are characters stops at the length: 10 wanted, 3
    // made.
    EXPECT_EQ(StringExt::CountChar(StringExt::ReplaceRandom("abc", 10, '*'), '*'), 3);

    for (int i = 0; i < 200; ++i) {
        char letter = StringExt::GetRandomLetter();
        ASSERT_TRUE(letter >= 'a' && letter <= 'z');
    }
}

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ComparisonType.h"

namespace Zorvel {

// String helpers. "Standardised" means trimmed of surrounding white space and lower-cased: the way ids
// and names are compared throughout the game. Texts are UTF-8; operations that pick or count characters
// work on whole characters, never on parts of one.
class StringExt {
public:
    static std::string Standardize(std::string_view str);
    static bool CompareStandard(std::string_view str, std::string_view other);
    static bool IsEqual(std::string_view lhs, std::string_view rhs);
    static bool Matches(std::string_view lhs, std::string_view rhs, ComparisonType type);

    template <typename... Others>
    static bool EqualsMulti(std::string_view str, const Others&... other) {
        return (CompareStandard(str, other) || ...);
    }
    template <typename... Candidates>
    static bool EndsWithMulti(std::string_view str, const Candidates&... candidates) {
        return (str.ends_with(std::string_view(candidates)) || ...);
    }

    static std::string ToUnderscore(std::string_view str);
    static std::string ToUnderscoreLower(std::string_view str);
    static std::string Capitalize(std::string_view str, char separator = ' ',
                                  std::string_view replaceWith = " ");

    template <typename... Parts>
    static std::string Concat(const Parts&... str) {
        std::string joined;
        ((joined += str), ...);
        return joined;
    }

    static std::string Shuffle(std::string_view str);
    static std::string SplitAndShuffle(std::string_view str, char separator = ' ');
    static std::string ReplaceRandom(std::string_view str, int count, char with);
    static int CountChar(std::string_view str, char ch);
    static bool IsEmpty(std::string_view str) { return str.empty(); }
    static std::string Last(std::string_view str);
    // The digits of the text read as one number; -1 when it has none or they do not fit an int.
    static int ExtractNumbers(std::string_view str);
    static bool ContainsDigit(std::string_view str);
    static std::string RemoveDigit(std::string_view str);
    static std::string RemoveNonLetters(std::string_view str);
    static std::string FirstSplit(std::string_view str, char separator = '/');
    static std::string LastSplit(std::string_view str, char separator = '/');
    static std::string Flatten(const std::vector<std::string>& strs, std::string_view separator = " ");
    static std::string Ellipsis(std::string_view str, int maxLength = 10);
    static char GetRandomLetter();
    static std::string ReplaceAll(std::string_view str, std::string_view charToReplace,
                                  std::string_view replaceWith);

    // Splits at every separator, keeping empty parts.
    static std::vector<std::string> Split(std::string_view str, char separator);
    static std::string Trim(std::string_view str);
};

}  // namespace Zorvel

/*
 * Trims, splits, compares, reshapes and shuffles UTF-8 text. The case, space and digit helpers
 * look at single bytes and know ASCII only, so accented letters keep their case. Methods that
 * move, replace or cut whole characters first call Characters, change the list of pieces and put
 * it together with Join. Split is the base of the methods that work part by part.
 */
#include "engine/StringExt.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "engine/MathExtensions.h"

namespace Zorvel {

namespace {

// Takes negative char values as well, which std::isspace must not be given.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsNonAscii(char c) {
    // Where char is signed, byte 0xC3 reads as -61 and would fail the comparison without the cast.
    return static_cast<unsigned char>(c) >= 0x80;
}
char ToLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char ToUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
bool IsContinuation(char c) {
    // UTF-8 continuation bytes have 10 as their top two bits: 0xA9 masks to 0x80, while the lead
    // byte 0xC3 masks to 0xC0.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The text cut into its UTF-8 characters.
std::vector<std::string_view> Characters(std::string_view str) {
    // The pieces are views into str, so its text must outlive them. Empty text gives no pieces.
    std::vector<std::string_view> chars;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= str.size(); ++i) {
        // The end is tested first, so str[i] is not read past the text, and it closes the last
        // piece. Bytes 61 C3 A9 are cut at 1 and 3, giving "a" and "é".
        if (i == str.size() || !IsContinuation(str[i])) {
            chars.push_back(str.substr(start, i - start));
            start = i;
        }
    }
    return chars;
}

std::string Join(const std::vector<std::string_view>& parts) {
    std::string out;
    for (auto p : parts) out += p;
    return out;
}

}  // namespace

std::string StringExt::Trim(std::string_view str) {
    std::size_t b = 0, e = str.size();
    while (b < e && IsSpace(str[b])) ++b;
    while (e > b && IsSpace(str[e - 1])) --e;
    return std::string(str.substr(b, e - b));
}

std::vector<std::string> StringExt::Split(std::string_view str, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The end acts as one more separator: "a,,b" gives "a", "", "b", and empty text gives one
    // empty part. The result is therefore never empty, which FirstSplit and LastSplit rely on.
    for (std::size_t i = 0; i <= str.size(); ++i) {
        if (i == str.size() || str[i] == separator) {
            parts.emplace_back(str.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::string StringExt::Standardize(std::string_view str) {
    std::string out = Trim(str);
    std::transform(out.begin(), out.end(), out.begin(), ToLower);
    return out;
}

bool StringExt::CompareStandard(std::string_view str, std::string_view other) {
    // Unlike IsEqual, this ignores outer spaces: " Ab " equals "ab".
    return Standardize(str) == Standardize(other);
}

bool StringExt::IsEqual(std::string_view lhs, std::string_view rhs) {
    // The size check must come first, as std::equal takes no end for rhs.
    return lhs.size() == rhs.size() && std::equal(lhs.begin(), lhs.end(), rhs.begin(),
                                                  [](char a, char b) { return ToLower(a) == ToLower(b); });
}

bool StringExt::Matches(std::string_view lhs, std::string_view rhs, ComparisonType type) {
    switch (type) {
        case ComparisonType::Match:
            return IsEqual(lhs, rhs);
        case ComparisonType::Contain:
            // From here to EndsWith case matters: "Hello" does not contain "he", though "HELLO"
            // matches "hello".
            return lhs.find(rhs) != std::string_view::npos;
        case ComparisonType::StartsWith:
            return lhs.starts_with(rhs);
        case ComparisonType::EndsWith:
            return lhs.ends_with(rhs);
        case ComparisonType::NotEqual:
            return !IsEqual(lhs, rhs);
    }
    return false;
}

std::string StringExt::ToUnderscore(std::string_view str) {
    std::string out(str);
    std::replace(out.begin(), out.end(), ' ', '_');
    return out;
}

std::string StringExt::ToUnderscoreLower(std::string_view str) {
    std::string out = ToUnderscore(str);
    std::transform(out.begin(), out.end(), out.begin(), ToLower);
    return out;
}

std::string StringExt::Capitalize(std::string_view str, char separator, std::string_view replaceWith) {
    std::string out;
    bool first = true;
    for (auto& part : Split(str, separator)) {
        if (!first) out += replaceWith;
        first = false;
        // Consecutive separators give empty parts, which have no first letter to raise. "red fox"
        // split at a space and joined with "_" gives "Red_Fox".
        if (!part.empty()) part[0] = ToUpper(part[0]);
        out += part;
    }
    return out;
}

std::string StringExt::Shuffle(std::string_view str) {
    auto chars = Characters(str);
    auto rng = MathExtensions::GetRandom();
    for (std::size_t n = chars.size(); n > 1; --n) {
        // Both bounds are included, so a character may stay in place. Each round settles position
        // n - 1 and leaves it alone afterwards.
        std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
        std::swap(chars[k], chars[n - 1]);
    }
    return Join(chars);
}

std::string StringExt::SplitAndShuffle(std::string_view str, char separator) {
    std::string out;
    bool first = true;
    for (const auto& part : Split(str, separator)) {
        if (!first) out += separator;
        first = false;
        // Parts keep their places and only their characters move: "ab cd" can become "ba dc" but
        // not "ca bd".
        out += Shuffle(part);
    }
    return out;
}

std::string StringExt::ReplaceRandom(std::string_view str, int count, char with) {
    auto chars = Characters(str);
    // Must live until Join, since chars holds only views of it.
    const std::string replacement(1, with);
    for (int idx : MathExtensions::GetUniqueRandomValue(0, static_cast<int>(chars.size()), count)) {
        chars[static_cast<std::size_t>(idx)] = replacement;
    }
    return Join(chars);
}

int StringExt::CountChar(std::string_view str, char ch) {
    return static_cast<int>(std::count(str.begin(), str.end(), ch));
}

std::string StringExt::Last(std::string_view str) {
    // Empty text has no pieces, so back() would be invalid.
    if (str.empty()) return {};
    return std::string(Characters(str).back());
}

int StringExt::ExtractNumbers(std::string_view str) {
    std::string digits;
    // Digits are joined across gaps and signs are dropped: "a1b23" gives 123 and "-5" gives 5.
    std::copy_if(str.begin(), str.end(), std::back_inserter(digits), IsDigit);
    if (digits.empty()) return -1;
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A number too large for int, such as 2147483648, gives -1 just as text without digits does.
    return error == std::errc{} ? value : -1;
}

bool StringExt::ContainsDigit(std::string_view str) {
    return std::any_of(str.begin(), str.end(), IsDigit);
}

std::string StringExt::RemoveDigit(std::string_view str) {
    // Text without digits comes back untrimmed: " ab " is unchanged, while " ab1 " becomes "ab".
    if (!ContainsDigit(str)) return std::string(str);
    std::string out;
    std::copy_if(str.begin(), str.end(), std::back_inserter(out), [](char c) { return !IsDigit(c); });
    return Trim(out);
}

std::string StringExt::RemoveNonLetters(std::string_view str) {
    // Characters outside ASCII are kept whole: in names they are accented letters.
    std::string out;
    std::copy_if(str.begin(), str.end(), std::back_inserter(out),
                 [](char c) { return IsAsciiLetter(c) || IsSpace(c) || IsNonAscii(c); });
    // Dropped characters can leave spaces at the ends: "Bob 12" is "Bob " before this.
    return Trim(out);
}

std::string StringExt::FirstSplit(std::string_view str, char separator) {
    return Split(str, separator).front();
}

std::string StringExt::LastSplit(std::string_view str, char separator) {
    // Text that ends in the separator gives an empty result; text without it comes back whole.
    return Split(str, separator).back();
}

std::string StringExt::Flatten(const std::vector<std::string>& strs, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < strs.size(); ++i) {
        if (i > 0) out += separator;
        out += strs[i];
    }
    return out;
}

std::string StringExt::Ellipsis(std::string_view str, int maxLength) {
    auto chars = Characters(str);
    if (static_cast<int>(chars.size()) < maxLength) return std::string(str);
    // A negative maxLength would turn into a huge size in the cast, so it is raised to 0. The dots
    // come on top of the limit: "abcdef" with 3 gives "abc...".
    chars.resize(static_cast<std::size_t>(std::max(maxLength, 0)));
    return Join(chars) + "...";
}

char StringExt::GetRandomLetter() {
    return static_cast<char>('a' + MathExtensions::RandomBetween(0, 26));
}

std::string StringExt::ReplaceAll(std::string_view str, std::string_view charToReplace,
                                  std::string_view replaceWith) {
    std::string out;
    for (char c : str) {
        // charToReplace is a set of single chars, not a word: "a-b_c" with "-_" and a space gives
        // "a b c". Inserted text is not searched again.
        if (charToReplace.find(c) != std::string_view::npos) {
            out += replaceWith;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace Zorvel

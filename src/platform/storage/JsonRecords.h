#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Fields.h"

namespace Platform {

// What a lenient read found: members that were missing and members that could not be read.
struct RecordReadReport {
    bool parsed = false;  // the text was a JSON object
    std::vector<std::string> missing;
    std::vector<std::string> bad;
    bool Complete() const { return parsed && missing.empty() && bad.empty(); }
};

// The untyped conversions behind the templates below; `record` and `scratch` point to records of the
// table's type.
std::string RecordToJsonText(const FieldTable& fields, const void* record, bool pretty);
RecordReadReport ReadRecordTextLenient(const FieldTable& fields, void* record, void* scratch,
                                       std::string_view text);
bool ReadRecordText(const FieldTable& fields, void* record, std::string_view text, std::string* error);

// JSON conversion of plain records (types with a reflected field list), keeping the members in the
// order the record lists them. Texts that are not valid UTF-8 are written with replacement characters.
template <Record T>
std::string ToJsonText(const T& value, bool pretty = false) {
    return RecordToJsonText(RecordFields<T>(), &value, pretty);
}

// Reads every member it can into `out` (which holds the defaults) and reports the rest; unknown
// members are ignored. Never throws.
template <Record T>
RecordReadReport ReadRecordLenient(T& out, std::string_view text) {
    T scratch = out;
    return ReadRecordTextLenient(RecordFields<T>(), &out, &scratch, text);
}

// Strict read: the whole record or nothing, with the reason in `error`.
template <Record T>
std::optional<T> FromJsonText(std::string_view text, std::string* error = nullptr) {
    T value{};
    if (!ReadRecordText(RecordFields<T>(), &value, text, error)) return std::nullopt;
    return value;
}

}  // namespace Platform

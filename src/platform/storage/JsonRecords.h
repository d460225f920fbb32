#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Fields.h"

namespace Platform {

// JSON conversion of plain records (types with a reflected field list), keeping the members in the
// order the record lists them.
template <Record T>
std::string ToJsonText(const T& value, bool pretty = false) {
    return WriteRecord(value).dump(pretty ? 2 : -1);
}

// What a lenient read found: members that were missing and members that could not be read.
struct RecordReadReport {
    bool parsed = false;  // the text was a JSON object
    std::vector<std::string> missing;
    std::vector<std::string> bad;
    bool Complete() const { return parsed && missing.empty() && bad.empty(); }
};

// Reads every member it can into `out` (which holds the defaults) and reports the rest; unknown
// members are ignored. Never throws.
template <Record T>
RecordReadReport ReadRecordLenient(T& out, std::string_view text) {
    RecordReadReport report;
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false, true);
    if (doc.is_discarded() || !doc.is_object()) return report;
    report.parsed = true;
    for (const auto& field : RecordFields<T>().Items()) {
        auto it = doc.find(field.name);
        if (it == doc.end()) {
            report.missing.push_back(field.name);
            continue;
        }
        T attempt = out;
        ReadContext ctx;
        field.read(attempt, *it, ctx);
        if (ctx.Failed()) {
            report.bad.push_back(field.name);
        } else {
            out = attempt;
        }
    }
    return report;
}

// Strict read: the whole record or nothing, with the reason in `error`.
template <Record T>
std::optional<T> FromJsonText(std::string_view text, std::string* error = nullptr) {
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false, true);
    if (doc.is_discarded()) {
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    T value{};
    ReadContext ctx;
    ReadRecord(value, doc, ctx);
    if (ctx.Failed()) {
        if (error) *error = (ctx.error->field.empty() ? "" : ctx.error->field + ": ") + ctx.error->message;
        return std::nullopt;
    }
    return value;
}

}  // namespace Platform

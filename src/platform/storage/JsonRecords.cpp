/*
 * Converts records described by a field table to and from JSON text. The strict reader gives up
 * with one error message, whereas the lenient one takes each field separately, keeps what it can
 * and lists the missing and bad ones. Both parse through the same helper, so they accept the same
 * syntax and nesting.
 */
#include "platform/storage/JsonRecords.h"

#include "platform/scene/FieldJson.h"

namespace Platform {
namespace {

// The document, or none with the reason: not JSON, or nested too deep to be a record.
std::optional<Json> Parse(std::string_view text, std::string& error) {
    // The flags turn exceptions off, so broken text gives a discarded value, and let comments in
    // the text be ignored.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false, true);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!CheckNesting(doc, error)) return std::nullopt;
    return doc;
}

}  // namespace

std::string RecordToJsonText(const FieldTable& fields, const void* record, bool pretty) {
    return WriteRecord(fields, record).dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

RecordReadReport ReadRecordTextLenient(const FieldTable& fields, void* record, void* scratch,
                                       std::string_view text) {
    RecordReadReport report;
    std::string error;
    std::optional<Json> doc = Parse(text, error);
    // Returning here leaves the record untouched.
    if (!doc || !doc->is_object()) return report;
    report.parsed = true;
    const CloneMap plain;
    for (const auto& field : fields.Items()) {
        auto it = doc->find(field.name);
        if (it == doc->end()) {
            report.missing.push_back(field.name);
            continue;
        }
        // Read into the scratch copy, so that a member that fails half way leaves the record as it was.
        ReadContext ctx;
        // The context is new for each field, so one failure does not count against the next. If
        // "a" reads well and "b" does not, the record gets the new "a" and keeps its old "b".
        ReadValue(*field.type, field.In(scratch), *it, ctx);
        if (ctx.Failed()) {
            report.bad.push_back(field.name);
            // Puts the scratch copy back in step with the record, so no half-read value stays in
            // it.
            field.type->copy(field.In(scratch), field.In(record), plain);
        } else {
            field.type->copy(field.In(record), field.In(scratch), plain);
        }
    }
    return report;
}

bool ReadRecordText(const FieldTable& fields, void* record, std::string_view text, std::string* error) {
    std::string why;
    std::optional<Json> doc = Parse(text, why);
    if (!doc) {
        if (error) *error = why;
        return false;
    }
    ReadContext ctx;
    // This reads straight into the record, with no scratch copy to fall back on after a failure.
    ReadRecord(fields, record, *doc, ctx);
    if (ctx.Failed()) {
        if (error) *error = (ctx.error->field.empty() ? "" : ctx.error->field + ": ") + ctx.error->message;
        return false;
    }
    return true;
}

}  // namespace Platform

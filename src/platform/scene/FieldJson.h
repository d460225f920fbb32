#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/scene/Fields.h"

// Reading and writing configured fields as JSON, for the scene reader and the records' conversion.
// Only the reading and writing code includes this (it brings the JSON library); everything else sees
// the fields through Fields.h.

namespace Platform {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Documents nested deeper than this are refused before they are read: no file of the game comes near it,
// and the readers (and the messages that quote a value) walk a value level by level.
constexpr int MaxJsonNesting = 200;
// False, with the reason in `error`, for a document nested deeper than MaxJsonNesting.
bool CheckNesting(const Json& doc, std::string& error);

// "a list", "a text \"fast\"", "a number 2" and the like, for messages.
std::string JsonTypeName(const Json& j);

// Reads one value of the described type; on a bad value `ctx` fails and the value may be half read.
void ReadValue(const FieldType& type, void* value, const Json& j, ReadContext& ctx);
OrderedJson WriteValue(const FieldType& type, const void* value);

template <typename T>
void ReadValueOf(T& value, const Json& j, ReadContext& ctx) {
    ReadValue(FieldTypeOf<T>(), &value, j, ctx);
}
template <typename T>
OrderedJson WriteValueOf(const T& value) {
    return WriteValue(FieldTypeOf<T>(), &value);
}

// Reads the members of a record from a JSON object. Unknown members are an error; members left out keep
// their defaults.
void ReadRecord(const FieldTable& fields, void* record, const Json& j, ReadContext& ctx);
OrderedJson WriteRecord(const FieldTable& fields, const void* record);

template <Record T>
void ReadRecord(T& out, const Json& j, ReadContext& ctx) {
    ReadRecord(RecordFields<T>(), &out, j, ctx);
}
template <Record T>
OrderedJson WriteRecord(const T& value) {
    return WriteRecord(RecordFields<T>(), &value);
}

}  // namespace Platform

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/JsonRecords.h"

namespace Zorvel::Serialization {

// Saves and loads plain records (types with a reflected field list) as files. Save and Load are
// templates over the record type, so they convert through JSON here and leave the file handling to the
// virtual operations of the concrete serializer.
class IDataSerializer {
public:
    virtual ~IDataSerializer() = default;

    // Creates or replaces the file; false when it could not be written (the old file is then kept).
    template <Platform::Record T>
    bool Save(const T& data, std::string_view path, bool isPrettyPrint = false) {
        return WriteText(path, Platform::ToJsonText(data, isPrettyPrint));
    }

    // The record in the file; none when there is no file or it does not hold a JSON object. Members the
    // file lacks or cannot give keep the record's defaults, so a file from an older version still loads.
    template <Platform::Record T>
    std::optional<T> Load(std::string_view path) const {
        if (!Exists(path)) return std::nullopt;
        std::optional<std::string> text = ReadText(path);
        if (!text) return std::nullopt;
        T value{};
        if (!Platform::ReadRecordLenient(value, *text).parsed) return std::nullopt;
        return value;
    }

    virtual bool Exists(std::string_view path) const = 0;
    virtual void Delete(std::string_view path) = 0;

protected:
    virtual bool WriteText(std::string_view path, std::string_view text) = 0;
    virtual std::optional<std::string> ReadText(std::string_view path) const = 0;
};

}  // namespace Zorvel::Serialization

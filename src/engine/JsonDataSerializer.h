#pragma once

#include <optional>
#include <string>

#include "engine/IDataSerializer.h"
#include "platform/storage/Storage.h"

namespace Zorvel::Serialization {

// Records as JSON files in the persistent data folder. A path is a file name in that folder; one that
// would leave the folder is refused. Files are replaced whole, through a temporary file.
class JsonDataSerializer : public IDataSerializer {
public:
    // On the current runtime's data folder.
    JsonDataSerializer();
    explicit JsonDataSerializer(Platform::Storage storage) : _storage(std::move(storage)) {}

    bool Exists(std::string_view path) const override;
    void Delete(std::string_view path) override;

protected:
    bool WriteText(std::string_view path, std::string_view text) override;
    std::optional<std::string> ReadText(std::string_view path) const override;

private:
    std::optional<Platform::Storage> _storage;
};

}  // namespace Zorvel::Serialization

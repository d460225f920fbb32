/*
 * Forwards checks, removals, reads and writes to an optional storage; without one, nothing exists,
 * writes return false and reads give nothing.
 */
#include "engine/JsonDataSerializer.h"

#include "platform/scene/Runtime.h"

namespace Zorvel::Serialization {

JsonDataSerializer::JsonDataSerializer() {
    // The runtime is looked up only here, so an object built before there is a current runtime
    // stays without storage.
    if (const auto* runtime = Platform::Runtime::Current()) _storage = runtime->Data();
}

bool JsonDataSerializer::Exists(std::string_view path) const {
    return _storage && _storage->Exists(path);
}

void JsonDataSerializer::Delete(std::string_view path) {
    if (Exists(path)) _storage->Remove(path);
}

bool JsonDataSerializer::WriteText(std::string_view path, std::string_view text) {
    return _storage && _storage->Write(path, text);
}

std::optional<std::string> JsonDataSerializer::ReadText(std::string_view path) const {
    if (!_storage) return std::nullopt;
    return _storage->Read(path);
}

}  // namespace Zorvel::Serialization

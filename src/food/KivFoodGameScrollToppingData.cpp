/*
 * Reads a topping list from a JSON resource and resolves its sprite paths into loaded sprites.
 * Load checks the path, the text and the outer shape, then passes each model to ReadModel, which
 * uses SpriteAt for every picture. The first failure stops the work: null comes back with the
 * reason in `error`, and no partly filled list reaches the caller.
 */
#include "food/KivFoodGameScrollToppingData.h"

#include <nlohmann/json.hpp>

#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"

namespace Kiv::Food {

namespace {

std::shared_ptr<Platform::Sprite> SpriteAt(Platform::Resources& resources, const nlohmann::json& value,
                                           std::string& error) {
    if (!value.is_string()) {
        error = "a sprite is not a resource path";
        return nullptr;
    }
    std::string spriteError;
    auto sprite = Platform::Sprite::LoadAsset(resources, value.get<std::string>(), spriteError);
    // The loader's own message is dropped in favour of one that names the path.
    if (!sprite) error = "no sprite \"" + value.get<std::string>() + "\"";
    return sprite;
}

bool ReadModel(Platform::Resources& resources, const nlohmann::json& json,
               KivFoodGameScrollToppingData::Model& model, std::string& error) {
    // The order of the tests matters: on a const json, operator[] requires the key to exist, so
    // contains has to come first.
    if (!json.is_object() || !json.contains("sprThumb") || !json.contains("sprContents") ||
        !json["sprContents"].is_array() || json["sprContents"].empty()) {
        error = "a model needs \"sprThumb\" and a non-empty list \"sprContents\"";
        return false;
    }
    model.sprThumb = SpriteAt(resources, json["sprThumb"], error);
    if (!model.sprThumb) return false;
    for (const auto& content : json["sprContents"]) {
        auto sprite = SpriteAt(resources, content, error);
        if (!sprite) return false;
        // List order is kept, and it is the order in which variants are handed out.
        model.sprContents.push_back(std::move(sprite));
    }
    return true;
}

}  // namespace

std::shared_ptr<KivFoodGameScrollToppingData> KivFoodGameScrollToppingData::Load(
    Platform::Resources& resources, const std::string& path, std::string& error) {
    if (!Platform::Resources::IsSafePath(path)) {
        error = "not a resource path";
        return nullptr;
    }
    auto text = resources.ReadText(path);
    if (!text) {
        error = "no such resource";
        return nullptr;
    }
    // Parses without exceptions, so malformed text yields a discarded value that is tested next;
    // the last argument lets the resource contain comments.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false, true);
    if (json.is_discarded() || !json.is_object() || !json.contains("models") || !json["models"].is_array() ||
        json["models"].empty()) {
        error = "not a topping list: expected {\"models\": [...]} with at least one model";
        return nullptr;
    }
    auto data = std::make_shared<KivFoodGameScrollToppingData>();
    for (const auto& json_model : json["models"]) {
        Model model;
        if (!ReadModel(resources, json_model, model, error)) return nullptr;
        data->models.push_back(std::move(model));
    }
    return data;
}

}  // namespace Kiv::Food

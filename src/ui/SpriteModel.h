#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/resources/Sprite.h"
#include "platform/scene/Fields.h"

namespace Kiv {

// A picture with an id, as the HUD widgets show them.
struct SpriteModel {
    std::string id;
    std::shared_ptr<Platform::Sprite> sprite;

    SpriteModel() = default;
    SpriteModel(std::string _id, std::shared_ptr<Platform::Sprite> spr)
        : id(std::move(_id)), sprite(std::move(spr)) {}

    static void Fields(Platform::FieldList<SpriteModel>& f) {
        f.Add("id", &SpriteModel::id);
        f.Add("sprite", &SpriteModel::sprite);
    }
};

}  // namespace Kiv

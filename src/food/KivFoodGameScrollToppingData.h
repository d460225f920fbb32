#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform {
class Resources;
class Sprite;
}  // namespace Platform

namespace Kiv::Food {

// The toppings of one food for a topping strip: a JSON resource
//   {"models": [{"sprThumb": "toppings/olive_1", "sprContents": ["toppings/olive_1", "toppings/olive_2"]}]}
// whose sprites are resource paths. Load reads and resolves it whole, or gives none with the reason.
class KivFoodGameScrollToppingData {
public:
    struct Model {
        std::shared_ptr<Platform::Sprite> sprThumb;
        std::vector<std::shared_ptr<Platform::Sprite>> sprContents;
    };

    std::vector<Model> models;

    static std::shared_ptr<KivFoodGameScrollToppingData> Load(Platform::Resources& resources,
                                                              const std::string& path, std::string& error);
};

}  // namespace Kiv::Food

/*
 * Checks the kitchen showroom in two ways. The first test reads the scene as JSON, follows the
 * prefabs it names and tries to load each resource found by its field name, collecting failures so
 * that one run reports them together. The second runs the scene, opens the pages one after another
 * and expects an empty log. New fields or tools that name resources in another way need a matching
 * rule in ResourceWalk.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "food/KivFoodGameScrollToppingData.h"
#include "food/kitchen/KivKitchenShowroom.h"
#include "food/support/FoodWorld.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"

namespace {

using nlohmann::json;

// Walks the kitchen showroom's scene and every prefab it names, and loads every sprite, clip, material
// and prefab they name, with the resources that tools load by the showroom's food. What does not load
// is noted with the file and the field that named it.
class ResourceWalk {
public:
    explicit ResourceWalk(Platform::Resources& resources) : resources_(resources) {}

    // Each path is entered once, which saves work for shared prefabs and ends the recursion when
    // prefabs name each other.
    void WalkFile(const std::string& path) {
        if (!walked_.insert(path).second) return;
        auto text = resources_.ReadText(path);
        if (!text) return Missing(path, "file", path);
        // The last two arguments turn exceptions off and allow comments in the file. Bad JSON then
        // comes back as a discarded value, which is noted like a missing file.
        json file = json::parse(*text, nullptr, false, true);
        if (file.is_discarded()) return Missing(path, "JSON", path);
        // Has to come before Walk, because ByFood builds its paths from the food. The scene is
        // walked first, so its food also holds for the prefabs reached from it.
        if (food_.empty()) FindFood(file);
        Walk(path, file);
    }

    std::vector<std::string> missing;
    // Named and pooled effects are only collected during the walk and compared afterwards, since a
    // component may name an effect before the walk reaches the pool.
    std::set<std::string> particlesNamed;
    std::set<std::string> particlesPooled;
    // Counts successful loads, not distinct resources: a sprite named by two components counts
    // twice.
    int resourcesLoaded = 0;

private:
    // Searches the whole tree and stays with "kitchen" if no showroom names a food; with several,
    // the last one found wins. The lambda calls itself, which is why it is held in a
    // std::function.
    void FindFood(const json& file) {
        food_ = "kitchen";
        std::function<void(const json&)> find = [&](const json& j) {
            if (j.is_object()) {
                if (j.value("type", "") == "KivKitchenShowroom" && j.contains("food")) food_ = j["food"];
                for (const auto& [k, v] : j.items()) find(v);
            } else if (j.is_array()) {
                for (const auto& v : j) find(v);
            }
        };
        find(file);
    }

    void Walk(const std::string& file, const json& j) {
        if (j.is_array()) {
            for (const auto& v : j) Walk(file, v);
            return;
        }
        if (!j.is_object()) return;
        if (j.contains("prefab") && j["prefab"].is_string()) Prefab(file, j["prefab"]);
        // An object with a type is checked as a component unless it has an effectTemplate. One
        // with an effectTemplate and an id is a pool entry instead, and its id counts as
        // available.
        if (j.contains("type") && j.contains("effectTemplate") == false) Component(file, j);
        if (j.contains("effectTemplate") && j.contains("id"))
            particlesPooled.insert(j["id"].get<std::string>());
        // Descends even after a match, because components and prefab references may be nested in
        // one another.
        for (const auto& [key, value] : j.items()) Walk(file, value);
    }

    // The field name alone decides how its strings are loaded, and regex_match needs the whole key
    // to fit: "sprOn" is a sprite, "spring" is not. A new naming pattern has to be added here, or
    // its resources go unchecked.
    void Component(const std::string& file, const json& c) {
        static const std::regex sprite("sprite|sprites|spriteSteps|rollSprites|spr[A-Z].*");
        static const std::regex clip("sfx[A-Z].*|addToppingSfxs");
        static const std::regex material("mat[A-Z].*");
        static const std::regex particle("particle[A-Z][a-z]*[A-Za-z]*|pourParticle");
        for (const auto& [key, value] : c.items()) {
            for (const std::string& id : Strings(value)) {
                if (std::regex_match(key, sprite)) Sprite(file, key, id);
                if (std::regex_match(key, clip)) Clip(file, key, id);
                if (std::regex_match(key, material)) Material(file, key, id);
                // A key such as "particleSteamPos" fits the pattern too, but names a position
                // rather than an effect.
                if (std::regex_match(key, particle) && key.find("Pos") == std::string::npos)
                    particlesNamed.insert(id);
            }
        }
        if (c.contains("resourcePrefix")) ByFood(file, c);
    }

    // What a tool loads by the selected food, under its resourcePrefix.
    void ByFood(const std::string& file, const json& c) {
        const std::string type = c["type"], at = c["resourcePrefix"].get<std::string>() + "/" + food_;
        const std::string field = type + ".resourcePrefix";
        if (type == "KivFoodGameBg" || type == "KivFoodGameScoopable") {
            Sprite(file, field, at);
        } else if (type == "KivFoodGameScoopTarget") {
            // Steps count from 1: a stepCount of 2 loads "/_1" and "/_2" under the path. Without
            // the field, no sprite is checked.
            for (int i = 1; i <= c.value("stepCount", 0); ++i)
                Sprite(file, field, at + "/_" + std::to_string(i));
        } else if (type == "KivFoodGameFryingPan" || type == "KivFoodGameChopContainer") {
            Prefab(file, at);
        } else if (type == "KivFoodGameScrollTopping") {
            std::string error;
            if (Kiv::Food::KivFoodGameScrollToppingData::Load(resources_, at, error))
                ++resourcesLoaded;
            else
                Missing(file, field, at + " (" + error + ")");
        } else {
            // An unknown type counts as a failure, so a new tool with a resourcePrefix needs its
            // own branch above before the test passes.
            Missing(file, field, "a tool this walk does not know how to load by food");
        }
    }

    // A prefab that does not load is noted and not walked. One that loads is also read as text,
    // because its own fields may name further resources.
    void Prefab(const std::string& file, const std::string& name) {
        std::string error;
        if (!resources_.Prefab(name, error)) return Missing(file, "prefab", name + " (" + error + ")");
        ++resourcesLoaded;
        WalkFile("prefabs/" + name);
    }
    void Sprite(const std::string& file, const std::string& key, const std::string& id) {
        std::string error;
        if (Platform::Sprite::LoadAsset(resources_, id, error))
            ++resourcesLoaded;
        else
            Missing(file, key, id);
    }
    void Clip(const std::string& file, const std::string& key, const std::string& id) {
        std::string error;
        if (Platform::AudioClip::LoadAsset(resources_, "audio/sfx/" + id, error))
            ++resourcesLoaded;
        else
            Missing(file, key, "audio/sfx/" + id);
    }
    void Material(const std::string& file, const std::string& key, const std::string& id) {
        std::string error;
        if (Platform::Material::LoadAsset(resources_, id, error))
            ++resourcesLoaded;
        else
            Missing(file, key, id);
    }
    void Missing(const std::string& file, const std::string& key, const std::string& what) {
        missing.push_back(file + ": " + key + ": " + what);
    }
    // The non-empty strings of a field (a string or a list of them).
    static std::vector<std::string> Strings(const json& value) {
        std::vector<std::string> found;
        if (value.is_string() && !value.get<std::string>().empty()) found.push_back(value);
        if (value.is_array())
            for (const auto& v : value)
                if (v.is_string() && !v.get<std::string>().empty()) found.push_back(v);
        return found;
    }

    Platform::Resources& resources_;
    std::set<std::string> walked_;
    std::string food_;
};

TEST(KitchenShowroom, EverySpriteClipMaterialAndPrefabTheShowroomNamesLoads) {
    FoodTest::FoodWorld app;
    ResourceWalk walk(app.world->Assets());
    walk.WalkFile("scenes/Kitchen");
    EXPECT_TRUE(walk.missing.empty()) << ::testing::PrintToString(walk.missing);
    // The walk went through the stations' prefabs too, not just the scene file.
    EXPECT_GT(walk.resourcesLoaded, 150);
    for (const std::string& id : walk.particlesNamed)
        EXPECT_TRUE(walk.particlesPooled.count(id)) << "particle \"" << id << "\" is not in the scene's pool";
}

TEST(KitchenShowroom, EveryPageOpensWithNothingOnTheErrorLog) {
    // Cleared before the world is built, so that messages from its start-up count as well.
    Platform::Log::ClearMessages();
    FoodTest::FoodWorld app;
    ASSERT_TRUE(app.Load("Kitchen")) << app.world->LastLoadError();
    app.Frames(2);
    auto* showroom = app.Find<Kiv::Food::Kitchen::KivKitchenShowroom>();
    ASSERT_NE(showroom, nullptr);
    for (int i = 0; i < static_cast<int>(showroom->Pages().size()); ++i) {
        showroom->ToPage(i);
        // Gives each page 60 frames to open and update, so errors raised after the switch are
        // caught too.
        app.Frames(60);
        EXPECT_EQ(showroom->CurPage(), i);
    }
    EXPECT_TRUE(Platform::Log::Messages().empty()) << ::testing::PrintToString(Platform::Log::Messages());
}

}  // namespace

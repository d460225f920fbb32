/*
 * Loads materials by path and keeps their shader name and float properties consistent. LoadAsset
 * answers built-in shader names itself and sends other paths through the resource cache, where
 * ReadMaterialFile checks the JSON strictly and reports the first problem as text.
 */
#include "platform/render/Material.h"

#include <nlohmann/json.hpp>

#include "platform/resources/Resources.h"

namespace Platform {
namespace {

std::string ReadMaterialFile(const std::string& text, const std::string& file, Material& out) {
    // The arguments mean no callback, no exceptions (a parse error gives a discarded value) and
    // comments allowed.
    auto json = nlohmann::json::parse(text, nullptr, false, true);
    if (json.is_discarded() || !json.is_object()) return file + ": not a JSON object";
    // The library iterates an object in key order, so "floats" is applied before "shader" however
    // the file is written.
    for (auto it = json.begin(); it != json.end(); ++it) {
        const auto& v = it.value();
        if (it.key() == "shader") {
            if (!v.is_string() || !Material::IsKnownShader(v.get<std::string>()))
                return file + ": shader must be \"Sprite\" or \"Fill\", got " + v.dump();
            out.SetShader(v.get<std::string>());
        } else if (it.key() == "floats") {
            if (!v.is_object()) return file + ": floats must be an object of numbers";
            for (auto f = v.begin(); f != v.end(); ++f) {
                if (!f.value().is_number()) return file + ": floats." + f.key() + " must be a number";
                out.SetFloat(f.key(), f.value().get<float>());
            }
        } else {
            return file + ": unknown member \"" + it.key() + "\"";
        }
    }
    return "";
}

}  // namespace

Material::Material(std::string shader) : shader_(std::move(shader)) {
    AddShaderDefaults();
}

bool Material::IsKnownShader(std::string_view shader) {
    return shader == SpriteShader || shader == FillShader;
}

// Existing floats stay, so going from "Fill" to "Sprite" keeps `_Fill`.
void Material::SetShader(std::string shader) {
    shader_ = std::move(shader);
    AddShaderDefaults();
}

void Material::AddShaderDefaults() {
    // try_emplace leaves a value already set: a file's `_Fill` of 0.5 survives the later
    // SetShader.
    if (IsFill()) floats_.try_emplace("_Fill", 1.f);
}

float Material::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
}

std::shared_ptr<Material> Material::LoadAsset(Resources& resources, const std::string& path,
                                              std::string& error) {
    // Built-in names win over files, and each call makes a new, uncached material.
    if (IsKnownShader(path)) {
        auto builtIn = std::make_shared<Material>(path);
        builtIn->resourcePath_ = path;
        return builtIn;
    }
    return resources.Cached<Material>(path, [&]() -> std::shared_ptr<Material> {
        // A path that IsSafePath rejects is not read and gets the same message as a missing file.
        auto text = Resources::IsSafePath(path) ? resources.ReadText(path) : std::nullopt;
        if (!text) {
            error = "no material \"" + path + "\" (" + path + ".json is missing)";
            return nullptr;
        }
        // Filled apart from the cache, so a file that fails halfway leaves no partial material.
        // Without a "shader" member it stays "Sprite".
        auto material = std::make_shared<Material>();
        std::string problem = ReadMaterialFile(*text, path + ".json", *material);
        if (!problem.empty()) {
            error = problem;
            return nullptr;
        }
        material->resourcePath_ = path;
        return material;
    });
}

}  // namespace Platform

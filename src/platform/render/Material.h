#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

class Resources;

// A shader by name plus float properties. "Sprite" draws the sprite tinted by the renderer's colour;
// "Fill" draws only a part of it: `_Fill` (0..1, default 1) is the drawn fraction, from the left edge,
// or from the bottom when `_FillVertical` is 1; `_FillReverse` 1 starts from the other edge.
// Materials are values: a copy is independent of the original.
class Material {
public:
    static constexpr std::string_view SpriteShader = "Sprite";
    static constexpr std::string_view FillShader = "Fill";

    explicit Material(std::string shader = std::string(SpriteShader));

    // "Sprite" or "Fill" give a fresh built-in material; any other path is a JSON file such as
    // materials/fill.json: {"shader": "Fill", "floats": {"_Fill": 0.5}}. Files are cached, so renderers
    // that name one share it until one of them takes its own copy.
    static std::shared_ptr<Material> LoadAsset(Resources& resources, const std::string& path,
                                               std::string& error);
    static bool IsKnownShader(std::string_view shader);

    const std::string& ResourcePath() const { return resourcePath_; }
    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader);
    bool IsFill() const { return shader_ == FillShader; }

    bool HasProperty(const std::string& name) const { return floats_.count(name) != 0; }
    // 0 for a property that is not set.
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    const std::map<std::string, float>& Floats() const { return floats_; }

    bool operator==(const Material&) const = default;

private:
    void AddShaderDefaults();

    std::string resourcePath_;
    std::string shader_;
    std::map<std::string, float> floats_;
};

}  // namespace Platform

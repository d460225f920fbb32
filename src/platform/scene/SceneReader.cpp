#include "platform/scene/SceneReader.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/resources/Resources.h"
#include "platform/scene/Cloner.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

std::string LoadError::Text() const {
    std::string text = file;
    if (!objectPath.empty()) text += ": object \"" + objectPath + "\"";
    if (!field.empty()) text += ", field \"" + field + "\"";
    return text + ": " + message;
}

std::string JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "true/false";
        case Json::value_t::string: return "a text " + j.dump();
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "a number " + j.dump();
    }
}

bool ReadFloats(const Json& j, float* out, int minCount, int maxCount, const char* letters, ReadContext& ctx) {
    auto expected = [&] {
        std::string what = "expected a list of ";
        what += minCount == maxCount ? std::to_string(minCount) : std::to_string(minCount) + " to " + std::to_string(maxCount);
        return what + " numbers, got " + JsonTypeName(j);
    };
    if (j.is_array()) {
        int n = static_cast<int>(j.size());
        if (n < minCount || n > maxCount) return ctx.Fail(expected()), false;
        for (int i = 0; i < n; ++i) {
            if (!j[static_cast<std::size_t>(i)].is_number()) return ctx.Fail(expected()), false;
            out[i] = j[static_cast<std::size_t>(i)].get<float>();
        }
        return true;
    }
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const char* at = it.key().size() == 1 ? std::strchr(letters, it.key()[0]) : nullptr;
            if (!at || !it.value().is_number()) return ctx.Fail("unexpected member \"" + it.key() + "\""), false;
            out[at - letters] = it.value().get<float>();
        }
        return true;
    }
    ctx.Fail(expected());
    return false;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    unsigned bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        unsigned value = 0;
        for (char ch : text.substr(i * 2, 2)) {
            int digit = (ch >= '0' && ch <= '9')   ? ch - '0'
                        : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                        : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                                   : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        bytes[i] = value;
    }
    return Color{bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f};
}

std::string ColorToHexText(const Color& c) {
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::fmin(std::fmax(v, 0.f), 1.f) * 255)); };
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return text;
}

std::string MissingComponentText(std::string_view typeName) {
    return "the object there has no " + std::string(typeName);
}

void ReadObjectReference(const Json& j, ReadContext& ctx, std::function<std::string(SceneObject*)> assign) {
    if (j.is_null()) return;
    if (!j.is_string()) return ctx.Fail("expected a path to an object, got " + JsonTypeName(j));
    std::string path = j.get<std::string>();
    if (path.rfind("prefab:", 0) == 0) {
        std::string error;
        auto prefab = ctx.resources->Prefab(path.substr(7), error);
        if (!prefab) return ctx.Fail(error);
        std::string why = assign(prefab.get());
        if (!why.empty()) ctx.Fail("\"" + path + "\": " + why);
        return;
    }
    ctx.pending.push_back(PendingReference{ctx.owner, path, ctx.objectPath, ctx.field, std::move(assign)});
}

SceneReader::SceneReader(Resources& resources) : SceneReader(resources, ComponentRegistry::Global()) {}
SceneReader::SceneReader(Resources& resources, const ComponentRegistry& registry)
    : resources_(resources), registry_(registry) {}

std::optional<Json> SceneReader::Parse(const std::string& file, std::string_view text, ReadContext& ctx) {
    ctx.file = file;
    ctx.resources = &resources_;
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        auto at = what.find("parse error");
        ctx.Fail("not valid JSON: " + (at == std::string::npos ? what : what.substr(at)));
        return std::nullopt;
    }
}

std::optional<LoadError> SceneReader::ReadScene(const std::string& file, std::string_view text,
                                                std::vector<std::unique_ptr<SceneObject>>& roots) {
    ReadContext ctx;
    auto doc = Parse(file, text, ctx);
    if (!doc) return ctx.error;
    if (!doc->is_object() || !doc->contains("objects") || !(*doc)["objects"].is_array()) {
        ctx.Fail("a scene file is an object with a list \"objects\"");
        return ctx.error;
    }
    for (auto it = doc->begin(); it != doc->end(); ++it)
        if (it.key() != "objects") {
            ctx.Fail("unknown member \"" + it.key() + "\"");
            return ctx.error;
        }
    std::vector<std::unique_ptr<SceneObject>> built;
    for (const auto& item : (*doc)["objects"]) {
        auto object = ReadObject(item, "", ctx);
        if (!object) return ctx.error;
        built.push_back(std::move(object));
    }
    std::vector<SceneObject*> rootPointers;
    for (auto& r : built) rootPointers.push_back(r.get());
    ResolveReferences(rootPointers, ctx);
    if (ctx.Failed()) return ctx.error;
    roots = std::move(built);
    return std::nullopt;
}

std::unique_ptr<SceneObject> SceneReader::ReadPrefab(const std::string& file, std::string_view text, LoadError& error) {
    ReadContext ctx;
    auto doc = Parse(file, text, ctx);
    std::unique_ptr<SceneObject> root;
    if (doc) root = ReadObject(*doc, "", ctx);
    if (root) ResolveReferences({root.get()}, ctx);
    if (ctx.Failed()) {
        error = *ctx.error;
        return nullptr;
    }
    return root;
}

std::unique_ptr<SceneObject> SceneReader::ReadObject(const Json& j, const std::string& parentPath, ReadContext& ctx) {
    ctx.field.clear();
    if (!j.is_object()) {
        ctx.objectPath = parentPath + "/?";
        ctx.Fail("expected an object, got " + JsonTypeName(j));
        return nullptr;
    }
    std::string name = "Object";
    if (auto it = j.find("name"); it != j.end()) {
        if (!it->is_string()) {
            ctx.objectPath = parentPath + "/?";
            ctx.field = "name";
            ctx.Fail("expected a text, got " + JsonTypeName(*it));
            return nullptr;
        }
        name = it->get<std::string>();
    }
    ctx.objectPath = parentPath + "/" + name;
    std::string path = ctx.objectPath;

    std::unique_ptr<SceneObject> object;
    if (auto it = j.find("prefab"); it != j.end()) {
        ctx.field = "prefab";
        if (!it->is_string()) return ctx.Fail("expected a prefab name, got " + JsonTypeName(*it)), nullptr;
        std::string error;
        auto prefab = resources_.Prefab(it->get<std::string>(), error);
        if (!prefab) return ctx.Fail(error), nullptr;
        object = CloneTree(*prefab);
        if (!j.contains("name")) name = object->Name();
        ctx.objectPath = path = parentPath + "/" + name;
    } else {
        object = std::make_unique<SceneObject>(name);
    }
    object->SetName(name);
    ctx.owner = object.get();

    static const char* known[] = {"name", "active", "position", "rotation", "scale", "rect",
                                  "prefab", "components", "children"};
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::find(std::begin(known), std::end(known), it.key()) == std::end(known)) {
            ctx.field = it.key();
            ctx.Fail("unknown member of an object (expected one of name, active, position, rotation, scale, "
                     "rect, prefab, components, children)");
            return nullptr;
        }
    }
    if (auto it = j.find("active"); it != j.end()) {
        ctx.field = "active";
        bool active = true;
        FieldCodec<bool>::Read(active, *it, ctx);
        object->SetActive(active);
    }
    if (!ctx.Failed()) ReadTransform(*object, j, ctx);
    if (!ctx.Failed() && j.contains("components")) ReadComponents(*object, j["components"], ctx);
    if (ctx.Failed()) return nullptr;

    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) {
            ctx.field = "children";
            ctx.Fail("expected a list of objects, got " + JsonTypeName(*it));
            return nullptr;
        }
        for (const auto& childJson : *it) {
            // The child's anchors are laid out inside this object's rectangle, so it is attached first.
            auto child = ReadObject(childJson, path, ctx);
            if (!child) return nullptr;
            object->AddChild(std::move(child));
        }
    }
    return object;
}

void SceneReader::ReadTransform(SceneObject& object, const Json& j, ReadContext& ctx) {
    if (auto it = j.find("rect"); it != j.end()) {
        ctx.field = "rect";
        if (!it->is_object()) return ctx.Fail("expected an object, got " + JsonTypeName(*it));
        auto& rect = object.UseTransform<RectTransform>();
        const auto& fields = ComponentType::Of<RectTransform>().fields;
        for (auto m = it->begin(); m != it->end() && !ctx.Failed(); ++m) {
            ctx.field = "rect." + m.key();
            if (m.key() == "anchor") {
                Vec2 anchor;
                FieldCodec<Vec2>::Read(anchor, m.value(), ctx);
                rect.SetAnchors(anchor, anchor);
                continue;
            }
            const auto* info = fields.Find(m.key());
            if (!info || m.key() == "position" || m.key() == "rotation" || m.key() == "scale")
                return ctx.Fail("unknown member (expected anchorMin, anchorMax, anchor, pivot, pos, size)");
            info->read(rect, m.value(), ctx);
        }
        if (ctx.Failed()) return;
    }
    Transform& t = object.GetTransform();
    if (auto it = j.find("position"); it != j.end()) {
        ctx.field = "position";
        Vec3 p = t.LocalPosition();
        FieldCodec<Vec3>::Read(p, *it, ctx);
        t.SetLocalPosition(p);
    }
    if (auto it = j.find("rotation"); it != j.end() && !ctx.Failed()) {
        ctx.field = "rotation";
        float r = 0;
        FieldCodec<float>::Read(r, *it, ctx);
        t.SetLocalRotation(r);
    }
    if (auto it = j.find("scale"); it != j.end() && !ctx.Failed()) {
        ctx.field = "scale";
        Vec3 s = t.LocalScale();
        if (it->is_number()) {
            float k = it->get<float>();
            s = {k, k, 1};
        } else {
            FieldCodec<Vec3>::Read(s, *it, ctx);
        }
        t.SetLocalScale(s);
    }
}

void SceneReader::ReadComponents(SceneObject& object, const Json& list, ReadContext& ctx) {
    ctx.field = "components";
    if (!list.is_array()) return ctx.Fail("expected a list of components, got " + JsonTypeName(list));
    for (const auto& entry : list) {
        ReadComponent(object, entry, ctx);
        if (ctx.Failed()) return;
    }
}

void SceneReader::ReadComponent(SceneObject& object, const Json& j, ReadContext& ctx) {
    ctx.field = "components";
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        return ctx.Fail("each component is an object with a \"type\"");
    std::string typeName = j["type"].get<std::string>();
    const ComponentType* type = registry_.Find(typeName);
    if (!type || !type->create) {
        ctx.field = typeName;
        return ctx.Fail("unknown component type \"" + typeName + "\"");
    }
    auto component = type->create();
    Component& ref = object.AddComponent(std::move(component));
    for (auto it = j.begin(); it != j.end() && !ctx.Failed(); ++it) {
        if (it.key() == "type") continue;
        ctx.field = typeName + "." + it.key();
        if (it.key() == "enabled") {
            FieldCodec<bool>::Read(ref.enabled, it.value(), ctx);
            continue;
        }
        const auto* info = type->fields.Find(it.key());
        if (!info) return ctx.Fail("unknown field of " + typeName);
        info->read(ref, it.value(), ctx);
    }
}

void SceneReader::ResolveReferences(const std::vector<SceneObject*>& roots, ReadContext& ctx) {
    for (auto& ref : ctx.pending) {
        if (ctx.Failed()) return;
        SceneObject* target = nullptr;
        const std::string& path = ref.path;
        if (!path.empty() && path.front() == '/') {
            auto slash = path.find('/', 1);
            std::string rootName = path.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
            for (SceneObject* root : roots) {
                if (root->Name() == rootName) {
                    target = slash == std::string::npos ? root : root->Find(path.substr(slash + 1));
                    if (target) break;
                }
            }
        } else {
            target = ref.owner->Find(path);
        }
        ctx.objectPath = ref.objectPath;
        ctx.field = ref.field;
        if (!target) return ctx.Fail("no object at \"" + path + "\"");
        std::string why = ref.assign(target);
        if (!why.empty()) return ctx.Fail("\"" + path + "\": " + why);
    }
    ctx.pending.clear();
}

}  // namespace Platform

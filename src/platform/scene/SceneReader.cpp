/*
 * Turns the JSON text of a scene or prefab into a detached tree of objects. Objects are built from
 * the top down with their transforms and components; only when the whole tree stands are the
 * references between them resolved, so a reference may point to an object that comes later in the
 * file. One ReadContext travels through the reading with the current object path and field, the
 * pending references and the error. After a failure the steps return early, and the caller gets an
 * error instead of a partial tree.
 */
#include "platform/scene/SceneReader.h"

#include <algorithm>

#include "platform/resources/Resources.h"
#include "platform/scene/Cloner.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldJson.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

// Leaves out the parts that are empty. With all of them the text reads: file: object "/A/B", field
// "rect.pos": message.
std::string LoadError::Text() const {
    std::string text = file;
    if (!objectPath.empty()) text += ": object \"" + objectPath + "\"";
    if (!field.empty()) text += ", field \"" + field + "\"";
    return text + ": " + message;
}

SceneReader::SceneReader(Resources& resources) : SceneReader(resources, ComponentRegistry::Global()) {}
SceneReader::SceneReader(Resources& resources, const ComponentRegistry& registry)
    : resources_(resources), registry_(registry) {}

namespace {

// Deeper trees are refused: a scene is a few dozen levels deep, and a tree is walked level by level.
constexpr int MaxObjectDepth = 64;

// How many levels a built tree has (a built tree is never deeper than MaxObjectDepth).
int Height(const SceneObject& object) {
    // An object without children has height 1.
    int below = 0;
    for (const auto& child : object.Children()) below = std::max(below, Height(*child));
    return below + 1;
}

std::string TooDeepText() {
    return "objects nested deeper than " + std::to_string(MaxObjectDepth) + " levels";
}

// The reading of one file: JSON in, a detached tree out.
class FileReading {
public:
    FileReading(Resources& resources, const ComponentRegistry& registry)
        : resources_(resources), registry_(registry) {}

    std::optional<Json> Parse(const std::string& file, std::string_view text, ReadContext& ctx);
    // `depth` counts the object's level in the tree: 1 for a root.
    std::unique_ptr<SceneObject> ReadObject(const Json& j, const std::string& parentPath, int depth,
                                            ReadContext& ctx);
    void ResolveReferences(const std::vector<SceneObject*>& roots, ReadContext& ctx);

private:
    void ReadTransform(SceneObject& object, const Json& j, ReadContext& ctx);
    void ReadComponents(SceneObject& object, const Json& list, ReadContext& ctx);
    void ReadComponent(SceneObject& object, const Json& j, ReadContext& ctx);

    Resources& resources_;
    const ComponentRegistry& registry_;
};

std::optional<Json> FileReading::Parse(const std::string& file, std::string_view text, ReadContext& ctx) {
    // Set before parsing, so that even a syntax error is reported with its file.
    ctx.file = file;
    ctx.resources = &resources_;
    std::optional<Json> doc;
    try {
        // The null is the unused parser callback. The first true makes errors throw, which the
        // catch below relies on; the second accepts comments in the file.
        doc = Json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const Json::exception& e) {
        // A syntax error, a number beyond the range of a double and the like: the library's reason
        // without its "[json.exception....]" tag.
        std::string what = e.what();
        auto tag = what.find("] ");
        ctx.Fail("not valid JSON: " + (tag == std::string::npos ? what : what.substr(tag + 2)));
        return std::nullopt;
    }
    std::string error;
    if (!CheckNesting(*doc, error)) {
        ctx.Fail(error);
        return std::nullopt;
    }
    return doc;
}

// Returns null on failure, with the reason in ctx. Calls itself for the children, so the context's
// path, field and owner always belong to the object read last.
std::unique_ptr<SceneObject> FileReading::ReadObject(const Json& j, const std::string& parentPath, int depth,
                                                     ReadContext& ctx) {
    // The object read before may have left its last field here, and an error about this one would
    // then name it.
    ctx.field.clear();
    if (depth > MaxObjectDepth) {
        // The name has not been read yet, so the error points to the parent. The "/?" further down
        // marks an object whose name is unknown.
        ctx.objectPath = parentPath;
        ctx.Fail(TooDeepText());
        return nullptr;
    }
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
    // A copy of its own, because reading the first child overwrites ctx.objectPath and the next
    // child still needs this object as its parent path.
    std::string path = ctx.objectPath;

    std::unique_ptr<SceneObject> object;
    if (auto it = j.find("prefab"); it != j.end()) {
        ctx.field = "prefab";
        if (!it->is_string()) return ctx.Fail("expected a prefab name, got " + JsonTypeName(*it)), nullptr;
        std::string error;
        auto prefab = resources_.Prefab(it->get<std::string>(), error);
        if (!prefab) return ctx.Fail(error), nullptr;
        // The prefab's root takes this object's own level, hence the minus 1. At depth 60 a prefab
        // of height 5 just fits, 59 + 5 = 64, and one of height 6 is refused.
        if (depth - 1 + Height(*prefab) > MaxObjectDepth)
            return ctx.Fail(TooDeepText() + " with the prefab"), nullptr;
        // The members read below change this copy, not the prefab that other objects are made
        // from.
        object = CloneTree(*prefab);
        // Without a name in the file the object takes the prefab's name instead of "Object", and
        // the path for messages is built again to match.
        if (!j.contains("name")) name = object->Name();
        ctx.objectPath = path = parentPath + "/" + name;
    } else {
        object = std::make_unique<SceneObject>(name);
    }
    object->SetName(name);
    ctx.owner = object.get();

    static const char* known[] = {"name", "active", "position",   "rotation", "scale",
                                  "rect", "prefab", "components", "children"};
    // A misspelt member such as "postion" is thus reported instead of being silently ignored.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::find(std::begin(known), std::end(known), it.key()) == std::end(known)) {
            ctx.field = it.key();
            ctx.Fail(
                "unknown member of an object (expected one of name, active, position, rotation, scale, "
                "rect, prefab, components, children)");
            return nullptr;
        }
    }
    if (auto it = j.find("active"); it != j.end()) {
        ctx.field = "active";
        bool active = true;
        ReadValueOf(active, *it, ctx);
        object->SetActive(active);
    }
    if (!ctx.Failed()) ReadTransform(*object, j, ctx);
    // Components are added to those a prefab brought along; an entry never changes an existing
    // one.
    if (!ctx.Failed() && j.contains("components")) ReadComponents(*object, j["components"], ctx);
    if (ctx.Failed()) return nullptr;

    // Children come last, because reading one sets ctx.owner to the child, while this object's own
    // components need it to be this object. They are placed after any children of the prefab.
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) {
            ctx.field = "children";
            ctx.Fail("expected a list of objects, got " + JsonTypeName(*it));
            return nullptr;
        }
        for (const auto& childJson : *it) {
            // The child's anchors are laid out inside this object's rectangle, so it is attached first.
            auto child = ReadObject(childJson, path, depth + 1, ctx);
            if (!child) return nullptr;
            object->AddChild(std::move(child));
        }
    }
    return object;
}

// Members missing from the file keep the value the transform already has, which for a prefab copy
// is the prefab's.
void FileReading::ReadTransform(SceneObject& object, const Json& j, ReadContext& ctx) {
    if (auto it = j.find("rect"); it != j.end()) {
        ctx.field = "rect";
        if (!it->is_object()) return ctx.Fail("expected an object, got " + JsonTypeName(*it));
        // Replaces a plain transform, but keeps a RectTransform that came with a prefab, including
        // the values not named here.
        auto& rect = object.UseTransform<RectTransform>();
        const auto& fields = ComponentType::Of<RectTransform>().fields;
        for (auto m = it->begin(); m != it->end() && !ctx.Failed(); ++m) {
            ctx.field = "rect." + m.key();
            if (m.key() == "anchor") {
                // Shorthand for both anchors at one point: an anchor of 0.5, 0.5 sets the minimum
                // and the maximum to it.
                Vec2 anchor;
                ReadValueOf(anchor, m.value(), ctx);
                rect.SetAnchors(anchor, anchor);
                continue;
            }
            const auto* info = fields.Find(m.key());
            // Position, rotation and scale are refused here even if the type lists them as fields,
            // because they are read from the object itself, next to "rect".
            if (!info || m.key() == "position" || m.key() == "rotation" || m.key() == "scale")
                return ctx.Fail("unknown member (expected anchorMin, anchorMax, anchor, pivot, pos, size)");
            ReadValue(*info->type, FieldList<Component>::In(*info, rect), m.value(), ctx);
        }
        if (ctx.Failed()) return;
    }
    // Fetched only now, since UseTransform above may have destroyed the earlier transform.
    Transform& t = object.GetTransform();
    if (auto it = j.find("position"); it != j.end()) {
        ctx.field = "position";
        Vec3 p = t.LocalPosition();
        ReadValueOf(p, *it, ctx);
        t.SetLocalPosition(p);
    }
    if (auto it = j.find("rotation"); it != j.end() && !ctx.Failed()) {
        ctx.field = "rotation";
        float r = 0;
        ReadValueOf(r, *it, ctx);
        t.SetLocalRotation(r);
    }
    if (auto it = j.find("scale"); it != j.end() && !ctx.Failed()) {
        ctx.field = "scale";
        Vec3 s = t.LocalScale();
        // A single number scales the plane only: 2 becomes 2, 2, 1.
        if (it->is_number()) {
            float k = 1;
            ReadValueOf(k, *it, ctx);
            s = {k, k, 1};
        } else {
            ReadValueOf(s, *it, ctx);
        }
        t.SetLocalScale(s);
    }
}

void FileReading::ReadComponents(SceneObject& object, const Json& list, ReadContext& ctx) {
    ctx.field = "components";
    if (!list.is_array()) return ctx.Fail("expected a list of components, got " + JsonTypeName(list));
    for (const auto& entry : list) {
        ReadComponent(object, entry, ctx);
        if (ctx.Failed()) return;
    }
}

void FileReading::ReadComponent(SceneObject& object, const Json& j, ReadContext& ctx) {
    ctx.field = "components";
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        return ctx.Fail("each component is an object with a \"type\"");
    std::string typeName = j["type"].get<std::string>();
    const ComponentType* type = registry_.Find(typeName);
    // A registered type without a create function cannot be made from a file and is reported like
    // an unknown one.
    if (!type || !type->create) {
        ctx.field = typeName;
        return ctx.Fail("unknown component type \"" + typeName + "\"");
    }
    auto component = type->create();
    // Attached before its fields are read. The tree belongs to no world yet, so AddComponent does
    // not notify the component while its fields are still unset.
    Component& ref = object.AddComponent(std::move(component));
    for (auto it = j.begin(); it != j.end() && !ctx.Failed(); ++it) {
        if (it.key() == "type") continue;
        ctx.field = typeName + "." + it.key();
        // This flag sits in Component itself, so it is handled before the search in the type's own
        // fields.
        if (it.key() == "enabled") {
            ReadValueOf(ref.enabled, it.value(), ctx);
            continue;
        }
        const auto* info = type->fields.Find(it.key());
        if (!info) return ctx.Fail("unknown field of " + typeName);
        ReadValue(*info->type, FieldList<Component>::In(*info, ref), it.value(), ctx);
    }
}

// A path with a leading slash starts at a root, any other at the object that holds the reference;
// an empty one means that object itself. The owner pointers stay valid because moving a unique
// pointer does not move the object it owns.
void FileReading::ResolveReferences(const std::vector<SceneObject*>& roots, ReadContext& ctx) {
    for (auto& ref : ctx.pending) {
        if (ctx.Failed()) return;
        SceneObject* target = nullptr;
        const std::string& path = ref.path;
        if (!path.empty() && path.front() == '/') {
            // For "/UI/Panel" the second slash is at 3, so the root name is "UI" and "Panel" is
            // searched below it. When several roots share the name, the next is tried if the path
            // leads nowhere in the first.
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
        // By now the context names the object read last, so the place noted with the reference is
        // put back for the messages below.
        ctx.objectPath = ref.objectPath;
        ctx.field = ref.field;
        if (!target) return ctx.Fail("no object at \"" + path + "\"");
        // Returns the reason when the target does not suit the field, and an empty text on
        // success.
        std::string why = ref.assign(target);
        if (!why.empty()) return ctx.Fail("\"" + path + "\": " + why);
    }
    ctx.pending.clear();
}

}  // namespace

// Returns the error, or nothing on success. An empty list of objects is valid and gives no roots.
std::optional<LoadError> SceneReader::ReadScene(const std::string& file, std::string_view text,
                                                std::vector<std::unique_ptr<SceneObject>>& roots) {
    ReadContext ctx;
    FileReading reading(resources_, registry_);
    auto doc = reading.Parse(file, text, ctx);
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
        // The empty parent path makes a root's path "/Name", the form that references from the
        // root use.
        auto object = reading.ReadObject(item, "", 1, ctx);
        if (!object) return ctx.error;
        built.push_back(std::move(object));
    }
    std::vector<SceneObject*> rootPointers;
    for (auto& r : built) rootPointers.push_back(r.get());
    reading.ResolveReferences(rootPointers, ctx);
    if (ctx.Failed()) return ctx.error;
    // The caller's list is replaced only here, so a failed reading leaves it as it was.
    roots = std::move(built);
    return std::nullopt;
}

// The whole document is the one root object, without the "objects" list of a scene. The error is
// written only when null is returned.
std::unique_ptr<SceneObject> SceneReader::ReadPrefab(const std::string& file, std::string_view text,
                                                     LoadError& error) {
    ReadContext ctx;
    FileReading reading(resources_, registry_);
    auto doc = reading.Parse(file, text, ctx);
    std::unique_ptr<SceneObject> root;
    if (doc) root = reading.ReadObject(*doc, "", 1, ctx);
    // The root has no parent and is the only one in the list, so a prefab's references can reach
    // only objects inside it.
    if (root) reading.ResolveReferences({root.get()}, ctx);
    // One check covers all three steps, since each reports through ctx. A tree that was built but
    // has a broken reference is discarded too.
    if (ctx.Failed()) {
        error = *ctx.error;
        return nullptr;
    }
    return root;
}

}  // namespace Platform

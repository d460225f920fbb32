#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/math/Vec.h"

// Reflection of configured fields. A component or plain record lists its configured fields once:
//
//     static void Fields(Platform::FieldList<Foo>& f) { f.Add("speed", &Foo::speed); }
//
// and that one list serves the scene-file reader, cloning, JSON conversion of records and debug dumps.
// How a field of a given C++ type is read, copied and written is the job of FieldCodec<T>.

namespace Platform {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

class SceneObject;
class Component;
class Resources;

// One clear message about a bad scene or prefab file.
struct LoadError {
    std::string file;
    std::string objectPath;
    std::string field;
    std::string message;

    std::string Text() const;
};

// A reference by path that can only be resolved once the whole tree has been built.
struct PendingReference {
    SceneObject* owner = nullptr;
    std::string path;
    std::string objectPath;
    std::string field;
    // Returns an empty string on success, else why the target does not fit.
    std::function<std::string(SceneObject* target)> assign;
};

// What the reader knows while it reads one field.
class ReadContext {
public:
    std::string file;
    std::string objectPath;
    std::string field;
    SceneObject* owner = nullptr;
    Resources* resources = nullptr;
    std::vector<PendingReference> pending;
    std::optional<LoadError> error;

    void Fail(std::string message) {
        if (!error) error = LoadError{file, objectPath, field, std::move(message)};
    }
    bool Failed() const { return error.has_value(); }
};

// Old-to-new map of a clone, so that references inside the copied subtree point into the copy.
class CloneMap {
public:
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;

    SceneObject* Remap(SceneObject* p) const {
        auto it = objects.find(p);
        return it == objects.end() ? p : it->second;
    }
    template <typename T>
        requires std::derived_from<T, Component>
    T* Remap(T* p) const {
        auto it = components.find(p);
        return it == components.end() ? p : dynamic_cast<T*>(it->second);
    }
};

// Writes the path of an object for dumps; defined with the scene model.
std::string ObjectPath(const SceneObject* object);
std::string ComponentPath(const Component* component);

// Enums are read and written by name. Specialise with the names in value order (values 0..N-1):
//     template <> struct Platform::EnumNames<Easing> { static constexpr std::array names{"Linear", ...}; };
template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::names; };

template <typename T>
class FieldList;

template <typename T>
concept Record = !std::derived_from<T, Component> && requires(FieldList<T>& f) { T::Fields(f); };

// Assets are loaded by resource path: `static std::shared_ptr<A> LoadAsset(Resources&, const std::string&,
// std::string& error)`, and remember it in `ResourcePath()`.
template <typename A>
concept Asset = requires(Resources& r, const std::string& path, std::string& err, const A& a) {
    { A::LoadAsset(r, path, err) } -> std::same_as<std::shared_ptr<A>>;
    { a.ResourcePath() } -> std::convertible_to<std::string>;
};

std::string JsonTypeName(const Json& j);

template <typename T>
struct FieldCodec;

template <typename T>
concept Arithmetic = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

template <>
struct FieldCodec<bool> {
    static void Read(bool& out, const Json& j, ReadContext& ctx) {
        if (!j.is_boolean()) return ctx.Fail("expected true or false, got " + JsonTypeName(j));
        out = j.get<bool>();
    }
    static void Copy(bool& dst, const bool& src, const CloneMap&) { dst = src; }
    static OrderedJson Write(const bool& v) { return v; }
};

template <Arithmetic T>
struct FieldCodec<T> {
    static void Read(T& out, const Json& j, ReadContext& ctx) {
        if (!j.is_number()) return ctx.Fail("expected a number, got " + JsonTypeName(j));
        if constexpr (std::is_integral_v<T>) {
            double d = j.get<double>();
            if (d != static_cast<double>(static_cast<long long>(d)))
                return ctx.Fail("expected a whole number, got " + j.dump());
            out = static_cast<T>(j.get<long long>());
        } else {
            out = j.get<T>();
        }
    }
    static void Copy(T& dst, const T& src, const CloneMap&) { dst = src; }
    static OrderedJson Write(const T& v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static void Read(std::string& out, const Json& j, ReadContext& ctx) {
        if (!j.is_string()) return ctx.Fail("expected a text, got " + JsonTypeName(j));
        out = j.get<std::string>();
    }
    static void Copy(std::string& dst, const std::string& src, const CloneMap&) { dst = src; }
    static OrderedJson Write(const std::string& v) { return v; }
};

// Vectors: [x, y] or [x, y, z], or {"x": .., "y": .., "z": ..}; a missing z stays as it was.
bool ReadFloats(const Json& j, float* out, int minCount, int maxCount, const char* letters, ReadContext& ctx);

template <>
struct FieldCodec<Vec2> {
    static void Read(Vec2& out, const Json& j, ReadContext& ctx) {
        float v[2] = {out.x, out.y};
        if (ReadFloats(j, v, 2, 2, "xy", ctx)) out = {v[0], v[1]};
    }
    static void Copy(Vec2& dst, const Vec2& src, const CloneMap&) { dst = src; }
    static OrderedJson Write(const Vec2& v) { return OrderedJson::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
    static void Read(Vec3& out, const Json& j, ReadContext& ctx) {
        float v[3] = {out.x, out.y, out.z};
        if (ReadFloats(j, v, 2, 3, "xyz", ctx)) out = {v[0], v[1], v[2]};
    }
    static void Copy(Vec3& dst, const Vec3& src, const CloneMap&) { dst = src; }
    static OrderedJson Write(const Vec3& v) { return OrderedJson::array({v.x, v.y, v.z}); }
};

// Colours: "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] with channels 0..1.
std::optional<Color> ParseHexColor(std::string_view text);
std::string ColorToHexText(const Color& c);

template <>
struct FieldCodec<Color> {
    static void Read(Color& out, const Json& j, ReadContext& ctx) {
        if (j.is_string()) {
            auto c = ParseHexColor(j.get<std::string>());
            if (!c) return ctx.Fail("expected a colour like \"#FFD27A\" or \"#FFD27A80\", got " + j.dump());
            out = *c;
            return;
        }
        float v[4] = {out.r, out.g, out.b, 1};
        if (ReadFloats(j, v, 3, 4, "rgba", ctx)) out = {v[0], v[1], v[2], v[3]};
    }
    static void Copy(Color& dst, const Color& src, const CloneMap&) { dst = src; }
    static OrderedJson Write(const Color& v) { return ColorToHexText(v); }
};

template <>
struct FieldCodec<Rect> {
    static void Read(Rect& out, const Json& j, ReadContext& ctx) {
        float v[4] = {out.x, out.y, out.width, out.height};
        if (ReadFloats(j, v, 4, 4, "xywh", ctx)) out = {v[0], v[1], v[2], v[3]};
    }
    static void Copy(Rect& dst, const Rect& src, const CloneMap&) { dst = src; }
    static OrderedJson Write(const Rect& v) { return OrderedJson::array({v.x, v.y, v.width, v.height}); }
};

template <NamedEnum E>
struct FieldCodec<E> {
    static void Read(E& out, const Json& j, ReadContext& ctx) {
        const auto& names = EnumNames<E>::names;
        if (j.is_string()) {
            std::string text = j.get<std::string>();
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (text == names[i]) {
                    out = static_cast<E>(i);
                    return;
                }
            }
        }
        std::string choices;
        for (const auto& n : names) choices += (choices.empty() ? "" : ", ") + std::string(n);
        ctx.Fail("expected one of " + choices + ", got " + j.dump());
    }
    static void Copy(E& dst, const E& src, const CloneMap&) { dst = src; }
    static OrderedJson Write(const E& v) {
        auto i = static_cast<std::size_t>(v);
        const auto& names = EnumNames<E>::names;
        return i < names.size() ? OrderedJson(std::string(names[i])) : OrderedJson(static_cast<long long>(i));
    }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& out, const Json& j, ReadContext& ctx) {
        if (!j.is_array()) return ctx.Fail("expected a list, got " + JsonTypeName(j));
        out.clear();
        out.resize(j.size());
        std::string field = ctx.field;
        for (std::size_t i = 0; i < j.size() && !ctx.Failed(); ++i) {
            ctx.field = field + "[" + std::to_string(i) + "]";
            FieldCodec<T>::Read(out[i], j[i], ctx);
        }
        if (!ctx.Failed()) ctx.field = field;
    }
    static void Copy(std::vector<T>& dst, const std::vector<T>& src, const CloneMap& map) {
        dst.resize(src.size());
        for (std::size_t i = 0; i < src.size(); ++i) FieldCodec<T>::Copy(dst[i], src[i], map);
    }
    static OrderedJson Write(const std::vector<T>& v) {
        OrderedJson out = OrderedJson::array();
        for (const auto& item : v) out.push_back(FieldCodec<T>::Write(item));
        return out;
    }
};

// References to scene objects: a path ("/Root/Child" from the file's roots, "Child/Grandchild" below the
// owner, "." the owner, "../Sibling"), null, or "prefab:name" for the root of a prefab file.
void ReadObjectReference(const Json& j, ReadContext& ctx, std::function<std::string(SceneObject*)> assign);

template <>
struct FieldCodec<SceneObject*> {
    static void Read(SceneObject*& out, const Json& j, ReadContext& ctx) {
        out = nullptr;
        ReadObjectReference(j, ctx, [&out](SceneObject* target) {
            out = target;
            return std::string();
        });
    }
    static void Copy(SceneObject*& dst, SceneObject* const& src, const CloneMap& map) { dst = map.Remap(src); }
    static OrderedJson Write(SceneObject* const& v) { return v ? OrderedJson(ObjectPath(v)) : OrderedJson(nullptr); }
};

std::string MissingComponentText(std::string_view typeName);
// The components of an object, for templates that cannot see the whole scene object.
const std::vector<std::unique_ptr<Component>>& ComponentsOf(const SceneObject& object);

template <typename T>
T* FindComponentOn(SceneObject* object) {
    if (!object) return nullptr;
    for (const auto& c : ComponentsOf(*object))
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
    requires std::derived_from<T, Component>
struct FieldCodec<T*> {
    static void Read(T*& out, const Json& j, ReadContext& ctx) {
        out = nullptr;
        ReadObjectReference(j, ctx, [&out](SceneObject* target) {
            out = FindComponentOn<T>(target);
            return out ? std::string() : MissingComponentText(T::StaticTypeName());
        });
    }
    static void Copy(T*& dst, T* const& src, const CloneMap& map) { dst = map.Remap(src); }
    static OrderedJson Write(T* const& v) { return v ? OrderedJson(ComponentPath(v)) : OrderedJson(nullptr); }
};

template <Asset A>
struct FieldCodec<std::shared_ptr<A>> {
    static void Read(std::shared_ptr<A>& out, const Json& j, ReadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        if (!j.is_string()) return ctx.Fail("expected a resource path, got " + JsonTypeName(j));
        std::string error;
        out = A::LoadAsset(*ctx.resources, j.get<std::string>(), error);
        if (!out) ctx.Fail(error.empty() ? "no resource \"" + j.get<std::string>() + "\"" : error);
    }
    static void Copy(std::shared_ptr<A>& dst, const std::shared_ptr<A>& src, const CloneMap&) { dst = src; }
    static OrderedJson Write(const std::shared_ptr<A>& v) { return v ? OrderedJson(v->ResourcePath()) : OrderedJson(nullptr); }
};

// One configured field of an owner type T (a component or a plain record).
template <typename T>
struct FieldInfo {
    std::string name;
    std::function<void(T&, const Json&, ReadContext&)> read;
    std::function<void(T&, const T&, const CloneMap&)> copy;
    std::function<OrderedJson(const T&)> write;
};

template <typename T>
class FieldList {
public:
    template <typename M, typename C>
        requires std::is_base_of_v<C, T>
    FieldList& Add(std::string name, M C::*member) {
        fields_.push_back(FieldInfo<T>{
            std::move(name),
            [member](T& owner, const Json& j, ReadContext& ctx) { FieldCodec<M>::Read(owner.*member, j, ctx); },
            [member](T& dst, const T& src, const CloneMap& map) {
                FieldCodec<M>::Copy(dst.*member, src.*member, map);
            },
            [member](const T& owner) { return FieldCodec<M>::Write(owner.*member); }});
        return *this;
    }

    // Adds a field of a derived class to a list over its base (the component type tables use this).
    template <typename D>
        requires std::is_base_of_v<T, D>
    FieldList& AddDerived(const FieldInfo<D>& f) {
        fields_.push_back(FieldInfo<T>{
            f.name, [r = f.read](T& o, const Json& j, ReadContext& c) { r(static_cast<D&>(o), j, c); },
            [c = f.copy](T& d, const T& s, const CloneMap& m) { c(static_cast<D&>(d), static_cast<const D&>(s), m); },
            [w = f.write](const T& o) { return w(static_cast<const D&>(o)); }});
        return *this;
    }

    const std::vector<FieldInfo<T>>& Items() const { return fields_; }
    const FieldInfo<T>* Find(std::string_view name) const {
        for (const auto& f : fields_)
            if (f.name == name) return &f;
        return nullptr;
    }

private:
    std::vector<FieldInfo<T>> fields_;
};

template <Record T>
const FieldList<T>& RecordFields() {
    static const FieldList<T> list = [] {
        FieldList<T> f;
        T::Fields(f);
        return f;
    }();
    return list;
}

// Reads the members of a record from a JSON object. Unknown members are an error; members left out keep
// their defaults.
template <Record T>
void ReadRecord(T& out, const Json& j, ReadContext& ctx) {
    if (!j.is_object()) return ctx.Fail("expected an object, got " + JsonTypeName(j));
    const auto& fields = RecordFields<T>();
    std::string field = ctx.field;
    for (auto it = j.begin(); it != j.end() && !ctx.Failed(); ++it) {
        ctx.field = field.empty() ? it.key() : field + "." + it.key();
        const auto* info = fields.Find(it.key());
        if (!info) return ctx.Fail("unknown field");
        info->read(out, it.value(), ctx);
    }
    if (!ctx.Failed()) ctx.field = field;
}

template <Record T>
OrderedJson WriteRecord(const T& value) {
    OrderedJson out = OrderedJson::object();
    for (const auto& f : RecordFields<T>().Items()) out[f.name] = f.write(value);
    return out;
}

template <Record T>
struct FieldCodec<T> {
    static void Read(T& out, const Json& j, ReadContext& ctx) { ReadRecord(out, j, ctx); }
    static void Copy(T& dst, const T& src, const CloneMap& map) {
        for (const auto& f : RecordFields<T>().Items()) f.copy(dst, src, map);
    }
    static OrderedJson Write(const T& v) { return OrderedJson(WriteRecord(v)); }
};

}  // namespace Platform

#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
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
// and that one list serves the scene-file reader, cloning and the JSON conversion of records. The list
// only describes each field (its name, what kind of value it holds and where it sits in its owner); the
// reading and writing of JSON lives in FieldJson.cpp, so this header does not bring the JSON library.

namespace Platform {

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
    // (Not for SceneObject, which is incomplete here: clang refuses to test it against Component.)
    template <typename T>
        requires(!std::same_as<T, SceneObject> && std::derived_from<T, Component>)
    T* Remap(T* p) const {
        auto it = components.find(p);
        return it == components.end() ? p : dynamic_cast<T*>(it->second);
    }
};

// Writes the path of an object for dumps; defined with the scene model.
std::string ObjectPath(const SceneObject* object);
std::string ComponentPath(const Component* component);

// Enums are read and written by name: a file gives one of the names (never a number), and a value
// outside the list is written as its number. Specialise with the names of the values 0..N-1, in order:
//     template <> struct Platform::EnumNames<SwipeAxis> {
//         static constexpr std::array<std::string_view, 2> names{"Horizontal", "Vertical"};
//     };
template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::names;
};

// How a small fixed group of numbers is written in files.
enum class FloatsStyle {
    List,   // [x, y] or {"x": .., "y": ..}
    Color,  // as List, or "#RRGGBB" / "#RRGGBBAA"; written as the text
    Range,  // one number (both bounds), [min, max] or {"min": .., "max": ..}; written as one number when
            // the bounds agree
};

// A value type made of a few floats (vectors, colours, rectangles, ranges). Specialise with the member
// names in order, how many of them a list must give at least, and how to get and set them:
//     template <> struct Platform::FloatGroup<Vec2> {
//         static constexpr std::array<std::string_view, 2> members{"x", "y"};
//         static constexpr int required = 2;
//         static constexpr FloatsStyle style = FloatsStyle::List;
//         static void Get(const Vec2& v, float* out);
//         static void Set(Vec2& v, const float* in);
//     };
// Members a file leaves out keep their values.
template <typename T>
struct FloatGroup;

template <typename T>
concept FloatGroupValue = requires {
    FloatGroup<T>::members;
};

template <typename T>
class FieldList;
class FieldTable;

template <typename T>
concept Record = !std::derived_from<T, Component> && requires(FieldList<T> & f) {
    T::Fields(f);
};

// Assets are loaded by resource path: `static std::shared_ptr<A> LoadAsset(Resources&, const std::string&,
// std::string& error)`, and remember it in `ResourcePath()`.
template <typename A>
concept Asset = requires(Resources& r, const std::string& path, std::string& err, const A& a) {
    { A::LoadAsset(r, path, err) } -> std::same_as<std::shared_ptr<A>>;
    { a.ResourcePath() } -> std::convertible_to<std::string>;
};

// The kinds of value a configured field can hold.
enum class FieldKind { Bool, Integer, Real, Text, Floats, Enum, Reference, Asset, List, Record };

// What the reader, the writer and the cloner need to know about one C++ type of field, with the
// operations on a value of it given as a pointer to the value. Only the part of the kind is filled.
struct FieldType {
    FieldKind kind = FieldKind::Bool;
    void (*copy)(void* dst, const void* src, const CloneMap& map) = nullptr;

    struct IntegerPart {
        long long min = 0, max = 0;
        long long (*get)(const void* value) = nullptr;
        void (*set)(void* value, long long v) = nullptr;
    } integer;
    struct RealPart {
        double max = 0;  // the largest finite magnitude the type holds
        double (*get)(const void* value) = nullptr;
        void (*set)(void* value, double v) = nullptr;
    } real;
    struct FloatsPart {
        std::span<const std::string_view> members;
        int required = 0;
        FloatsStyle style = FloatsStyle::List;
        void (*get)(const void* value, float* out) = nullptr;
        void (*set)(void* value, const float* in) = nullptr;
    } floats;
    struct EnumPart {
        std::span<const std::string_view> names;
        std::size_t (*get)(const void* value) = nullptr;
        void (*set)(void* value, std::size_t index) = nullptr;
    } enumeration;
    // A scene object or a component, by path. `assign` returns why the target does not fit, or nothing.
    struct ReferencePart {
        std::string (*assign)(void* value, SceneObject* target) = nullptr;
        void (*clear)(void* value) = nullptr;
        std::string (*path)(const void* value) = nullptr;  // empty for none
    } reference;
    struct AssetPart {
        bool (*load)(void* value, Resources& resources, const std::string& path,
                     std::string& error) = nullptr;
        void (*clear)(void* value) = nullptr;
        std::string (*path)(const void* value) = nullptr;  // empty for none
    } asset;
    struct ListPart {
        const FieldType& (*element)() = nullptr;
        std::size_t (*size)(const void* list) = nullptr;
        void (*resize)(void* list, std::size_t size) = nullptr;
        void* (*at)(void* list, std::size_t index) = nullptr;
    } list;
    struct RecordPart {
        const FieldTable& (*fields)() = nullptr;
    } record;
};

template <typename T>
const FieldType& FieldTypeOf();

// One configured field: its name, its type and where it sits in an owner of the table's owner type.
struct FieldInfo {
    std::string name;
    const FieldType* type = nullptr;
    std::function<void*(void* owner)> at;

    void* In(void* owner) const { return at(owner); }
    const void* In(const void* owner) const { return at(const_cast<void*>(owner)); }
};

// The fields of one owner type, without the type: an owner is always passed as a pointer to that type.
class FieldTable {
public:
    const std::vector<FieldInfo>& Items() const { return fields_; }
    const FieldInfo* Find(std::string_view name) const {
        for (const auto& f : fields_)
            if (f.name == name) return &f;
        return nullptr;
    }
    // Copies every field of `src` into `dst` (both of the owner type).
    void CopyAll(void* dst, const void* src, const CloneMap& map) const {
        for (const auto& f : fields_) f.type->copy(f.In(dst), f.In(src), map);
    }

protected:
    std::vector<FieldInfo> fields_;
};

template <typename T>
class FieldList : public FieldTable {
public:
    template <typename M, typename C>
    requires std::is_base_of_v<C, T> FieldList& Add(std::string name, M C::*member) {
        fields_.push_back(FieldInfo{std::move(name), &FieldTypeOf<M>(), [member](void* owner) -> void* {
                                        return &(static_cast<T*>(owner)->*member);
                                    }});
        return *this;
    }

    // Adds a field from the list of a derived class D (the component type tables use this).
    template <typename D>
    requires std::is_base_of_v<T, D> FieldList& AddDerived(const FieldInfo& f) {
        fields_.push_back(FieldInfo{f.name, f.type, [at = f.at](void* owner) -> void* {
                                        return at(static_cast<D*>(static_cast<T*>(owner)));
                                    }});
        return *this;
    }

    // The field inside an owner.
    static void* In(const FieldInfo& f, T& owner) { return f.In(static_cast<void*>(&owner)); }
    static const void* In(const FieldInfo& f, const T& owner) {
        return f.In(static_cast<const void*>(&owner));
    }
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

template <>
struct FloatGroup<Vec2> {
    static constexpr std::array<std::string_view, 2> members{"x", "y"};
    static constexpr int required = 2;
    static constexpr FloatsStyle style = FloatsStyle::List;
    static void Get(const Vec2& v, float* out) {
        out[0] = v.x;
        out[1] = v.y;
    }
    static void Set(Vec2& v, const float* in) { v = {in[0], in[1]}; }
};

// A list may leave out z, which then keeps its value.
template <>
struct FloatGroup<Vec3> {
    static constexpr std::array<std::string_view, 3> members{"x", "y", "z"};
    static constexpr int required = 2;
    static constexpr FloatsStyle style = FloatsStyle::List;
    static void Get(const Vec3& v, float* out) {
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
    }
    static void Set(Vec3& v, const float* in) { v = {in[0], in[1], in[2]}; }
};

// "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] with channels 0..1; a colour that does not give
// its alpha is opaque.
template <>
struct FloatGroup<Color> {
    static constexpr std::array<std::string_view, 4> members{"r", "g", "b", "a"};
    static constexpr int required = 3;
    static constexpr FloatsStyle style = FloatsStyle::Color;
    static void Get(const Color& c, float* out) {
        out[0] = c.r;
        out[1] = c.g;
        out[2] = c.b;
        out[3] = c.a;
    }
    static void Set(Color& c, const float* in) { c = {in[0], in[1], in[2], in[3]}; }
};

template <>
struct FloatGroup<Rect> {
    static constexpr std::array<std::string_view, 4> members{"x", "y", "w", "h"};
    static constexpr int required = 4;
    static constexpr FloatsStyle style = FloatsStyle::List;
    static void Get(const Rect& r, float* out) {
        out[0] = r.x;
        out[1] = r.y;
        out[2] = r.width;
        out[3] = r.height;
    }
    static void Set(Rect& r, const float* in) { r = {in[0], in[1], in[2], in[3]}; }
};

std::optional<Color> ParseHexColor(std::string_view text);
std::string ColorToHexText(const Color& c);

namespace FieldTypes {

using CopyFunction = void (*)(void* dst, const void* src, const CloneMap& map);

inline FieldType Of(FieldKind kind, CopyFunction copy) {
    FieldType t;
    t.kind = kind;
    t.copy = copy;
    return t;
}

template <typename T>
void Assign(void* dst, const void* src, const CloneMap&) {
    *static_cast<T*>(dst) = *static_cast<const T*>(src);
}

template <typename T>
T& As(void* value) {
    return *static_cast<T*>(value);
}
template <typename T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

template <typename T>
struct IsVector : std::false_type {};
template <typename E>
struct IsVector<std::vector<E>> : std::true_type {
    using Element = E;
};

template <typename T>
struct IsShared : std::false_type {};
template <typename A>
struct IsShared<std::shared_ptr<A>> : std::true_type {
    using Element = A;
};

template <typename T>
FieldType Integer() {
    static_assert(sizeof(T) < sizeof(long long) || std::is_signed_v<T>, "integer fields fit in a long long");
    FieldType t = Of(FieldKind::Integer, &Assign<T>);
    t.integer = {static_cast<long long>(std::numeric_limits<T>::min()),
                 static_cast<long long>(std::numeric_limits<T>::max()),
                 [](const void* v) { return static_cast<long long>(As<T>(v)); },
                 [](void* v, long long x) { As<T>(v) = static_cast<T>(x); }};
    return t;
}

template <typename T>
FieldType Real() {
    FieldType t = Of(FieldKind::Real, &Assign<T>);
    t.real = {static_cast<double>(std::numeric_limits<T>::max()),
              [](const void* v) { return static_cast<double>(As<T>(v)); },
              [](void* v, double x) { As<T>(v) = static_cast<T>(x); }};
    return t;
}

template <typename T>
FieldType Floats() {
    using G = FloatGroup<T>;
    FieldType t = Of(FieldKind::Floats, &Assign<T>);
    t.floats = {G::members, G::required, G::style, [](const void* v, float* out) { G::Get(As<T>(v), out); },
                [](void* v, const float* in) { G::Set(As<T>(v), in); }};
    return t;
}

template <typename E>
FieldType Enum() {
    FieldType t = Of(FieldKind::Enum, &Assign<E>);
    t.enumeration = {EnumNames<E>::names, [](const void* v) { return static_cast<std::size_t>(As<E>(v)); },
                     [](void* v, std::size_t i) { As<E>(v) = static_cast<E>(i); }};
    return t;
}

inline FieldType ObjectReference() {
    FieldType t = Of(FieldKind::Reference, nullptr);
    t.copy = [](void* dst, const void* src, const CloneMap& map) {
        As<SceneObject*>(dst) = map.Remap(As<SceneObject*>(src));
    };
    t.reference = {[](void* v, SceneObject* target) {
                       As<SceneObject*>(v) = target;
                       return std::string();
                   },
                   [](void* v) { As<SceneObject*>(v) = nullptr; },
                   [](const void* v) {
                       SceneObject* o = As<SceneObject*>(v);
                       return o ? ObjectPath(o) : std::string();
                   }};
    return t;
}

template <typename C>
FieldType ComponentReference() {
    FieldType t = Of(FieldKind::Reference, nullptr);
    t.copy = [](void* dst, const void* src, const CloneMap& map) { As<C*>(dst) = map.Remap(As<C*>(src)); };
    t.reference = {[](void* v, SceneObject* target) {
                       As<C*>(v) = FindComponentOn<C>(target);
                       return As<C*>(v) ? std::string() : MissingComponentText(C::StaticTypeName());
                   },
                   [](void* v) { As<C*>(v) = nullptr; },
                   [](const void* v) {
                       C* c = As<C*>(v);
                       return c ? ComponentPath(c) : std::string();
                   }};
    return t;
}

template <typename A>
FieldType AssetReference() {
    using P = std::shared_ptr<A>;
    FieldType t = Of(FieldKind::Asset, &Assign<P>);
    t.asset = {[](void* v, Resources& r, const std::string& path, std::string& error) {
                   As<P>(v) = A::LoadAsset(r, path, error);
                   return As<P>(v) != nullptr;
               },
               [](void* v) { As<P>(v).reset(); },
               [](const void* v) {
                   const P& p = As<P>(v);
                   return p ? std::string(p->ResourcePath()) : std::string();
               }};
    return t;
}

template <typename E>
FieldType List() {
    using L = std::vector<E>;
    FieldType t = Of(FieldKind::List, nullptr);
    t.copy = [](void* dst, const void* src, const CloneMap& map) {
        L& d = As<L>(dst);
        const L& s = As<L>(src);
        d.resize(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) FieldTypeOf<E>().copy(&d[i], &s[i], map);
    };
    t.list = {&FieldTypeOf<E>, [](const void* v) { return As<L>(v).size(); },
              [](void* v, std::size_t n) { As<L>(v).resize(n); },
              [](void* v, std::size_t i) -> void* { return &As<L>(v)[i]; }};
    return t;
}

template <typename R>
FieldType RecordOf() {
    FieldType t = Of(FieldKind::Record, nullptr);
    t.copy = [](void* dst, const void* src, const CloneMap& map) {
        RecordFields<R>().CopyAll(dst, src, map);
    };
    t.record = {[]() -> const FieldTable& { return RecordFields<R>(); }};
    return t;
}

template <typename T>
inline constexpr bool Unsupported = false;

template <typename T>
FieldType Make() {
    if constexpr (std::is_same_v<T, bool>) {
        return Of(FieldKind::Bool, &Assign<bool>);
    } else if constexpr (NamedEnum<T>) {
        return Enum<T>();
    } else if constexpr (std::is_integral_v<T>) {
        return Integer<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        return Real<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Of(FieldKind::Text, &Assign<std::string>);
    } else if constexpr (FloatGroupValue<T>) {
        return Floats<T>();
    } else if constexpr (std::is_same_v<T, SceneObject*>) {
        return ObjectReference();
    } else if constexpr (std::is_pointer_v<T> && std::derived_from<std::remove_pointer_t<T>, Component>) {
        return ComponentReference<std::remove_pointer_t<T>>();
    } else if constexpr (IsVector<T>::value) {
        return List<typename IsVector<T>::Element>();
    } else if constexpr (IsShared<T>::value) {
        static_assert(Asset<typename IsShared<T>::Element>, "shared fields hold assets loaded by path");
        return AssetReference<typename IsShared<T>::Element>();
    } else if constexpr (Record<T>) {
        return RecordOf<T>();
    } else {
        static_assert(Unsupported<T>, "no field type for this C++ type");
    }
}

}  // namespace FieldTypes

template <typename T>
const FieldType& FieldTypeOf() {
    static const FieldType type = FieldTypes::Make<T>();
    return type;
}

}  // namespace Platform

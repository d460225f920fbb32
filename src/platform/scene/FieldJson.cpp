/*
 * Turns configured fields into JSON and back, steered by FieldType descriptions instead of the C++
 * types themselves. ReadValue and WriteValue pick a helper by kind, and lists and records call
 * back into them, so nested data is walked recursively. The first bad value is kept in the
 * ReadContext, whose field text follows the walk to name the place, and the loops over elements
 * and members stop there. Paths to scene objects are queued in `pending` for the caller, while
 * prefabs and assets are fetched at once, which needs `resources` to be set.
 */
#include "platform/scene/FieldJson.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

#include "platform/resources/Resources.h"

namespace Platform {
namespace {

// A member name as it would appear in the file, quoted and escaped (a NUL member shows as "\u0000").
std::string Quoted(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Invalid UTF-8 is replaced, because the default handler would throw while a message is being
// built.
std::string Dump(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ReadBool(bool& out, const Json& j, ReadContext& ctx) {
    if (!j.is_boolean()) return ctx.Fail("expected true or false, got " + JsonTypeName(j));
    out = j.get<bool>();
}

// The JSON library stores a number as unsigned, signed or floating, and each form needs its own
// check before it becomes a long long. A whole number written as 3.0 is accepted, 3.5 is refused,
// and the field is set only after the last range check.
void ReadInteger(const FieldType::IntegerPart& type, void* value, const Json& j, ReadContext& ctx) {
    if (!j.is_number()) return ctx.Fail("expected a number, got " + JsonTypeName(j));
    auto outOfRange = [&] {
        ctx.Fail("expected a whole number from " + std::to_string(type.min) + " to " +
                 std::to_string(type.max) + ", got " + Dump(j));
    };
    long long whole = 0;
    if (j.is_number_unsigned()) {
        auto u = j.get<unsigned long long>();
        // Checked before the cast, which would turn a value above the long long maximum into a
        // negative number.
        if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return outOfRange();
        whole = static_cast<long long>(u);
    } else if (j.is_number_integer()) {
        whole = j.get<long long>();
    } else {
        // For a 64-bit field the maximum 2^63 - 1 becomes 2^63 as a double, and adding 1 leaves it
        // there. The strict less-than below therefore keeps 2^63 itself out of the conversion.
        double d = j.get<double>();
        if (d != std::trunc(d)) return ctx.Fail("expected a whole number, got " + Dump(j));
        // Compared as doubles before the conversion, which is only defined for values in range.
        if (!(d >= static_cast<double>(type.min) && d < static_cast<double>(type.max) + 1.0))
            return outOfRange();
        whole = static_cast<long long>(d);
    }
    // The two integer forms have not met the field's own limits yet: 200 for a signed 8-bit field
    // is stopped here.
    if (whole < type.min || whole > type.max) return outOfRange();
    type.set(value, whole);
}

bool ReadNumber(const Json& j, double max, double& out, ReadContext& ctx) {
    if (!j.is_number()) return ctx.Fail("expected a number, got " + JsonTypeName(j)), false;
    double d = j.get<double>();
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too. With the limit of a float, 1e39 fails here instead of becoming infinity in the
    // later cast.
    if (!(std::fabs(d) <= max)) return ctx.Fail("the number " + Dump(j) + " is out of range"), false;
    out = d;
    return true;
}

// One member of a float group, refused beyond the range of a float.
bool ReadFloat(const Json& j, float& out, ReadContext& ctx) {
    double d = 0;
    if (!ReadNumber(j, std::numeric_limits<float>::max(), d, ctx)) return false;
    out = static_cast<float>(d);
    return true;
}

// The index doubles as the slot in the `values` arrays, so the order of `members` must match the
// group's Get and Set.
int MemberIndex(const FieldType::FloatsPart& type, const std::string& key) {
    for (std::size_t i = 0; i < type.members.size(); ++i)
        if (type.members[i] == key) return static_cast<int>(i);
    return -1;
}

// Overwrites just the slots that the JSON gives, so the caller must fill `values` first. For a
// Vec3, [1, 2] sets x and y and leaves z as it was.
bool ReadFloatList(const FieldType::FloatsPart& type, const Json& j, float* values, ReadContext& ctx) {
    int most = static_cast<int>(type.members.size());
    auto expected = [&] {
        std::string what = "expected a list of ";
        // A group with optional members names both bounds: a Vec3 asks for "2 to 3" numbers, a
        // Rect for "4".
        what += type.required == most ? std::to_string(most)
                                      : std::to_string(type.required) + " to " + std::to_string(most);
        return what + " numbers, got " + JsonTypeName(j);
    };
    if (j.is_array()) {
        int n = static_cast<int>(j.size());
        if (n < type.required || n > most) return ctx.Fail(expected()), false;
        for (int i = 0; i < n; ++i) {
            const Json& item = j[static_cast<std::size_t>(i)];
            if (!item.is_number()) return ctx.Fail(expected()), false;
            if (!ReadFloat(item, values[i], ctx)) return false;
        }
        return true;
    }
    // The required count applies to lists alone; an object may name any subset of the members,
    // even none.
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            int at = MemberIndex(type, it.key());
            if (at < 0 || !it.value().is_number())
                return ctx.Fail("unexpected member " + Quoted(it.key())), false;
            if (!ReadFloat(it.value(), values[at], ctx)) return false;
        }
        return true;
    }
    ctx.Fail(expected());
    return false;
}

// A single number sets both bounds, so 3 reads as 3 to 3. An object may give one bound and keep
// the other: {"max": 5} over a current 1 to 2 yields 1 to 5.
bool ReadRange(const FieldType::FloatsPart& type, const Json& j, float* values, ReadContext& ctx) {
    if (j.is_number()) {
        if (!ReadFloat(j, values[0], ctx)) return false;
        values[1] = values[0];
        return true;
    }
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            int at = MemberIndex(type, it.key());
            if (at < 0) return ctx.Fail("unknown member " + Quoted(it.key())), false;
            if (!it.value().is_number()) return ctx.Fail("expected a number for " + it.key()), false;
            if (!ReadFloat(it.value(), values[at], ctx)) return false;
        }
        return true;
    }
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
        return ReadFloat(j[0], values[0], ctx) && ReadFloat(j[1], values[1], ctx);
    ctx.Fail("expected a number or [min, max], got " + (j.is_array() ? Dump(j) : JsonTypeName(j)));
    return false;
}

// Works on a local array that starts from the current value, which is how left-out members keep
// theirs. The result is stored only after the whole group was read, so a bad value leaves the
// field untouched.
void ReadFloats(const FieldType::FloatsPart& type, void* value, const Json& j, ReadContext& ctx) {
    // A float group can have at most eight members, here and in WriteFloats.
    float values[8];
    type.get(value, values);
    bool read = false;
    switch (type.style) {
        case FloatsStyle::Color:
            if (j.is_string()) {
                auto c = ParseHexColor(j.get<std::string>());
                if (!c)
                    return ctx.Fail("expected a colour like \"#FFD27A\" or \"#FFD27A80\", got " + Dump(j));
                values[0] = c->r, values[1] = c->g, values[2] = c->b, values[3] = c->a;
                read = true;
                break;
            }
            values[3] = 1;  // a colour that does not give its alpha is opaque
            read = ReadFloatList(type, j, values, ctx);
            break;
        case FloatsStyle::List:
            read = ReadFloatList(type, j, values, ctx);
            break;
        case FloatsStyle::Range:
            read = ReadRange(type, j, values, ctx);
            break;
    }
    if (read) type.set(value, values);
}

// Each form written here is one that ReadFloats accepts. A colour goes through eight-digit text,
// which clips its channels to 0..1 and rounds them to steps of 1/255, so a colour given as a list
// can come back slightly changed.
OrderedJson WriteFloats(const FieldType::FloatsPart& type, const void* value) {
    float values[8];
    type.get(value, values);
    if (type.style == FloatsStyle::Color) return ColorToHexText({values[0], values[1], values[2], values[3]});
    if (type.style == FloatsStyle::Range && values[0] == values[1]) return values[0];
    OrderedJson out = OrderedJson::array();
    for (std::size_t i = 0; i < type.members.size(); ++i) out.push_back(values[i]);
    return out;
}

// The position of the name is the enum's value, and the comparison is case-sensitive. A value that
// is not a text skips the search and ends in the same message, with the field unchanged.
void ReadEnum(const FieldType::EnumPart& type, void* value, const Json& j, ReadContext& ctx) {
    if (j.is_string()) {
        std::string text = j.get<std::string>();
        for (std::size_t i = 0; i < type.names.size(); ++i) {
            if (text == type.names[i]) {
                type.set(value, i);
                return;
            }
        }
    }
    std::string choices;
    for (const auto& n : type.names) {
        if (!choices.empty()) choices += ", ";
        choices += n;
    }
    ctx.Fail("expected one of " + choices + ", got " + Dump(j));
}

// References to scene objects: a path ("/Root/Child" from the file's roots, "Child/Grandchild" below the
// owner, "." the owner, "../Sibling"), null, or "prefab:name" for the root of a prefab file. Paths are
// resolved once the whole tree is built.
void ReadReference(const FieldType::ReferencePart& type, void* value, const Json& j, ReadContext& ctx) {
    // Cleared first, so the field is null while its path waits to be resolved, and stays null if
    // the value is bad.
    type.clear(value);
    if (j.is_null()) return;
    if (!j.is_string()) return ctx.Fail("expected a path to an object, got " + JsonTypeName(j));
    std::string path = j.get<std::string>();
    // Holds the raw address of the field, so the owner and any list around the field must not move
    // or resize until the pending references have been resolved.
    auto assign = [assign = type.assign, value](SceneObject* target) { return assign(value, target); };
    if (path.rfind("prefab:", 0) == 0) {
        std::string error;
        // The prefix is 7 characters long, so "prefab:Coin" asks for "Coin". The field receives a
        // plain pointer and does not keep the prefab alive itself.
        auto prefab = ctx.resources->Prefab(path.substr(7), error);
        if (!prefab) return ctx.Fail(error);
        std::string why = assign(prefab.get());
        if (!why.empty()) ctx.Fail("\"" + path + "\": " + why);
        return;
    }
    // The object path and field name are copied because `ctx` moves on to other fields, and a late
    // failure still has to name this one.
    ctx.pending.push_back(PendingReference{ctx.owner, path, ctx.objectPath, ctx.field, assign});
}

void ReadAsset(const FieldType::AssetPart& type, void* value, const Json& j, ReadContext& ctx) {
    if (j.is_null()) return type.clear(value);
    if (!j.is_string()) return ctx.Fail("expected a resource path, got " + JsonTypeName(j));
    std::string path = j.get<std::string>();
    std::string error;
    // A failed load leaves the field null, since the loader's result is stored before it is
    // tested. The loader's own message wins over the general one.
    if (!type.load(value, *ctx.resources, path, error))
        ctx.Fail(error.empty() ? "no resource \"" + path + "\"" : error);
}

// Replaces the whole list instead of merging into it; a value that is not a list leaves the old
// elements alone.
void ReadList(const FieldType::ListPart& type, void* value, const Json& j, ReadContext& ctx) {
    if (!j.is_array()) return ctx.Fail("expected a list, got " + JsonTypeName(j));
    // Emptying first makes every element start from its defaults, with nothing left over from the
    // old list. Growing to the full size before reading keeps the element addresses fixed, which
    // references queued by ReadReference depend on.
    type.resize(value, 0);
    type.resize(value, j.size());
    const FieldType& element = type.element();
    std::string field = ctx.field;
    for (std::size_t i = 0; i < j.size() && !ctx.Failed(); ++i) {
        // Builds names such as "points[2]", always from the saved base so that indexes do not pile
        // up.
        ctx.field = field + "[" + std::to_string(i) + "]";
        ReadValue(element, type.at(value, i), j[i], ctx);
    }
    if (!ctx.Failed()) ctx.field = field;
}

OrderedJson WriteList(const FieldType::ListPart& type, const void* value) {
    OrderedJson out = OrderedJson::array();
    // `at` takes a mutable list because the reader shares it; nothing is changed here.
    void* list = const_cast<void*>(value);
    for (std::size_t i = 0; i < type.size(value); ++i)
        out.push_back(WriteValue(type.element(), type.at(list, i)));
    return out;
}

// An empty path means no target, and the readers of references and assets take null as exactly
// that.
OrderedJson PathOrNull(const std::string& path) {
    return path.empty() ? OrderedJson(nullptr) : OrderedJson(path);
}

}  // namespace

// Uses its own stack instead of recursion, so a very deep document cannot exhaust the call stack
// before it is refused. The document counts as level 1 and only lists and objects add levels: in
// [[1]] the inner list is level 2, and a 201st level is refused.
bool CheckNesting(const Json& doc, std::string& error) {
    std::vector<std::pair<const Json*, int>> open{{&doc, 1}};
    while (!open.empty()) {
        // Copied out, not referenced, because the entry is popped and the pushes below may
        // reallocate the vector.
        auto [value, depth] = open.back();
        open.pop_back();
        if (depth > MaxJsonNesting) {
            error = "nested deeper than " + std::to_string(MaxJsonNesting) + " levels";
            return false;
        }
        for (const Json& item : *value)
            if (item.is_structured()) open.emplace_back(&item, depth + 1);
    }
    return true;
}

// The words are chosen to follow "got". Texts and numbers are quoted with their value, while lists
// and objects are only named, which keeps messages short.
std::string JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "true/false";
        case Json::value_t::string:
            return "a text " + Dump(j);
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        // Covers the signed, unsigned and floating forms of a number.
        default:
            return "a number " + Dump(j);
    }
}

// The leading '#' is optional and both letter cases are accepted. Six digits leave the alpha byte
// at its preset 255, so "#FFD27A" is opaque, while a trailing "80" gives 128 / 255, about 0.5. Any
// other length or character yields no colour.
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
            // The first digit ends up as the high one: "D2" gives 13, then 13 * 16 + 2 = 210.
            value = value * 16 + static_cast<unsigned>(digit);
        }
        bytes[i] = value;
    }
    return Color{bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f};
}

// Always writes alpha, even when opaque. A channel of 0.5 becomes 127.5, which rounds to 128 and
// prints as 80; fmax turns NaN into 0, so the rounding gets a value in range.
std::string ColorToHexText(const Color& c) {
    auto byte = [](float v) {
        return static_cast<unsigned>(std::lround(std::fmin(std::fmax(v, 0.f), 1.f) * 255));
    };
    // Room for '#', eight digits and the closing NUL.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return text;
}

std::string MissingComponentText(std::string_view typeName) {
    return "the object there has no " + std::string(typeName);
}

// `value` must point to an object of the very C++ type that `type` describes, because the casts
// here and in the type's functions are unchecked.
void ReadValue(const FieldType& type, void* value, const Json& j, ReadContext& ctx) {
    switch (type.kind) {
        case FieldKind::Bool:
            return ReadBool(*static_cast<bool*>(value), j, ctx);
        case FieldKind::Integer:
            return ReadInteger(type.integer, value, j, ctx);
        case FieldKind::Real: {
            double d = 0;
            // The limit comes from the field's type, so 1e39 is refused for a float and accepted
            // for a double.
            if (ReadNumber(j, type.real.max, d, ctx)) type.real.set(value, d);
            return;
        }
        case FieldKind::Text:
            if (!j.is_string()) return ctx.Fail("expected a text, got " + JsonTypeName(j));
            *static_cast<std::string*>(value) = j.get<std::string>();
            return;
        case FieldKind::Floats:
            return ReadFloats(type.floats, value, j, ctx);
        case FieldKind::Enum:
            return ReadEnum(type.enumeration, value, j, ctx);
        case FieldKind::Reference:
            return ReadReference(type.reference, value, j, ctx);
        case FieldKind::Asset:
            return ReadAsset(type.asset, value, j, ctx);
        case FieldKind::List:
            return ReadList(type.list, value, j, ctx);
        case FieldKind::Record:
            return ReadRecord(type.record.fields(), value, j, ctx);
    }
}

OrderedJson WriteValue(const FieldType& type, const void* value) {
    switch (type.kind) {
        case FieldKind::Bool:
            return *static_cast<const bool*>(value);
        case FieldKind::Integer:
            return type.integer.get(value);
        case FieldKind::Real:
            return type.real.get(value);
        case FieldKind::Text:
            return *static_cast<const std::string*>(value);
        case FieldKind::Floats:
            return WriteFloats(type.floats, value);
        case FieldKind::Enum: {
            // The index is tested before the lookup because the enum may hold a value beyond its
            // list of names.
            std::size_t i = type.enumeration.get(value);
            const auto& names = type.enumeration.names;
            return i < names.size() ? OrderedJson(std::string(names[i]))
                                    : OrderedJson(static_cast<long long>(i));
        }
        case FieldKind::Reference:
            return PathOrNull(type.reference.path(value));
        case FieldKind::Asset:
            return PathOrNull(type.asset.path(value));
        case FieldKind::List:
            return WriteList(type.list, value);
        case FieldKind::Record:
            return WriteRecord(type.record.fields(), value);
    }
    // Reached only if `kind` holds none of the listed values.
    return nullptr;
}

// Reads straight into the record, so members handled before a failure keep their new values. Json
// sorts its keys, so members are read in alphabetical order, not file order, and the first error
// reported follows that order.
void ReadRecord(const FieldTable& fields, void* record, const Json& j, ReadContext& ctx) {
    if (!j.is_object()) return ctx.Fail("expected an object, got " + JsonTypeName(j));
    std::string field = ctx.field;
    for (auto it = j.begin(); it != j.end() && !ctx.Failed(); ++it) {
        // Nested records extend the name with a dot, giving paths such as "spawn.points[1]"; at
        // the top level there is no prefix.
        ctx.field = field.empty() ? it.key() : field + "." + it.key();
        const auto* info = fields.Find(it.key());
        // The field name was set just above, so the message need not repeat it.
        if (!info) return ctx.Fail("unknown field");
        ReadValue(*info->type, info->In(record), it.value(), ctx);
    }
    // Restored for the caller's next member; after a failure it no longer matters, as the error
    // holds its own copy.
    if (!ctx.Failed()) ctx.field = field;
}

// OrderedJson keeps insertion order, so the output follows the order in which the fields were
// listed.
OrderedJson WriteRecord(const FieldTable& fields, const void* record) {
    OrderedJson out = OrderedJson::object();
    for (const auto& f : fields.Items()) out[f.name] = WriteValue(*f.type, f.In(record));
    return out;
}

}  // namespace Platform

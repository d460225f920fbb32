// Stored records: the strict and the lenient readers and the writer, on the game's records and on one
// with a field of every kind.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/particles/ParticleRange.h"
#include "platform/storage/JsonRecords.h"
#include "services/SaveModel.h"
#include "ui/KivPlatformDependentString.h"
#include "ui/ZLocale.h"

namespace {

// Inside the unnamed namespace, so the name cannot clash with another file's. The values run 0 and
// 1, matching the two names listed below.
enum class Shape { Round, Square };

}  // namespace

// The unnamed namespace is closed around this specialization because C++ wants it in a namespace
// that encloses Platform's template. It also has to come before the first use of the names for
// Shape. Their order follows the enumerators, so a new one needs its name at the same position.
template <>
struct Platform::EnumNames<Shape> {
    static constexpr std::array<std::string_view, 2> names{"Round", "Square"};
};

namespace {

struct Inner {
    std::int64_t id = 0;
    std::vector<std::string> tags;
    static void Fields(Platform::FieldList<Inner>& f) {
        f.Add("id", &Inner::id);
        f.Add("tags", &Inner::tags);
    }
};

// Covers 8-bit, signed and unsigned numbers, a nested record, a list of records and a list of
// lists. A member takes part only once it is also added in Fields.
struct EveryKind {
    bool flag = false;
    int count = 0;
    std::uint8_t level = 0;
    unsigned total = 0;
    float speed = 0;
    double weight = 0;
    std::string name;
    Platform::Vec2 offset;
    Platform::Vec3 position;
    Platform::Color tint;
    Platform::Rect area;
    Platform::ParticleRange range;
    Shape shape = Shape::Round;
    Inner inner;
    std::vector<Inner> list;
    std::vector<std::vector<float>> grid;
    static void Fields(Platform::FieldList<EveryKind>& f) {
        f.Add("flag", &EveryKind::flag);
        f.Add("count", &EveryKind::count);
        f.Add("level", &EveryKind::level);
        f.Add("total", &EveryKind::total);
        f.Add("speed", &EveryKind::speed);
        f.Add("weight", &EveryKind::weight);
        f.Add("name", &EveryKind::name);
        f.Add("offset", &EveryKind::offset);
        f.Add("position", &EveryKind::position);
        f.Add("tint", &EveryKind::tint);
        f.Add("area", &EveryKind::area);
        f.Add("range", &EveryKind::range);
        f.Add("shape", &EveryKind::shape);
        f.Add("inner", &EveryKind::inner);
        f.Add("list", &EveryKind::list);
        f.Add("grid", &EveryKind::grid);
    }
};

// The strict result is written back only when reading succeeded. The lenient record starts from
// its defaults and is written whatever the reading made of it.
template <typename T>
void ReadAndWrite(std::string_view text) {
    if (auto strict = Platform::FromJsonText<T>(text)) Platform::ToJsonText(*strict, true);
    T lenient;
    Platform::ReadRecordLenient(lenient, text);
    Platform::ToJsonText(lenient);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Prepare();
    std::string_view text = Fuzz::Text(data, size);
    // The four types get the same bytes, so text that fits one record also tests how the others
    // take foreign fields.
    ReadAndWrite<EveryKind>(text);
    ReadAndWrite<Kiv::SaveModel>(text);
    ReadAndWrite<Kiv::KivPlatformDependentString>(text);
    ReadAndWrite<Zorvel::ZLocale::LocaleModel>(text);
    return 0;
}

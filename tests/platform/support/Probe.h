/*
 * Defines components for tests of configured fields and lifecycle hooks. Fields ties each field
 * name to a member, covering plain values, an enum, a nested struct, lists and references to other
 * objects. Each hook appends "label:hook" to one shared journal, so a test can read the order
 * across several probes. RegisterProbes makes the types known to the registry.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"

namespace TestSupport {
enum class Mood { Calm, Happy, Sleepy };
}

template <>
struct Platform::EnumNames<TestSupport::Mood> {
    // Position alone links a name to its value, so the order must follow the enumerators of Mood.
    static constexpr std::array<std::string_view, 3> names{"Calm", "Happy", "Sleepy"};
};

namespace TestSupport {

struct Nested {
    float speed = 1;
    std::string id;
    static void Fields(Platform::FieldList<Nested>& f) {
        f.Add("speed", &Nested::speed);
        f.Add("id", &Nested::id);
    }
};

// Records every hook it receives in a shared journal, and has one configured field of each kind.
class Probe : public Platform::Component {
    PLATFORM_COMPONENT(Probe, Platform::Component)

    static std::vector<std::string>& Journal();

    float number = 0;
    int count = 0;
    bool flag = false;
    std::string label;
    Platform::Vec2 offset;
    Platform::Color tint;
    Mood mood = Mood::Calm;
    std::vector<float> steps;
    Nested nested;
    // The object pointers here and below are plain references; the probe never deletes what they
    // point to.
    Platform::SceneObject* target = nullptr;
    Probe* partner = nullptr;
    std::vector<Platform::SceneObject*> templates;

    static void Fields(Platform::FieldList<Probe>& f) {
        f.Add("number", &Probe::number);
        f.Add("count", &Probe::count);
        f.Add("flag", &Probe::flag);
        f.Add("label", &Probe::label);
        f.Add("offset", &Probe::offset);
        f.Add("tint", &Probe::tint);
        f.Add("mood", &Probe::mood);
        f.Add("steps", &Probe::steps);
        f.Add("nested", &Probe::nested);
        f.Add("target", &Probe::target);
        f.Add("partner", &Probe::partner);
        f.Add("templates", &Probe::templates);
    }

    void OnCreated() override { Note("created"); }
    void OnFirstFrame() override { Note("first-frame"); }
    void Update(float) override { Note("update"); }
    void OnDestroyed() override { Note("destroy"); }

private:
    // Reads the label when the hook runs: a probe labelled "a" notes "a:created", one with no
    // label yet ":created".
    void Note(const std::string& hook) { Journal().push_back(label + ":" + hook); }
};

// Adds one field of its own and inherits the hooks, so it writes to the same journal as Probe.
class OtherProbe : public Probe {
    PLATFORM_COMPONENT(OtherProbe, Probe)
    int extra = 0;
    static void Fields(Platform::FieldList<OtherProbe>& f) { f.Add("extra", &OtherProbe::extra); }
};

void RegisterProbes();

}  // namespace TestSupport

/*
 * Keeps started routines in shared entries and resumes, once per frame, those whose wait is over.
 * The runner owns the entries, while a RoutineHost holds weak references and stops its routines by
 * setting a flag that the runner reads.
 */
#include "platform/services/RoutineRunner.h"

#include <algorithm>

#include "platform/scene/Runtime.h"

namespace Platform {

RoutineRunner& RoutineRunner::Of(Runtime& world) {
    if (auto* runner = world.GetModule<RoutineRunner>()) return *runner;
    return world.AddModule(std::make_unique<RoutineRunner>(world));
}

std::shared_ptr<RoutineRunner::Entry> RoutineRunner::Start(Routine routine) {
    auto entry = std::make_shared<Entry>();
    entry->routine = std::move(routine);
    entry->lastFrame = world_.FrameCount();
    entries_.push_back(entry);
    // The first step runs now; it may start further routines, which the push above must not disturb.
    std::shared_ptr<Entry> keep = entry;
    keep->routine.Resume();
    return keep;
}

void RoutineRunner::AfterUpdate(float dt) {
    // A snapshot: steps may start new routines, which wait for the next frame.
    const std::uint64_t frame = world_.FrameCount();
    auto snapshot = entries_;
    for (const auto& entry : snapshot) {
        // A routine started while the frame count is 7 is passed over until the count is 8. This
        // test comes before WaitIsOver, so the starting frame's dt is not taken off a wait in
        // seconds.
        if (entry->stopped || entry->routine.Done() || entry->lastFrame >= frame) continue;
        if (!entry->routine.WaitIsOver(dt)) continue;
        entry->lastFrame = frame;
        entry->routine.Resume();
    }
    // Ended and stopped routines are let go only after the loop, when none of the steps above is
    // still running.
    std::erase_if(entries_, [](const auto& e) { return e->stopped || e->routine.Done(); });
}

std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped && !e->routine.Done(); }));
}

void RoutineHost::Start(Runtime& world, Routine routine) {
    std::erase_if(entries_, [](const auto& w) { return w.expired(); });
    entries_.push_back(RoutineRunner::Of(world).Start(std::move(routine)));
}

void RoutineHost::StopAll() {
    // Only the flag is set here, so a routine may stop its own host without being destroyed in the
    // middle of its step.
    for (auto& weak : entries_)
        if (auto entry = weak.lock()) entry->stopped = true;
    entries_.clear();
}

std::size_t RoutineHost::RunningCount() const {
    std::size_t n = 0;
    for (const auto& weak : entries_)
        if (auto entry = weak.lock(); entry && !entry->stopped && !entry->routine.Done()) ++n;
    return n;
}

}  // namespace Platform

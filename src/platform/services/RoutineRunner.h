#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/RuntimeModule.h"
#include "platform/services/Routine.h"

namespace Platform {

class Runtime;

// Drives the runtime's routines: once per frame, after every component's update, each routine whose
// wait is over runs its next step. A routine never takes two steps in one frame: one started during a
// frame's updates takes its second step in the next frame at the earliest, one started between frames
// in the coming frame.
class RoutineRunner : public RuntimeModule {
public:
    // The runner of that runtime, installed on first use.
    static RoutineRunner& Of(Runtime& world);

    explicit RoutineRunner(const Runtime& world) : world_(world) {}

    struct Entry {
        Routine routine;
        std::uint64_t lastFrame = 0;
        bool stopped = false;
    };

    // Runs the routine up to its first wait and keeps it until it ends or is stopped.
    std::shared_ptr<Entry> Start(Routine routine);

    void AfterUpdate(float dt) override;
    std::size_t RunningCount() const;

private:
    const Runtime& world_;
    std::vector<std::shared_ptr<Entry>> entries_;
};

// The routines of one owner (a member of a component or object): they stop, at their current wait, when
// the owner goes or calls StopAll.
class RoutineHost {
public:
    RoutineHost() = default;
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;
    ~RoutineHost() { StopAll(); }

    void Start(Runtime& world, Routine routine);
    void StopAll();
    // Routines of this owner that have not ended yet.
    std::size_t RunningCount() const;

private:
    std::vector<std::weak_ptr<RoutineRunner::Entry>> entries_;
};

}  // namespace Platform

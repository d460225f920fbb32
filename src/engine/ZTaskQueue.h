#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/CapacityData.h"
#include "engine/ISystem.h"
#include "engine/Timer.h"
#include "engine/ZObservable.h"
#include "platform/scene/Component.h"

namespace Zorvel::Tasks {

// An engine system that runs callbacks one after another, each after its start and end waits. A batch
// is taken only while the queue is idle; Progress counts the batch's tasks as they finish. Being an
// engine system it survives scene loads, so a batch that loads a scene completes across the change.
class ZTaskQueue : public Platform::Component, public Core::ISystem {
    PLATFORM_COMPONENT(ZTaskQueue, Platform::Component)

    class Task {
    public:
        explicit Task(std::function<void()> c, float startDelay = 0, float endDelay = 0)
            : _startDelay(startDelay), _callback(std::move(c)), _endDelay(endDelay) {}

        float StartDelay() const { return _startDelay; }
        const std::function<void()>& Callback() const { return _callback; }
        float EndDelay() const { return _endDelay; }

    private:
        float _startDelay;
        std::function<void()> _callback;
        float _endDelay;
    };

    // The two waits of the head task, start then end; both come before its callback.
    class TaskTimer {
    public:
        TaskTimer(float start, float end) : _endDelay(end), _timer(start) {}
        // True while still waiting.
        bool Update(float dt);

    private:
        float _endDelay;
        std::optional<Chrono::Timer> _timer;
        bool _isEnd = false;
    };

    using Progression = Generic::ZObservable<std::optional<CapacityData>>;

    // How a subclass starts a batch (the scene loader first covers the screen, then calls AddTasks).
    virtual void Load(std::vector<Task> tasks) = 0;

    // Queues a batch when idle; a batch offered while another is queued is dropped.
    void AddTasks(std::vector<Task> tasks);

    void InitSystem() override {}
    void StartSystem(Core::ZEngine&) override {}
    // Subclasses that override this call it first.
    void UpdateSystem(float dt) override;

    bool IsBusy() const { return _isBusy; }
    // Holds none until the first batch.
    Progression& Progress() { return _progress; }
    const Progression& Progress() const { return _progress; }
    std::size_t PendingCount() const { return _tasks.size(); }

protected:
    void SetIsBusy(bool busy) { _isBusy = busy; }

private:
    bool _isBusy = false;
    Progression _progress;
    std::deque<Task> _tasks;
    std::optional<TaskTimer> _timer;
};

}  // namespace Zorvel::Tasks

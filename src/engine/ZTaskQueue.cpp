#include "engine/ZTaskQueue.h"

namespace Zorvel::Tasks {

bool ZTaskQueue::TaskTimer::Update(float dt) {
    if (!_timer) return false;
    if (_timer->UpdateTimer(dt)) return true;
    if (!_isEnd) {
        _isEnd = true;
        _timer.emplace(_endDelay);
        return true;
    }
    _timer.reset();
    return false;
}

void ZTaskQueue::AddTasks(std::vector<Task> tasks) {
    if (!_tasks.empty()) return;
    if (tasks.empty()) {
        // Nothing to run: report a complete batch at once rather than staying busy for ever.
        _progress.Next(CapacityData(0));
        return;
    }
    for (Task& task : tasks) _tasks.push_back(std::move(task));
    _progress.Next(CapacityData(static_cast<int>(_tasks.size())));
    _isBusy = true;
}

void ZTaskQueue::UpdateSystem(float dt) {
    if (_tasks.empty()) return;
    if (!_timer) {
        const Task& head = _tasks.front();
        _timer.emplace(head.StartDelay(), head.EndDelay());
        return;
    }
    if (_timer->Update(dt)) return;

    // The callback may load a scene or offer another batch (dropped: this one is still queued).
    const std::function<void()> callback = _tasks.front().Callback();
    if (callback) callback();
    _timer.reset();
    _tasks.pop_front();
    std::optional<CapacityData> progress = _progress.Value();
    if (progress) progress->Add();
    _progress.Next(progress);
    if (_tasks.empty()) _isBusy = false;
}

}  // namespace Zorvel::Tasks

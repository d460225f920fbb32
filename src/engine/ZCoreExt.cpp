/*
 * Turns a scene change into queued tasks, so the callback and the load run when the queue reaches
 * them, not during the call. Both entry points share SceneTasks and take the world from the queue.
 */
#include "engine/ZCoreExt.h"

#include "platform/scene/Runtime.h"

namespace Zorvel::Core::ZCoreExt {

std::vector<Tasks::ZTaskQueue::Task> SceneTasks(Platform::Runtime* world, const std::string& sceneName,
                                                std::function<void()> act) {
    std::vector<Tasks::ZTaskQueue::Task> tasks;
    // An empty std::function would throw when called, so no task is added for it.
    if (act) tasks.emplace_back(std::move(act), 0.0f, 0.0f);
    tasks.emplace_back(
        [world, sceneName] {
            if (world) world->LoadScene(sceneName);
        },
        0.0f, 0.0f);
    return tasks;
}

void LoadScene(Tasks::ZTaskQueue& taskLoader, const std::string& sceneName, std::function<void()> act) {
    taskLoader.Load(SceneTasks(taskLoader.WorldOrCurrent(), sceneName, std::move(act)));
}

void RestartScene(Tasks::ZTaskQueue& taskLoader, std::function<void()> act) {
    Platform::Runtime* world = taskLoader.WorldOrCurrent();
    // The name is read now, so the task reloads the scene active at the time of this call.
    const std::string name = world ? world->ActiveSceneName() : std::string();
    taskLoader.Load(SceneTasks(world, name, std::move(act)));
}

}  // namespace Zorvel::Core::ZCoreExt

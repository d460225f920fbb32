#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ZTaskQueue.h"
#include "platform/scene/Runtime.h"

namespace Zorvel::Core::ZCoreExt {

// The tasks of a scene change: the optional callback first, then the request to load the scene; both
// without waits.
std::vector<Tasks::ZTaskQueue::Task> SceneTasks(Platform::Runtime* world, const std::string& sceneName,
                                                std::function<void()> act);

// Hands the scene change to the queue's own loading (the scene loader covers the screen first).
void LoadScene(Tasks::ZTaskQueue& taskLoader, const std::string& sceneName, std::function<void()> act = {});

// LoadScene with the name of the active scene.
void RestartScene(Tasks::ZTaskQueue& taskLoader, std::function<void()> act = {});

}  // namespace Zorvel::Core::ZCoreExt

/*
 * Downloads a model and publishes it, with a timed wait between failed attempts. InitSystem
 * creates the downloader and starts the first attempt; a failure sets the timer, which
 * UpdateSystem counts down and whose end starts the next attempt. A success sets no timer, so the
 * cycle ends there.
 */
#include "services/KivServerSystem.h"

#include <algorithm>

#include "platform/scene/Runtime.h"

namespace Kiv {

void KivServerSystem::InitSystem() {
    if (baseUrl.empty()) return;
    Platform::Runtime* world = WorldOrCurrent();
    if (!world) return;
    _modelDownloader.emplace(*world);
    DownloadModel();
}

void KivServerSystem::UpdateSystem(float dt) {
    if (_timerRetry) _timerRetry->UpdateTimer(dt);
}

std::string KivServerSystem::ModelUrl() const {
    std::string base = baseUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    std::string name = modelName;
    // "/b" becomes "b". For a name made only of slashes the search gives npos, so erase clears it
    // and the base is used alone.
    name.erase(0, name.find_first_not_of('/'));
    return name.empty() ? base : base + "/" + name;
}

void KivServerSystem::DownloadModel() {
    Platform::Runtime* world = WorldOrCurrent();
    if (!world || !_modelDownloader) return;
    _routines.Start(*world,
                    _modelDownloader->Download(ModelUrl(), [this](DownloadResponse<KivServerModel> r) {
                        if (r.IsError()) {
                            RetryDownload();
                        } else {
                            Model.Next(r.Data());
                        }
                    }));
}

// A wait of nothing would try again every frame.
void KivServerSystem::RetryDownload() {
    _timerRetry.emplace(std::max(delayRetry, MinDelayRetry));
    _timerRetry->OnDone.Add([this] {
        _timerRetry.reset();
        DownloadModel();
    });
}

}  // namespace Kiv

#pragma once

#include <optional>
#include <string>

#include "engine/ISystem.h"
#include "engine/ObservableTimer.h"
#include "engine/ZObservable.h"
#include "platform/scene/Component.h"
#include "platform/services/RoutineRunner.h"
#include "services/JsonDownloader.h"
#include "services/KivServerModel.h"

namespace Kiv {

// Fetches the app's remote configuration when the app starts and publishes it in Model; after a failure
// it tries again `delayRetry` seconds later (one second at least), until one attempt succeeds. Without a
// server address it stays idle and nothing leaves the device: that is how the game ships.
class KivServerSystem : public Platform::Component, public Zorvel::Core::ISystem {
    PLATFORM_COMPONENT(KivServerSystem, Platform::Component)

    static constexpr float MinDelayRetry = 1;

    // The last configuration received; none until one has come.
    Zorvel::Generic::ZObservable<std::optional<KivServerModel>> Model;
    std::string baseUrl;
    std::string modelName;
    float delayRetry = 10;

    static void Fields(Platform::FieldList<KivServerSystem>& f) {
        f.Add("baseUrl", &KivServerSystem::baseUrl);
        f.Add("modelName", &KivServerSystem::modelName);
        f.Add("delayRetry", &KivServerSystem::delayRetry);
    }

    void InitSystem() override;
    void StartSystem(Zorvel::Core::ZEngine&) override {}
    void UpdateSystem(float dt) override;

    // baseUrl and modelName with one "/" between them.
    std::string ModelUrl() const;
    bool IsWaitingToRetry() const { return _timerRetry.has_value(); }
    const JsonDownloader<KivServerModel>* Downloader() const {
        return _modelDownloader ? &*_modelDownloader : nullptr;
    }

private:
    void DownloadModel();
    void RetryDownload();

    std::optional<JsonDownloader<KivServerModel>> _modelDownloader;
    std::optional<Zorvel::Chrono::ObservableTimer> _timerRetry;
    // Declared last, so its routines stop before the downloader they use goes.
    Platform::RoutineHost _routines;
};

}  // namespace Kiv

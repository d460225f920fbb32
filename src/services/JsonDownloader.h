#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ZObservable.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Routine.h"
#include "platform/storage/JsonRecords.h"
#include "services/DownloadResponse.h"
#include "services/WebRequestExt.h"

namespace Kiv {

// Fetches a JSON document and reads it into a record of type T. An answer other than 200, a failed
// transfer, or a body that is not a T all come back as an error response with no data.
template <typename T>
class JsonDownloader {
public:
    using Result = std::function<void(DownloadResponse<T>)>;

    Zorvel::Generic::ZObservable<bool> Downloading{false};

    explicit JsonDownloader(Platform::Runtime& world, Platform::HttpLimits limits = {})
        : _world(world), _limits(limits) {}

    // A routine for the runtime's routine runner; the downloader must outlive it.
    Platform::Routine Download(std::string url, Result result) {
        Downloading.Next(true);
        std::shared_ptr<Platform::HttpRequest> request = Platform::HttpClient::Of(_world).Get(url, _limits);
        while (!request->IsDone()) co_await Platform::NextFrame{};
        if (result) result(Respond(*request));
        Downloading.Next(false);
    }

private:
    static DownloadResponse<T> Respond(const Platform::HttpRequest& request) {
        if (WebRequestExt::HasErrors(request, true)) return DownloadResponse<T>(std::nullopt, request);
        std::string why;
        std::optional<T> parsed = Platform::FromJsonText<T>(request.Body(), &why);
        if (!parsed) return DownloadResponse<T>::Failed("the answer is not a usable document: " + why, 200);
        return DownloadResponse<T>(std::move(parsed), request);
    }

    Platform::Runtime& _world;
    Platform::HttpLimits _limits;
};

}  // namespace Kiv

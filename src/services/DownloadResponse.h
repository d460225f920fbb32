#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/net/HttpRequest.h"
#include "services/WebRequestExt.h"

namespace Kiv {

// What a download hands back: the result, or none with what went wrong.
template <typename T>
class DownloadResponse {
public:
    // From a finished request; `d` is none when the request failed or its answer could not be used.
    DownloadResponse(std::optional<T> d, const Platform::HttpRequest& request)
        : _data(std::move(d)),
          _error(request.Error()),
          _responseCode(request.ResponseCode()),
          _isError(WebRequestExt::HasErrors(request, true)) {}

    // A result that needed no transfer (a copy already on the device).
    static DownloadResponse Found(T d) { return DownloadResponse(std::move(d), std::string(), false); }
    // A failure before or after the transfer, with its reason.
    static DownloadResponse Failed(std::string error, std::int64_t responseCode = 0) {
        DownloadResponse r(std::nullopt, std::move(error), true);
        r._responseCode = responseCode;
        return r;
    }

    const std::optional<T>& Data() const { return _data; }
    const std::string& Error() const { return _error; }
    std::int64_t ResponseCode() const { return _responseCode; }
    bool IsError() const { return _isError; }

private:
    DownloadResponse(std::optional<T> d, std::string error, bool isError)
        : _data(std::move(d)), _error(std::move(error)), _isError(isError) {}

    std::optional<T> _data;
    std::string _error;
    std::int64_t _responseCode = 0;
    bool _isError = false;
};

}  // namespace Kiv

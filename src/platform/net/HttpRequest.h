#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Platform {

// How long a transfer may take and how much it may bring. A transfer that goes past a limit ends as a
// network error.
struct HttpLimits {
    float connectSeconds = 10;
    float totalSeconds = 30;
    std::size_t maxBodyBytes = 8 * 1024 * 1024;
};

// One HTTP GET: what was asked and, once it is done, what came back. The backend that runs the transfer
// fills it in; everyone else only reads it.
class HttpRequest {
public:
    HttpRequest(std::string url, HttpLimits limits) : url_(std::move(url)), limits_(limits) {}

    const std::string& Url() const { return url_; }
    const HttpLimits& Limits() const { return limits_; }

    bool IsDone() const { return done_; }
    // The transfer itself failed: no connection, a time or size limit, a refused address, cancelled.
    bool IsNetworkError() const { return done_ && !error_.empty(); }
    // The server answered with an error status (400 and above).
    bool IsHttpError() const { return done_ && responseCode_ >= 400; }
    // The status of the answer; 0 when none came.
    std::int64_t ResponseCode() const { return responseCode_; }
    // Why the transfer failed, in the transport's words; empty when it did not.
    const std::string& Error() const { return error_; }
    const std::string& Body() const { return body_; }

    // --- for backends
    // Adds received bytes; false (and nothing added) when the body would go over its size limit.
    bool AppendBody(const char* data, std::size_t size);
    void Complete(std::int64_t responseCode, std::string error);
    // The body is over its limit: the transfer ends as a network error saying so.
    std::string OverLimitText() const;

private:
    std::string url_;
    HttpLimits limits_;
    bool done_ = false;
    std::int64_t responseCode_ = 0;
    std::string error_;
    std::string body_;
};

}  // namespace Platform

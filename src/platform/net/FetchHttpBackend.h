#pragma once

#include <memory>
#include <vector>

#include "platform/net/HttpBackend.h"

namespace Platform {

// Transfers through the browser's fetch, for the web build. The browser runs them beside the page;
// Poll collects those that ended. Only http and https are fetched; the limits of the request hold (no
// answer within the connect time, the whole transfer within the total time, the body within its size).
// Another site answers only if it allows pages from elsewhere to read it (CORS); nothing is sent with a
// transfer but the address (no cookies, no referrer).
class FetchHttpBackend : public HttpBackend {
public:
    FetchHttpBackend() = default;
    ~FetchHttpBackend() override;
    FetchHttpBackend(const FetchHttpBackend&) = delete;
    FetchHttpBackend& operator=(const FetchHttpBackend&) = delete;

    void Start(const std::shared_ptr<HttpRequest>& request) override;
    void Poll() override;
    // A page cannot block: this only polls.
    void Wait(int milliseconds) override;
    std::size_t RunningCount() const override { return transfers_.size(); }

private:
    struct Transfer {
        int id = 0;
        std::weak_ptr<HttpRequest> request;
    };
    void Finish(const Transfer& transfer);

    std::vector<Transfer> transfers_;
};

}  // namespace Platform

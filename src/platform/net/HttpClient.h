#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/net/HttpBackend.h"
#include "platform/net/HttpRequest.h"
#include "platform/scene/RuntimeModule.h"

namespace Platform {

class Runtime;

// HTTP GET for the runtime. Transfers run in the backend and move on once per frame, after the
// components' updates; a routine waits for a request with
// `while (!request->IsDone()) co_await Platform::NextFrame{};`.
// Only http and https addresses are fetched. Dropping every handle to a request cancels its transfer.
class HttpClient : public RuntimeModule {
public:
    // The runtime's client, installed with the build's backend on first use.
    static HttpClient& Of(Runtime& world);
    // The runtime's client; none while nothing has asked for one.
    static HttpClient* Find(const Runtime& world);

    explicit HttpClient(std::unique_ptr<HttpBackend> backend);

    std::shared_ptr<HttpRequest> Get(std::string url, HttpLimits limits = {});

    void AfterUpdate(float dt) override;
    HttpBackend& Backend() { return *backend_; }
    // Transfers started since the client was made.
    std::size_t StartedCount() const { return started_; }

private:
    std::unique_ptr<HttpBackend> backend_;
    std::size_t started_ = 0;
};

}  // namespace Platform

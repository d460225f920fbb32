/*
 * Gives a runtime one shared HTTP client, made on first request, and lets its backend progress
 * once per update.
 */
#include "platform/net/HttpClient.h"

#include "platform/scene/Runtime.h"

namespace Platform {

HttpClient& HttpClient::Of(Runtime& world) {
    if (HttpClient* client = Find(world)) return *client;
    return world.AddModule(std::make_unique<HttpClient>(MakeDefaultHttpBackend()));
}

HttpClient* HttpClient::Find(const Runtime& world) {
    return world.GetModule<HttpClient>();
}

HttpClient::HttpClient(std::unique_ptr<HttpBackend> backend) : backend_(std::move(backend)) {}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, HttpLimits limits) {
    // The backend keeps only a weak reference, so the caller must hold the returned handle or the
    // transfer is cancelled.
    auto request = std::make_shared<HttpRequest>(std::move(url), limits);
    // Counts attempts, including those the backend refuses at once.
    ++started_;
    backend_->Start(request);
    return request;
}

void HttpClient::AfterUpdate(float) {
    backend_->Poll();
}

}  // namespace Platform

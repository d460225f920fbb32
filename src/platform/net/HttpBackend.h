#pragma once

#include <cstddef>
#include <memory>

namespace Platform {

class HttpRequest;

// What runs HTTP transfers for the client: libcurl on the desktop, the browser's fetch in a web build.
// Everything happens on the main thread: Start hands a transfer over, Poll moves every transfer on
// without blocking and completes the requests whose transfer has ended. A backend holds its requests
// weakly: a request that nobody keeps any more is cancelled at the next poll.
class HttpBackend {
public:
    virtual ~HttpBackend() = default;

    virtual void Start(const std::shared_ptr<HttpRequest>& request) = 0;
    virtual void Poll() = 0;
    // Waits at most `milliseconds` for network activity. For tests and tools that have nothing else to
    // do; the game only polls.
    virtual void Wait(int milliseconds) = 0;
    virtual std::size_t RunningCount() const = 0;
};

// The backend of this build.
std::unique_ptr<HttpBackend> MakeDefaultHttpBackend();

}  // namespace Platform

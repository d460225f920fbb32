#pragma once

#include <memory>
#include <vector>

#include "platform/net/HttpBackend.h"

namespace Platform {

// Transfers on libcurl's multi interface: Poll lets libcurl move every transfer on without blocking, so
// nothing runs beside the main thread but libcurl's own name lookup. Only http and https are allowed, for
// the first address and for redirects; certificates are checked. libcurl itself is loaded when the first
// transfer starts (a game without a server address never loads it); a system without it answers every
// request with a network error that says so.
class CurlHttpBackend : public HttpBackend {
public:
    CurlHttpBackend();
    ~CurlHttpBackend() override;
    CurlHttpBackend(const CurlHttpBackend&) = delete;
    CurlHttpBackend& operator=(const CurlHttpBackend&) = delete;

    void Start(const std::shared_ptr<HttpRequest>& request) override;
    void Poll() override;
    void Wait(int milliseconds) override;
    std::size_t RunningCount() const override { return transfers_.size(); }

private:
    struct Transfer;
    void DropAbandoned();
    void Finish(Transfer& transfer, int result);
    void Remove(Transfer* transfer);

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace Platform

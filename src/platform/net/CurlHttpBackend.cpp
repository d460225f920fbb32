#include "platform/net/CurlHttpBackend.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/net/HttpRequest.h"

namespace Platform {

namespace {

constexpr const char* AllowedProtocols = "http,https";
constexpr long MaxRedirects = 5;
constexpr const char* UserAgent = "PizzaParty/1.0";

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

long Milliseconds(float seconds) {
    return std::max(1L, std::lround(static_cast<double>(seconds) * 1000.0));
}

}  // namespace

struct CurlHttpBackend::Transfer {
    CURL* easy = nullptr;
    std::weak_ptr<HttpRequest> request;
    bool overLimit = false;
    char errorText[CURL_ERROR_SIZE] = {};

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        std::shared_ptr<HttpRequest> request = self->request.lock();
        if (!request) return 0;
        if (!request->AppendBody(data, size * count)) {
            self->overLimit = true;
            return 0;
        }
        return size * count;
    }
};

std::unique_ptr<HttpBackend> MakeDefaultHttpBackend() {
    return std::make_unique<CurlHttpBackend>();
}

CurlHttpBackend::CurlHttpBackend() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (initialised) multi_ = curl_multi_init();
}

CurlHttpBackend::~CurlHttpBackend() {
    while (!transfers_.empty()) Remove(transfers_.back().get());
    if (multi_) curl_multi_cleanup(Multi(multi_));
}

void CurlHttpBackend::Start(const std::shared_ptr<HttpRequest>& request) {
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) {
        request->Complete(0, "the network library could not start a transfer");
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = easy;
    transfer->request = request;
    const HttpLimits& limits = request->Limits();
    curl_easy_setopt(easy, CURLOPT_URL, request->Url().c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, AllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, UserAgent);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.connectSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(limits.totalSeconds));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        request->Complete(0, "the network library could not start a transfer");
        return;
    }
    transfers_.push_back(std::move(transfer));
}

void CurlHttpBackend::Poll() {
    if (!multi_) return;
    DropAbandoned();
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (!transfer) continue;
        // The message belongs to the handle, which Remove frees: keep the result first.
        int result = message->data.result;
        Finish(*transfer, result);
        Remove(transfer);
    }
}

void CurlHttpBackend::Wait(int milliseconds) {
    if (multi_ && !transfers_.empty()) curl_multi_poll(Multi(multi_), nullptr, 0, milliseconds, nullptr);
}

void CurlHttpBackend::DropAbandoned() {
    std::vector<Transfer*> abandoned;
    for (const auto& t : transfers_)
        if (t->request.expired()) abandoned.push_back(t.get());
    for (Transfer* t : abandoned) Remove(t);
}

void CurlHttpBackend::Finish(Transfer& transfer, int result) {
    std::shared_ptr<HttpRequest> request = transfer.request.lock();
    if (!request) return;
    long code = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
    std::string error;
    if (transfer.overLimit || result == CURLE_FILESIZE_EXCEEDED) {
        error = request->OverLimitText();
    } else if (result != CURLE_OK) {
        error =
            transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(static_cast<CURLcode>(result));
    }
    request->Complete(code, std::move(error));
}

void CurlHttpBackend::Remove(Transfer* transfer) {
    curl_multi_remove_handle(Multi(multi_), transfer->easy);
    curl_easy_cleanup(transfer->easy);
    std::erase_if(transfers_, [transfer](const auto& t) { return t.get() == transfer; });
}

}  // namespace Platform

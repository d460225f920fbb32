/*
 * Runs HTTP GETs on one libcurl multi handle, calling libcurl through function pointers looked up
 * at run time. Start builds an easy handle for a request and adds it to the multi handle; Poll
 * then drives the transfers, and libcurl hands received bytes to the write callback, which appends
 * them to the request. When libcurl reports a transfer as ended, Poll first completes the request
 * and then frees the handle. The backend owns its transfers but holds requests weakly, so a
 * request released by its users stops its own transfer. Failures to load or start are reported by
 * completing the request, not by throwing.
 */
#include "platform/net/CurlHttpBackend.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#include "platform/net/HttpRequest.h"

namespace Platform {

namespace {

// libcurl and what it brings (TLS, GSSAPI, LDAP, SSH, ...) is several megabytes of libraries that a game
// without a server address never needs: it is loaded when the first transfer starts, not with the game.
struct Curl {
    // The types come from the curl headers through decltype, which names the functions without
    // calling them, so no link to the library is needed.
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAdd = nullptr;
    decltype(&curl_multi_remove_handle) multiRemove = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    std::string error;  // why it could not be loaded

    bool Load() {
        // The library's name with its interface version, as the dynamic linker would look for it.
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        // dlerror clears its message when read, so it is called once and the pointer kept; a null
        // one would be undefined behaviour in the string addition.
        if (!library) {
            const char* why = dlerror();
            error = std::string("the network library libcurl cannot be loaded: ") + (why ? why : "not found");
            return false;
        }
        bool complete = true;
        // Casts the untyped symbol to the type of the pointer it fills. One missing name leaves
        // complete false for good, even if later names are found.
        auto take = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            complete = complete && function;
        };
        take(globalInit, "curl_global_init");
        take(multiInit, "curl_multi_init");
        take(multiCleanup, "curl_multi_cleanup");
        take(multiAdd, "curl_multi_add_handle");
        take(multiRemove, "curl_multi_remove_handle");
        take(multiPerform, "curl_multi_perform");
        take(multiInfoRead, "curl_multi_info_read");
        take(multiPoll, "curl_multi_poll");
        take(easyInit, "curl_easy_init");
        take(easyCleanup, "curl_easy_cleanup");
        take(easySetopt, "curl_easy_setopt");
        take(easyGetinfo, "curl_easy_getinfo");
        take(easyStrerror, "curl_easy_strerror");
        // globalInit is called only when all the pointers were found, as it could itself be the
        // missing one.
        if (!complete) {
            error = "the network library libcurl is too old for the game (a function is missing)";
        } else if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            error = "the network library libcurl could not start";
            complete = false;
        }
        // A library that failed stays loaded: libcurl cannot be unloaded safely once it has started.
        return complete;
    }
};

// Loaded once, on first use; none with Curl::error set when it cannot be.
const Curl* TheCurl(std::string& error) {
    // The order of the two statics matters: curl must exist before Load fills it. Load runs once
    // per process, so a failure is remembered and its text is handed out again on later calls
    // without another try.
    static Curl curl;
    static const bool loaded = curl.Load();
    error = curl.error;
    return loaded ? &curl : nullptr;
}

// Only a backend with a multi handle has a transfer, so the library is loaded wherever these are used.
const Curl& Lib() {
    // Dereferences without a check: a null result here would crash, so call this only after
    // TheCurl has succeeded, which a non-null multi_ proves.
    std::string ignored;
    return *TheCurl(ignored);
}

constexpr const char* AllowedProtocols = "http,https";
constexpr long MaxRedirects = 5;
constexpr const char* UserAgent = "PizzaParty/1.0";

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

// At least 1, because libcurl reads a timeout of 0 as "use the default" or "no limit". 2.5 s gives
// 2500, while 0.0004 s rounds to 0 and is raised to 1.
long Milliseconds(float seconds) {
    return std::max(1L, std::lround(static_cast<double>(seconds) * 1000.0));
}

}  // namespace

// libcurl keeps raw pointers to this object and to its error buffer, so it must stay at one
// address until the easy handle is cleaned up. That is why transfers_ holds unique_ptrs: the
// vector may grow and move them without moving the objects.
struct CurlHttpBackend::Transfer {
    CURL* easy = nullptr;
    std::weak_ptr<HttpRequest> request;
    bool overLimit = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // Called by libcurl from within multiPerform, possibly many times for one body. Returning
    // anything but the number of bytes offered makes libcurl abort the transfer, which is how a
    // dropped request or a full body stops it.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        std::shared_ptr<HttpRequest> request = self->request.lock();
        if (!request) return 0;
        if (!request->AppendBody(data, size * count)) {
            // libcurl will report only a write error for this, so the flag keeps the real cause
            // for Finish.
            self->overLimit = true;
            return 0;
        }
        return size * count;
    }
};

std::unique_ptr<HttpBackend> MakeDefaultHttpBackend() {
    return std::make_unique<CurlHttpBackend>();
}

CurlHttpBackend::CurlHttpBackend() = default;

// Easy handles have to leave the multi handle before it is cleaned up. Remove shortens transfers_
// each time, which ends the loop.
CurlHttpBackend::~CurlHttpBackend() {
    while (!transfers_.empty()) Remove(transfers_.back().get());
    if (multi_) Lib().multiCleanup(Multi(multi_));
}

// A failure here completes the request before returning, so a caller may find it done at once. A
// transfer that starts makes progress only in Poll.
void CurlHttpBackend::Start(const std::shared_ptr<HttpRequest>& request) {
    std::string error;
    const Curl* curl = TheCurl(error);
    if (!curl) {
        request->Complete(0, error);
        return;
    }
    // Created on the first start and reused afterwards; if creation fails, multi_ stays null and
    // the next Start tries again.
    if (!multi_) multi_ = curl->multiInit();
    CURL* easy = multi_ ? curl->easyInit() : nullptr;
    if (!easy) {
        request->Complete(0, "the network library could not start a transfer");
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = easy;
    transfer->request = request;
    const HttpLimits& limits = request->Limits();
    curl->easySetopt(easy, CURLOPT_URL, request->Url().c_str());
    curl->easySetopt(easy, CURLOPT_HTTPGET, 1L);
    curl->easySetopt(easy, CURLOPT_PROTOCOLS_STR, AllowedProtocols);
    curl->easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
    curl->easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl->easySetopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl->easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl->easySetopt(easy, CURLOPT_USERAGENT, UserAgent);
    curl->easySetopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl->easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.connectSeconds));
    curl->easySetopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(limits.totalSeconds));
    // Refuses a body whose announced length is already too large; OnBody covers the case where no
    // length was announced.
    curl->easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl->easySetopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl->easySetopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl->easySetopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    // Lets Poll find the Transfer again from the bare easy handle in a message.
    curl->easySetopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (curl->multiAdd(Multi(multi_), easy) != CURLM_OK) {
        // The handle was never added, so it is cleaned up directly and not through Remove.
        curl->easyCleanup(easy);
        request->Complete(0, "the network library could not start a transfer");
        return;
    }
    transfers_.push_back(std::move(transfer));
}

void CurlHttpBackend::Poll() {
    if (!multi_) return;
    // Done first, so that no more work goes into transfers whose request is gone.
    DropAbandoned();
    if (transfers_.empty()) return;
    int running = 0;
    const Curl& curl = Lib();
    curl.multiPerform(Multi(multi_), &running);
    int left = 0;
    // One multiPerform can end several transfers, so the queue is read until it is empty.
    while (CURLMsg* message = curl.multiInfoRead(Multi(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl.easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (!transfer) continue;
        // The message belongs to the handle, which Remove frees: keep the result first.
        int result = message->data.result;
        // Finish needs the easy handle and the error text, both of which Remove destroys, so this
        // order is fixed.
        Finish(*transfer, result);
        Remove(transfer);
    }
}

void CurlHttpBackend::Wait(int milliseconds) {
    // Only waits for activity; Poll must follow to move data. Without transfers it returns at once
    // instead of sleeping for the whole time.
    if (multi_ && !transfers_.empty()) Lib().multiPoll(Multi(multi_), nullptr, 0, milliseconds, nullptr);
}

void CurlHttpBackend::DropAbandoned() {
    // Collected first, because Remove erases from transfers_ and would invalidate the iterators of
    // the loop.
    std::vector<Transfer*> abandoned;
    for (const auto& t : transfers_)
        if (t->request.expired()) abandoned.push_back(t.get());
    for (Transfer* t : abandoned) Remove(t);
}

// Turns libcurl's result into the request's status and error text. A 404 that arrived whole has
// CURLE_OK, so it completes with code 404 and an empty error: an HTTP error, not a network error.
void CurlHttpBackend::Finish(Transfer& transfer, int result) {
    std::shared_ptr<HttpRequest> request = transfer.request.lock();
    if (!request) return;
    long code = 0;
    Lib().easyGetinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
    std::string error;
    // Tested before the general failure, since an over-limit body also has a result other than
    // CURLE_OK.
    if (transfer.overLimit || result == CURLE_FILESIZE_EXCEEDED) {
        error = request->OverLimitText();
    } else if (result != CURLE_OK) {
        // The buffer holds the more specific message when libcurl wrote one; otherwise the general
        // text for the code is used.
        error =
            transfer.errorText[0] ? transfer.errorText : Lib().easyStrerror(static_cast<CURLcode>(result));
    }
    request->Complete(code, std::move(error));
}

// Detach, clean up, then erase: the easy handle still points into the Transfer until it is cleaned
// up. The pointer passed in is dangling afterwards.
void CurlHttpBackend::Remove(Transfer* transfer) {
    Lib().multiRemove(Multi(multi_), transfer->easy);
    Lib().easyCleanup(transfer->easy);
    std::erase_if(transfers_, [transfer](const auto& t) { return t.get() == transfer; });
}

}  // namespace Platform

// The web build's own platform pieces, checked in a real browser: HTTP GET through the browser's fetch
// against the server that serves the page (its address is the program's argument), and an address
// handed to the browser (the test page watches window.open). Prints one line a case and ends with the
// number of failed cases as its exit code; scripts/test-web.sh opens platform-check.html.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/FrameLoop.h"
#include "platform/app/UrlOpener.h"
#include "platform/net/HttpClient.h"

namespace {

using Platform::HttpLimits;
using Platform::HttpRequest;

struct Case {
    std::string name;
    std::shared_ptr<HttpRequest> request;
    // Empty when the finished request is as it should be, else what is wrong.
    std::string (*judge)(const HttpRequest&);
};

std::string Describe(const HttpRequest& r) {
    return "code " + std::to_string(r.ResponseCode()) + ", error \"" + r.Error() + "\", " +
           std::to_string(r.Body().size()) + " bytes";
}

class PlatformCheck : public Platform::FrameTask {
public:
    explicit PlatformCheck(const std::string& base) : client_(Platform::MakeDefaultHttpBackend()) {
        HttpLimits small;
        small.maxBodyBytes = 1000;
        Add("a file of the site arrives whole", client_.Get(base + "index.html"), [](const HttpRequest& r) {
            bool ok = r.ResponseCode() == 200 && !r.IsNetworkError() && !r.IsHttpError() &&
                      r.Body().find("pizza.js") != std::string::npos;
            return ok ? std::string() : Describe(r);
        });
        Add("a missing file is an HTTP error, not a network one", client_.Get(base + "no-such-file"),
            [](const HttpRequest& r) {
                return r.ResponseCode() == 404 && r.IsHttpError() && !r.IsNetworkError() ? std::string()
                                                                                         : Describe(r);
            });
        Add("a body over its limit ends as a network error", client_.Get(base + "pizza.data", small),
            [](const HttpRequest& r) {
                bool ok = r.IsNetworkError() && r.Error() == r.OverLimitText() && r.Body().size() <= 1000;
                return ok ? std::string() : Describe(r);
            });
        Add("a file address is refused", client_.Get("file:///etc/passwd"), [](const HttpRequest& r) {
            return r.IsNetworkError() && r.Body().empty() ? std::string() : Describe(r);
        });
        Add("a closed port is a network error", client_.Get("http://127.0.0.1:9/"), [](const HttpRequest& r) {
            return r.IsNetworkError() && r.ResponseCode() == 0 ? std::string() : Describe(r);
        });
        // Dropped at once: the transfer is cancelled at the next poll.
        client_.Get(base + "pizza.wasm");
        // The page checks where it went: a new tab that cannot reach back. (The grown-up check in front of
        // the opener is the game's, the same as on the desktop; here there is no game to ask it.)
        opener_.SetGateOn(false);
        opened_ = opener_.Open(base + "opened-page") == Platform::UrlOpenResult::Opened;
    }

    bool Frame() override {
        client_.AfterUpdate(0);
        for (const Case& c : cases_)
            if (!c.request->IsDone()) return ++frames_ < TimeoutFrames;
        return false;
    }

    int Finish() override {
        int failed = 0;
        for (const Case& c : cases_) {
            std::string why = c.request->IsDone() ? c.judge(*c.request) : "not done within 10 s";
            std::cout << "platform check: " << (why.empty() ? "ok    " : "FAIL  ") << c.name
                      << (why.empty() ? "" : ": " + why) << "\n";
            failed += why.empty() ? 0 : 1;
        }
        bool cancelled = client_.Backend().RunningCount() == 0;
        std::cout << "platform check: " << (cancelled ? "ok    " : "FAIL  ")
                  << "a request nobody keeps is cancelled\n";
        std::cout << "platform check: " << (opened_ ? "ok    " : "FAIL  ")
                  << "an address is handed to the browser\n";
        return failed + (cancelled ? 0 : 1) + (opened_ ? 0 : 1);
    }

private:
    static constexpr int TimeoutFrames = 600;

    void Add(std::string name, std::shared_ptr<HttpRequest> request,
             std::string (*judge)(const HttpRequest&)) {
        cases_.push_back({std::move(name), std::move(request), judge});
    }

    Platform::HttpClient client_;
    Platform::SystemUrlOpener opener_;
    bool opened_ = false;
    std::vector<Case> cases_;
    int frames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "platform check: needs the site's address\n";
        return 2;
    }
    return Platform::RunFrameLoop(std::make_unique<PlatformCheck>(argv[1]));
}

/*
 * Runs the HTTP client against a local test server and checks how answers, failures, limits and
 * cancellation show up on a request. Get hands back a request at once, and the tests then
 * alternate world frames with short waits on the network until it is done. An error status from
 * the server counts as an HTTP error and keeps its body, while a broken, refused or oversized
 * transfer counts as a network error.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/net/HttpClient.h"
#include "platform/support/TestHttpServer.h"
#include "platform/support/TestWorld.h"

namespace {

using Platform::HttpClient;
using Platform::HttpLimits;
using Platform::HttpRequest;
using TestSupport::HttpAnswer;

constexpr std::size_t SmallLimit = 1000;

// The path alone picks the answer. /big is a single byte over the limit and /bigStream fifty times
// the limit, so both a narrow and a wide overrun are covered.
HttpAnswer Answer(const std::string& path, int) {
    if (path == "/ok") return {200, R"({"hello":"world"})"};
    if (path == "/empty") return {204, ""};
    if (path == "/missing") return {404, "no such page"};
    if (path == "/broken") return {500, "oops"};
    if (path == "/big") return {200, std::string(SmallLimit + 1, 'x')};
    if (path == "/bigStream") return {200, std::string(50 * SmallLimit, 'x'), "text/plain", true};
    if (path == "/stall") return {200, "", "text/plain", false, true};
    return {404, ""};
}

// Frames of the world until the request is done, waiting on the network in between (at most a few
// seconds of real time).
bool FramesUntilDone(TestSupport::TestWorld& world, HttpClient& client, const HttpRequest& request) {
    // A steady clock keeps the deadline right even if the system time is changed meanwhile.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!request.IsDone() && std::chrono::steady_clock::now() < until) {
        world.Frames(1);
        client.Backend().Wait(20);
    }
    return request.IsDone();
}

TEST(HttpClient, AnswersComeBackWithTheirStatusAndBodyOrAsNetworkErrors) {
    TestSupport::TestHttpServer server(Answer);
    TestSupport::TestWorld world;
    HttpClient& client = HttpClient::Of(*world);
    HttpLimits limits;
    limits.maxBodyBytes = SmallLimit;
    // Far below the five seconds of FramesUntilDone, so /stall ends through the client's own limit
    // and not because the loop gave up.
    limits.totalSeconds = 0.3f;

    // The two error flags are never both set. An oversized answer keeps its status 200, because
    // the status arrives before the body is cut off, whereas /stall never gets one and reports 0.
    struct Case {
        std::string path;
        std::int64_t code;
        bool networkError;
        bool httpError;
        std::string body;
        std::string errorPart;
    } cases[] = {
        {"/ok", 200, false, false, R"({"hello":"world"})", ""},
        {"/empty", 204, false, false, "", ""},
        {"/missing", 404, false, true, "no such page", ""},
        {"/broken", 500, false, true, "oops", ""},
        {"/big", 200, true, false, "", "larger than 1000 bytes"},
        {"/bigStream", 200, true, false, "", "larger than 1000 bytes"},
        {"/stall", 0, true, false, "", "timed out"},
    };
    for (const Case& c : cases) {
        auto request = client.Get(server.Url(c.path), limits);
        ASSERT_TRUE(FramesUntilDone(world, client, *request)) << c.path;
        EXPECT_EQ(request->ResponseCode(), c.code) << c.path;
        EXPECT_EQ(request->IsNetworkError(), c.networkError) << c.path << ": " << request->Error();
        EXPECT_EQ(request->IsHttpError(), c.httpError) << c.path;
        if (!c.networkError) {
            EXPECT_EQ(request->Body(), c.body) << c.path;
        }
        EXPECT_LE(request->Body().size(), SmallLimit) << c.path;
        // An empty errorPart is found at position 0 of any text, so for those rows this check
        // always passes.
        EXPECT_NE(request->Error().find(c.errorPart), std::string::npos)
            << c.path << ": " << request->Error();
    }
    EXPECT_EQ(client.Backend().RunningCount(), 0u);
}

// RTLD_NOLOAD returns a handle only if the library is already in the process, so asking does not
// load it. A successful call still adds a reference, which dlclose gives back.
bool CurlIsLoaded() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
}

// The network library and everything it brings are loaded with the first transfer, not with the game.
TEST(HttpClient, TheNetworkLibraryIsLoadedOnlyWhenTheFirstTransferStarts) {
    TestSupport::TestHttpServer server(Answer);
    TestSupport::TestWorld world;
    HttpClient& client = HttpClient::Of(*world);
    world.Frames(3);
    // This needs a process in which nothing has loaded the library yet; a transfer in an earlier
    // test of the same run could leave it loaded.
    ASSERT_FALSE(CurlIsLoaded()) << "a client without transfers";
    auto request = client.Get(server.Url("/ok"));
    // No frame has run since Get, so the loading happens inside that call.
    EXPECT_TRUE(CurlIsLoaded());
    ASSERT_TRUE(FramesUntilDone(world, client, *request));
    EXPECT_EQ(request->ResponseCode(), 200);
}

TEST(HttpClient, OnlyHttpAddressesAreFetchedAndAClosedPortIsANetworkError) {
    TestSupport::TestWorld world;
    HttpClient& client = HttpClient::Of(*world);
    // The server lives only for the inner block, which yields a port that was just in use and now
    // has no listener.
    int closedPort = 0;
    {
        TestSupport::TestHttpServer gone(Answer);
        closedPort = gone.Port();
    }
    for (std::string url :
         {std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/x"),
          "http://127.0.0.1:" + std::to_string(closedPort) + "/ok", std::string("not an address")}) {
        // Even an unusable address gives back a request, and the failure is reported through it.
        auto request = client.Get(url);
        ASSERT_TRUE(FramesUntilDone(world, client, *request)) << url;
        EXPECT_TRUE(request->IsNetworkError()) << url;
        EXPECT_FALSE(request->Error().empty()) << url;
        EXPECT_TRUE(request->Body().empty()) << url;
    }
}

TEST(HttpClient, ARequestNobodyKeepsIsCancelledAtTheNextFrame) {
    TestSupport::TestHttpServer server(Answer);
    TestSupport::TestWorld world;
    HttpClient& client = HttpClient::Of(*world);
    auto request = client.Get(server.Url("/stall"));
    world.Frames(1);
    EXPECT_EQ(client.Backend().RunningCount(), 1u);
    // The client does not keep the request alive, so dropping the last handle is the cancellation,
    // and the next frame clears the transfer.
    request.reset();
    world.Frames(1);
    EXPECT_EQ(client.Backend().RunningCount(), 0u);
    // The count covers transfers ever started, so it stays at 1 after the cancellation.
    EXPECT_EQ(client.StartedCount(), 1u);
}

}  // namespace

/*
 * Runs the JSON and picture downloaders, and the server system with its retries, against a small
 * local HTTP server. A download is a routine: Run hands it to the world's routine runner and then
 * alternates world steps with waits on the network until it ends, and the result arrives through a
 * callback. Pictures are also kept in the world's data folder, which the tests read back to see
 * what was stored. The server counts its requests, and those counts show when a kept copy was used
 * or a name was refused before any transfer.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/ZEngine.h"
#include "platform/net/HttpClient.h"
#include "platform/net/PictureCodec.h"
#include "platform/services/RoutineRunner.h"
#include "platform/support/TestHttpServer.h"
#include "platform/support/TestWorld.h"
#include "services/ImageDownloader.h"
#include "services/JsonDownloader.h"
#include "services/KivServerSystem.h"
#include "services/support/ServicesWorld.h"

namespace {

namespace fs = std::filesystem;
using Kiv::DownloadResponse;
using Kiv::ImageDownloader;
using Kiv::KivServerModel;
using TestSupport::HttpAnswer;

// One promo with one item, enough to check the parsed record. It is sound JSON but no picture, so
// the picture tests also use it as an unusable answer with status 200.
constexpr const char* Config =
    R"({"promos": [{"id": "android", "items": [{"id": "cupcake", "title": "Cupcakes",
        "url": "https://example.invalid/cupcake", "icon": {"id": "i", "url": "/icon.png"},
        "thumb": {"id": "t", "url": "/thumb.jpg"}}]}]})";

// Orange with one blue corner pixel, so a flipped or shifted copy would differ when pixels are
// compared. It uses EXPECT because gtest's ASSERT macros need a function that returns void.
std::string Png(int width, int height) {
    Platform::Texture t(width, height);
    t.Fill({0.9f, 0.4f, 0.1f, 1});
    t.SetPixel(0, 0, {0, 0, 1, 1});
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(Platform::PictureCodec::EncodePng(t, bytes, error)) << error;
    return std::string(bytes.begin(), bytes.end());
}

// Picks the answer by path alone. /stall never completes in time and /huge sends 5000 bytes, so
// these two run into the time and size limits set in Limits; a path not listed gives 404.
HttpAnswer Answer(const std::string& path, int) {
    if (path == "/config") return {200, Config};
    if (path == "/notJson") return {200, "<html>maintenance</html>", "text/html"};
    if (path == "/wrongShape") return {200, R"({"promos": 3})"};
    if (path == "/empty") return {204, ""};
    if (path == "/missing") return {404, "no"};
    if (path == "/broken") return {500, "oops"};
    if (path == "/stall") return {200, "", "text/plain", false, true};
    if (path == "/huge") return {200, std::string(5000, ' ')};
    if (path == "/pic.png" || path == "/pic") return {200, Png(6, 4), "image/png"};
    if (path == "/other.png") return {200, Png(3, 3), "image/png"};
    return {404, ""};
}

class Downloads : public ::testing::Test {
protected:
    // Runs after the world member is built but before a test loads a scene, so the component types
    // are known by the time ServerBoot needs them.
    Downloads() { ServicesTest::RegisterComponents(); }

    // Small enough to be reached quickly: /stall fails after 0.3 seconds, and the 5000 bytes of
    // /huge exceed 4000.
    Platform::HttpLimits Limits() const {
        Platform::HttpLimits limits;
        limits.totalSeconds = 0.3f;
        limits.maxBodyBytes = 4000;
        return limits;
    }
    // Frames until the routine has ended, waiting on the network between them.
    void Run(Platform::Routine routine) {
        // The entry is kept so that the loop can ask whether the routine has ended.
        auto entry = Platform::RoutineRunner::Of(*world).Start(std::move(routine));
        // Real time, not game time, because the network is real. Five seconds is far above the 0.3
        // second limit of a transfer, so a routine that never ends fails the test instead of
        // hanging it.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!entry->routine.Done() && std::chrono::steady_clock::now() < until) Frame();
        EXPECT_TRUE(entry->routine.Done());
    }
    void Frame(float dt = 1.f / 60) {
        world->Step(dt);
        // There may be no client yet: none exists in a world that has started no transfer, which
        // the last test relies on.
        if (auto* client = Platform::HttpClient::Find(*world)) client->Backend().Wait(10);
    }
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(world.DataFolder()))
            names.push_back(e.path().filename().string());
        // A directory iterator gives its entries in no fixed order.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Declared before the world and therefore destroyed after it, so the server is still there
    // while the world and its transfers are taken down.
    TestSupport::TestHttpServer server{Answer};
    TestSupport::TestWorld world{{"tests/services/fixtures"}, true};
};

TEST_F(Downloads, AJsonDocumentBecomesARecordAndEverythingElseAnErrorWithNoData) {
    Kiv::JsonDownloader<KivServerModel> downloader(*world, Limits());
    std::vector<bool> downloading;
    downloader.Downloading.Subscribe([&](bool d) { downloading.push_back(d); });

    std::optional<DownloadResponse<KivServerModel>> got;
    Run(downloader.Download(server.Url("/config"), [&](DownloadResponse<KivServerModel> r) { got = r; }));
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->IsError()) << got->Error();
    ASSERT_TRUE(got->Data());
    ASSERT_EQ(got->Data()->promos.size(), 1u);
    EXPECT_EQ(got->Data()->promos[0].id, "android");
    EXPECT_EQ(got->Data()->promos[0].items[0].thumb.url, "/thumb.jpg");
    // One change to true and one back to false. The subscription itself delivered no starting
    // value, or the list would begin with false.
    EXPECT_EQ(downloading, (std::vector<bool>{true, false}));

    struct Case {
        const char* path;
        // The HTTP status, or 0 when no answer came in time. /huge still shows 200, because the
        // status arrives before the body grows past the limit.
        std::int64_t code;
        // An empty part is found in any text, so for those cases just the code and the missing
        // data are checked.
        const char* errorPart;
    } cases[] = {
        {"/notJson", 200, "not a usable document"},
        {"/wrongShape", 200, "promos"},
        {"/empty", 204, ""},
        {"/missing", 404, ""},
        {"/broken", 500, ""},
        {"/stall", 0, "timed out"},
        {"/huge", 200, "larger than"},
    };
    for (const Case& c : cases) {
        // Without this, the answer of the previous case would pass for a new one if the callback
        // were never called.
        got.reset();
        Run(downloader.Download(server.Url(c.path), [&](DownloadResponse<KivServerModel> r) { got = r; }));
        ASSERT_TRUE(got) << c.path;
        EXPECT_TRUE(got->IsError()) << c.path;
        EXPECT_FALSE(got->Data()) << c.path;
        EXPECT_EQ(got->ResponseCode(), c.code) << c.path;
        EXPECT_NE(got->Error().find(c.errorPart), std::string::npos) << c.path << ": " << got->Error();
    }
    EXPECT_FALSE(downloader.Downloading.Value());
}

TEST_F(Downloads, APictureIsKeptUnderItsLastNameAndNeverFetchedAgain) {
    ImageDownloader downloader(*world, Limits());
    std::optional<DownloadResponse<ImageDownloader::Picture>> got;
    auto keep = [&](DownloadResponse<ImageDownloader::Picture> r) { got = r; };

    Run(downloader.Download(server.Url("/pic.png"), "icons/promo/pic.png", keep));
    // Three things can be absent here: the callback's answer, the data in it, and the picture the
    // data points to.
    ASSERT_TRUE(got && got->Data() && *got->Data()) << (got ? got->Error() : "no answer");
    EXPECT_FALSE(got->IsError());
    EXPECT_EQ((*got->Data())->Width(), 6);
    EXPECT_FALSE(downloader.Downloading);
    // The folders in the requested name are dropped: icons/promo/pic.png is kept as pic.png
    // directly in the data folder.
    EXPECT_EQ(DataFiles(), (std::vector<std::string>{"pic.png"}));
    std::string error;
    auto saved = Platform::PictureCodec::Decode(*world->Data().Read("pic.png"), error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->Pixels(), (*got->Data())->Pixels()) << "kept as PNG, exactly";

    // The copy is used from now on, with or without an ifExists callback.
    ImageDownloader::Picture existing;
    got.reset();
    // The address now leads to a 3 by 3 picture while the name is that of the kept 6 by 4 one, so
    // a width of 6 proves that the copy was used.
    Run(downloader.Download(server.Url("/other.png"), "pic.png", keep,
                            [&](ImageDownloader::Picture p) { existing = p; }));
    ASSERT_TRUE(existing);
    EXPECT_EQ(existing->Width(), 6);
    EXPECT_FALSE(got) << "with ifExists, result is not called";
    // Without ifExists the kept copy comes through the ordinary result, as a success.
    Run(downloader.Download(server.Url("/other.png"), "pic.png", keep));
    ASSERT_TRUE(got && got->Data());
    EXPECT_FALSE(got->IsError());
    EXPECT_EQ((*got->Data())->Width(), 6);
    EXPECT_EQ(server.Hits("/other.png"), 0);
    EXPECT_EQ(server.Hits("/pic.png"), 1);
}

TEST_F(Downloads, ANameWithoutPngIsKeptAsJpeg) {
    ImageDownloader downloader(*world, Limits());
    bool answered = false;
    Run(downloader.Download(server.Url("/pic"), "thumbs/cupcake.jpg",
                            [&](auto r) { answered = !r.IsError(); }));
    EXPECT_TRUE(answered);
    std::optional<std::string> bytes = world->Data().Read("cupcake.jpg");
    ASSERT_TRUE(bytes);
    // The usual first bytes of a JPEG. The server sent a PNG, so the picture was encoded anew for
    // storage and not just copied.
    EXPECT_EQ(bytes->substr(0, 3), "\xFF\xD8\xFF");
}

TEST_F(Downloads, NamesThatCouldPointElsewhereAreRefusedBeforeAnyTransfer) {
    // Each last part fails in its own way: a dot name, nothing at all, a backslash, a colon, a
    // control character, or sheer length, here 240 + 4 = 244 characters.
    const std::string names[] = {"icons/..",
                                 "..",
                                 ".",
                                 "",
                                 "icons/",
                                 "a\\..\\..\\b.png",
                                 "c:pic.png",
                                 "evil\x01.png",
                                 "line\nbreak.png",
                                 std::string(240, 'p') + ".png"};
    ImageDownloader downloader(*world, Limits());
    for (const std::string& name : names) {
        std::optional<DownloadResponse<ImageDownloader::Picture>> got;
        Run(downloader.Download(server.Url("/pic.png"), name, [&](auto r) { got = r; }));
        ASSERT_TRUE(got) << name;
        EXPECT_TRUE(got->IsError()) << name;
        EXPECT_FALSE(got->Data()) << name;
        EXPECT_NE(got->Error().find("not a plain file name"), std::string::npos) << got->Error();
    }
    // The name is checked before the request is made, so the server has seen nothing.
    EXPECT_EQ(server.TotalHits(), 0);
    EXPECT_TRUE(DataFiles().empty());
    // One level up is where a name with a single step out of the data folder would land.
    fs::path outside = world.DataFolder().parent_path();
    for (const char* escaped : {"b.png", "pic.png", "evil\x01.png", "c:pic.png"})
        EXPECT_FALSE(fs::exists(outside / escaped)) << escaped;
}

TEST_F(Downloads, ABrokenCopyIsFetchedAgainButAnotherFileByThatNameIsLeftAlone) {
    // A PNG starts with an 8 byte signature and a 25 byte header chunk, 33 bytes in all. Cut at
    // 30, the file looks like a PNG at first but cannot be decoded.
    std::string half = Png(6, 4).substr(0, 30);
    ASSERT_TRUE(world->Data().Write("pic.png", half));
    ASSERT_TRUE(world->Data().Write("settings.json", R"({"sfxOn":true})"));
    ImageDownloader downloader(*world, Limits());

    std::optional<DownloadResponse<ImageDownloader::Picture>> got;
    // The last callback is ifExists: a copy that cannot be decoded must not be reported as
    // existing.
    Run(downloader.Download(
        server.Url("/pic.png"), "pic.png", [&](auto r) { got = r; }, [](auto) { FAIL(); }));
    ASSERT_TRUE(got && got->Data()) << (got ? got->Error() : "");
    std::string error;
    EXPECT_TRUE(Platform::PictureCodec::Decode(*world->Data().Read("pic.png"), error)) << error;

    got.reset();
    // This file is no picture at all, so it is neither used nor replaced. The hit count below
    // stays at 1, which shows that the refusal came before a second request.
    Run(downloader.Download(server.Url("/pic.png"), "settings.json", [&](auto r) { got = r; }));
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->IsError());
    EXPECT_EQ(*world->Data().Read("settings.json"), R"({"sfxOn":true})");
    EXPECT_EQ(server.Hits("/pic.png"), 1);
}

TEST_F(Downloads, AFailedOrUnusableAnswerWritesNothing) {
    ImageDownloader downloader(*world, Limits());
    // The same name serves each path. As no failure leaves a file behind, the next path again
    // starts without a kept copy.
    for (const char* path : {"/missing", "/empty", "/stall", "/huge", "/config"}) {
        std::optional<DownloadResponse<ImageDownloader::Picture>> got;
        Run(downloader.Download(server.Url(path), "pic.png", [&](auto r) { got = r; }));
        ASSERT_TRUE(got) << path;
        EXPECT_TRUE(got->IsError()) << path;
        EXPECT_FALSE(got->Data()) << path;
        EXPECT_TRUE(DataFiles().empty()) << path;
        EXPECT_FALSE(downloader.Downloading) << path;
    }
}

// --- the server system

class Server : public Downloads {
protected:
    // Sets the fields and subscribes before InitSystem, so the system starts with its address in
    // place and published counts from the first document on.
    Kiv::KivServerSystem& Make(const std::string& base, const std::string& name, float delayRetry) {
        auto& system = world->CreateObject("Server").AddComponent<Kiv::KivServerSystem>();
        system.baseUrl = base;
        system.modelName = name;
        system.delayRetry = delayRetry;
        system.Model.Subscribe([this](const std::optional<KivServerModel>&) { ++published; });
        system.InitSystem();
        return system;
    }
    int published = 0;
};

TEST_F(Server, ItTriesAgainAfterEachFailureNoSoonerThanASecondUntilTheServerAnswers) {
    int failures = 3;
    // With failures at 3, requests 0 and 1 get a 500, request 2 gets status 200 with broken JSON,
    // and request 3 gets the document: four hits in all. An unreadable document thus counts as a
    // failure to be retried.
    TestSupport::TestHttpServer flaky([&](const std::string&, int earlier) {
        if (earlier < failures - 1) return HttpAnswer{500, "busy"};
        if (earlier == failures - 1) return HttpAnswer{200, "{not json"};
        return HttpAnswer{200, Config};
    });
    auto& system = Make(flaky.Url("/"), "/config", 0);  // no wait asked for: one second still
    // Base and name both bring a slash, and the joined address has just one.
    EXPECT_EQ(system.ModelUrl(), flaky.Url("/config"));
    auto hits = [&] { return flaky.Hits("/config"); };
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    float gameTime = 0;
    std::vector<float> attemptsAt;
    int seen = 0;
    while (!system.Model.Value() && std::chrono::steady_clock::now() < until) {
        // Two clocks run side by side: UpdateSystem advances the retry wait, and Frame moves the
        // transfer along.
        system.UpdateSystem(0.1f);
        Frame(0.1f);
        gameTime += 0.1f;
        // An attempt is dated by the first frame in which the server's count has grown, so the
        // times are exact to one step of 0.1.
        if (hits() > seen) {
            seen = hits();
            attemptsAt.push_back(gameTime);
        }
    }
    ASSERT_TRUE(system.Model.Value()) << "attempts: " << hits();
    EXPECT_EQ(hits(), failures + 1);
    EXPECT_EQ(published, 1);
    EXPECT_EQ(system.Model.Value()->promos[0].items[0].id, "cupcake");
    // 0.99 instead of 1 leaves room for rounding in the summed steps of 0.1.
    for (std::size_t i = 1; i < attemptsAt.size(); ++i)
        EXPECT_GE(attemptsAt[i] - attemptsAt[i - 1], 0.99f) << "attempt " << i;
    EXPECT_FALSE(system.IsWaitingToRetry());
    for (int i = 0; i < 30; ++i) system.UpdateSystem(1);
    EXPECT_EQ(hits(), failures + 1) << "it stops once it has the document";
}

TEST_F(Server, WithoutAnAddressAsTheGameShipsNothingLeavesTheDevice) {
    ASSERT_TRUE(world->LoadSceneNow("ServerBoot")) << world->LastLoadError();
    auto* engine = Zorvel::Core::ZEngine::Instance();
    ASSERT_TRUE(engine);
    auto* system = engine->GetSystem<Kiv::KivServerSystem>();
    ASSERT_TRUE(system);
    EXPECT_TRUE(system->baseUrl.empty());
    // 120 steps of half a second are a minute of game time, many times the one second retry wait.
    for (int i = 0; i < 120; ++i) world->Step(0.5f);
    EXPECT_EQ(Platform::HttpClient::Find(*world), nullptr) << "no transfer was ever started";
    EXPECT_FALSE(system->IsWaitingToRetry());
    EXPECT_FALSE(system->Model.Value());
    EXPECT_TRUE(Platform::Log::Messages().empty()) << "idle is the normal state: nothing to report";
}

}  // namespace

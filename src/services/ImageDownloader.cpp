/*
 * Serves a picture from the data folder when a usable copy is there, and otherwise fetches it over
 * HTTP and stores a re-encoded copy. Download drives the whole path: it reduces the requested name
 * to a plain file name, lets ReadCopy sort what is on disk into four cases, and hands a finished
 * request to Keep, which decodes, stores and builds the response.
 */
#include "services/ImageDownloader.h"

#include <vector>

#include "engine/Print.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/PictureCodec.h"
#include "platform/scene/Runtime.h"
#include "services/WebRequestExt.h"

namespace Kiv {

namespace {

// Leaves room for the ".tmp" of the temporary copy within the 255 bytes of a file name.
constexpr std::size_t MaxNameBytes = 200;

void LogError(const std::string& error, const std::string& url) {
    Zorvel::Print::Log([] { return std::string("yellow"); }, "download error: " + error + ", url " + url);
}

}  // namespace

// "icons/cat.png" gives "cat.png". Without a slash the whole text is the name, and two paths with
// the same last part share one copy.
std::string ImageDownloader::LocalName(std::string_view filename) {
    std::size_t slash = filename.rfind('/');
    return std::string(slash == std::string_view::npos ? filename : filename.substr(slash + 1));
}

bool ImageDownloader::IsPlainFileName(std::string_view name) {
    if (!Platform::Storage::IsSafeName(name) || name.size() > MaxNameBytes) return false;
    // Bytes are taken as unsigned so that those of UTF-8 letters, 0x80 and up, do not turn
    // negative and count as control characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == ':') return false;
    return true;
}

// The strings are taken by value because the routine's frame must own them: it runs on over many
// frames, when the caller's arguments may be gone.
Platform::Routine ImageDownloader::Download(std::string url, std::string filename, Result result,
                                            IfExists ifExists) {
    std::string name = LocalName(filename);
    if (!IsPlainFileName(name)) {
        LogError("\"" + name + "\" is not a plain file name", url);
        if (result) result(DownloadResponse<Picture>::Failed("\"" + name + "\" is not a plain file name"));
        co_return;
    }
    Picture local;
    switch (ReadCopy(name, local)) {
        case Copy::Usable:
            if (ifExists) {
                ifExists(local);
            } else if (result) {
                result(DownloadResponse<Picture>::Found(local));
            }
            co_return;
        case Copy::Foreign:
            // Someone else's file by that name: it is neither used nor replaced.
            if (result)
                result(DownloadResponse<Picture>::Failed(name + " in the data folder is not a picture"));
            co_return;
        case Copy::Broken:
            // Removed before the transfer, so the bad copy does not linger if the fetch fails.
            _world.Data().Remove(name);
            break;
        case Copy::None:
            break;
    }

    // Raised only past the checks above: a refused name or a copy found on disk leaves it as it
    // was.
    Downloading = true;
    std::shared_ptr<Platform::HttpRequest> request = Platform::HttpClient::Of(_world).Get(url, _limits);
    while (!request->IsDone()) co_await Platform::NextFrame{};
    DownloadResponse<Picture> response = Keep(*request, url, filename, name);
    if (result) result(std::move(response));
    Downloading = false;
}

ImageDownloader::Copy ImageDownloader::ReadCopy(const std::string& name, Picture& picture) const {
    if (!_world.Data().Exists(name)) return Copy::None;
    std::optional<std::string> bytes = _world.Data().Read(name);
    // A file that exists but cannot be read counts as broken, so Download removes it and fetches
    // again.
    if (!bytes) return Copy::Broken;
    std::string error;
    picture = Platform::PictureCodec::Decode(*bytes, error);
    if (picture) return Copy::Usable;
    // An empty file or the start of a picture: an earlier copy that did not come out whole.
    return bytes->empty() || Platform::PictureCodec::LooksLikePicture(*bytes) ? Copy::Broken : Copy::Foreign;
}

DownloadResponse<ImageDownloader::Picture> ImageDownloader::Keep(const Platform::HttpRequest& request,
                                                                 const std::string& url,
                                                                 const std::string& filename,
                                                                 const std::string& name) const {
    if (WebRequestExt::HasErrors(request, true)) {
        LogError(WebRequestExt::ErrorText(request), url);
        return DownloadResponse<Picture>(std::nullopt, request);
    }
    std::string error;
    Picture picture = Platform::PictureCodec::Decode(request.Body(), error);
    if (!picture) {
        LogError("the answer is not a picture (" + error + ")", url);
        return DownloadResponse<Picture>::Failed("the answer is not a picture: " + error,
                                                 request.ResponseCode());
    }
    std::vector<std::uint8_t> encoded;
    // The requested filename picks the format, not the bytes received: one containing "png" is
    // stored as PNG, any other as JPEG.
    bool png = filename.find("png") != std::string::npos;
    bool encodedOk = png ? Platform::PictureCodec::EncodePng(*picture, encoded, error)
                         : Platform::PictureCodec::EncodeJpeg(*picture, encoded, error);
    std::string_view bytes(reinterpret_cast<const char*>(encoded.data()), encoded.size());
    // A failed encode skips the write. Either failure is just logged, since the caller can still
    // use the decoded picture.
    if (!encodedOk || !_world.Data().Write(name, bytes, &error))
        Platform::Log::Error("downloads: cannot keep a copy of " + url + " as " + name + " (" + error + ")");
    return DownloadResponse<Picture>(picture, request);
}

}  // namespace Kiv

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/HttpRequest.h"
#include "platform/resources/Texture.h"
#include "platform/services/Routine.h"
#include "services/DownloadResponse.h"

namespace Platform {
class Runtime;
}

namespace Kiv {

// Fetches a picture and keeps a copy in the data folder, named after the last part of `filename`; a
// picture whose copy is there is never fetched again. The name must be a plain file name: anything that
// could point elsewhere is refused before any transfer, and nothing is written. A copy is written through
// a temporary file, so a broken transfer never leaves half a picture; a copy that no longer reads as a
// picture is fetched again.
class ImageDownloader {
public:
    using Picture = std::shared_ptr<Platform::Texture>;
    using Result = std::function<void(DownloadResponse<Picture>)>;
    using IfExists = std::function<void(Picture)>;

    bool Downloading = false;

    explicit ImageDownloader(Platform::Runtime& world, Platform::HttpLimits limits = {})
        : _world(world), _limits(limits) {}

    // A routine for the runtime's routine runner; the downloader must outlive it. Without `ifExists`, a
    // copy found on the device goes to `result`.
    Platform::Routine Download(std::string url, std::string filename, Result result, IfExists ifExists = {});

    // The name a file gets: the part of `filename` after its last "/".
    static std::string LocalName(std::string_view filename);
    // A name that stays a single file directly in the data folder on every system the game runs on.
    static bool IsPlainFileName(std::string_view name);

private:
    enum class Copy { None, Usable, Broken, Foreign };
    Copy ReadCopy(const std::string& name, Picture& picture) const;
    DownloadResponse<Picture> Keep(const Platform::HttpRequest& request, const std::string& url,
                                   const std::string& filename, const std::string& name) const;

    Platform::Runtime& _world;
    Platform::HttpLimits _limits;
};

}  // namespace Kiv

/*
 * Decodes queued picture files into premultiplied RGBA, on a single worker thread or inside the
 * collecting call. Submit puts a job into queue_ and Rasterise turns it into a Result; with the
 * worker, Work carries it on to finished_, which TakeFinished empties. The mutex guards what both
 * threads touch: the queue, the results, the busy count and the stop flag. A picture that fails
 * still yields a Result, with error text and no pixels.
 */
#include "platform/render/PictureRasteriser.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <optional>
#include <utility>

#include "platform/resources/Resources.h"

namespace Platform {
namespace {

// Straight RGBA rows of a surface of any format; the surface is freed.
bool SurfacePixels(SDL_Surface* surface, std::vector<std::uint8_t>& out, int& w, int& h) {
    if (!surface) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return false;
    w = rgba->w;
    h = rgba->h;
    out.resize(static_cast<std::size_t>(w) * h * 4);
    // A surface's pitch can be wider than w * 4 bytes, so rows are copied one at a time into the
    // tightly packed output.
    for (int y = 0; y < h; ++y)
        std::memcpy(&out[static_cast<std::size_t>(y) * w * 4],
                    static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(w) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace

void PictureRasteriser::Premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        unsigned a = rgba[i + 3];
        // Adding 127 before dividing rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
        // Alpha itself is left as it is.
        for (int c = 0; c < 3; ++c) rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
    }
}

PictureRasteriser::PictureRasteriser(bool background) : background_(background) {
#ifdef __EMSCRIPTEN__
    // Must come before the thread is started; from here on TakeFinished sees a foreground
    // rasteriser.
    background_ = false;
#endif
    if (background_) thread_ = std::thread([this] { Work(); });
}

PictureRasteriser::~PictureRasteriser() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        // Waiting jobs are dropped, but one already being drawn runs to its end, as Work looks at
        // stop_ only between jobs; join waits for it.
        queue_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

PictureRasteriser::Result PictureRasteriser::Rasterise(const Job& job) {
    Result result;
    result.job = job;
    bool ok = false;
    if (job.vector) {
        std::optional<std::string> bytes = ReadWholeFile(job.file);
        SDL_RWops* rw = bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
        SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, job.width, job.height) : nullptr;
        // The stream only points into bytes, which therefore has to outlive it.
        if (rw) SDL_RWclose(rw);
        ok = bytes && SurfacePixels(surface, result.pixels, result.width, result.height);
        if (!bytes) result.error = "the file cannot be read";
    } else {
        ok = SurfacePixels(IMG_Load(job.file.string().c_str()), result.pixels, result.width, result.height);
    }
    if (!ok) {
        if (result.error.empty()) result.error = IMG_GetError();
        if (result.error.empty()) result.error = "the picture cannot be decoded";
        result.pixels.clear();
        return result;
    }
    Premultiply(result.pixels);
    return result;
}

void PictureRasteriser::Submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::vector<PictureRasteriser::Result> PictureRasteriser::TakeFinished() {
    if (!background_) {
        std::vector<Result> done;
        while (!queue_.empty()) {
            done.push_back(Rasterise(queue_.front()));
            queue_.pop_front();
        }
        return done;
    }
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

bool PictureRasteriser::Idle() const {
    std::lock_guard lock(mutex_);
    // Results nobody has collected yet also count as work outstanding.
    return queue_.empty() && busy_ == 0 && finished_.empty();
}

void PictureRasteriser::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Counted before the lock is let go, so Idle cannot see an empty queue and miss the job in
        // hand.
        ++busy_;
        // Drawing runs unlocked, so Submit and TakeFinished never wait for a whole picture.
        lock.unlock();
        Result result = Rasterise(job);
        lock.lock();
        --busy_;
        finished_.push_back(std::move(result));
    }
}

}  // namespace Platform

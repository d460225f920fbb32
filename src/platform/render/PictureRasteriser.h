#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Platform {

// Turns picture files into premultiplied RGBA pixels: SVG drawn at the size asked for, PNG at its own.
// Drawing a large SVG takes longer than a frame, so where the system has threads the work is done on a
// thread of its own and the results are collected between frames; without threads (the browser) each
// picture is drawn when it is collected. Only files are touched off the main thread, never the GPU.
class PictureRasteriser {
public:
    struct Job {
        std::uint64_t key = 0;
        std::filesystem::path file;
        bool vector = false;
        int width = 0, height = 0;  // the size to draw an SVG at
        float rasterScale = 1;
    };
    struct Result {
        Job job;
        std::vector<std::uint8_t> pixels;  // premultiplied RGBA, rows from the top
        int width = 0, height = 0;
        std::string error;  // empty when the picture was drawn
    };

    explicit PictureRasteriser(bool background);
    ~PictureRasteriser();
    PictureRasteriser(const PictureRasteriser&) = delete;
    PictureRasteriser& operator=(const PictureRasteriser&) = delete;

    void Submit(Job job);
    // The pictures finished since the last call, in the order they were asked for.
    std::vector<Result> TakeFinished();
    bool Idle() const;

    // The work itself, on the calling thread.
    static Result Rasterise(const Job& job);
    static void Premultiply(std::vector<std::uint8_t>& rgba);

private:
    void Work();

    bool background_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::vector<Result> finished_;
    int busy_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace Platform

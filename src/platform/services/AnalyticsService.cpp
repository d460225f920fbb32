/*
 * Turns each event into one JSON line and appends it, on the caller's thread, to a file that is
 * opened anew for each event. The readiness check runs as a background job on copies of the paths
 * and also creates the folder, which Append does not do. Both forms of LogEvent meet in Append,
 * which moves a full file aside, writes, and then either commits the data folder or reports the
 * failure.
 */
#include "platform/services/AnalyticsService.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/DataCommit.h"

namespace fs = std::filesystem;

namespace Platform {
namespace {

// "2026-05-04T10:11:12.345Z"
std::string UtcNow() {
    // Seconds and milliseconds both come from this one reading, so they belong to the same
    // instant.
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

std::string Line(std::string_view name, const nlohmann::ordered_json* params) {
    nlohmann::ordered_json line;
    line["name"] = std::string(name);
    line["time"] = UtcNow();
    if (params) line["params"] = *params;
    // Names come from the game's own ids; should one not be valid UTF-8 it is still written, repaired.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string_view AnalyticsStatusName(AnalyticsStatus status) {
    switch (status) {
        case AnalyticsStatus::Available:
            return "available";
        case AnalyticsStatus::UnavailableDisabled:
            return "unavailable (disabled)";
        case AnalyticsStatus::UnavailableMissing:
            return "unavailable (missing)";
        case AnalyticsStatus::UnavailablePermission:
            return "unavailable (permission)";
        case AnalyticsStatus::UnavailableOther:
            return "unavailable";
    }
    return "unavailable";
}

AnalyticsService& AnalyticsService::Of(Runtime& world) {
    if (auto* service = world.GetModule<AnalyticsService>()) return *service;
    return world.AddModule(std::make_unique<DeviceAnalytics>(world.Data().Folder()));
}

DeviceAnalytics::DeviceAnalytics(fs::path folder) : folder_(std::move(folder)) {}

DeviceAnalytics::~DeviceAnalytics() = default;  // the checks finish first

void DeviceAnalytics::CheckAndFixDependencies(Completion done) {
    checks_.Run([folder = folder_, file = FilePath(), done = std::move(done)] {
        std::error_code ec;
        fs::create_directories(folder, ec);
        // Append mode creates a missing file and keeps the events in an existing one. A folder
        // that could not be created shows up here too, as a failed open.
        std::ofstream probe(file, std::ios::app);
        if (done) done(probe ? AnalyticsStatus::Available : AnalyticsStatus::UnavailablePermission);
    });
}

void DeviceAnalytics::LogEvent(std::string_view name) {
    Append(Line(name, nullptr));
}

void DeviceAnalytics::LogEvent(std::string_view name, std::string_view paramName,
                               std::string_view paramValue) {
    nlohmann::ordered_json params;
    params[std::string(paramName)] = std::string(paramValue);
    Append(Line(name, &params));
}

void DeviceAnalytics::Append(const std::string& line) {
    fs::path file = FilePath();
    std::error_code ec;
    // On failure, such as a missing file, file_size returns the largest possible value, which
    // passes the comparison; testing ec keeps that from causing a rename. A file of exactly 262144
    // bytes stays, one byte more is moved. The line about to be written is not counted.
    if (fs::file_size(file, ec) > MaxFileSize && !ec)
        fs::rename(file, folder_ / std::string(OldFileName), ec);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line << '\n';
    // Flushing first makes a failed write show in the stream's state before that is tested.
    out.flush();
    if (out) {
        failureReported_ = false;
        CommitDataFolder();
        return;
    }
    // Logged once per run of failures; the next successful write arms the message again.
    if (!failureReported_) Log::Error("analytics: cannot write " + file.string());
    failureReported_ = true;
}

}  // namespace Platform

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/RuntimeModule.h"
#include "platform/core/BackgroundJobs.h"

namespace Platform {

class Runtime;

// What the analytics service's readiness check found.
enum class AnalyticsStatus {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableOther
};

std::string_view AnalyticsStatusName(AnalyticsStatus status);

// Receives named events. Before use it checks, and where it can repairs, what it depends on; that check
// completes later and its completion may arrive on another thread.
class AnalyticsService : public RuntimeModule {
public:
    using Completion = std::function<void(AnalyticsStatus)>;

    // The service of that runtime; when none was installed, the one that keeps events on the device.
    static AnalyticsService& Of(Runtime& world);

    // Calls `done` exactly once, on any thread.
    virtual void CheckAndFixDependencies(Completion done) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view paramName, std::string_view paramValue) = 0;
};

// The default service: nothing leaves the device. Each event is appended as one line of JSON (its name,
// its time in UTC and its parameter if it has one) to a file in the data folder; when the file grows
// past a limit it is moved aside (replacing the previous old file) and a new one begun. The readiness
// check makes sure that the folder exists and the file can be opened, off the frame loop.
class DeviceAnalytics : public AnalyticsService {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";
    static constexpr std::string_view OldFileName = "analytics.old.jsonl";
    static constexpr std::uintmax_t MaxFileSize = 256 * 1024;

    explicit DeviceAnalytics(std::filesystem::path folder);
    ~DeviceAnalytics() override;

    void CheckAndFixDependencies(Completion done) override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view paramName, std::string_view paramValue) override;

    std::filesystem::path FilePath() const { return folder_ / std::string(FileName); }

private:
    void Append(const std::string& line);

    std::filesystem::path folder_;
    BackgroundJobs checks_;
    bool failureReported_ = false;
};

}  // namespace Platform

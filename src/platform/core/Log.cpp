/*
 * Keeps the newest 200 messages in one process-wide state and echoes them to standard error unless
 * quiet. Error and Info both go through Write, which takes the mutex itself, and ErrorOnce first
 * checks a set of texts already reported.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace Platform {
namespace {

constexpr std::size_t KeptMessages = 200;

struct LogState {
    std::mutex mutex;
    std::vector<std::string> messages;
    std::set<std::string, std::less<>> reportedOnce;
    bool quiet = false;
};

LogState& State() {
    // Built on first use, so logging works even during static initialisation.
    static LogState state;
    return state;
}

void Write(std::string_view prefix, std::string_view message) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.messages.size() >= KeptMessages) s.messages.erase(s.messages.begin());
    s.messages.emplace_back(message);
    if (!s.quiet)
        std::fprintf(stderr, "pizza: %.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(),
                     static_cast<int>(message.size()), message.data());
}

}  // namespace

void Log::Error(std::string_view message) {
    Write("error: ", message);
}
void Log::ErrorOnce(std::string_view message) {
    {
        // This scope must release the lock before Error, since Write locks the same non-recursive
        // mutex.
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.reportedOnce.emplace(message).second) return;
    }
    Error(message);
}

void Log::Info(std::string_view message) {
    Write("", message);
}

const std::vector<std::string>& Log::Messages() {
    return State().messages;
}

void Log::ClearMessages() {
    std::lock_guard lock(State().mutex);
    State().messages.clear();
    // Forgetting these too lets ErrorOnce report the same text again.
    State().reportedOnce.clear();
}

void Log::SetQuiet(bool quiet) {
    State().quiet = quiet;
}

}  // namespace Platform

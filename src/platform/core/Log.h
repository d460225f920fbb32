#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// The platform's error log: standard error, plus the latest messages kept in memory so that tests
// and the automatic player can see what was reported.
class Log {
public:
    static void Error(std::string_view message);
    // Error, but only the first time this exact message is reported in the run: for a bad configuration
    // met every frame or on every object made from one template.
    static void ErrorOnce(std::string_view message);
    static void Info(std::string_view message);
    static const std::vector<std::string>& Messages();
    static void ClearMessages();
    // Tests silence standard error; the messages are still kept.
    static void SetQuiet(bool quiet);
};

}  // namespace Platform

#pragma once

#include <optional>
#include <string_view>

namespace Platform {

// The kind of system the app runs on. Desktop builds behave like Android builds wherever the game
// asks "iOS or not" (store, review prompt), which is why there is no separate desktop answer there.
enum class HostOs { Desktop, Android, Ios };

HostOs RunningOs();
std::string_view HostOsName(HostOs os);

// Lets tests and the automatic player act as another system; nullopt restores the real one.
void OverrideRunningOs(std::optional<HostOs> os);

}  // namespace Platform

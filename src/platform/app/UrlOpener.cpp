/*
 * An address is checked for its form, then for being a repeat, then against the gate, before it
 * reaches OpenWithSystem. Open decides in that order, and both ways onward, direct or through the
 * gate's callback, end in HandOver, which records the address and calls the system. The repeat
 * rule runs on now_, which moves only in BeforeUpdate, so time without updates does not count.
 */
#include "platform/app/UrlOpener.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"

namespace Platform {
namespace {

constexpr std::size_t MaxUrlLength = 2048;
constexpr std::array<std::string_view, 5> kSchemes{"https://", "http://", "market://", "itms-apps://",
                                                   "amzn://"};

// Only text is lowered, so prefix must already be lower case, as the entries of kSchemes are.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The address as it can be shown in the log: cut short, without control characters.
std::string Printable(std::string_view url) {
    std::string out(url.substr(0, 200));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

}  // namespace

UrlOpener& UrlOpener::Of(Runtime& world) {
    if (auto* opener = world.GetModule<UrlOpener>()) return *opener;
    return world.AddModule(std::make_unique<RecordingUrlOpener>());
}

bool UrlOpener::IsOpenable(std::string_view url) {
    if (url.empty() || url.size() > MaxUrlLength) return false;
    bool plain = std::all_of(url.begin(), url.end(), [](char c) {
        // Compared unsigned, because bytes above 0x7f would be negative in a signed char and be
        // refused as control characters.
        auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u != 0x7f;
    });
    if (!plain) return false;
    for (std::string_view scheme : kSchemes) {
        // Something must follow the scheme: a bare "https://" names no page.
        if (StartsWithNoCase(url, scheme)) return url.size() > scheme.size();
    }
    return false;
}

UrlOpenResult UrlOpener::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        Log::Error("not opening \"" + Printable(url) + "\": not a web or store address");
        return UrlOpenResult::Refused;
    }
    std::string address(url);
    if (OpenedRecently(address)) return UrlOpenResult::Ignored;
    if (!gateOn_) return HandOver(address);
    if (!gate_) {
        if (!reportedNoGate_)
            Log::Error("not opening " + address +
                       ": the grown-up check is on, but the game has no check to show (the engine's "
                       "m_parentalGate switches it)");
        reportedNoGate_ = true;
        return UrlOpenResult::Refused;
    }
    if (gate_->IsAsking()) return UrlOpenResult::Ignored;
    // The callback holds its own copy of the address, as the view passed to Open may be gone by
    // then. HandOver's answer is dropped; the caller has already received Checking.
    gate_->Ask([this, address] { HandOver(address); });
    return UrlOpenResult::Checking;
}

void UrlOpener::RemoveGate(const UrlGate* gate) {
    if (gate_ == gate) gate_ = nullptr;
}

bool UrlOpener::OpenedRecently(const std::string& url) {
    // Expired entries go first, so whatever is left is recent: an address opened at 10 is dropped
    // once now_ reaches 12.
    recent_.erase(std::remove_if(recent_.begin(), recent_.end(),
                                 [this](const auto& entry) { return now_ - entry.second >= RepeatSeconds; }),
                  recent_.end());
    return std::any_of(recent_.begin(), recent_.end(),
                       [&url](const auto& entry) { return entry.first == url; });
}

UrlOpenResult UrlOpener::HandOver(const std::string& url) {
    // Tested again because time may have passed behind the check since Open looked.
    if (OpenedRecently(url)) return UrlOpenResult::Ignored;
    // Recorded before the system is asked, so a failed attempt also counts as opened and blocks
    // repeats.
    opened_.push_back(url);
    recent_.emplace_back(url, now_);
    return OpenWithSystem(url) ? UrlOpenResult::Opened : UrlOpenResult::Failed;
}

}  // namespace Platform

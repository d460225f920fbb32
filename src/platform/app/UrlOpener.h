#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/RuntimeModule.h"

namespace Platform {

class Runtime;

// A check that a grown-up is there before an address takes the player out of the app: stores for
// children's apps require one in front of every link out, so that a small child cannot leave the game
// with one tap. The game provides it (a panel of its own); the opener asks it and waits.
class UrlGate {
public:
    virtual ~UrlGate() = default;
    // Shows the check. `passed` is called once when a grown-up passes it, never when the check is
    // failed or closed.
    virtual void Ask(std::function<void()> passed) = 0;
    // True while the check is shown.
    virtual bool IsAsking() const = 0;
};

enum class UrlOpenResult {
    Opened,    // handed to the system, which took it
    Checking,  // the grown-up check is shown; the address opens once it is passed
    Ignored,   // the same address was opened moments ago, or a check is already shown
    Refused,   // not a web or store address, or the check is on and the game provides none
    Failed,    // the system could not open it
};

// The one place where addresses leave the app, in the system's browser or store app.
//
// - Only web and store addresses are handed to the system (http, https and the store apps' own
//   schemes); anything else - a file, a program's own scheme, text with spaces or control characters -
//   is refused and reported, because addresses can come from configuration downloaded at run time.
// - While the grown-up check is on (it is unless the game's configuration switches it off), an address
//   opens only after its check has been passed; the address is the one asked for, whatever the caller
//   shows meanwhile. With the check on and none provided nothing opens: the safe way to fail.
// - The same address asked for again within RepeatSeconds of being opened is ignored, check or not,
//   so that quick taps open it once.
//
// Every address handed to the system is remembered, in order.
class UrlOpener : public RuntimeModule {
public:
    static constexpr double RepeatSeconds = 2;

    // The opener of that runtime; a headless runtime that has none gets the recording one.
    static UrlOpener& Of(Runtime& world);

    static bool IsOpenable(std::string_view url);

    UrlOpenResult Open(std::string_view url);
    const std::vector<std::string>& Opened() const { return opened_; }

    void SetGateOn(bool on) { gateOn_ = on; }
    bool IsGateOn() const { return gateOn_; }
    // The check the game provides; none removes it. RemoveGate removes it only if it is that one.
    void SetGate(UrlGate* gate) { gate_ = gate; }
    void RemoveGate(const UrlGate* gate);
    // True while a check is shown for an address.
    bool IsChecking() const { return gate_ && gate_->IsAsking(); }

    // The opener keeps its own clock of game time for the repeat rule.
    void BeforeUpdate(float dt) override { now_ += dt; }

protected:
    virtual bool OpenWithSystem(const std::string& url) = 0;

private:
    UrlOpenResult HandOver(const std::string& url);
    bool OpenedRecently(const std::string& url);

    std::vector<std::string> opened_;
    // Addresses opened within the last RepeatSeconds, with the time they were opened.
    std::vector<std::pair<std::string, double>> recent_;
    double now_ = 0;
    bool gateOn_ = true;
    UrlGate* gate_ = nullptr;
    bool reportedNoGate_ = false;
};

// Headless: nothing is opened, the addresses are only recorded.
class RecordingUrlOpener : public UrlOpener {
protected:
    bool OpenWithSystem(const std::string&) override { return true; }
};

// Desktop and phones: the system's own opener, through SDL.
class SystemUrlOpener : public UrlOpener {
protected:
    bool OpenWithSystem(const std::string& url) override;
};

}  // namespace Platform

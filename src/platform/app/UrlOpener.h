#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/RuntimeModule.h"

namespace Platform {

class Runtime;

// Opens an address in the system's browser or store app. Only web and store addresses are handed to
// the system (http, https and the store apps' own schemes); anything else - a file, a program's own
// scheme, text with spaces or control characters - is refused and reported, because addresses can come
// from configuration downloaded at run time. Every address that was handed over is remembered, in order.
class UrlOpener : public RuntimeModule {
public:
    // The opener of that runtime; a headless runtime that has none gets the recording one.
    static UrlOpener& Of(Runtime& world);

    static bool IsOpenable(std::string_view url);

    // True when the address was handed to the system and the system took it.
    bool Open(std::string_view url);
    const std::vector<std::string>& Opened() const { return opened_; }

protected:
    virtual bool OpenWithSystem(const std::string& url) = 0;

private:
    std::vector<std::string> opened_;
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

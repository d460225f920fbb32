#pragma once

#include <string>

#include "platform/net/HttpRequest.h"

namespace Kiv {

class WebRequestExt {
public:
    // True when the transfer failed, the server answered with an error status, or (with checkStatusCode)
    // the status is anything but 200.
    static bool HasErrors(const Platform::HttpRequest& request, bool checkStatusCode);
    // What went wrong, in words: the transport's text, else the status that came back.
    static std::string ErrorText(const Platform::HttpRequest& request);
};

}  // namespace Kiv

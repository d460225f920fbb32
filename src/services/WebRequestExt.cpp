/*
 * Decides whether an HTTP request failed and puts the failure into words.
 */
#include "services/WebRequestExt.h"

namespace Kiv {

bool WebRequestExt::HasErrors(const Platform::HttpRequest& request, bool checkStatusCode) {
    // With checkStatusCode even a 204 counts as an error, although HTTP calls it a success.
    if (checkStatusCode && request.ResponseCode() != 200) return true;
    return request.IsNetworkError() || request.IsHttpError();
}

std::string WebRequestExt::ErrorText(const Platform::HttpRequest& request) {
    if (!request.Error().empty()) return request.Error();
    return "the server answered with status " + std::to_string(request.ResponseCode());
}

}  // namespace Kiv

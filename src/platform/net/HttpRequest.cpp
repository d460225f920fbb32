/*
 * Collects a transfer's body within its limit and records its outcome once.
 */
#include "platform/net/HttpRequest.h"

namespace Platform {

bool HttpRequest::AppendBody(const char* data, std::size_t size) {
    // Written as a subtraction so the sum cannot overflow. With a limit of 10 and 7 bytes held, 3
    // more fit and 4 are refused.
    if (size > limits_.maxBodyBytes || body_.size() > limits_.maxBodyBytes - size) return false;
    body_.append(data, size);
    return true;
}

void HttpRequest::Complete(std::int64_t responseCode, std::string error) {
    // The first outcome stands; later calls change nothing.
    if (done_) return;
    responseCode_ = responseCode;
    error_ = std::move(error);
    done_ = true;
}

std::string HttpRequest::OverLimitText() const {
    return "the answer is larger than " + std::to_string(limits_.maxBodyBytes) + " bytes";
}

}  // namespace Platform

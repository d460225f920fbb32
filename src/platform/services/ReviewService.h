#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/RuntimeModule.h"

namespace Platform {

class Runtime;

// One step of the in-app review flow, completed later. `Error()` is empty when it went through.
class ReviewOperation {
public:
    bool IsDone() const { return done_; }
    const std::string& Error() const { return error_; }
    bool HasError() const { return !error_.empty(); }

    void Complete(std::string error = {}) {
        error_ = std::move(error);
        done_ = true;
    }

private:
    bool done_ = false;
    std::string error_;
};

// The operating system's in-app review flow in its two steps: ask for a flow, then launch the flow that
// the first step gave. Whether a prompt is really shown is the system's business.
class ReviewService : public RuntimeModule {
public:
    // The service of that runtime; when none was installed, the desktop one.
    static ReviewService& Of(Runtime& world);

    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    // `flow` is the completed result of RequestReviewFlow.
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewOperation& flow) = 0;
};

// Desktop and headless: no prompt exists. Each step is recorded and completes, without an error, in the
// frame after it was asked for.
class DesktopReviewService : public ReviewService {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewOperation& flow) override;
    void AfterUpdate(float dt) override;

    // "request" and "launch", in the order asked for.
    const std::vector<std::string>& Recorded() const { return recorded_; }

private:
    std::shared_ptr<ReviewOperation> Pending(std::string what);

    std::vector<std::string> recorded_;
    std::vector<std::shared_ptr<ReviewOperation>> pending_;
};

}  // namespace Platform

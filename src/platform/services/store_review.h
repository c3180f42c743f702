#pragma once

#include <functional>
#include <memory>

namespace Platform::Services {

/// A review that the store has prepared; it can be launched once.
struct ReviewInfo {};

/// The app store's in-app review.
class IReviewManager {
public:
    virtual ~IReviewManager() = default;

    /// Answers with null when the store refuses.
    virtual void RequestReviewFlow(std::function<void(std::shared_ptr<ReviewInfo>)> prepared) = 0;
    /// `ended` runs when the store's screen has closed; the app is never told what the player chose.
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> ended) = 0;
};

IReviewManager& ReviewManager();

} // namespace Platform::Services

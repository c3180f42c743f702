/*
 * Plays the store's review flow in two steps: a request that yields a token or null, then a dialog
 * whose stars are journaled. Both steps report back through OutsideWorld, not from inside the
 * call.
 */
#include "platform/device.h"
#include "platform/services/local/journal.h"
#include "platform/services/local/outside_world.h"
#include "platform/services/local/screens/review_dialog.h"
#include "platform/services/store_review.h"

namespace Platform::Services {
namespace {

constexpr std::string_view kRequest = "review";

class LocalReviewManager final : public IReviewManager {
public:
    void RequestReviewFlow(std::function<void(std::shared_ptr<ReviewInfo>)> prepared) override {
        OutsideWorld::AnswerLater(kRequest, [prepared = std::move(prepared)] {
            // Evaluated when the answer is delivered, so going offline during the delay also makes
            // the request fail. Failure is reported as a null pointer.
            const bool works = Device::IsOnline() && OutsideWorld::Failure(kRequest).empty();
            prepared(works ? std::make_shared<ReviewInfo>() : nullptr);
        });
    }

    void LaunchReviewFlow(const ReviewInfo& /*info*/, std::function<void()> ended) override {
        ReviewDialog::Open()->Answered.SubscribeUnowned([this, ended = std::move(ended)](int stars) {
            _journal.Call("review", {{"stars", int64_t{stars}}});
            // A delay of zero still queues the callback, so it runs from DeliverAnswers and not
            // inside the dialog's own event.
            OutsideWorld::AnswerAfter(0, ended);
        });
    }

private:
    Journal _journal{"store"};
};

} // namespace

IReviewManager& ReviewManager() {
    static LocalReviewManager manager;
    return manager;
}

} // namespace Platform::Services

/*
 * Checks that network checkers report a change of reachability once between them, and that each
 * active one runs its own events. Every checker here has a lamp that its events switch on and off,
 * while the listener records what the shared event announces.
 */
#include "foundation/network_checker.h"

#include <gmock/gmock.h>

#include "platform/device.h"
#include "support/listeners.h"
#include "support/stage.h"

namespace Utils {
namespace {

using Platform::NetworkReachability;
using Testing::Stage;

TEST(NetworkChecker, TellsTheCheckersThatAreOnOfEachChangeOnce) {
    const Stage stage;
    const auto spawn = [] {
        return Stage::Spawn(R"({"children": {"Lamp": {"active": false}}, "components": {"NetworkChecker": {
            "NetworkOnEvent": [{"target": "Lamp", "method": "SetActive", "argument": true}],
            "NetworkOffEvent": [{"target": "Lamp", "method": "SetActive", "argument": false}]}}})");
    };
    const auto network = [](NetworkReachability reachability) {
        Platform::Device::SetReachability(reachability);
        Stage::RunFrames(3);
    };
    const Ref<SceneObject> first = spawn();
    const Ref<SceneObject> second = spawn();
    std::vector<bool> changes;
    Testing::Listeners listeners;
    listeners.Hear(NetworkChecker::UpdateStatusEvent, [&](bool on) { changes.push_back(on); });

    // Going from the local network to the carrier's is no change, since both count as being
    // online.
    network(NetworkReachability::ReachableViaLocalAreaNetwork);
    network(NetworkReachability::ReachableViaCarrierDataNetwork);
    first->SetActive(false);
    network(NetworkReachability::NotReachable);
    // The first checker is inactive and misses the loss, so its lamp keeps its own active flag.
    // IsActiveSelf ignores the inactive parent.
    EXPECT_TRUE(first->Child(0).IsActiveSelf());
    EXPECT_FALSE(second->Child(0).IsActiveSelf());

    second->DestroyNow();
    // With one checker inactive and the other destroyed, the return of the network goes
    // unannounced.
    network(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_THAT(changes, testing::ElementsAre(true, false)) << "nobody is watching";

    // Once active again, the first checker notices within a frame that the state has changed since
    // the last announcement.
    first->SetActive(true);
    Stage::RunFrames();
    EXPECT_THAT(changes, testing::ElementsAre(true, false, true));
}

} // namespace
} // namespace Utils

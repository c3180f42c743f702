/*
 * Rides a vehicle on caterpillar tracks and checks two effects: the links on the ground must not
 * slide, and dust must rise only while it brakes. The helper follows one link over a single frame,
 * and the test compares its movement with that of the whole track.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "support/workshop.h"
#include "vehicle/effects/spline_objects_renderer.h"
#include "vehicle/wheels/rail_controller.h"

namespace Game {
namespace {

using Testing::Workshop;

/// The place of the tread link that is lowest now, and of the same link a frame later.
std::pair<Vec3, Vec3> LowestLinkOverAFrame(Workshop& shop, const SplineObjectsRenderer& treads) {
    const auto height = [](const Mat4& link) { return link[3].y; };
    // Keeps the index and not the link, since a different link may be lowest a frame later. The
    // fourth column of the matrix is the position.
    const auto lowest = std::ranges::min_element(treads.Instances(), {}, height) - treads.Instances().begin();
    const Vec3 before = treads.Instances()[lowest][3];
    shop.Step();
    return {before, treads.Instances()[lowest][3]};
}

TEST(Caterpillars, TreadsGripTheGroundAndRaiseDustUnderTheBrakes) {
    Workshop shop({". . . . .", ". Wood Wood Driver .", ". wheel_4 . wheel_4 ."});
    shop.Open();
    const Ref<SceneObject> track = &Workshop::At(-1, -1)->Owner().GetInChildren<RailController>()->Owner();
    const Ref<SplineObjectsRenderer> treads = track->GetInChildren<SplineObjectsRenderer>();
    const Ref<ParticleSystem> dust = track->GetInChildren<ParticleSystem>();
    shop.Ride();
    shop.Press(); // holds the brakes off
    shop.Wait(1);
    Workshop::Throw({10, 0, 0});
    shop.Wait(0.5f);

    const float x = track->Position().x;
    const auto [before, after] = LowestLinkOverAFrame(shop, *treads);
    const float travelled = track->Position().x - x;
    // Without real movement the next check would prove nothing. A gripping link may move less than
    // a tenth as far as its track.
    ASSERT_GT(travelled, 0.1f);
    EXPECT_LT(std::abs(after.x - before.x), 0.1f * travelled);
    EXPECT_FALSE(dust->IsPlaying());

    // The brakes take hold once the button is up. Dust shows within 0.2 seconds and has ended five
    // seconds later, though the button is still up.
    shop.Release();
    shop.Wait(0.2f);
    EXPECT_TRUE(dust->IsPlaying());
    shop.Wait(5);
    EXPECT_FALSE(dust->IsPlaying());
    EXPECT_EQ(shop.State().errors, 0);
}

} // namespace
} // namespace Game

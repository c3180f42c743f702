/*
 * Checks the parts that hang on a vehicle's blocks: which way they turn, where engines push, and
 * how engines, umbrellas and balloons behave in a ride. The first two tests rebuild the
 * surroundings of one cell in an open workshop and read the part placed there. The others draw a
 * vehicle as rows of part names, top row first, with cell (0, 0) in the middle. They open the
 * workshop, start the ride and then read the parts, so cells are given relative to that middle.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "support/workshop.h"
#include "vehicle/parts/attached/turbo_part.h"
#include "vehicle/parts/player_part.h"

namespace Game {
namespace {

using Testing::Workshop;
using enum Utils::IndexDirection;

bool Near(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < 1e-4f;
}

/// Puts the part on (0, 0), with frame blocks on `neighbors` and nothing else around it.
Ref<Part> Mount(std::string_view name, const std::vector<Utils::IndexDirection>& neighbors) {
    // Clears what the previous case left. Parts without a type stay, unless they sit on the cell
    // that is needed.
    for (const auto& [cell, part] : Grid::Parts().Entries()) {
        if (part->type || cell == Vec2i(0)) Grid::UnRegistry(cell);
    }
    // The frames must be there before the part is, since it is placed last to find its neighbors.
    for (const Utils::IndexDirection side : neighbors) {
        Grid::PlacePartToCell(Utils::DirectionConversion::GetVector(side), Workshop::Template("frame_2"), false);
    }
    return Grid::PlacePartToCell({0, 0}, Workshop::Template(name), false);
}

TEST(AttachedParts, TurnToTheNeighborTheyPrefer) {
    // Five columns put the driver on (-2, 0), where it touches neither the tested cell nor the
    // cells next to it.
    Workshop shop({"Driver . . . ."});
    shop.Open();
    // The orientation points away from the neighbor that was chosen: a ram with a frame on its
    // left faces right. Among several, a ram prefers left to down, and both right and down to up.
    // The last column is the up axis of the object. For a wheel it runs against the orientation,
    // toward the block it hangs from; for the ram and the umbrella it runs along it.
    const struct {
        std::string_view part;
        std::vector<Utils::IndexDirection> neighbors;
        Utils::IndexDirection orientation;
        Vec3 up;
    } cases[] = {
        {"ram", {Left}, Right, kRight},
        {"ram", {Down}, Up, kUp},
        {"ram", {Down, Left}, Right, kRight},
        {"ram", {Up, Right}, Left, -kRight},
        {"ram", {Up, Down}, Up, kUp},
        {"ram", {Up, Right, Left}, Up, kUp},
        {"umbrella", {Up}, Down, kDown},
        {"wheel_0", {Up}, Down, kUp},
        {"wheel_0", {Left}, Right, -kRight},
        {"wheel_0", {Right, Down, Left}, Up, kDown},
        {"wheel_0", {Right, Left}, Right, -kRight},
    };
    for (const auto& expected : cases) {
        // The distance from the start of the array is the index of the case, which names the
        // failing row.
        SCOPED_TRACE(&expected - cases);
        const Ref<Part> part = Mount(expected.part, expected.neighbors);
        EXPECT_EQ(part->GetOrientation(), expected.orientation);
        EXPECT_TRUE(Near(part->Owner().Up(), expected.up));
    }
}

TEST(AttachedParts, EnginesPushForwardOrUp) {
    Workshop shop({"Driver . . . ."});
    shop.Open();
    // The thrust does not simply follow the neighbor. A propeller pushes right with a frame on
    // either side and up with one above or below. A rocket pushes right in three cases and up only
    // with a frame on its left. The reported orientation differs from the thrust: a rocket that
    // reports left still pushes right.
    const struct {
        std::string_view part;
        Utils::IndexDirection neighbor, reported;
        Vec3 thrust;
    } cases[] = {
        {"propeller_0", Right, Left, kRight}, {"propeller_0", Left, Right, kRight}, {"propeller_0", Up, Down, kUp},
        {"propeller_0", Down, Up, kUp},       {"rocket_0", Right, Left, kRight},    {"rocket_0", Up, Left, kRight},
        {"rocket_0", Down, Left, kRight},     {"rocket_0", Left, Down, kUp},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        const Ref<TurboPart> engine = Mount(expected.part, {expected.neighbor}).As<TurboPart>();
        EXPECT_EQ(engine->GetOrientation(), expected.reported);
        EXPECT_TRUE(Near(engine->GetForceDir(), expected.thrust));
    }
}

TEST(AttachedParts, ABracketMatchesItsFrameAndHidesWhileThatIsDragged) {
    Workshop shop({"Driver frame_3 .", ". wheel_0 .", ". . ."});
    shop.Open();
    const Ref<Renderer> bracket = Workshop::At(0, 0)->Owner().GetInChildren<Renderer>();
    EXPECT_EQ(bracket->GetMaterial()->Name(), "level_3");
    EXPECT_TRUE(bracket->IsEnabled());
    // Picks up the frame above the wheel. Letting go without a move puts it back, and the bracket
    // shows again.
    shop.Press("cell:0,1");
    EXPECT_FALSE(bracket->IsEnabled());
    shop.Release();
    EXPECT_TRUE(bracket->IsEnabled());
}

TEST(AttachedParts, AnEngineRunsOnlyWhileItIsJoined) {
    // The rocket at (-2, 0) touches the Wood box. The one at (2, 1) and the wheel at (2, -1) have
    // no neighbor at all, so they are not part of the ride.
    Workshop shop({". . . . rocket_0", "rocket_0 Wood Driver . .", ". wheel_0 wheel_0 . wheel_0"});
    shop.Open();
    const Ref<TurboPart> joined = Workshop::At(-2, 0).As<TurboPart>();
    const Ref<TurboPart> loose = Workshop::At(2, 1).As<TurboPart>();
    const Ref<AudioSource> sound = joined->Owner().Get<AudioSource>();
    const Ref<ParticleSystem> flame = joined->Owner().GetInChildren<ParticleSystem>();
    shop.Ride();
    shop.Press();
    shop.Wait(1);
    EXPECT_GT(joined->RPM(), 0.9f);
    EXPECT_TRUE(sound->IsPlaying() && sound->Volume() > 0.3f);
    EXPECT_GT(flame->ParticleCount(), 0);
    // The flame blows backward, to the left, because this rocket has its neighbor on the right and
    // so pushes right.
    EXPECT_LT(flame->Owner().Forward().x, -0.95f);
    EXPECT_EQ(loose->RPM(), 0);
    EXPECT_FALSE(Workshop::At(2, -1)->MainBody());

    // The button is still held here, so the engine can only have stopped because its joints are
    // gone.
    joined->BreakJoints();
    shop.Wait(0.5f);
    EXPECT_EQ(joined->RPM(), 0);
    EXPECT_EQ(sound->Volume(), 0);
    EXPECT_EQ(flame->ParticleCount(), 0);
    EXPECT_EQ(shop.State().errors, 0);
}

TEST(AttachedParts, AnUmbrellaBrakesForwardMotionOnceThePlayerLetsGo) {
    Workshop shop({"Umbrella Wood Driver"});
    shop.Open();
    shop.Ride();
    // Lifts the vehicle to a height of 50, away from the road, with the parts one cell apart as
    // they were joined. What the speed loses in 0.3 seconds is then due to the air alone.
    const auto speedAfterGlide = [&](float speed) {
        for (const Ref<Part>& part : Part::PartsInCar) part->Owner().SetPosition(Vec3(part->CellPosition().x, 50, 0));
        Workshop::Throw(kRight * speed);
        shop.Wait(0.3f);
        return PlayerPart::Instance->MainBody()->Velocity().x;
    };
    const Ref<MeshRenderer> canopy = Workshop::At(-1, 0)->Owner().GetInChildren<MeshRenderer>();

    // With nothing pressed, 20 forward drops below 15, while 20 backward stays almost as it was.
    EXPECT_LT(speedAfterGlide(20), 15);
    EXPECT_LT(speedAfterGlide(-20), -19);
    EXPECT_EQ(canopy->GetBlendShapeWeight(0), 0);
    shop.Press();
    // Gives the canopy time to fold: its blend shape goes from 0 to above 95, and the brake is
    // gone.
    shop.Wait(1);
    EXPECT_GT(speedAfterGlide(20), 19);
    EXPECT_GT(canopy->GetBlendShapeWeight(0), 95);
}

TEST(AttachedParts, BalloonsLiftAndTrailTheirStrings) {
    Workshop shop({"Balloon Balloon", "Wood Driver"});
    shop.Open();
    shop.Ride();
    shop.Wait(2);
    EXPECT_GT(PlayerPart::Instance->Owner().Position().y, 1);
    const SceneObject& balloon = *Workshop::At(0, 0)->Owner().Find("Balloon");
    // The balloon must have grown to its full size by now.
    EXPECT_EQ(balloon.LocalScale(), Vec3(1));
    const Bounds string = Workshop::At(0, 0)->Owner().Find("String")->Get<Renderer>()->WorldBounds();
    // The top of the string has to stay near the balloon.
    EXPECT_NEAR(string.max.y, balloon.Position().y, 0.2f);
}

} // namespace
} // namespace Game

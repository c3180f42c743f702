/*
 * Drives small vehicles at one obstacle after another and compares how each ride ends with a
 * table. For each row the fixture opens a workshop with the row's vehicle, lays the road, places
 * the obstacle and starts the game. `Watch` then holds the vehicle at its speed up to a point
 * before or beyond the obstacle, lets it coast, and names the first ending that applies. The
 * measures in the rows are relative to the fixture's constants, so moving the obstacle or the road
 * moves the rides with it.
 */
#include <gtest/gtest.h>

#include "game/flow/game_manager.h"
#include "game/track/obstacles/die_trigger.h"
#include "game/track/spline/spline.h"
#include "game/track/spline_progress.h"
#include "support/listeners.h"
#include "support/stage.h"
#include "support/workshop.h"
#include "vehicle/parts/player_part.h"

namespace Testing {
namespace {

using namespace Game;

enum class Outcome { Passes, Stops, Breaks, Falls, Dies };
using enum Outcome;

// The words stand in the order of the enumerators, so a new outcome belongs at the same place in
// both.
constexpr std::string_view EnumNames(Outcome) {
    return "Passes Stops Breaks Falls Dies";
}

// None has an engine: each is brought to its speed, and then coasts.
const Workshop::Picture kCart{". . . . .", ". Star Wood Driver .", ". wheel_1 . wheel_1 ."};
// This is `kCart` with a Ram before the driver, so the two rides at the wall with speed 28 differ
// in nothing else.
const Workshop::Picture kRammer{". . . . .", ". Star Wood Driver Ram", ". wheel_1 . wheel_1 ."};
const Workshop::Picture kLongCart{". . . . .", "Wood Star Driver Star Wood", "wheel_3 . . . wheel_3"};
// Nine stones make this the heavy load for the bridges and the updraft.
const Workshop::Picture kLorry{"Stone Stone Stone Stone Stone", "Stone Stone Stone Stone Driver",
                               "wheel_3 wheel_3 . wheel_3 wheel_3"};

// Many rows of the table fill these fields by position, so a field put in between would shift
// their values; new ones are best added at the end with a default.
struct Ride {
    const char* name;
    const char* obstacle;
    float speed;
    Outcome outcome;
    const Workshop::Picture* vehicle = &kCart;
    float gap = 0;      ///< In the road, from the obstacle on.
    float drop = 0;     ///< Of the road beyond the gap.
    float waiting = 0;  ///< Seconds between the start and setting off.
    // A negative value holds the speed beyond the obstacle's place: -20 lets go at x = 40 + 20 =
    // 60.
    float coasting = 4; ///< How far before the obstacle the vehicle is left to itself.
    // Releases the press where the coasting starts, instead of holding it to the end.
    bool brakes = false;
    // Offset from the obstacle's usual place at the road's edge.
    Vec3 place{0};
    // Scales the obstacle along the road only.
    float stretch = 1;
};

// The test names are made from this text, so each `name` must be unique and consist of letters,
// digits and underscores.
void PrintTo(const Ride& ride, std::ostream* out) {
    *out << ride.name;
}

// Most obstacles appear in rows that differ in speed, load or waiting time but not in outcome
// alone, which brackets the point where the ending changes. The icicle has three: it falls ahead
// of the cart at 11, hits it at 18 and falls behind it at 28.
const Ride kRides[] = {
    {"WallStopsASlowCart", "wall", 5, Stops},
    {"WallShattersABareDriver", "wall", 28, Breaks},
    {"WallGivesWayToARam", "wall", 28, Passes, &kRammer},
    {"HammerStrikesOnItsSwing", "hammer", 20, Breaks},
    {.name = "HammerMissesWhileRaised", .obstacle = "hammer", .speed = 20, .outcome = Passes, .waiting = 3.5f},
    {.name = "RaisedSpikesWreck", .obstacle = "spikes", .speed = 20, .outcome = Breaks, .waiting = 0.2f},
    {.name = "SunkSpikesAreCrossed", .obstacle = "spikes", .speed = 20, .outcome = Passes, .waiting = 1.5f},
    {"IcicleFallsAheadOfASlowCart", "icicles", 11, Passes},
    {"IcicleHitsAtMiddlingSpeed", "icicles", 18, Breaks},
    {"IcicleFallsBehindAFastCart", "icicles", 28, Passes},
    {"IceBlocksFallUnderASlowCart", "falling_ice", 7, Falls, &kCart, 20},
    {"IceBlocksCarryAFastCart", "falling_ice", 20, Passes, &kCart, 20},
    {"IceBridgeFallsUnderASlowCart", "ice_bridge", 7, Falls, &kCart, 20},
    {"IceBridgeCarriesAFastCart", "ice_bridge", 24, Passes, &kCart, 20},
    {"RopeBridgeCarriesASlowCart", "rope_bridge", 10, Passes, &kCart, 20},
    {"RopeBridgeCarriesAFastCart", "rope_bridge", 22, Passes, &kCart, 20},
    {"RopeBridgeSnapsUnderALorry", "rope_bridge", 6, Falls, &kLorry, 20},
    {"BrookBridgeCarriesALorry", "brook_bridge", 6, Passes, &kLorry, 20},
    {"UpdraftCarriesALightCart", "updraft", 22, Passes, &kLongCart, 13, 2},
    {"UpdraftDropsALorry", "updraft", 9, Falls, &kLorry, 13, 2},
    {.name = "LavaEndsAShortJump",
     .obstacle = "lava",
     .speed = 10,
     .outcome = Dies,
     .gap = 20,
     .drop = 6,
     .place = {10, -7, 0}},
    {.name = "LavaIsJumpedAtSpeed",
     .obstacle = "lava",
     .speed = 28,
     .outcome = Passes,
     .gap = 20,
     .drop = 6,
     .place = {10, -7, 0}},
    {.name = "AvalancheCatchesASlowCart", .obstacle = "avalanche", .speed = 5, .outcome = Dies, .coasting = -20},
    {"AvalancheIsOutrun", "avalanche", 18, Passes},
    {"ClayHoldsASlowCart", "clay", 6, Stops},
    {"ClayLetsGoOfAFastCart", "clay", 20, Passes},
    {"SandStopsASlowCart", "sand_patch", 6, Stops},
    {"SandIsCrossedAtSpeed", "sand_patch", 20, Passes},
    {.name = "BrakesOutlastASmallIcePatch",
     .obstacle = "ice_patch",
     .speed = 12,
     .outcome = Stops,
     .coasting = 14,
     .brakes = true},
    {.name = "BrakesFailOnLongIce",
     .obstacle = "ice_patch",
     .speed = 12,
     .outcome = Passes,
     .coasting = 14,
     .brakes = true,
     .stretch = 5},
    {.name = "HeadwindStopsASlowCart", .obstacle = "headwind", .speed = 10, .outcome = Stops, .coasting = 26},
    {.name = "HeadwindIsCrossedAtSpeed", .obstacle = "headwind", .speed = 28, .outcome = Passes, .coasting = 26},
};

class ObstacleRide : public testing::TestWithParam<Ride> {
protected:
    // `kRunOut` is the distance beyond the gap that counts as having passed, and `kPatience` is in
    // seconds.
    static constexpr float kObstacleX = 40, kRoadY = -2, kRunOut = 15, kPatience = 20;

    static Ref<Varbend::Spline> LayRoad(float from, float to, float y) {
        return Stage::Spawn(fmt::format(R"({{"components": {{"Spline": {{"nodes": [[{0}, {2}], [{1}, {2}]]}}}},
                                             "children": {{"Road": {{"base": "track/meadow/road"}}}}}})",
                                        from, to, y))
            ->Get<Varbend::Spline>();
    }

    void Build(const Ride& ride) {
        // Without a gap one road runs through to 120; with a gap it ends at the obstacle and a
        // second one follows. Only the first is entered as the level's spline.
        LevelThings::SplineProgress::Spline = LayRoad(-8, ride.gap > 0 ? kObstacleX : 120, kRoadY);
        if (ride.gap > 0) LayRoad(kObstacleX + ride.gap, 120, kRoadY - ride.drop);
        // For the lava this gives (50, -9): the middle of the gap from 40 to 60, and 1 below the
        // far road, which lies at -2 - 6 = -8.
        const Vec3 place = Vec3(kObstacleX, kRoadY, 0) + ride.place;
        Stage::Spawn(fmt::format(R"({{"base": "obstacles/{}", "position": [{}, {}, 0], "scale": [{}, 1, 1]}})",
                                 ride.obstacle, place.x, place.y, ride.stretch));
        _listeners.Hear(Obstacles::DieTrigger::DieTriggerEvent, [this] { _died = true; });
    }

    Outcome Watch(Workshop& shop, const Ride& ride) const {
        const Ref<Rigidbody> driver = PlayerPart::Instance->MainBody();
        const Ref<SceneObject> vehicle = driver->Owner().Parent();
        // Collected before the ride, because a joint that breaks could not be found later; its
        // reference in this list turns empty instead.
        const std::vector<Ref<Joint>> joints = vehicle->GetAllInChildren<Joint>();
        bool coasts = false;
        for (int frame = 0; frame < kPatience * Workshop::kFramesPerSecond; ++frame) {
            if (!coasts && driver->Position().x > kObstacleX - ride.coasting) {
                coasts = true;
                if (ride.brakes) shop.Release();
            }
            for (const Ref<Rigidbody>& body : vehicle->GetAllInChildren<Rigidbody>()) {
                // Only the speed along the road is forced. The vertical speed is kept, so the
                // vehicle still falls and bounces while it is being driven.
                if (!coasts) body->SetVelocity({ride.speed, body->Velocity().y, 0});
            }
            shop.Step();

            // The order decides between endings that come together: a death counts before the
            // wreck it may cause. The check for a lost driver must precede those below, which read
            // the driver's position, and by returning it also protects the read at the top of the
            // next frame.
            if (_died) return Dies;
            if (!driver || std::ranges::any_of(joints, [](const Ref<Joint>& joint) { return !joint; })) return Breaks;
            // Measured from the far road, so that landing on a lower one is no fall: with a drop
            // of 6 the limit is -2 - 6 - 5 = -13.
            if (driver->Position().y < kRoadY - ride.drop - 5) return Falls;
            if (driver->Position().x > kObstacleX + ride.gap + kRunOut) return Passes;
            // Standing still counts only once the vehicle coasts, and only on an unbroken road; at
            // a gap the ride has to end by passing, falling, breaking or dying.
            if (coasts && ride.gap == 0 && driver->Velocity().x < 0.5f) return Stops;
        }
        // The failure is recorded here, so a row that expects `Stops` does not pass by running out
        // of time.
        ADD_FAILURE() << "the ride came to no end";
        return Stops;
    }

private:
    bool _died = false;
    Testing::Listeners _listeners;
};

TEST_P(ObstacleRide, EndsAsItShould) {
    const Ride& ride = GetParam();
    Workshop shop(*ride.vehicle);
    shop.Open();
    Build(ride);
    shop.Wait(1); // time in the workshop must not move an obstacle's cycle on
    GameManager::Instance->UI_Start();
    // `waiting` picks the moment in the obstacle's cycle: the hammer that strikes a cart after 0.1
    // s is raised for one that sets off after 3.6 s.
    shop.Wait(0.1f + ride.waiting);
    shop.Press();
    // Compared as words, so that a failure shows the names of both endings.
    EXPECT_EQ(EnumName(Watch(shop, ride)), EnumName(ride.outcome));
    EXPECT_EQ(shop.State().errors, 0);
}

// The prefix is left empty, so a test is called ObstacleRide.EndsAsItShould/WallStopsASlowCart.
INSTANTIATE_TEST_SUITE_P(, ObstacleRide, testing::ValuesIn(kRides), testing::PrintToStringParamName());

} // namespace
} // namespace Testing

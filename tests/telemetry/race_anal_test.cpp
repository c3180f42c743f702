/*
 * Plays rides in the real game and checks the events they send: one at the start, a frame for each
 * stretch of the ride and one at the end. `Open` must come first, as it writes the level file
 * before loading it; then either `Ride` plays the level or `Start` leaves the vehicle to the test,
 * and `End` waits for the outcome. Replaced allocation functions feed a counter, with which one
 * test shows that sampling does not allocate. The last tests check the arithmetic of `RideFrame`
 * without a game.
 */
#include "telemetry/ride/race_anal.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <new>

#include "construction/grid.h"
#include "engine/assets/content_files.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "game/flow/game_manager.h"
#include "game/track/obstacles/avalanche.h"
#include "screens/build/money_reward.h"
#include "sdk/core/values/json_utility.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/mechanic.h"
#include "telemetry/sent_events.h"
#include "vehicle/parts/player_part.h"
#include "vehicle/surfaces/force_field.h"

namespace {

// Counted per thread, so work on other threads does not disturb the comparison in the allocation
// test. Its constant initial value makes it usable by allocations that run before `main`.
thread_local std::size_t allocations = 0;

} // namespace

#ifdef __SANITIZE_ADDRESS__

// The sanitizer keeps its own `operator new`, which its checks need, and calls this hook.
extern "C" void __sanitizer_malloc_hook(const volatile void* /*block*/, std::size_t /*size*/) {
    ++allocations;
}

#else

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would be taken for a failure, so an empty request asks
    // for one byte.
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

// The blocks come from `malloc` above, so both forms of delete must hand them to `free`.
[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}

#endif

namespace Testing {
namespace {

using namespace Game;
using Json = nlohmann::ordered_json;

// Places in the list "v".
enum { kStartPos, kEndPos, kAvgSpeed = 3, kTilt = 17, kRoadTilt, kSurface };
// The skipped place 25 holds the start height. `RideFrames` below shows all 27 places in order.
enum { kHeld = 20, kNotHeld, kPresses, kSeconds, kOrder, kReleases = 26 };

class RideReport : public testing::Test {
protected:
    /// Builds the starter vehicle on a level road of 96 from x = -8, with these children added to the level.
    void Open(std::string_view children = {}) {
        // The children are pasted between the braces of a JSON object, so callers pass bare
        // members, and none at all gives an empty object. A name that the base level has too, such
        // as "Track", changes that child.
        ContentFiles::Override("templates/levels/meadow_01.json",
                               fmt::format(R"({{"base": "levels/bases/meadow", "children": {{{}}}}})", children));
        OpenLevel(game, "meadow_01");
        Mechanic(game).BuildStarter();
    }

    void Start() {
        game.Tap("StartButton");
        game.Until("ride");
    }

    /// Gives the first ride's "o" and "et", once the game has moved on from it.
    Json End() {
        game.Until([] { return !GameManager::GameStarted; });
        game.Wait(2);
        const std::vector<Json> ends = Sent("ride_end");
        // Not an `ASSERT`, which cannot be used in a function that returns a value; if there is no
        // event, `at` below throws.
        EXPECT_EQ(ends.size(), 1u);
        EXPECT_EQ(game.State().errors, 0);
        // The pair is the outcome, 0 for a win and 1 for a loss, and then the cause: 0 timeout, 1
        // restart, 2 finish, 3 crash, 4 fall, 5 trigger.
        return {ends.at(0)["o"], ends.at(0)["et"]};
    }

    Driver game;
};

TEST_F(RideReport, AWonRideTellsItsLevelAndEverySecondOfIt) {
    Open(R"("Gravity": {"components": {"Gravitation": {"gravitation": [0, -19.876, 0]}}},
            "Cone": {"base": "pickups/cone", "position": [24.3, -3, 0]},
            "Ice": {"base": "obstacles/ice_patch", "position": [53, -3, 0], "scale": [3.2, 1, 1]},
            "Rows": {"components": {"PrefabPlacer": {"placers": [
              {"GameObject": "@pickups/coin", "Count": 3, "MinMaxPlacing": [40, 50]},
              {"GameObject": "@pickups/hay", "Count": 1, "MinMaxPlacing": [80, 90]}]}}})");
    Ride(game, {});
    EXPECT_EQ(End(), Json({0, 2}));
    EXPECT_EQ(LastWith("et"), "ride_end {'o':0,'et':2,'bid':1,'lid':0}");
    // Positions count from the start of the track at x = -8, so the cone at 24.3 is listed at 32.
    // The hay stands at 80, the start of its range. The ice is the stretch of surface 4 around 53
    // + 8 = 61. Coins are not listed as objects; they show up in the frames as "cc".
    EXPECT_EQ(LastWith("road"),
              "ride_begin {'constructor':[[0,2013,0,2013,0],[1014,-31,-21,-11,0],[0,0,0,0,0]],"
              "'flags':{'grav_x':0,'grav_y':-19.88,'grav_z':0},'road':{'length':96,'surface':[[48,73,4],[0,96,1]]},"
              "'objects':[[32,32,20,1],[80,80,20,1]],'bid':1,'lid':0}");

    const std::vector<Json> frames = Sent("ride_stats");
    ASSERT_GT(frames.size(), 4u);
    int coins = 0, obstacles = 0, onIce = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Json &v = frames[i]["v"], &d = frames[i]["d"];
        // Rebuilding the whole event from its two parts shows that it holds nothing else.
        EXPECT_EQ(frames[i], Json({{"v", v}, {"d", d}, {"bid", 1}, {"lid", 0}}));
        EXPECT_EQ(v[kOrder], i);
        // A frame leaves out facts that did not occur, hence the default of 0.
        coins += d.value("cc", 0);
        obstacles += d.value("oo", 0);
        onIce += v[kSurface] == 4;
        // The last frame is cut short by the finish and has no successor to join up with.
        if (i + 1 == frames.size()) break;
        EXPECT_EQ(v[kSeconds], 1);
        EXPECT_EQ(v[kEndPos], frames[i + 1]["v"][kStartPos]);
        // Over one second the distance covered equals the mean speed, give or take the sampling.
        EXPECT_NEAR(v[kEndPos].get<double>() - v[kStartPos].get<double>(), v[kAvgSpeed], 1);
    }
    EXPECT_EQ(coins, 3);
    EXPECT_EQ(obstacles, 2);
    EXPECT_GT(onIce, 0);
}

/// The value at `place` of every ride frame so far.
std::vector<double> AllAt(int place) {
    std::vector<double> values;
    for (const Json& frame : Sent("ride_stats")) values.push_back(frame["v"][place]);
    return values;
}

TEST_F(RideReport, DownhillTheVehicleTiltsAgainstTheUprightNodesOfTheTrack) {
    // The slope falls 20 over 100, about 11.3 degrees. The finish has to move along with the end
    // of the track.
    Open(R"("Track": {"components": {"Spline": {"nodes": [[-8, -3], [16, -3], [116, -23], [146, -23]]}}},
            "Finish": {"position": [146, -23, 0]})");
    Ride(game, {});
    EXPECT_THAT(AllAt(kRoadTilt), testing::Each(0));
    EXPECT_NEAR(std::ranges::min(AllAt(kTilt)), -13, 2) << "nose down";
}

TEST_F(RideReport, TheRoadTiltsAsFarAsTheNodesOfTheTrackLean) {
    // Both nodes of the slope lean 10 degrees forward.
    Open(R"("Track": {"components": {"Spline": {"nodes": [
              [-8, -3],
              {"position": [16, -3, 0], "direction": [24, -3, 0], "up": [0.173648, 0.984808, 0]},
              {"position": [116, -23, 0], "direction": [126, -23, 0], "up": [0.173648, 0.984808, 0]},
              [146, -23]]}}},
            "Finish": {"position": [146, -23, 0]})");
    // The lean is given by `up`: 0.173648 and 0.984808 are the sine and cosine of 10 degrees. The
    // vehicle's tilt is measured against the road's, so the -13 of the upright track becomes about
    // -13 + 10 = -3.
    Ride(game, {});
    EXPECT_NEAR(std::ranges::max(AllAt(kRoadTilt)), 10, 0.01);
    EXPECT_NEAR(std::ranges::min(AllAt(kTilt)), -3, 2);
}

TEST_F(RideReport, StandingStillEndsAsTimeout) {
    Open();
    Start();
    EXPECT_EQ(End(), Json({1, 0}));
}

TEST_F(RideReport, TheRestartButtonEndsAsRestartedEvenAfterACrash) {
    Open();
    Start();
    game.Wait(0.5f);
    PlayerPart::Instance->Explosion();
    // The button outranks the explosion before it, which alone would end the ride with cause 3, as
    // in the next test.
    game.Tap("RestartButton");
    EXPECT_EQ(End(), Json({1, 1}));
}

TEST_F(RideReport, AShatteredDriverEndsAsCrashed) {
    Open();
    Start();
    PlayerPart::Instance->Explosion();
    EXPECT_EQ(End(), Json({1, 3}));
}

TEST_F(RideReport, RunningOutOfRoadEndsAsFall) {
    Open(R"("Track": {"children": {"Road": {"components": {"VarbendTiling": {"minMaxClamp": [0, 24]}}}}})");
    Ride(game, {});
    EXPECT_EQ(End(), Json({1, 4}));
    // The vehicle has left the shortened road, and -1 stands for no surface.
    EXPECT_EQ(Sent("ride_stats").back()["v"][kSurface], -1);
}

TEST_F(RideReport, AHazardEndsAsTrigger) {
    Open(R"("Pit": {"base": "obstacles/pit", "position": [30, 3, 0]})");
    Ride(game, {});
    EXPECT_EQ(End(), Json({1, 5}));
}

TEST_F(RideReport, AFrameTellsTouchesForcesTheAvalancheAndLostPartsOnce) {
    Open(R"("Avalanche": {"base": "obstacles/avalanche", "components": {"Avalanche": {"speed": 0.25}}})");
    // Switched on and off again before the start, this leaves no trace in the flags checked below.
    MoneyReward::ActivateChit(true);
    MoneyReward::ActivateChit(false);
    Start();
    // Waiting for the first frame to close puts all that follows into the second one.
    game.Until([] { return Sent("ride_stats").size() == 1; });
    const double position = Sent("ride_stats")[0]["v"][kEndPos];

    Obstacles::Avalanche::AvalanchePositionChanged(1.25f);
    ForceField::ExternalForceEvent(-1);
    ForceField::ExternalForceEvent(-2.25f);
    const Ref<Part> propeller = Grid::Parts().Find({-2, 0});
    // Joints that other parts hold to the propeller go here, and its own go with `BreakJoints`, so
    // nothing ties it to the vehicle when it is moved away.
    for (const Ref<FixedJoint>& joint : Scenes::FindAll<FixedJoint>()) {
        if (joint->connectedBody == propeller->MainBody()) joint->DestroyNow();
    }
    propeller->BreakJoints();
    propeller->Owner().SetPosition({-6, -2.5f, 0});
    // Long enough for the second and the third frame to close.
    game.Wait(2.1f);

    EXPECT_EQ(Sent("ride_begin")[0]["flags"], Json({{"aval_speed", 0.2}}));
    const Json facts = Sent("ride_stats")[1]["d"];
    EXPECT_NEAR(facts["avd"], position - 1.25, 0.1);
    // The values keep one decimal, with halves going to the even digit: 1.25 gives 1.2, and the
    // forces add up by size, 1 + 2.25 = 3.25, to 3.2. Of the starter's six parts one is lost and
    // five remain; 1014 is the propeller's number.
    EXPECT_EQ(facts, Json({{"avp", 1.2}, {"avd", facts["avd"]}, {"ps", 1}, {"pr", 5}, {"psl", {1014}}, {"ef", 3.2}}));
    // The loss and the forces are not repeated in the next frame.
    EXPECT_EQ(Sent("ride_stats")[2]["d"], Json::object());

    // The press starts just after the third frame has closed, so the fourth holds all of it: 0.3 s
    // pressed and 0.7 s not.
    game.Press();
    game.Wait(0.3f);
    game.Release();
    game.Wait(1);
    const Json v = Sent("ride_stats")[3]["v"];
    EXPECT_EQ(Json({v[kPresses], v[kReleases]}), Json({1, 1}));
    EXPECT_NEAR(v[kHeld], 0.3, 0.06);
    EXPECT_NEAR(v[kNotHeld], 0.7, 0.06);
}

TEST_F(RideReport, AFullFrameClosesAndTheLastOneOutlivesItsDriver) {
    // With a sample time of 60 the clock cannot close a frame within this test, so the first one
    // closes because it is full, at 10 s.
    ContentFiles::Override("templates/game/telemetry.json",
                           R"({"components": {"ObstacleAnal": {}, "RaceAnal": {"sampleTime": 60}}})");
    Open();
    Scenes::Find("RideScreen")->Destroy(); // and its countdown with it
    Start();
    game.Wait(10.5f);
    GameManager::Instance->UI_ToMap();
    game.Step();
    // Loops over a copy, so the loop holds even if destroying a part changes the list.
    for (const Ref<Part>& part : std::vector(Part::PartsInCar)) part->Owner().DestroyNow();
    GameManager::PlayerCrashedRestart();

    const std::vector<Json> frames = Sent("ride_stats");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0]["v"][kSeconds], 10);
    // With the parts gone, the last frame still gives the position known before.
    EXPECT_NEAR(frames[1]["v"][kEndPos], frames[0]["v"][kEndPos], 0.1);
}

/// A pair of these stands around all fixed updates.
template <int kOrder>
class AllocationProbe : public Component {
public:
    static void Describe(Table<AllocationProbe> table) { table.Order(kOrder); }
    // Each instantiation has its own sum, so the two probes do not share one.
    static inline std::size_t Sum = 0;

private:
    // Adds the running count at every step. If the probes read 100 and then 103, both sums are
    // 203; two allocations between them in the second step would make the later sum 205.
    // Allocations outside the pair raise both alike.
    void FixedUpdate() override { Sum += allocations; }
};

TEST_F(RideReport, SamplingAllocatesNothingUntilAFrameCloses) {
    using Before = AllocationProbe<-1>;
    using After = AllocationProbe<1>;
    Open();
    Start();
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        // With the other components off, only `RaceAnal` can allocate between the probes. These
        // are added afterwards and so stay enabled.
        if (!component.As<RaceAnal>()) component->SetEnabled(false);
    }
    const Ref<SceneObject> probes = SceneObject::Create("Probes");
    probes->Add<Before>();
    probes->Add<After>();

    game.Wait(0.7f);
    // Shows that the probes ran at all, since two sums of 0 would be equal as well.
    EXPECT_GT(Before::Sum, 0u);
    EXPECT_EQ(After::Sum, Before::Sum);
    // Carries the ride past one second, where the frame closes. The sums then part, which also
    // proves that the probes notice an allocation.
    game.Wait(0.5f);
    EXPECT_GT(After::Sum, Before::Sum);
}

std::string ValuesOf(const RideFrame& frame) {
    return CorvunaSDK::JsonUtility::Serialize(frame.Values());
}

TEST(RideFrames, ListTheirValuesInOrderWithHalvesRoundedToEven) {
    RideFrame frame{.OrderId = 7,
                    .StartPos = 0.125f,
                    .EndPos = 0.375f,
                    .StartHeight = 1.5f,
                    .Tilt = -0.001f,
                    .RoadTilt = -12.346f,
                    .SurfaceType = 4,
                    .FingerPress = 0.25f,
                    .FingerNoPress = 0.75f,
                    .FingerPressCount = 2,
                    .FingerNoPressCount = 3};
    frame.AddSample(10, 2);
    // 0.125 and 0.375 are exact in binary and so true halves: they go to 0.12 and 0.38. The tilt
    // of -0.001 becomes 0 without a sign. A single sample has no predecessor, so its acceleration
    // is 0.
    EXPECT_EQ(ValuesOf(frame), "[0.12,0.38,10,10,10,10,0,0,0,0,0,0,2,2,2,2,0,0,-12.35,4,0.25,0.75,2,0.02,7,1.5,3]");

    // The accelerations are 0, 50 and 100; the first counts for all but the minimum.
    frame.AddSample(11, 6);
    // Samples are 0.02 s apart, so the step from 11 to 13 gives 2 / 0.02 = 100. The mean is (0 +
    // 50 + 100) / 3 = 50, and the three samples make 0.06 s.
    frame.AddSample(13, 1);
    EXPECT_EQ(ValuesOf(frame),
              "[0.12,0.38,13,11.33,10,13,1.25,100,50,50,100,40.82,1,3,1,6,2.16,0,-12.35,4,0.25,0.75,2,0.06,7,1.5,3]");
}

TEST(RideFrames, AgreeWithNumPy) {
    const float speeds[] = {3.1f, 3.4f, 3.35f, 3.9f, 4.6f, 4.4f, 5.05f, 5.7f, 5.5f, 6.2f, 6.9f, 7.2f};
    const float heights[] = {0.52f, 0.55f, 0.61f, 0.58f, 0.49f, 0.47f, 0.5f, 0.62f, 0.71f, 0.66f, 0.6f, 0.57f};
    RideFrame frame;
    for (size_t i = 0; i < std::size(speeds); ++i) frame.AddSample(speeds[i], heights[i]);

    // Last, mean, minimum, maximum and population deviation of float32 arrays, by NumPy, with np.round(x, 2); the
    // accelerations are np.diff(speeds) / 0.02 after a 0 that the minimum and the maximum leave out.
    const double expected[] = {7.2, 4.94, 3.1, 7.2, 1.33, 15, 17.08, -10, 35, 17.55, 0.57, 0.57, 0.47, 0.71, 0.07};
    const CorvunaSDK::Value::List values = frame.Values();
    for (size_t i = 0; i < std::size(expected); ++i) {
        // The statistics begin at place 2, after the start and end positions.
        EXPECT_EQ(values.at(2 + i).AsNumber(), expected[i]) << "at " << 2 + i;
    }
}

} // namespace
} // namespace Testing

#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/flow/game_manager.h"
#include "game/track/spline/spline.h"
#include "game/track/spline_progress.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/mechanic.h"
#include "support/child_process.h"
#include "vehicle/parts/player_part.h"

namespace Testing {
namespace {

using namespace Game;

/// The land's river lies this far under the track: the lowest ground that is drawn, and it has no collider.
constexpr float kRiverDepth = 13;
/// The most that the camera may move in one frame without being seen to jump.
constexpr float kLongestStep = 1.5f;
/// Seconds into the ride by which the swing from the building view is over.
constexpr float kSwung = 1;
/// Radians by which the camera may turn on a clean ride: rounding, no more.
constexpr float kTurn = 1e-4f;
/// Twice the length of the ride's follow offset: a driver farther from the camera than this is lost in the picture.
constexpr float kFarthest = 32;
/// The longest that something solid may hide the driver for, as it passes behind a post or a lip of the ground.
constexpr float kLongestHidden = 0.25f;
/// The height of the driver's head over the point that `DriverPosition` gives: what must not be hidden.
constexpr float kHeadHeight = 1;
/// A driver this far under the track is over a gap, where the game stops counting its progress: it may drop under the
/// road, out of sight, and is watched from above until the restart.
constexpr float kDeepest = 3;

/// What the player should see of the driver: its cab, or once that has shattered, its ragdoll.
Vec3 DriverPosition() {
    const Ref<PlayerPart> driver = PlayerPart::Instance;
    if (driver->MainBody()) return driver->Owner().Position();
    return driver->Owner().Find("Ragdoll/Torso")->Position();
}

/// What the camera must never be inside of.
LayerMask Solid() {
    LayerMask solid{0};
    for (const char* layer : {"Default", "Ground", "Road", "Obstacle"}) solid.bits |= 1u << LayerIndex(layer);
    return solid;
}

float TrackHeight(Vec3 point) {
    const Ref<Varbend::Spline> track = LevelThings::SplineProgress::Spline;
    return track->WorldLocation(track->GetProjectionSample(point)).y;
}

/// Knocked-off blocks and debris fly where they will: only what stands still may not hide the driver.
bool Hides(const std::optional<RaycastHit>& hit) {
    if (!hit) return false;
    const Ref<Rigidbody> body = hit->collider->Body();
    return !body || body->IsKinematic();
}

/// Looks at the picture in each frame of a ride, and writes down the first few frames where it is broken.
class Watch {
public:
    void Look(float seconds) {
        const Ref<Camera> camera = Camera::Main();
        const Vec3 eye = camera->Owner().Position();
        const LayerMask solid = Solid();
        if (!Physics::OverlapSphere(eye, camera->nearClip, solid).empty()) Fault(seconds, "inside a collider", eye);
        if (Physics::Raycast({eye, kUp}, kInfinity, solid)) Fault(seconds, "under the road or the ground", eye);
        if (eye.y < TrackHeight(eye) - kRiverDepth + camera->nearClip) Fault(seconds, "under the river", eye);
        if (_last && glm::distance(*_last, eye) > kLongestStep) Fault(seconds, "jumped", eye);
        _last = eye;

        const Vec3 seen = camera->WorldToScreenPoint(DriverPosition());
        const Vec2 size = camera->PixelSize();
        const bool onScreen =
            seen.z > camera->nearClip && seen.x >= 0 && seen.y >= 0 && seen.x <= size.x && seen.y <= size.y;
        if (!onScreen) Fault(seconds, "the driver is off the screen", seen);

        const Vec3 driver = DriverPosition();
        if (driver.y < TrackHeight(driver) - kDeepest) return;
        const float distance = glm::distance(eye, driver);
        if (distance > kFarthest) Fault(seconds, "the driver is far away", driver);
        const Vec3 head = driver + kUp * kHeadHeight;
        const float sight = glm::distance(eye, head);
        const bool hidden = Hides(Physics::Raycast({eye, (head - eye) / sight}, sight, solid));
        _hiddenFrom = hidden ? _hiddenFrom.value_or(seconds) : std::optional<float>();
        if (_hiddenFrom && seconds - *_hiddenFrom > kLongestHidden) Fault(seconds, "the driver is hidden", driver);
    }

    int faults = 0;
    std::string first;

private:
    void Fault(float seconds, std::string_view what, Vec3 where) {
        constexpr int kReported = 5;
        if (++faults <= kReported)
            first +=
                fmt::format("\n  {:.2f} s: {} at ({:.1f}, {:.1f}, {:.1f})", seconds, what, where.x, where.y, where.z);
    }

    std::optional<Vec3> _last;
    std::optional<float> _hiddenFrom; ///< Seconds ridden when something solid came between the camera and the driver.
};

struct Mishap {
    const char* name;
    std::vector<std::string> build;               ///< Empty for the level's reference vehicle.
    std::optional<std::vector<Release>> releases; ///< The plan's when absent; none holds the throttle all the way.
    float shift = 0;
    const char* end;
};

/// Rides each mishap on `level` in turn, watching every frame until the level is back on the build screen, or the
/// finish.
void WatchMishaps(const char* level, const std::vector<Mishap>& mishaps) {
    Driver game;
    OpenLevel(game, level);
    for (const Mishap& mishap : mishaps) {
        const Plan plan = Plan::ForCurrentLevel();
        Mechanic(game).Build(mishap.build.empty() ? plan.build : mishap.build);
        Watch watch;
        const Piloting piloting{.releases = mishap.releases.value_or(plan.releases),
                                .shift = mishap.shift,
                                .watch = [&watch](float seconds) { watch.Look(seconds); }};
        const RideResult ride = Ride(game, piloting);
        EXPECT_EQ(ride.end, mishap.end) << level << " " << mishap.name;
        for (float seconds = ride.seconds; CurrentPhase() == Phase::Ride; seconds += 1.0f / Driver::kFramesPerSecond) {
            watch.Look(seconds);
            game.Step();
        }
        EXPECT_EQ(watch.faults, 0) << level << " " << mishap.name << watch.first;
        if (ride.end != std::string_view("finish")) game.Until("build");
    }
    EXPECT_EQ(game.State().errors, 0);
}

// Where nothing is in the way, the camera keeps the rotation that it is given for the whole ride. On these levels'
// jumps the trailing camera sees the cart low in the picture, though well inside it, and that alone must not turn it.
TEST(RideCamera, ACleanRideKeepsTheRotationThatTheCameraIsGiven) {
    for (const char* level : {"canyon_09", "canyon_12"}) {
        InAnotherProcess([level] {
            Driver game;
            OpenLevel(game, level);
            const Plan plan = Plan::ForCurrentLevel();
            Mechanic(game).Build(plan.build);
            std::optional<Quat> given;
            float worst = 0, when = 0;
            const Piloting piloting{.releases = plan.releases, .watch = [&](float seconds) {
                                        if (seconds < kSwung) return;
                                        const Quat rotation = Camera::Main()->Owner().Rotation();
                                        if (!given) given = rotation;
                                        const float turn = Angle(rotation * kForward, *given * kForward);
                                        if (turn > worst) std::tie(worst, when) = std::tie(turn, seconds);
                                    }};
            EXPECT_EQ(Ride(game, piloting).end, std::string_view("finish")) << level;
            EXPECT_LE(worst, kTurn) << level << " turned at " << when << " s";
        });
    }
}

// On meadow_05: a slow cart that is let go of at the second ledge's signs rolls off it and drops into the gap, a
// lighter cart that is let go of early shatters its driver on the slope under the ledge, the reference vehicle let go
// of one and a half seconds late lands nose first. The finish comes last, as it leaves the level.
TEST(RideCamera, TheCameraStaysOutOfTheWorldAndOnTheDriverThroughEveryMishap) {
    WatchMishaps("meadow_05",
                 {
                     {"fall",
                      {". . GlassStar GlassStar .", "propeller_1 Wood Crate Wood Driver", "wheel_0 . . . wheel_0"},
                      std::vector<Release>{{85, 1}, {254, 3}},
                      0,
                      "fall"},
                     {"crash",
                      {". . GlassStar GlassStar .", "propeller_0 Wood Crate Wood Driver", ". wheel_0 . . wheel_0"},
                      std::vector<Release>{{85, 1}, {250, 5}},
                      0,
                      "crash"},
                     {"hard landing", {}, {}, 1.5, "finish"},
                 });
}

struct LevelMishap {
    const char* level;
    Mishap mishap;
};

void PrintTo(const LevelMishap& mishap, std::ostream* out) {
    *out << mishap.level << ", " << mishap.mishap.name;
}

class RideCameraOnLevel : public testing::TestWithParam<LevelMishap> {};

// meadow_05 held all the way: the reference vehicle shakes itself apart near the end, and the driver's cart drives on
// alone. canyon_03 let go of late: the truck flips on a jump, rolls back and drops into the canyon under the road it
// came by. canyon_11 and ice_10 held all the way: the hammer and the icicle shatter the driver.
TEST_P(RideCameraOnLevel, TheCameraStaysOutOfTheWorldAndOnTheDriver) {
    WatchMishaps(GetParam().level, {GetParam().mishap});
}

INSTANTIATE_TEST_SUITE_P(Mishaps, RideCameraOnLevel,
                         testing::Values(LevelMishap{"meadow_05", {"break-up", {}, std::vector<Release>{}, 0, "stuck"}},
                                         LevelMishap{"canyon_03", {"late fall", {}, {}, 1.2f, "fall"}},
                                         LevelMishap{"canyon_11", {"hammer", {}, std::vector<Release>{}, 0, "crash"}},
                                         LevelMishap{"ice_10", {"icicle", {}, std::vector<Release>{}, 0, "crash"}}),
                         [](const testing::TestParamInfo<LevelMishap>& info) { return std::string(info.param.level); });

} // namespace
} // namespace Testing

/*
 * Follows a ride through game events and the two update loops. A start sends the opening event,
 * records how far each part is from the driver and opens a frame. Physics steps then add samples,
 * `Update` adds touches, and event handlers put extras into the shared stats. A frame that is long
 * enough or full is sent and followed at once by a fresh one. The first end closes the last frame
 * and sends the result; further ends are ignored until the next start. Flags gathered beforehand
 * go out with the start and are cleared at the end.
 */
#include "telemetry/ride/race_anal.h"

#include "construction/grid.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "game/flow/game_manager.h"
#include "game/track/obstacles/avalanche.h"
#include "game/track/obstacles/die_trigger.h"
#include "game/track/pickups/coin.h"
#include "game/track/pickups/gravitation.h"
#include "game/track/spline/spline.h"
#include "game/track/spline_progress.h"
#include "screens/build/money_reward.h"
#include "screens/hud/lose_counter.h"
#include "sdk/analytics/common_events.h"
#include "telemetry/anal_events_manager.h"
#include "telemetry/anal_utils.h"
#include "telemetry/construct_anal.h"
#include "telemetry/track/obstacle_anal.h"
#include "telemetry/track/surface_anal.h"
#include "vehicle/parts/player_part.h"
#include "vehicle/surfaces/force_field.h"

namespace Game {
namespace {

using CorvunaSDK::Properties;
using LevelThings::SplineProgress;
using Obstacles::Avalanche;

/// A part that has moved this much further from the driver has come off.
constexpr float kSeparation = 0.2f;

} // namespace

void RaceAnal::Describe(Table<RaceAnal> table) {
    table.Field<&RaceAnal::sampleTime>("sampleTime");
}

void RaceAnal::OnCreate() {
    Scenes::KeepAcrossLoads(Owner());
    GameManager::OnGameStartNotClear.Subscribe(this, &RaceAnal::OnStartRace);
    GameManager::OnLevelWinNotClear.Subscribe(this, &RaceAnal::OnLevelWin);
    GameManager::UIRestartEvent.Subscribe(this, &RaceAnal::OnUIRestartEvent);
    GameManager::PlayerCrashedRestart.Subscribe(this, &RaceAnal::OnPlayerCrashedRestart);
    GameManager::CloseLevelEvent.Subscribe(this, &RaceAnal::GameManagerOnCloseLevelEvent);
    SplineProgress::OnPlayerOverLevelNC.Subscribe(this, &RaceAnal::OnPlayerOverLevel);
    LevelThings::Coin::CollectEvent.Subscribe(this, &RaceAnal::OnCollect);
    MoneyReward::UsedShield.Subscribe(this, MoneyRewardOnUsedShield);
    MoneyReward::OnUseChit.Subscribe(this, &RaceAnal::OnUseChit);
    LoseCounter::LoseCounterEnd.Subscribe(this, &RaceAnal::OnLoseCounterEnd);
    Obstacles::DieTrigger::DieTriggerEvent.Subscribe(this, &RaceAnal::OnDieTrigger);
    LevelThings::Gravitation::GravitationChangedEvent.Subscribe(this, &RaceAnal::OnGravitationChanged);
    ForceField::ExternalForceEvent.Subscribe(this, &RaceAnal::OnExternalForce);
    Avalanche::AvalancheInitEvent.Subscribe(this, &RaceAnal::OnAvalancheInit);
    Avalanche::AvalanchePositionChanged.Subscribe(this, &RaceAnal::OnAvalanchePositionChanged);
}

// Only a win is won; every other end is named for what ended the ride.
void RaceAnal::OnLevelWin() {
    RaceEnd(true, EndStatus::Win);
}

void RaceAnal::OnUIRestartEvent() {
    RaceEnd(false, EndStatus::Restarted);
}

void RaceAnal::OnPlayerCrashedRestart() {
    RaceEnd(false, EndStatus::Crashed);
}

void RaceAnal::OnPlayerOverLevel() {
    RaceEnd(false, EndStatus::Fall);
}

void RaceAnal::OnLoseCounterEnd() {
    RaceEnd(false, EndStatus::Timeout);
}

void RaceAnal::OnDieTrigger() {
    RaceEnd(false, EndStatus::Trigger);
}

void RaceAnal::GameManagerOnCloseLevelEvent() {
    RaceStats.Clear();
}

void RaceAnal::OnCollect() {
    ++_currentFrame.CollectMoneys;
}

void RaceAnal::OnExternalForce(float force) {
    _externalForces += force;
}

void RaceAnal::MoneyRewardOnUsedShield(ConstructAnal::Reason /*reason*/) {
    // The reason is not used here; `ConstructAnal` listens to the same event and sends it.
    CorvunaSDK::CommonEvents::SetGameSpecificAction("get_shield", 1);
}

void RaceAnal::OnAvalancheInit(const Avalanche& avalanche) {
    RaceFlags.Add("aval_speed", Rounded(avalanche.Speed(), 1));
}

void RaceAnal::OnGravitationChanged(Vec3 gravity) {
    RaceFlags.Add("grav_x", Rounded(gravity.x, 2));
    RaceFlags.Add("grav_y", Rounded(gravity.y, 2));
    RaceFlags.Add("grav_z", Rounded(gravity.z, 2));
}

void RaceAnal::OnUseChit(bool on) {
    if (on) return RaceFlags.Set("shield", 1);
    // A ride without the shield has no such key, rather than a 0.
    RaceFlags.Remove("shield");
}

void RaceAnal::OnAvalanchePositionChanged(float position) {
    LocateDriver();
    RaceStats.Set("avp", Rounded(position, 1));
    // The driver's lead: at 120 with the avalanche at 95.5 it is 24.5, and it turns negative once
    // the avalanche is ahead.
    RaceStats.Set("avd", Rounded(_driverPlace.distance - position, 1));
}

void RaceAnal::OnStartRace() {
    _ended = false;
    // Raised before the first event is sent, so that all events of the ride carry the same new
    // number.
    AnalUtils::IncrementBID();
    SendRideBegin();

    // Must come before the loop and `BeginFrame`, which read the driver's position and place from
    // here.
    LocateDriver();
    _partDistances.clear();
    for (const auto& [cell, part] : Grid::Parts().Entries()) {
        if (part) _partDistances.push_back({part, glm::distance(part->Owner().Position(), _driverPosition)});
    }
    _play = true;
    _frameCount = 0;
    BeginFrame();
}

// Dereferences the spline and both track collectors, so a ride may start only once these exist.
void RaceAnal::SendRideBegin() const {
    const Properties road{{"length", static_cast<int>(SplineProgress::Spline->Length())},
                          {"surface", SurfaceAnal::Instance->GetData()}};
    AnalEventsManager::SendEvent("ride_begin",
                                 AnalUtils::Stamped({{"constructor", ConstructAnal::PartsToInts(Grid::Parts())},
                                                     {"flags", RaceFlags},
                                                     {"road", road},
                                                     {"objects", ObstacleAnal::Instance->GetData()}}));
}

void RaceAnal::RaceEnd(bool win, EndStatus status) {
    // Several ends can follow one another, such as a crash and then a restart; the first one names
    // the result. Leaving here also keeps a late end from clearing flags already gathered for the
    // next ride.
    if (std::exchange(_ended, true)) return;
    RaceFlags.Clear();
    _play = false;
    // The unfinished frame goes out before "ride_end". One without samples is dropped, since its
    // averages would divide by zero.
    if (_currentFrame.SampleCount() > 0) CloseFrame();
    AnalEventsManager::SendEvent("ride_end",
                                 AnalUtils::Stamped({{"o", win ? 0 : 1}, {"et", static_cast<int>(status)}}));
}

void RaceAnal::FixedUpdate() {
    if (!_play) return;
    // Dividing by the scale turns game time into real time: at half speed a step of 0.02 s counts
    // as 0.04 s.
    _timer += Time::kFixedDelta / Time::Scale();
    if (!LocateDriver()) return;

    const Ref<Rigidbody> body = PlayerPart::Instance->MainBody();
    _currentFrame.AddSample(body ? glm::length(body->Velocity()) : 0, _driverPlace.height);
    // A full frame has to close even if its time is not up, because the next sample would not fit
    // and `at` would throw.
    if (_timer < sampleTime && !_currentFrame.IsFull()) return;

    // Both angles start from the track's own up direction, one to the vehicle's and one to the
    // world's, and are measured once, as the frame closes.
    _currentFrame.Tilt = SignedAngle(_driverPlace.up, PlayerPart::Instance->Owner().Up(), kForward);
    _currentFrame.RoadTilt = SignedAngle(_driverPlace.up, kUp, kForward);
    CloseFrame();
}

void RaceAnal::Update() {
    if (!_play) return;
    // Counts follow the moment of press or release, times the held state. A touch that spans two
    // ride frames is thus counted as a press in the first but adds time to both.
    if (Input::WasPressed()) {
        ++_currentFrame.FingerPressCount;
    } else if (Input::WasReleased()) {
        ++_currentFrame.FingerNoPressCount;
    }
    (Input::IsHeld() ? _currentFrame.FingerPress : _currentFrame.FingerNoPress) += Time::UnscaledDelta();
}

bool RaceAnal::LocateDriver() {
    if (!PlayerPart::Instance || !SplineProgress::Spline) return false;
    _driverPosition = PlayerPart::Instance->Owner().Position();
    _driverPlace = TrackPlace::Of(_driverPosition);
    return true;
}

void RaceAnal::BeginFrame() {
    _timer = 0;
    _externalForces = 0;
    RaceStats.Clear();
    // Starts at the place located last. After `CloseFrame` that is the end of the previous frame,
    // so consecutive frames join without a gap.
    _currentFrame = {.OrderId = _frameCount, .StartPos = _driverPlace.distance, .StartHeight = _driverPlace.height};
}

void RaceAnal::CloseFrame() {
    // Comes first, because the separated parts and the end of the frame are both measured from the
    // driver's present place.
    LocateDriver();
    NoteSeparatedParts();

    RideFrame& frame = _currentFrame;
    frame.EndPos = _driverPlace.distance;
    // One surface stands for the whole frame, the one halfway: from 40 to 60 it is looked up at
    // 50.
    const float middle = (frame.StartPos + frame.EndPos) / 2;
    frame.SurfaceType =
        SurfaceAnal::Instance ? SurfaceAnal::Instance->GetSurfaceFromDistance(middle) : SurfaceAnal::kNoSurface;
    if (frame.CollectMoneys != 0) RaceStats.Set("cc", frame.CollectMoneys);
    // Forces are summed with their sign, so opposite ones cancel: 5 and -3 are sent as 2. A sum of
    // exactly 0 is left out.
    if (_externalForces != 0) RaceStats.Set("ef", Rounded(std::abs(_externalForces), 1));
    NoteObstacles();

    // Raised before `BeginFrame`, which gives it to the next frame as its number; the frame being
    // sent keeps the old one.
    ++_frameCount;
    AnalEventsManager::SendEvent("ride_stats", AnalUtils::Stamped({{"v", frame.Values()}, {"d", RaceStats}}));
    BeginFrame();
}

void RaceAnal::NoteSeparatedParts() {
    const auto isSeparated = [this](const AttachedPart& entry) {
        // Only growth counts: a part 1.5 away at the start and 1.75 now has moved 0.25 and is off,
        // while one that came nearer is not. An entry whose part is gone is never taken as
        // separated.
        return entry.part &&
               glm::distance(entry.part->Owner().Position(), _driverPosition) - entry.distance > kSeparation;
    };
    std::vector<int> ids;
    for (const AttachedPart& entry : _partDistances) {
        if (isSeparated(entry)) ids.push_back(ConstructAnal::GetPartId(entry.part));
    }
    if (ids.empty()) return;

    // Erased only after the ids are collected. A part is thereby reported in one frame only, and
    // "pr" counts the entries that are left.
    std::erase_if(_partDistances, isSeparated);
    RaceStats.Set("ps", ids.size());
    RaceStats.Set("pr", _partDistances.size());
    RaceStats.Set("psl", ids);
}

void RaceAnal::NoteObstacles() {
    std::vector<int> ids;
    ObstacleAnal::Instance->GetObstacles(_currentFrame.StartPos, _currentFrame.EndPos, ids);
    // A frame that met no obstacle gets neither key, rather than a 0 and an empty list.
    if (ids.empty()) return;
    RaceStats.Set("oo", ids.size());
    RaceStats.Set("ool", ids);
}

} // namespace Game

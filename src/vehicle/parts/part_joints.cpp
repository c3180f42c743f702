// What a part does during a ride: its joints, their wear and the shield.

#include "economy/sound/sound_manager.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "game/flow/game_manager.h"
#include "game/flow/part_settings_manager.h"
#include "screens/build/money_reward.h"
#include "vehicle/parts/player_part.h"

namespace Game {

using Managers::PartSettingsManager;

void Part::OnGameStart() {
    _launched = true;
    // A part dropped just before the start is still growing from its size in the tray; it rides at its full size.
    Owner().SetLocalScale(TargetScale());
    for (const Ref<Rigidbody>& body : _rigidbodies) body->interpolate = true;
    for (const Ref<Part>& neighbor : GetNeighborParts(true)) {
        if (neighbor) Join(*neighbor);
    }
    // This part's bodies are let go only after its own joints are made, so that it cannot drift
    // from its place before they hold.
    for (const Ref<Rigidbody>& body : _rigidbodies) body->SetKinematic(false);
}

// When both parts of a pair come here, the first makes the joint and the second finds it in the
// other's `_joints` and stops.
void Part::Join(const Part& neighbor) {
    const auto holdsThis = [this](const Ref<FixedJoint>& joint) { return joint->connectedBody == MainBody(); };
    if (std::ranges::any_of(neighbor._joints, holdsThis)) return;
    // The joint is left to the weaker side, which makes it with its own force: of 500 and 300, the
    // 300 counts. Equal forces do not yield, or neither side would make it.
    if (YieldsToWeaker() && neighbor.breakForce < breakForce) return;

    _joints.push_back(Owner().Add<FixedJoint>([&](FixedJoint& joint) {
        joint.connectedBody = neighbor.MainBody();
        if (!MoneyReward::UseChit) joint.breakForce = breakForce;
    }));
}

void Part::FixedUpdate() {
    if (!GameManager::GameStarted || _broken) return;
    FixedUpdateInGame();
    if (!MoneyReward::UseChit) DamageJoints();
}

// Wear lowers the joint's own limit, and with it the load that wears it next. With a threshold of
// 0.5, a multiple of 0.1 and a limit of 1000, a load of 600 passes 500 and takes off 60; the limit
// is then 940, and wear starts above 470.
void Part::DamageJoints() {
    const auto& rows = PartSettingsManager::PartSettings();
    if (Level >= std::ssize(rows)) return;
    const auto& row = rows[Level];
    for (const Ref<FixedJoint>& joint : _joints) {
        if (!joint) continue;
        const float load = glm::length(joint->CurrentForce());
        if (load > row.DamageThreshold * joint->breakForce) {
            const float damage = row.DamageMultiple * load;
            joint->breakForce -= damage;
            Log::Debug("Damage {}: {}", Owner().Name(), damage);
        }
    }
}

void Part::OnJointBreak(float force) {
    _broken = true;
    SoundManager::Instance->PlayBreak();
    Log::Debug("{} {}", force, Owner().Name());
}

void Part::BreakJoints() {
    for (const Ref<FixedJoint>& joint : _joints) {
        if (!joint) continue;
        joint->breakForce = 0;
        joint->breakTorque = 0;
    }
}

void Part::AddJointsBrakeForce(float amount) {
    for (const Ref<FixedJoint>& joint : _joints) {
        if (joint) joint->breakForce += amount;
    }
}

void Part::OnShield(bool on) {
    if (on) {
        for (const Ref<FixedJoint>& joint : _joints) {
            if (!joint) continue;
            // A second `on` must keep the force saved first; overwriting it would store infinity,
            // and the joint would stay unbreakable after the shield.
            _jointsValues.try_emplace(joint, joint->breakForce);
            joint->breakForce = kInfinity;
        }
        return;
    }
    // Emptying the map lets the next shield save the worn forces afresh.
    for (const auto& [joint, force] : std::exchange(_jointsValues, {})) {
        if (joint) joint->breakForce = force;
    }
}

bool Part::RecCheckPlayerConnection(Ref<Part> part) {
    // The list is both the queue and the record of visited parts, so loops of parts end. It grows
    // during the walk, hence the index. The start itself is not tested: a driver without
    // neighbours gives false.
    std::vector<Ref<Part>> reached{part};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (const Ref<Part>& neighbor : reached[next]->GetNeighborParts(true)) {
            if (neighbor.As<PlayerPart>()) return true;
            if (neighbor && std::ranges::count(reached, neighbor) == 0) reached.push_back(neighbor);
        }
    }
    return false;
}

} // namespace Game

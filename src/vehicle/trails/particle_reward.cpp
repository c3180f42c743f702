/*
 * Saves a trail as both unlocked and equipped, then announces its id to the open trail cells.
 */
#include "vehicle/trails/particle_reward.h"

#include "platform/prefs.h"
#include "vehicle/trails/particle_changer.h"

namespace Game {
namespace {

using Platform::Prefs;

std::string UnlockKey(int id) {
    return fmt::format("UnlockParticle{0}", id);
}

} // namespace

void ParticleReward::Describe(Table<ParticleReward> table) {
    table.Field<&ParticleReward::particleId>("particleId");
    table.Method<&ParticleReward::Use>("Use");
}

bool ParticleReward::IsUnlocked(int id) {
    return Prefs::GetInt(UnlockKey(id)) == 1;
}

void ParticleReward::Use() {
    Prefs::SetInt(UnlockKey(particleId), 1);
    Prefs::SetInt(ParticleChanger::ParticlePrefsKey, particleId);
    // The event comes after both writes because `ParticleEquipEvent::Show` reads the unlock back
    // while handling it.
    ParticleChangeEvent(particleId);
}

} // namespace Game

/*
 * Looks up the saved trail id and, if it names an entry of the pack, puts an instance of that
 * entry where the default trail stood.
 */
#include "vehicle/trails/particle_changer.h"

#include "engine/scene/templates.h"
#include "platform/prefs.h"

namespace Game {

void ParticlesPack::Describe(Table<ParticlesPack> table) {
    table.Field<&ParticlesPack::Particles>("Particles");
}

namespace {

const ParticlesPack& Pack() {
    static const ParticlesPack& pack = *Assets::Settings<ParticlesPack>("Trails/TrailsPack");
    return pack;
}

} // namespace

// A stored id that names no trail leaves the default one on.
int ParticleChanger::EquippedId() {
    const int id = Platform::Prefs::GetInt(ParticlePrefsKey, kDefaultTrail);
    return id >= 0 && id < std::ssize(Pack().Particles) ? id : kDefaultTrail;
}

void ParticleChanger::OnCreate() {
    const int id = EquippedId();
    if (id == kDefaultTrail) return;
    // The owner's parent, position and rotation are still read below, so this relies on the object
    // outlasting the call.
    Owner().Destroy();
    Instantiate(Pack().Particles[id],
                {.parent = Owner().Parent(), .position = Owner().Position(), .rotation = Owner().Rotation()});
}

} // namespace Game

#include "vehicle/trails/particle_changer.h"

#include "engine/scene/templates.h"
#include "platform/prefs.h"

namespace Game {

void ParticlesPack::Describe(Table<ParticlesPack> table) {
    table.Field<&ParticlesPack::Particles>("Particles");
}

int ParticleChanger::EquippedId() {
    return Platform::Prefs::GetInt(ParticlePrefsKey, kDefaultTrail);
}

void ParticleChanger::OnCreate() {
    const int id = EquippedId();
    if (id < 0) return;
    const Shared<ParticlesPack> pack = Assets::Settings<ParticlesPack>("Trails/TrailsPack");
    if (id >= std::ssize(pack->Particles)) return;
    Owner().Destroy();
    Instantiate(pack->Particles[id],
                {.parent = Owner().Parent(), .position = Owner().Position(), .rotation = Owner().Rotation()});
}

} // namespace Game

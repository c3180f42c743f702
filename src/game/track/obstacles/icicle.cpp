/*
 * Watches for something below with a sphere cast in each physics step, lets the body drop, and
 * swaps the model for its pieces on the first collision.
 */
#include "game/track/obstacles/icicle.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"

namespace Game::Obstacles {
namespace {

constexpr float kWatchRadius = 3;
constexpr float kWatchDepth = 100;

} // namespace

void Icicle::Describe(Table<Icicle> table) {
    table.Field<&Icicle::mask>("mask");
    table.Required<&Icicle::parts>("parts");
    table.Required<&Icicle::model>("model");
    table.Field<&Icicle::offset>("offset");
}

void Icicle::OnCreate() {
    _rb = Owner().Get<Rigidbody>();
    _collider = Owner().Get<Collider>();
    _particleSystem = Owner().GetInChildren<ParticleSystem>(Inactive::Include);
}

void Icicle::FixedUpdate() {
    // `_fall` is tested first, which spares the cast once the icicle has dropped. The cast runs
    // along the object's own down axis.
    if (_fall || !Physics::SphereCast({Owner().Position() + offset, -Owner().Up()}, kWatchRadius, kWatchDepth, mask)) {
        return;
    }
    _fall = true;
    _rb->SetKinematic(false);
}

void Icicle::OnCollisionEnter(const Collision&) {
    // The destroyed body doubles as the mark that the icicle has shattered, so further collisions
    // do nothing.
    if (!_rb) return;
    _fall = true; // one that is knocked down where it hangs has no body left to drop
    _rb->DestroyNow();
    // Switched off before its removal, so that it's out of the way of the pieces.
    _collider->SetEnabled(false);
    _collider->Destroy();
    model->SetActive(false);
    parts->SetActive(true);
    _particleSystem->Play();
}

} // namespace Game::Obstacles

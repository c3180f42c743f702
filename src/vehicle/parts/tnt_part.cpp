/*
 * Adds a blast to the shattering of a main part: it spawns the particles, then pushes the bodies
 * found around the centre.
 */
#include "vehicle/parts/tnt_part.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"

namespace Game {
namespace {

constexpr std::size_t kMostCollidersThrown = 64;

} // namespace

void TntPart::Describe(Table<TntPart> table) {
    MainPart::Describe(table);
    table.Required<&TntPart::particles>("particles");
    table.Field<&TntPart::explosionForce>("explosionForce");
    table.Field<&TntPart::explosionRadius>("explosionRadius");
}

void TntPart::Explosion() {
    MainPart::Explosion();
    const Vec3 centre = Owner().Position();
    Instantiate(particles, {.position = centre, .rotation = kNoRotation});

    std::vector<Ref<Collider>> colliders = Physics::OverlapSphere(centre, explosionRadius);
    // `min` keeps `resize` from padding a short list with empty references: 10 hits stay 10, while
    // 80 are cut to 64.
    colliders.resize(std::min(colliders.size(), kMostCollidersThrown));
    for (const Ref<Collider>& collider : colliders) {
        if (const Ref<Rigidbody> body = collider->Body())
            body->AddExplosionForce(explosionForce, centre, explosionRadius);
    }
}

} // namespace Game

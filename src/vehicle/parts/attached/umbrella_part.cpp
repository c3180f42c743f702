/*
 * Opens the umbrella by the inverse of the throttle, and from that derives both the braking force
 * and the blend shape.
 */
#include "vehicle/parts/attached/umbrella_part.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

namespace Game {
namespace {

constexpr float kClosedWeight = 100;

} // namespace

void UmbrellaPart::Describe(Table<UmbrellaPart> table) {
    Part::Describe(table);
    table.Required<&UmbrellaPart::renderer>("renderer");
    table.Field<&UmbrellaPart::brakeForce>("brakeForce");
}

void UmbrellaPart::Fire(float amount, bool /*hold*/) {
    if (_connected) _control = 1 - amount;
}

void UmbrellaPart::FixedUpdateInGame() {
    if (!_connected) return;
    Rigidbody& body = *MainBody();
    const Vec3 resisted = ForwardOrUp();
    // Motion against the resisted direction counts as 0, so the brake never pushes the vehicle
    // along.
    const float speed = std::max(glm::dot(resisted, body.Velocity()), 0.0f);
    // At a throttle of 0.25 it is 0.75 open; with a speed of 4 and a brakeForce of 2 the force is
    // 6.
    body.AddForce(-resisted * (speed * _control * brakeForce));
}

void UmbrellaPart::UpdateInGame() {
    if (_connected) renderer->SetBlendShapeWeight(0, (1 - _control) * kClosedWeight);
}

} // namespace Game

/*
 * Decides whether a collision shatters the part, and carries the shattering out.
 */
#include "vehicle/parts/breakable_part.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"
#include "screens/build/money_reward.h"

namespace Game {

void BreakablePart::OnCollisionEnter(const Collision& collision) {
    // Raised before any test, so listeners also hear of hits that do no damage.
    OnHit(collision);

    const SceneObject& other = collision.other.Owner();
    const float impulse = glm::length(collision.impulse);
    if (other.Tag() == "Debug") Log::Debug("Debug: {}", impulse);
    if (other.Layer() == LayerIndex("Part") || other.Layer() == LayerIndex("Decor") || MoneyReward::UseChit) return;
    // The limit itself still holds: with a DestroyForce of 10 and 5 added, an impulse of 15 does
    // nothing.
    if (impulse <= DestroyForce() + _addedBreakForce) return;

    Log::Debug("{}: {}", Owner().Name(), impulse);
    Explosion();
    SetEnabled(false);
}

void BreakablePart::Explosion() {
    _broken = true;
    BreakJoints();
    MainBody()->Destroy();
    // The object itself stays, so without this an invisible shape would go on colliding.
    Owner().Get<Collider>()->SetEnabled(false);
    Owner().Child(0).Destroy();
    if (const Ref<SceneObject> debris = Debris()) debris->SetActive(true);
    // Raised last, so listeners find the model gone and the debris already switched on.
    OnBreak();
}

} // namespace Game

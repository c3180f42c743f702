/*
 * Builds the wheel's dust from a template at creation, then spins the model and updates the dust
 * each frame from the state that the base class keeps. Landing sounds are handled apart, when a
 * collision begins.
 */
#include "vehicle/wheels/wheel_controller.h"

#include "economy/sound/sound_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/templates.h"
#include "foundation/sound_utils.h"

namespace Game {
namespace {

constexpr std::string_view kDustTemplate = "BrakeDust";
constexpr Vec3 kDustTurn{0, -5, 0};
constexpr float kLoudestLanding = 0.5f;

} // namespace

void WheelController::Describe(Table<WheelController> table) {
    table.Field<&WheelController::radius>("radius");
    table.Field<&WheelController::clip>("clip");
}

void WheelController::OnCreate() {
    CustomWheel::OnCreate();
    // Without the template `_brakeDust` stays null, and `Update` leaves the dust out.
    if (Templates::Exists(kDustTemplate)) {
        const Ref<SceneObject> dust = Instantiate(Templates::Load(kDustTemplate), {.parent = &Owner()});
        dust->SetLocalPosition({-radius, 0, 0});
        dust->SetLocalRotation(Euler(kDustTurn));
        _brakeDust = dust->Get<ParticleSystem>();
    }
    // The dust is already a child by now, so this relies on new children being added last.
    _visual = &Owner().Child(0);
}

void WheelController::Update() {
    SpinWithWheel(*_visual, *this, radius);
    if (_brakeDust) UpdateDust(*_brakeDust);
}

void WheelController::OnCollisionEnter(const Collision& collision) {
    if (!clip || collision.other.Owner().Tag() != "Road") return;
    const SoundManager& sounds = *SoundManager::Instance;
    const float excess = glm::length(collision.impulse) - sounds.MinImpulse;
    if (excess <= 0) return;
    // With a minimum of 2 and a maximum of 10, an impulse of 5 plays at 0.3, and one of 12 is
    // capped at 0.5.
    Utils::SoundUtils::Play(clip, Owner().Position(), std::min(excess / sounds.MaxImpulse, kLoudestLanding));
}

} // namespace Game

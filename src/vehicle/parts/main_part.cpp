/*
 * Sets up a cargo box from its type and keeps its share of the star count. Initialize adds the box
 * to `PartCount`. A missing link to the driver, a broken joint or an explosion takes it out again,
 * all through LoseStar, so that it is subtracted only once.
 */
#include "vehicle/parts/main_part.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "foundation/array_extensions.h"
#include "game/flow/game_manager.h"
#include "vehicle/data/box_part_type.h"
#include "vehicle/effects/part_sounds.h"
#include "vehicle/parts/player_part.h"

namespace Game {

void MainPart::Initialize(int id, const Shared<BoxPartType>& partType, Ref<SceneObject> childThings, bool useStar) {
    ICompositePart::Initialize(id, partType, childThings, useStar);
    _useStar = useStar;
    if (useStar) ++PartCount;

    // Looked up before the contents and the debris go in, as these may bring mesh renderers of
    // their own.
    const Ref<MeshRenderer> model = Owner().GetInChildren<MeshRenderer>();
    model->mesh = partType->Mesh;
    model->materials = partType->Materials;
    MainBody()->SetMass(partType->Mass);
    breakForce = partType->BreakForce;
    _destroyForce = partType->DestroyForce;

    AddSounds(*partType);
    if (childThings) AddInside(childThings);
    if (partType->Debris) _debris = AddInside(partType->Debris);
    // OnCreate collected the children before these copies existed; without a second pass their
    // colliders and renderers would be left out.
    CollectChildren();
    GameManager::OnLateGameStart.Subscribe(this, &MainPart::CheckDriverLink);
}

void MainPart::AddSounds(const BoxPartType& partType) {
    const auto addSource = [this](std::string name) {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name), &Owner());
        // The source is added before the sound component that plays it. Each sound gets its own
        // object, so that each component finds its own source.
        object->Add<AudioSource>();
        return object;
    };
    addSource("Destroy sound")->Add<DestroyAudio>()->Init(Utils::ArrayExtensions::Random(partType.DestroySound));
    for (const TagHitSound& hit : partType.HitSounds) addSource("Hit sound: " + hit.Tag)->Add<HitSound>()->Init(hit);
}

Ref<SceneObject> MainPart::AddInside(Ref<SceneObject> original) {
    return Instantiate(original, {.parent = &Owner(), .position = Owner().Position(), .rotation = Owner().Rotation()});
}

// Frame blocks are not accepted here, although GridPart accepts boxes, so a pair of the two is
// found from the frame's side alone.
bool MainPart::CheckNeighborRule(const Part& neighbor) const {
    return IsA<MainPart>(neighbor) || IsA<PlayerPart>(neighbor);
}

void MainPart::CheckDriverLink() {
    // The check runs once for each Initialize.
    GameManager::OnLateGameStart.Unsubscribe(this, &MainPart::CheckDriverLink);
    if (!RecCheckPlayerConnection(this)) LoseStar();
}

void MainPart::OnJointBreak(float force) {
    LoseStar();
    BreakablePart::OnJointBreak(force);
}

void MainPart::Explosion() {
    LoseStar();
    BreakablePart::Explosion();
}

void MainPart::LoseStar() {
    // The exchange makes repeated calls harmless: if two joints break and the box then shatters, a
    // `PartCount` of 3 drops to 2 and stays there.
    if (std::exchange(_useStar, false)) --PartCount;
}

} // namespace Game

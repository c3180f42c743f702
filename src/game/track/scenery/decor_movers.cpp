/*
 * Animates scenery each frame, scaled by frame time so that speed does not depend on the frame
 * rate. Rotator and Mover add to the current pose, Jiggler sets an offset from a stored base, and
 * CycleGameObjects turns while it swaps one spawned template for the next.
 */
#include "game/track/scenery/decor_movers.h"

#include "engine/core/random.h"
#include "engine/scene/templates.h"

namespace ClassNature {

using namespace Engine;

void Rotator::Describe(Table<Rotator> table) {
    table.Field<&Rotator::rotationSpeed>("rotationSpeed");
    table.Field<&Rotator::x>("x");
    table.Field<&Rotator::y>("y");
    table.Field<&Rotator::z>("z");
}

void Rotator::Update() {
    // The flags count as 0 or 1: with y alone, 90 degrees a second and a frame of 0.02 s, the turn
    // is 1.8 degrees.
    Owner().Rotate(Vec3(x, y, z) * (rotationSpeed * Time::Delta()));
}

void Mover::Describe(Table<Mover> table) {
    table.Field<&Mover::moveSpeed>("moveSpeed");
    table.Field<&Mover::x>("x");
    table.Field<&Mover::y>("y");
    table.Field<&Mover::z>("z");
}

void Mover::LateUpdate() {
    // Each chosen axis gets the full speed, so 3 along both x and z makes about 4.24 on the
    // diagonal.
    Owner().SetPosition(Owner().Position() + Vec3(x, y, z) * (moveSpeed * Time::Delta()));
}

void Jiggler::Describe(Table<Jiggler> table) {
    table.Field<&Jiggler::power>("power");
    table.Field<&Jiggler::jigPosition>("jigPosition");
    table.Field<&Jiggler::positionJigAmount>("positionJigAmount");
    table.Field<&Jiggler::positionFrequency>("positionFrequency");
    table.Field<&Jiggler::jigRotation>("jigRotation");
    table.Field<&Jiggler::rotationJigAmount>("rotationJigAmount");
    table.Field<&Jiggler::rotationFrequency>("rotationFrequency");
    table.Field<&Jiggler::jigScale>("jigScale");
    table.Field<&Jiggler::scaleJigAmount>("scaleJigAmount");
    table.Field<&Jiggler::scaleFrequency>("scaleFrequency");
}

void Jiggler::OnFirstRun() {
    basePosition = Owner().LocalPosition();
    baseRotation = Owner().LocalRotation();
    baseScale = Owner().LocalScale();
}

void Jiggler::Update() {
    positionTime += Time::Delta() * positionFrequency;
    rotationTime += Time::Delta() * rotationFrequency;
    scaleTime += Time::Delta() * scaleFrequency;
    // Offsets start from the stored base, not the current pose, so they do not pile up; a change
    // made elsewhere to an enabled part is overwritten. With power 0.1 and an amount of 0.1, the
    // scale swings by 0.01 each way.
    if (jigPosition) Owner().SetLocalPosition(basePosition + positionJigAmount * std::sin(positionTime) * power);
    if (jigRotation) Owner().SetLocalRotation(baseRotation * Euler(rotationJigAmount * std::sin(rotationTime) * power));
    if (jigScale) Owner().SetLocalScale(baseScale + scaleJigAmount * std::sin(scaleTime) * power);
}

void CycleGameObjects::Describe(Table<CycleGameObjects> table) {
    table.Field<&CycleGameObjects::cycleList>("cycleList");
    table.Field<&CycleGameObjects::cycleTime>("cycleTime");
    table.Field<&CycleGameObjects::reduceTimePerCycle>("reduceTimePerCycle");
    table.Field<&CycleGameObjects::minTimePerCycle>("minTimePerCycle");
    table.Field<&CycleGameObjects::rotationSpeed>("rotationSpeed");
}

void CycleGameObjects::Update() {
    Owner().Rotate(kUp * (rotationSpeed * Time::Delta()));
    currentCycleTime += Time::Delta();
    if (currentCycleTime < cycleTime || cycleList.empty()) return;

    currentCycleTime = 0;
    const float reduced = cycleTime * reduceTimePerCycle;
    // A factor above 1 does not lengthen the cycle, but the floor can. From 1 with factor 0.8 and
    // floor 0.5, the times become 0.8, 0.64, 0.512 and then 0.5.
    cycleTime = reduced < minTimePerCycle ? minTimePerCycle : std::min(reduced, cycleTime);
    // Takes out the template on show, so currentCycle must still be the index that StartCycle drew
    // from this list.
    cycleList.erase(cycleList.begin() + currentCycle);
    StartCycle();
}

void CycleGameObjects::StartCycle() {
    // Returns before Destroy, which is why the last object stays.
    if (cycleList.empty()) return;
    if (currentAsset) currentAsset->Destroy();
    currentCycle = Random::Range(0, static_cast<int>(cycleList.size()));
    currentAsset = Instantiate(cycleList[currentCycle], {.parent = &Owner()});
}

} // namespace ClassNature

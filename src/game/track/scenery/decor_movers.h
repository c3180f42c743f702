#pragma once

#include "foundation/prelude.h"

namespace ClassNature {

/// Spins its object about the chosen local axes.
class Rotator : public Engine::Component {
public:
    static void Describe(Engine::Table<Rotator> table);

private:
    void Update() override;

    float rotationSpeed = 0; ///< Degrees a second.
    bool x = false, y = false, z = false;
};

/// Slides its object along the chosen world axes.
class Mover : public Engine::Component {
public:
    static void Describe(Engine::Table<Mover> table);

private:
    void LateUpdate() override;

    float moveSpeed = 0; ///< Units a second.
    bool x = false, y = false, z = false;
};

/// Wobbles its object around the pose that it has when first run. Frequencies are radians a second.
class Jiggler : public Engine::Component {
public:
    static void Describe(Engine::Table<Jiggler> table);

private:
    void OnFirstRun() override;
    void Update() override;

    float power = 0.1f; ///< Multiplies all three amounts.
    bool jigPosition = true, jigRotation = true, jigScale = true;
    Engine::Vec3 positionJigAmount;
    Engine::Vec3 rotationJigAmount; ///< Degrees.
    Engine::Vec3 scaleJigAmount{0.1f, -0.1f, 0.1f};
    float positionFrequency = 10, rotationFrequency = 10, scaleFrequency = 10;

    float positionTime = 0, rotationTime = 0, scaleTime = 0;
    Engine::Vec3 basePosition, baseScale;
    Engine::Quat baseRotation;
};

/// A turntable that shows each of its templates once, in random order and ever faster. The last one stays.
class CycleGameObjects : public Engine::Component {
public:
    static void Describe(Engine::Table<CycleGameObjects> table);

private:
    void OnFirstRun() override { StartCycle(); }
    void Update() override;
    void StartCycle();

    std::vector<Engine::Ref<Engine::SceneObject>> cycleList;
    float cycleTime = 1;          ///< Seconds.
    float reduceTimePerCycle = 1; ///< The factor by which each cycle is shorter than the one before.
    float minTimePerCycle = 0;
    float rotationSpeed = 0; ///< Degrees a second.

    float currentCycleTime = 0;
    int currentCycle = 0;
    Engine::Ref<Engine::SceneObject> currentAsset;
};

} // namespace ClassNature

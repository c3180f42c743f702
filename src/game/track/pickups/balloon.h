#pragma once

#include "foundation/prelude.h"

namespace Engine {
class LineRenderer;
class Rigidbody;
} // namespace Engine

namespace Varbend {
class CurveSample;
class Spline;
} // namespace Varbend

namespace Game::LevelThings {

/// Where a balloon's rope is tied to the vehicle.
class BallTarget : public Component {
public:
    static inline Ref<BallTarget> Instance;

private:
    void OnCreate() override { Instance = this; }
};

/// Tows the driver along the track on its object's `ConfigurableJoint`, and keeps the driver from shattering.
/// It needs the driver when it is created, so a level switches it on from `OnLevelEnable`.
class Balloon : public Component {
public:
    static void Describe(Table<Balloon> table);

private:
    void OnCreate() override;
    void Update() override;
    void FixedUpdate() override;

    void SetUp();
    void Show(bool shown);
    Vec3 PointOver(const Varbend::CurveSample& sample) const;

    float groundOffset = 0; ///< Its height over the track.

    Ref<LineRenderer> _lineRenderer;
    Ref<Rigidbody> _body;
    Ref<Varbend::Spline> _spline;
    float _distance = 0;
    float _timer = 0; ///< The share of full speed, which it gains in a second.
};

} // namespace Game::LevelThings

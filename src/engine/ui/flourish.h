#pragma once

#include "engine/core/ease.h"
#include "engine/ui/widget.h"

/// Movements that are only painted: they run on real time and leave the object's pose and hit area alone.
namespace Engine {

/// Grows and fades in about its centre each time it is switched on.
class Appear : public Widget {
public:
    static void Describe(Table<Appear> table);

    void Play();
    void Animate(UiContext& context) const override;

private:
    void OnEnable() override { Play(); }

    float delay = 0;
    float duration = 0.3f;
    float fromScale = 0.6f;
    float fromAlpha = 0;
    Ease ease = Ease::OutBack;

    double _startedAt = 0;
};

/// Turns and throbs about its centre for as long as it is switched on.
class Idle : public Widget {
public:
    static void Describe(Table<Idle> table);

    void Animate(UiContext& context) const override;

private:
    float spin = 0;   ///< Degrees a second, clockwise.
    float pulse = 0;  ///< The share by which it grows and shrinks.
    float period = 1; ///< Seconds for one pulse.
};

} // namespace Engine

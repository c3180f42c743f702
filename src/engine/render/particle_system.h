#pragma once

#include "engine/assets/curve.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Throws particles: copies of `mesh`, or squares of `sprite` that face the camera. A particle's
/// path is a formula of its age, so it costs nothing in frames that are not drawn. Sizes and speeds grow with the
/// object's scale. A `Vec2` field is a range, from which each particle draws a value.
class ParticleSystem : public Renderer {
public:
    static void Describe(Table<ParticleSystem> table);

    /// Starts this system and those below it; one that is already emitting carries on.
    void Play();
    /// Ends the emission of this system and of those below it. Live particles finish.
    void Stop();
    /// Whether it is emitting, or waiting out its delay.
    bool IsPlaying() const { return _playing; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    float emissionRate = 0; ///< Particles a second.
    float startSize = 0.3f;

private:
    struct Particle {
        Vec3 origin, velocity, spinAxis;
        double birth;
        float lifetime, size, angle, spin;
        Color color;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Start();
    void Emit(float elapsed);
    /// `lag` is how long before the end of this frame it is born, in frames: 0..1.
    void Spawn(float lag, Vec3 moved);
    Vec3 DrawDirection();
    bool IsFinished() const;

    float Age(const Particle& particle) const { return static_cast<float>(_clock - particle.birth); }
    Vec3 PositionOf(const Particle& particle, float age) const;
    Quat RotationOf(const Particle& particle, Vec3 position, const DrawList& list) const;

    // When.
    bool playOnEnable = true;
    bool looping = false;
    float delay = 0;
    float duration = 1;
    int burst = 0;         ///< Particles thrown at once at the start.
    float ratePerUnit = 0; ///< Particles for each unit that the object travels.
    int maxParticles = 200;
    bool destroyWhenDone = false; ///< Destroys the object once it and the systems below it have played out.

    // How they move.
    bool worldSpace = true;    ///< Otherwise live particles move with the object.
    Vec3 area;                 ///< The radii of the ellipsoid in which they are born.
    Vec3 direction = kForward; ///< Relative to the object.
    float spread = 180;        ///< The greatest angle to `direction`, in degrees.
    Vec2 speed{2};
    Vec2 lifetime{1};
    Vec3 acceleration;          ///< In the world, or relative to the object without `worldSpace`.
    float drag = 0;             ///< How fast speed decays: it falls by a factor of e^-drag each second.
    float inheritVelocity = 0;  ///< The share of the object's own velocity that they start with.
    float spin = 0;             ///< The fastest turn, in degrees a second.
    bool alignToMotion = false; ///< Turns their x axis the way they move.

    // How they look.
    Shared<Mesh> mesh;
    Shared<Sprite> sprite;
    Vec3 proportions{1};
    float sizeVariation = 0.3f; ///< The share of `startSize` by which a particle may be smaller.
    Curve sizeOverLife{{{0, 1}}};
    std::vector<Color> colors;        ///< Each particle takes one.
    std::vector<Color> colorOverLife; ///< Evenly spaced from birth to death.

    std::vector<Particle> _particles;
    RandomStream _random;
    Vec3 _lastPosition;
    double _clock = 0;
    float _playTime = 0, _owed = 0;
    bool _playing = false, _hasPlayed = false, _burstDue = false;
};

} // namespace Engine

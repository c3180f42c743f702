/*
 * Emits particles and draws them, storing for each one only the values drawn at its birth; place,
 * turn, size and colour are worked out from its age when needed. LateUpdate advances the clock,
 * drops expired particles, lets Emit turn time and travel into births, and may destroy the object.
 * WorldBounds and Submit read that same clock, so within a frame they agree on where a particle
 * is. With worldSpace a particle is stored in world coordinates, otherwise in the object's, and is
 * transformed when read.
 */
#include "engine/render/particle_system.h"

#include "engine/core/time.h"
#include "engine/render/passes/draw_list.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// An object that moves faster than this, in units a second, was put somewhere else and leaves no trail.
constexpr float kTeleportSpeed = 200;
/// Below this drag its formula loses too many digits.
constexpr float kLeastDrag = 0.02f;
// In seconds: the direction of motion runs from where a particle is now to where its formula puts
// it this much later.
constexpr float kMomentAhead = 0.02f;
/// A particle narrower than a pixel covers one pixel at most, and that by chance. A software rasteriser spends as
/// much on it as on one that shows, and far away the fog hides it anyway.
constexpr float kFewestPixelsAcross = 1;

// With three colours and a life of 0.75, place is 1.5, halfway between the second and third. At
// life 1 the next index would run off the end, so it is held at the last. Life can exceed 1 when a
// particle's lag at birth is longer than its lifetime, hence the clamp.
Color ColorAt(const std::vector<Color>& steps, float life) {
    if (steps.empty()) return kWhite;
    const float place = Clamp01(life) * static_cast<float>(steps.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(steps[before], steps[std::min(before + 1, steps.size() - 1)], place - std::floor(place));
}

const Material& SpriteMaterial() {
    static const Shared<Material> material = Assets::Load<Material>("materials/particle");
    return *material;
}

} // namespace

void ParticleSystem::Describe(Table<ParticleSystem> table) {
    Renderer::Describe(table);
    table.Field<&ParticleSystem::playOnEnable>("playOnEnable");
    table.Field<&ParticleSystem::looping>("looping");
    table.Field<&ParticleSystem::delay>("delay");
    table.Field<&ParticleSystem::duration>("duration");
    table.Field<&ParticleSystem::burst>("burst");
    table.Field<&ParticleSystem::emissionRate>("emissionRate");
    table.Field<&ParticleSystem::ratePerUnit>("ratePerUnit");
    table.Field<&ParticleSystem::maxParticles>("maxParticles");
    table.Field<&ParticleSystem::destroyWhenDone>("destroyWhenDone");
    table.Field<&ParticleSystem::worldSpace>("worldSpace");
    table.Field<&ParticleSystem::area>("area");
    table.Field<&ParticleSystem::direction>("direction");
    table.Field<&ParticleSystem::spread>("spread");
    table.Field<&ParticleSystem::speed>("speed");
    table.Field<&ParticleSystem::lifetime>("lifetime");
    table.Field<&ParticleSystem::acceleration>("acceleration");
    table.Field<&ParticleSystem::drag>("drag");
    table.Field<&ParticleSystem::inheritVelocity>("inheritVelocity");
    table.Field<&ParticleSystem::spin>("spin");
    table.Field<&ParticleSystem::alignToMotion>("alignToMotion");
    table.Field<&ParticleSystem::mesh>("mesh");
    table.Field<&ParticleSystem::sprite>("sprite");
    table.Field<&ParticleSystem::proportions>("proportions");
    table.Field<&ParticleSystem::startSize>("startSize");
    table.Field<&ParticleSystem::sizeVariation>("sizeVariation");
    table.Field<&ParticleSystem::sizeOverLife>("sizeOverLife");
    table.Field<&ParticleSystem::colors>("colors");
    table.Field<&ParticleSystem::colorOverLife>("colorOverLife");
    table.Method<&ParticleSystem::Play>("Play");
    table.Method<&ParticleSystem::Stop>("Stop");
}

void ParticleSystem::Play() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>(Inactive::Include)) system->Start();
}

void ParticleSystem::Stop() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>(Inactive::Include)) system->_playing = false;
}

void ParticleSystem::OnCreate() {
    _random = RandomStream(GetHandle().serial);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Start returns early if Play reached this system while it was disabled, so the position is
    // taken here too; otherwise the first Emit would count the distance moved meanwhile.
    _lastPosition = Owner().Position();
    if (playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _playing = false;
    _particles.clear();
}

void ParticleSystem::Start() {
    if (_playing) return;
    _playing = _hasPlayed = _burstDue = true;
    // Negative while the delay runs; Emit throws nothing until it reaches 0.
    _playTime = -delay;
    _owed = 0;
    _lastPosition = Owner().Position();
}

void ParticleSystem::LateUpdate() {
    _clock += Time::Delta();
    // The clock has to move first, so that ages are those of this frame, and expired particles
    // have to go before Emit, which needs their room under maxParticles.
    std::erase_if(_particles, [this](const Particle& particle) { return Age(particle) >= particle.lifetime; });
    if (_playing) Emit(Time::Delta());
    if (destroyWhenDone && _hasPlayed && IsFinished()) Owner().Destroy();
}

void ParticleSystem::Emit(float elapsed) {
    // The last position is updated during the delay as well, so travel in that time owes no
    // particles. In a frame of 0.02 s the limit below is 4 units.
    Vec3 moved = Owner().Position() - std::exchange(_lastPosition, Owner().Position());
    if (glm::length(moved) > kTeleportSpeed * elapsed) moved = {};
    _playTime += elapsed;
    if (_playTime < 0) return;

    // Only Start sets the flag, so a looping system bursts once for each start, not once per
    // duration.
    if (std::exchange(_burstDue, false)) {
        for (int i = 0; i < burst; ++i) Spawn(0, moved);
    }
    const float due = std::max(emissionRate * elapsed + ratePerUnit * glm::length(moved), 0.0f);
    // Fractions carry over: at 30 a second and 0.02 s a frame, 0.6 falls due each time, so the
    // second frame reaches 1.2, throws one and keeps 0.2. The cap bounds the loop after a long
    // frame.
    _owed = std::min(_owed + due, static_cast<float>(maxParticles));
    while (_owed >= 1) {
        _owed -= 1;
        // The remainder tells how long ago the debt passed a whole number: 0.2 left of 0.6 due
        // puts the birth a third of a frame back.
        Spawn(due > 0 ? Clamp01(_owed / due) : 0, moved);
    }
    const bool emitsOverTime = emissionRate > 0 || ratePerUnit > 0;
    if (!looping && (_playTime >= duration || !emitsOverTime)) _playing = false;
}

void ParticleSystem::Spawn(float lag, Vec3 moved) {
    if (ParticleCount() >= maxParticles) return;
    Particle particle{};
    particle.origin = _random.InsideUnitSphere() * area;
    particle.velocity = DrawDirection();
    // A separate statement fixes the order of the random draws; the operands of a single product
    // may be evaluated in either order.
    particle.velocity *= _random.Range(speed.x, speed.y);
    particle.spinAxis = Normalized(_random.InsideUnitSphere());
    particle.birth = _clock - lag * Time::Delta();
    particle.lifetime = _random.Range(lifetime.x, lifetime.y);
    particle.size = startSize * (1 - sizeVariation * _random.Value());
    particle.angle = spin == 0 ? 0 : _random.Range(0.0f, 360.0f);
    particle.spin = _random.Range(-spin, spin);
    particle.color = colors.empty() ? kWhite : colors[_random.Range(0, static_cast<int>(colors.size()))];
    if (worldSpace) {
        // Moves the birth back along the object's path: a lag of 0.25 means a quarter of this
        // frame's movement. Without worldSpace particles follow the object and need no such shift.
        particle.origin = Owner().TransformPoint(particle.origin) - moved * lag;
        particle.velocity = Owner().TransformVector(particle.velocity);
        if (Time::Delta() > 0) particle.velocity += moved / Time::Delta() * inheritVelocity;
    }
    // Submit divides by the lifetime, so a particle with none is not kept.
    if (particle.lifetime > 0) _particles.push_back(particle);
}

Vec3 ParticleSystem::DrawDirection() {
    // Bands of equal height on a sphere have equal area, so an even draw of the cosine spreads
    // directions evenly over the cap. A spread of 90 draws from 0..1, a hemisphere, and 180 from
    // -1..1, the whole sphere.
    const float forward = _random.Range(std::cos(glm::radians(spread)), 1.0f);
    const float around = _random.Range(0.0f, 2 * kPi);
    const float outward = std::sqrt(std::max(1 - forward * forward, 0.0f));
    return FromToRotation(kForward, direction) * Vec3(outward * std::cos(around), outward * std::sin(around), forward);
}

bool ParticleSystem::IsFinished() const {
    if (_playing || !_particles.empty()) return false;
    return std::ranges::none_of(Owner().GetAllInChildren<ParticleSystem>(),
                                [](const auto& system) { return system->_playing || !system->_particles.empty(); });
}

Vec3 ParticleSystem::PositionOf(const Particle& particle, float age) const {
    // Integrals of a velocity that decays by drag: distance per unit of starting velocity, then
    // per unit of acceleration. With drag 1 at age 1 they are 0.63 and 0.37, against 1 and 0.5
    // without drag.
    const float coasted = drag < kLeastDrag ? age : (1 - std::exp(-drag * age)) / drag;
    const float pushed = drag < kLeastDrag ? age * age / 2 : (age - coasted) / drag;
    const Vec3 position = particle.origin + particle.velocity * coasted + acceleration * pushed;
    return worldSpace ? position : Owner().TransformPoint(position);
}

Quat ParticleSystem::RotationOf(const Particle& particle, Vec3 position, const DrawList& list) const {
    if (alignToMotion) {
        const Vec3 motion = PositionOf(particle, Age(particle) + kMomentAhead) - position;
        const Vec3 away = position - list.Eye();
        // Up is square to both the motion and the line of sight, so a flat sprite turns about its
        // path to face the eye as far as it can. The last turn lays x, rather than z, along the
        // motion.
        return LookRotation(motion, glm::cross(away, motion)) * AngleAxis(-90, kUp);
    }
    const float angle = particle.angle + particle.spin * Age(particle);
    return mesh ? AngleAxis(angle, particle.spinAxis) : list.ViewRotation() * AngleAxis(angle, kForward);
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds{Owner().Position(), Owner().Position()};
    if (_particles.empty()) return bounds;
    float largest = 0;
    for (const Particle& particle : _particles) {
        bounds.Encapsulate(PositionOf(particle, Age(particle)));
        largest = std::max(largest, particle.size);
    }
    // One margin serves all axes, since particles can turn: a largest size of 0.3 with proportions
    // and scale of 1 gives 0.3 * 1.73 = 0.52.
    const float reach = largest * glm::length(proportions * Owner().WorldScale());
    return {bounds.min - reach, bounds.max + reach};
}

void ParticleSystem::Submit(DrawList& list) {
    if (_particles.empty()) return;
    if (sprite) PropertyBlock().SetTexture("_MainTex", sprite->GetTexture());
    const Mesh& shape = mesh ? *mesh : *Mesh::Quad();
    const Material& material = materials.empty() && !mesh ? SpriteMaterial() : *GetMaterial();
    const Vec3 scale = proportions * std::abs(Owner().WorldScale().x);
    const Vec3 extent = shape.GetBounds().Size() * scale;
    const float widest = std::max({extent.x, extent.y, extent.z});

    // The whole system is one draw, ranked by the object's position, so its particles are not
    // sorted among themselves. If every one is too small, the draw stays empty and Upload discards
    // it.
    list.Begin({.mesh = &shape, .material = &material, .block = &PropertyBlock()}, Owner().Position(), sortingOrder);
    for (const Particle& particle : _particles) {
        const float life = Age(particle) / particle.lifetime;
        const Vec3 position = PositionOf(particle, Age(particle));
        const float size = particle.size * sizeOverLife.Evaluate(life);
        if (list.PixelsAcross(size * widest, position) < kFewestPixelsAcross) continue;
        list.Add(Trs(position, RotationOf(particle, position, list), scale * size),
                 color * particle.color * ColorAt(colorOverLife, life));
    }
}

} // namespace Engine

/*
 * Keeps a pool of icons and plays each one through two tweens. `Effect` turns a place in the world
 * into a screen point for `EffectScreenPos`, which takes icons from the pool, shows them and
 * scatters them around the point. When a burst ends, `Fly` sends the icon to its target, then
 * hides it and puts it back. An icon in flight is thus not in the pool, and calls that overlap get
 * different icons.
 */
#include "foundation/collecting_effect.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "engine/scene/tween.h"

namespace Utils {
namespace {

constexpr int kExecutionOrder = -1000;
constexpr std::size_t kPoolCapacity = 64;
constexpr float kBurstSeconds = 0.1f;
constexpr float kPixelsPerNoiseForce = 100;
constexpr float kFlightsPerSecond = 10;

} // namespace

void CollectingEffect::Describe(Table<CollectingEffect> table) {
    table.Order(kExecutionOrder);
    table.Required<&CollectingEffect::effect>("effect");
    table.Field<&CollectingEffect::endPoint>("endPoint");
    table.Field<&CollectingEffect::parent>("parent");
    table.Field<&CollectingEffect::poolInitCount>("poolInitCount");
    table.Field<&CollectingEffect::duration>("duration");
    table.Field<&CollectingEffect::noiseForce>("noiseForce");
    table.Field<&CollectingEffect::splicing>("splicing");
    table.Field<&CollectingEffect::useCurrentMapIcon>("useCurrentMapIcon");
}

Ref<CollectingEffect> CollectingEffect::Instance() {
    return Instances.empty() ? nullptr : Instances.back();
}

void CollectingEffect::OnCreate() {
    _mainCam = Camera::Main();
    effect->Owner().SetActive(false);
    _pool.reserve(kPoolCapacity);
    CreateIcons(poolInitCount);
    _defSprite = effect->GetSprite();
}

void CollectingEffect::OnEnable() {
    Instances.emplace_back(this);
}

void CollectingEffect::OnDisable() {
    // Removed wherever it stands, so `Instance` falls back to the latest of those still on.
    std::erase(Instances, Ref<CollectingEffect>(this));
}

void CollectingEffect::CreateIcons(int count) {
    for (int i = 0; i < count; ++i) _pool.push_back(Instantiate(effect, {.parent = parent ? parent : &Owner()}));
}

void CollectingEffect::Effect(Vec3 worldPosition, int count) {
    // The effect usually comes into the scene before the camera that it was to remember.
    if (!_mainCam) _mainCam = Camera::Main();
    if (_mainCam) EffectScreenPos(_mainCam->WorldToScreenPoint(worldPosition), count);
}

void CollectingEffect::EffectScreenPos(Vec2 screenPoint, int count, Ref<SceneObject> target, Shared<Sprite> sprite) {
    for (int i = 0; i < count; ++i) {
        // Makes the rest and one to spare: with 10 in the pool and 15 asked for, 6 are made at i =
        // 10 and one is left over.
        if (_pool.empty()) CreateIcons(count - i + 1);
        const Ref<Image> icon = _pool.back();
        _pool.pop_back();

        icon->Owner().SetPosition({screenPoint, 0});
        // Set every time, since a pooled icon may still wear the sprite of an earlier call.
        icon->SetSprite(sprite ? sprite : _defSprite);
        icon->Owner().SetActive(true);

        const Vec2 scatter = Random::Global().InsideUnitCircle() * noiseForce * kPixelsPerNoiseForce;
        const float delay = splicing * static_cast<float>(i) / kFlightsPerSecond;
        Tweens::Move(this, &icon->Owner(), {screenPoint + scatter, 0}, kBurstSeconds)
            .WithEase(Ease::Flash)
            .OnComplete([this, icon, target, delay] { Fly(icon, target ? target : endPoint, delay); });
    }
}

void CollectingEffect::Fly(Ref<Image> icon, Ref<SceneObject> target, float delay) {
    // Read once as the burst ends, so an icon does not follow a target that moves later. Without a
    // target it stays in place until the tween ends.
    const Vec3 goal = target ? target->Position() : icon->Owner().Position();
    Tweens::Move(this, &icon->Owner(), goal, duration).WithDelay(delay).OnComplete([this, icon] {
        icon->Owner().SetActive(false);
        _pool.push_back(icon);
    });
}

} // namespace Utils

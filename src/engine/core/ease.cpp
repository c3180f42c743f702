#include "engine/core/ease.h"

#include <array>

#include "engine/core/math.h"

namespace Engine {
namespace {

constexpr float kOvershoot = 1.70158f;

float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float InQuad(float t) {
    return t * t;
}

float InCubic(float t) {
    return t * t * t;
}

float InBack(float t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float InElastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Four parabolic hops, each twice as long as the one before.
float InBounce(float t) {
    const float x = t * 11;
    const auto hop = [x](float center, float halfWidth) {
        return (halfWidth * halfWidth - (x - center) * (x - center)) / 16;
    };
    return std::max({hop(0.5f, 0.5f), hop(2, 1), hop(5, 2), hop(11, 4)});
}

/// In the order of `Ease`, where each family has an in, an out and an in-out form.
constexpr std::array kFamilies{InSine, InQuad, InCubic, InBack, InElastic, InBounce};

} // namespace

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress);
    if (t == 0 || t == 1 || ease == Ease::Linear) return t;
    if (ease == Ease::Flash) return Clamp01(t * kOvershoot);

    const auto index = static_cast<std::size_t>(ease) - static_cast<std::size_t>(Ease::InSine);
    const auto in = kFamilies.at(index / 3);
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace Engine

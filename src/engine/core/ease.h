#pragma once

#include <string_view>

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash, ///< Gets there early and holds.
};

constexpr std::string_view EnumNames(Ease) {
    return "Linear InSine OutSine InOutSine InQuad OutQuad InOutQuad InCubic OutCubic InOutCubic InBack OutBack "
           "InOutBack InElastic OutElastic InOutElastic InBounce OutBounce InOutBounce Flash";
}

/// Maps progress 0..1 to a value that starts at exactly 0, ends at exactly 1 and may overshoot on the way.
float Eased(Ease ease, float progress);

} // namespace Engine

#pragma once

#include <string>
#include <string_view>

#include "sdk/analytics/user/user_analytics_info.h"
#include "sdk/core/values/value.h"

namespace CorvunaSDK {

/// The key of the engine's version.
inline constexpr std::string_view EditorVersionParameter = "engine_version";

/// Device, hardware, screen, storage, locale and connection, as the properties of "application_start".
Properties UserProperties(const IUserAnalyticsInfo& info);

/// An orientation as events name it.
std::string OrientationName(Engine::ScreenOrientation orientation);

} // namespace CorvunaSDK

#pragma once

namespace CorvunaSDK {

/// The start-up hook of the analytics module. It runs before the first scene, so that objects of that scene can
/// register their currencies when they are created.
void ConfigureAnalyticsModule();

} // namespace CorvunaSDK

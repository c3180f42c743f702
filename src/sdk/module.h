#pragma once

namespace CorvunaSDK {

/// The SDK's components, settings assets and start-up hooks.
void RegisterSdk();

} // namespace CorvunaSDK

#pragma once

namespace CorvunaSDK {

void RegisterDebugTools();

} // namespace CorvunaSDK

#pragma once

namespace CorvunaSDK {

/// Start-up hook: adds the installer of the advertising module.
void ConfigureAdvertisingModule();

} // namespace CorvunaSDK

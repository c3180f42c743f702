/*
 * Names the two store-specific values of a string setting for the asset table.
 */
#include "sdk/core/settings/settings_block.h"

#include "engine/assets/table.h"

namespace CorvunaSDK {

using Engine::Table;

void PlatformSpecificStringSetting::Describe(Table<PlatformSpecificStringSetting> table) {
    table.Field<&PlatformSpecificStringSetting::_ios>("_ios");
    table.Field<&PlatformSpecificStringSetting::_android>("_android");
}

} // namespace CorvunaSDK

#pragma once

#include <optional>
#include <string_view>

#include "engine/core/clock.h"

/// Local times in the preferences: UTC ticks since 0001-01-01 with bit 63 set, as a signed decimal.
namespace Game::StoredDate {

void Write(std::string_view key, Engine::LocalTime time);
/// Nothing unless the key holds a time of the years 1 to 9999.
std::optional<Engine::LocalTime> Read(std::string_view key);

} // namespace Game::StoredDate

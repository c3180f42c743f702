#pragma once

#include "engine/assets/reader.h"

namespace Engine {

/// How a number without limit is written.
inline constexpr const char* kInfinityText = "infinity";
/// The members of a written reference.
inline constexpr std::string_view kSlotKey = "slot", kSerialKey = "serial";

/// Allows comments. Throws `ContentError` for malformed text, a repeated key or absurd depth.
Json ParseJson(std::string_view text);

/// Lays `changes` over `base`: records merge, anything else is replaced.
void Overlay(Json& base, const Json& changes);

} // namespace Engine

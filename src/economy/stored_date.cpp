/*
 * Saves local times as text in the preferences. Write converts to UTC and marks the tick count;
 * Read removes the mark, checks the range and converts back.
 */
#include "economy/stored_date.h"

#include "engine/core/text.h"
#include "foundation/prelude.h"
#include "platform/prefs.h"

namespace Game::StoredDate {
namespace {

using namespace std::chrono_literals;

constexpr UtcTime kFirstTime = std::chrono::sys_days(1y / 1 / 1);
constexpr UtcTime kEndOfTime = std::chrono::sys_days(10000y / 1 / 1);
constexpr std::int64_t kLocalMark = std::numeric_limits<std::int64_t>::min();
/// The top two bits say what kind of time it is.
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;

} // namespace

void Write(std::string_view key, LocalTime time) {
    // The mark sets the sign bit, so the text is a negative number: 5 ticks become
    // -9223372036854775803.
    Platform::Prefs::SetString(key, std::to_string((Clock::ToUtc(time) - kFirstTime).count() | kLocalMark));
}

std::optional<LocalTime> Read(std::string_view key) {
    const std::optional<std::int64_t> value = ParseInteger(Platform::Prefs::GetString(key));
    if (!value) return std::nullopt;
    // The mask clears both top bits, so the count cannot be negative and only the upper end needs
    // a check.
    const UtcTime time = kFirstTime + Ticks(*value & kTicksMask);
    if (time >= kEndOfTime) return std::nullopt;
    return Clock::ToLocal(time);
}

} // namespace Game::StoredDate

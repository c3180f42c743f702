/*
 * Round-trips a local time through StoredDate and the text kept in Prefs, and checks that unusable
 * text reads as no time.
 */
#include "economy/stored_date.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/prefs.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Platform::Prefs;

TEST(StoredDate, IsMarkedUtcTicksSinceTheYearOneAndReadsBackAsLocalTime) {
    // POSIX zone offsets count westward, so this zone is two hours ahead of UTC and 01:00 local is
    // 23:00 UTC the day before.
    setenv("TZ", "EET-2", 1);
    tzset();
    const Engine::LocalTime time = std::chrono::local_days(2027y / 1 / 5) + 1h;
    StoredDate::Write("When", time);
    EXPECT_EQ(Prefs::GetString("When"), "-8584025032854775808");
    EXPECT_EQ(StoredDate::Read("When"), time);
}

TEST(StoredDate, TakesAnythingElseForNoTime) {
    for (const char* text : {"", "soon", "12x", "-1", "9223372036854775807", "99999999999999999999"}) {
        Prefs::SetString("When", text);
        EXPECT_FALSE(StoredDate::Read("When")) << text;
    }
}

} // namespace
} // namespace Game

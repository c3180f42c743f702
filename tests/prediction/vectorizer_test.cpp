/*
 * Feeds hand-made recordings to the vectorizer and compares the named features it derives from
 * them. Car features come from the purchases, the moves and the single ride_begin with its grid of
 * parts; speed features come from the ride_stats frames alone. The helpers build just the fields
 * that the vectorizer reads in these cases, and malformed recordings must raise an `Error`.
 */
#include "prediction/features/vectorizer.h"

#include <gmock/gmock.h>

#include "prediction/error.h"
#include "recordings.h"

namespace Testing {
namespace {

using namespace KestrunML;
using CorvunaSDK::Properties;
using Events = std::vector<RecordedEvent>;
using Expected = std::map<std::string, float>;

// Analytics part ids.
constexpr int kDriver = -11, kBox = -141, kFrame = 4011;
// The expectations below rest on the digits of these ids: 2011 is counted as item 201, and 2033
// beside 2013 gives wheel powers from 1 to 3.
constexpr int kWheel = 2013, kBigWheel = 2033, kSideWheel = 2012;
constexpr int kVent = 1011, kLeftVent = 1024, kBestVent = 1061;

// Compares only the features that are named, so a case can leave out what it is not about; the
// tests check the total number separately.
void ExpectFeatures(const Features& features, const Expected& expected) {
    for (const auto& [name, value] : expected) EXPECT_FLOAT_EQ(features.At(name).Get<float>(), value) << name;
}

RecordedEvent Buy(int part, const char* reason) {
    return RecordEvent("soft_buy", {{"pa", Properties{{"object_buyed", part}, {"rewarded", reason}}}});
}

// The part always leaves column 0 of an inventory that held two vents, in columns 0 and 1. What
// kind of move it was follows from `toColumn` and from what the inventory holds afterwards.
RecordedEvent MoveInInventory(int toColumn, const std::vector<int>& after) {
    return RecordEvent("move_inside_i",
                       {{"pa", Properties{{"x_from", 0}, {"y_from", 0}, {"x_to", toColumn}, {"y_to", 0}}},
                        {"sb", Properties{{"inventory", Rows{{kVent, kVent, 0, 0}}}}},
                        {"sa", Properties{{"inventory", Rows{after}}}}});
}

// The six moves in turn: back to its own place, two folds into a 1021 in column 1 (the second
// while a box turns up in column 2), a move to the free column 2, a split that leaves the source
// filled, and one that ends with an empty inventory and counts as an error. Both purchases of 2011
// count for the item, but "sb_rew_coins" is 2 because of one of them and the frame.
TEST(Vectorizer, CountsPurchasesAndMoves) {
    const Features features = Vectorizer::BuildCarFeatures(
        Events{Buy(2011, "coins"), Buy(2011, "ticket"), Buy(kVent, "reward"), Buy(kFrame, "coins"),
               MoveInInventory(0, {kVent, kVent, 0, 0}), MoveInInventory(1, {0, 1021, 0, 0}),
               MoveInInventory(1, {0, 1021, kBox, 0}), MoveInInventory(2, {0, kVent, kVent, 0}),
               MoveInInventory(2, {kVent, kVent, kVent, 0}), MoveInInventory(3, {0, 0, 0, 0}),
               RecordEvent("move_inside_c", {}), RecordEvent("get", {{"object", "shield"}}), RideBegin({{kDriver}})});

    // Fails when a feature is added or dropped, which the partial comparison below would not
    // notice.
    EXPECT_EQ(features.Count(), 33u);
    ExpectFeatures(features, {{"ec_move_inside_i", 6},
                              {"ec_move_inside_c", 1},
                              {"ec_move_special_to_c", 0},
                              {"sb_item_101", 1},
                              {"sb_item_201", 2},
                              {"sb_rew_coins", 2},
                              {"sb_rew_reward", 1},
                              {"ii_same_place", 1},
                              {"ii_folds", 2},
                              {"ii_another_place", 1},
                              {"ii_splits", 1},
                              {"ii_some_error", 1}});
}

TEST(Vectorizer, DescribesTheVehicle) {
    // The first vehicle leaves column 0 empty, so its width is 4, not 5. In the second, the box
    // beside the lowest wheel rules out "are_only" and the two wheels above rule out "are_all".
    // The third has its wheel above the driver and still gets 1 for "are_all": in these cases that
    // is 1 just where the wheels take up exactly one row. The last has no wheels and touches only
    // at corners, which does not join parts, so it makes three chunks; its empty bottom row does
    // not add to the height.
    const std::pair<Rows, Expected> cases[] = {
        {{{0, 0, kBestVent, kVent, 0}, {0, kLeftVent, kBox, kFrame, kDriver}, {0, 0, kWheel, 0, kBigWheel}},
         {{"car_chunks", 1},
          {"car_h", 3},
          {"car_w", 4},
          {"car_wl_n", 2},
          {"car_wl_rows", 1},
          {"car_wl_power_min", 1},
          {"car_wl_power_max", 3},
          {"car_wl_power_is_same", 0},
          {"car_wl_last_row_n", 2},
          {"car_wl_last_row_are_only", 1},
          {"car_wl_last_row_are_all", 1},
          {"car_wl_dir_all_down", 1},
          {"car_block_n", 2},
          {"car_block_rows", 1},
          {"car_block_cols", 2},
          {"car_vent_power_up", 1015},
          {"car_vent_power_left", 140},
          {"car_vent_power_right", 0},
          {"car_vent_power_down", 0}}},
        {{{kSideWheel, kDriver, kSideWheel}, {0, kWheel, kBox}},
         {{"car_wl_n", 3},
          {"car_wl_rows", 2},
          {"car_wl_power_is_same", 1},
          {"car_wl_last_row_n", 1},
          {"car_wl_last_row_are_only", 0},
          {"car_wl_last_row_are_all", 0},
          {"car_wl_dir_all_down", 0}}},
        {{{kWheel}, {kDriver}}, {{"car_wl_last_row_are_only", 0}, {"car_wl_last_row_are_all", 1}}},
        {{{kDriver, 0, kBox}, {0, kBox, 0}, {0, 0, 0}},
         {{"car_chunks", 3},
          {"car_h", 2},
          {"car_wl_power_max", 0},
          {"car_wl_power_is_same", 1},
          {"car_wl_last_row_are_only", 0},
          {"car_wl_last_row_are_all", 0},
          {"car_wl_dir_all_down", 0}}},
    };
    for (const auto& [rows, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(rows));
        ExpectFeatures(Vectorizer::BuildCarFeatures(Events{RideBegin(rows)}), expected);
    }
}

TEST(Vectorizer, SummarisesTheSpeeds) {
    const Features features =
        Vectorizer::BuildSpeedFeatures(Events{RideBegin({{kDriver}}), RideFrame(4, 10, 20), RideFrame(1, 10, 40),
                                              RideFrame(3, 10, 20), RideFrame(2, 10, 40)});
    EXPECT_EQ(features.Count(), 24u);
    // The last speeds sort to 1, 2, 3, 4, so the 0.25 quantile is at place 0.75 between 1 and 2,
    // hence 1.75. The highest speeds 20, 40, 20, 40 lie 10 from their mean of 30: the deviation
    // divides by n, since n - 1 would give about 11.5.
    ExpectFeatures(features, {{"v_speed_end_q25", 1.75},
                              {"v_speed_end_q50", 2.5},
                              {"v_speed_end_q75", 3.25},
                              {"v_speed_end_min", 1},
                              {"v_speed_avg_mean", 10},
                              {"v_speed_avg_count", 4},
                              {"v_speed_max_max", 40},
                              {"v_speed_max_std", 10}});

    // Without frames, and even without a ride_begin, every feature is still there: the counts are
    // 0 and the others NaN.
    for (const auto& [name, value] : Vectorizer::BuildSpeedFeatures({})) {
        EXPECT_TRUE(name.ends_with("_count") ? value.Get<float>() == 0 : std::isnan(value.Get<float>())) << name;
    }
}

TEST(Vectorizer, RefusesMalformedRecordings) {
    const RecordedEvent begin = RideBegin({{kDriver}});
    // In turn: no ride_begin, two of them, a vehicle without parts, rows of unequal length, and a
    // purchase that lacks its "pa" properties.
    for (const Events& events : {Events{}, Events{begin, begin}, Events{RideBegin({{0, 0}})},
                                 Events{RideBegin({{kDriver, 0}, {0}})}, Events{begin, RecordEvent("soft_buy", {})}}) {
        EXPECT_THROW(Vectorizer::BuildCarFeatures(events), Error);
    }
    // A list that is too short, a list of text, and a value that is no list.
    for (const CorvunaSDK::Value& values : CorvunaSDK::Value::List{std::vector{1, 2, 3}, std::vector{"fast"}, 7}) {
        EXPECT_THROW(Vectorizer::BuildSpeedFeatures(Events{RecordEvent("ride_stats", {{"v", values}})}), Error);
    }
}

} // namespace
} // namespace Testing

/*
 * Builds named model inputs from the recorded events of a level. The car features count event
 * types, purchases and inventory moves, then add what the constructor snapshot yields; the speed
 * features reduce columns of the ride frames to statistics. Counts pass through fixed lists of
 * accepted values, so the set of names does not depend on what was recorded. Type errors come from
 * the event readers, and nothing is returned after one.
 */
#include "prediction/features/vectorizer.h"

#include <array>

#include <fmt/core.h>

#include "prediction/error.h"
#include "prediction/features/array_statistics.h"
#include "prediction/features/constructor_features.h"
#include "prediction/features/grid_operations.h"

namespace KestrunML::Vectorizer {
namespace {

using Text = std::string_view;
using Events = std::span<const RecordedEvent>;

constexpr Text ET_SOFT_BUY = "soft_buy", ET_MOVE_INSIDE_I = "move_inside_i";
constexpr Text COL_OBJECT_BUYED = "object_buyed", COL_REWARDED = "rewarded";
constexpr std::array<Text, 5> SET_MOVE_EVENTS{"move_from_i_to_c", "move_from_c_to_i", "move_inside_c", ET_MOVE_INSIDE_I,
                                              "move_special_to_c"};
// Only the first merge level of each kind is counted, as "sb_item_101" and "sb_item_201".
constexpr std::array SET_SOFTBUY_ITEMS{VENT_MIN, WHEEL_MIN};
constexpr std::array<Text, 2> SET_REWARDS{"coins", "reward"};

constexpr Text VAL_FOLDS = "folds", VAL_SPLITS = "splits", VAL_ANOTHER_PLACE = "another_place";
constexpr Text VAL_SAME_PLACE = "same_place", VAL_SOME_ERROR = "some_error";
constexpr std::array COLS_INSIDE_I{VAL_FOLDS, VAL_SPLITS, VAL_ANOTHER_PLACE, VAL_SAME_PLACE, VAL_SOME_ERROR};

// Keeps the recorded order. The pointers lead into `events`, which must outlive the result.
std::vector<const RecordedEvent*> OfType(Events events, Text type) {
    std::vector<const RecordedEvent*> found;
    for (const RecordedEvent& event : events) {
        if (TextOf(event, COL_EVENT_TYPE) == type) found.push_back(&event);
    }
    return found;
}

void Append(Features& features, const Features& more) {
    for (const auto& [name, value] : more) features.Set(name, value);
}

// Accepted values that never occurred are written as 0, and counted values outside the list are
// dropped.
template <class Counts, class Accepted>
void AppendCounts(Features& features, Text prefix, const Counts& counts, const Accepted& accepted) {
    for (const auto& [value, count] : DictFilter(counts, accepted)) {
        features.Set(fmt::format("{}{}", prefix, value), static_cast<float>(count));
    }
}

Text ClassifyMoveInsideInventory(const RecordedEvent& move) {
    // Must come before the comparison of counts: a part put back where it was leaves the count
    // unchanged and would pass for another place.
    if (IntegerOf(move, "x_from") == IntegerOf(move, "x_to") && IntegerOf(move, "y_from") == IntegerOf(move, "y_to")) {
        return VAL_SAME_PLACE;
    }
    const auto occupied = [&move](Text snapshot) { return Sum(OneWhereGreater0(GridOf(move, snapshot))); };
    // Compares the number of occupied cells after and before the move. Going from 5 to 4 gives -1,
    // a fold; from 5 to 6 gives 1, a split. Only entries above 0 count as occupied.
    switch (occupied("sa_inventory") - occupied("sb_inventory")) {
        case -1: return VAL_FOLDS;
        case 0: return VAL_ANOTHER_PLACE;
        case 1: return VAL_SPLITS;
        default: return VAL_SOME_ERROR;
    }
}

std::vector<float> Column(Events events, ValueFieldEnum field) {
    std::vector<float> column;
    for (const RecordedEvent* frame : OfType(events, ET_RIDE_STATS)) {
        const std::vector<float>& values = FloatsOf(*frame, COL_V);
        // Checked for each frame, since the lists come from the recording and may be shorter than
        // the enum.
        if (field >= std::ssize(values)) throw Error(fmt::format("A ride frame has only {} values", values.size()));
        column.push_back(values[field]);
    }
    return column;
}

} // namespace

Features BuildCarFeatures(Events events) {
    // The text keys are views of strings inside `events` or of constants, both of which outlive
    // these maps.
    std::map<Text, int> types, reasons, moves;
    std::map<int, int> items;
    for (const RecordedEvent& event : events) ++types[TextOf(event, COL_EVENT_TYPE)];
    for (const RecordedEvent* buy : OfType(events, ET_SOFT_BUY)) {
        // The direction digit is dropped, so 1011 and 1013 both count as 101.
        ++items[CodeOf(IntegerOf(*buy, COL_OBJECT_BUYED))];
        ++reasons[TextOf(*buy, COL_REWARDED)];
    }
    for (const RecordedEvent* move : OfType(events, ET_MOVE_INSIDE_I)) ++moves[ClassifyMoveInsideInventory(*move)];

    Features features;
    // These four lists give 5 + 2 + 2 + 5 = 14 features, and the vehicle brings 19 more.
    AppendCounts(features, "ec_", types, SET_MOVE_EVENTS);
    AppendCounts(features, "sb_item_", items, SET_SOFTBUY_ITEMS);
    AppendCounts(features, "sb_rew_", reasons, SET_REWARDS);
    AppendCounts(features, "ii_", moves, COLS_INSIDE_I);

    const auto starts = OfType(events, ET_RIDE_BEGIN);
    // Also makes front() below valid. Events with no ride, or with two, are refused rather than
    // described by an arbitrary vehicle.
    if (starts.size() != 1) throw Error("There must be exactly one ride_begin event");
    Append(features, BuildConstructorFeatures(GridOf(*starts.front(), "constructor")));
    return features;
}

// Each of the three columns yields 8 statistics. Without ride frames the counts are 0 and the
// other values are NaN.
Features BuildSpeedFeatures(Events events) {
    Features features = CalcStatsColumn(Column(events, V_SPEED), "v_speed_end");
    Append(features, CalcStatsColumn(Column(events, V_SPEED_AVG), "v_speed_avg"));
    Append(features, CalcStatsColumn(Column(events, V_SPEED_MAX), "v_speed_max"));
    return features;
}

// Takes the column by value because the quantiles reorder it. That reordering does not disturb
// later quantiles, which depend on the entries and not on their order. Names join the prefix and
// the statistic, as in "v_speed_end_q25".
Features CalcStatsColumn(std::vector<float> column, Text prefix) {
    using namespace ArrayStatistics;
    Features features;
    const auto set = [&](Text name, auto value) {
        features.Set(fmt::format("{}_{}", prefix, name), static_cast<float>(value));
    };
    set("mean", Mean(column));
    set("min", Minimum(column));
    set("max", Maximum(column));
    set("std", PopulationStandardDeviation(column));
    set("count", column.size());
    set("q25", QuantileCustomInplace(column, 0.25, QuantileDefinition::R7));
    set("q50", QuantileCustomInplace(column, 0.5, QuantileDefinition::R7));
    set("q75", QuantileCustomInplace(column, 0.75, QuantileDefinition::R7));
    return features;
}

} // namespace KestrunML::Vectorizer

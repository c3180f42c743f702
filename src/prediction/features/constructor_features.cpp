/*
 * Describes a vehicle in numbers by masking and summing grids of its parts. The snapshot is turned
 * top row first and split into a grid of codes and one of directions, which the Add functions read
 * to write into one shared Features. The shape is measured first, so a vehicle without parts
 * throws before the rest is computed.
 */
#include "prediction/features/constructor_features.h"

#include <algorithm>
#include <array>

#include "prediction/error.h"
#include "prediction/features/grid_operations.h"

namespace KestrunML::Vectorizer {
namespace {

constexpr int kUp = 1, kRight = 2, kDown = 3, kLeft = 4;
const std::set<int> SET_DIR_DOWN{kDown};
// Indexed by merge level. The 0 in front serves the cells without a vent, and there must be an
// entry for each level up to VENT_MAX - VENT_SHIFT.
constexpr std::array VENT_POWERS{0, 70, 140, 280, 420, 630, 945};

/// The first row is the top one.
struct Vehicle {
    // Both are cut from the same ids, so a cell has its part's code in one and its direction in
    // the other.
    IntGrid codes, directions;
};

void Set(Features& features, std::string_view name, int value) {
    features.Set(name, static_cast<float>(value));
}

int CountNon0(std::vector<int> array) {
    return Sum(OneWhereNot0(std::move(array)));
}

// Works on its own copy, a mask of 0 and 1. Each chunk is painted from 2 upwards as soon as its
// first cell is met, so its other cells no longer equal 1 and do not start it again. After two
// chunks the color is 3, and 2 is returned. Parts that touch only at a corner are separate chunks.
int CountChunks(IntGrid occupied) {
    int color = 1;
    for (int row = 0; row < occupied.Rows(); ++row) {
        for (int column = 0; column < occupied.Columns(); ++column) {
            if (occupied(row, column) == 1) Paint(occupied, row, column, ++color);
        }
    }
    return color - 1;
}

// Gaps inside count too: 0, 2, 0, 1 is used from index 1 to 3, which gives 3.
int Extent(std::span<const int> counts) {
    const std::vector<int> used = NonZeroIndices(counts);
    if (used.empty()) throw Error("The vehicle has no parts");
    return used.back() - used.front() + 1;
}

void AddShape(Features& features, const IntGrid& occupied) {
    Set(features, "car_chunks", CountChunks(occupied));
    Set(features, "car_h", Extent(SumRows(occupied)));
    Set(features, "car_w", Extent(SumCols(occupied)));
}

// Blanks the wheels and checks that nothing is left in this row or below it. Empty rows pass as
// well.
bool HasOnlyWheelsFrom(int row, const Vehicle& vehicle) {
    const IntGrid others = OneWhereNot0(ValuesWhereOutside(vehicle.codes, WHEEL_MIN, WHEEL_MAX, 0));
    const std::vector<int> isClear = OneWhere0(SumRows(others));
    return Sum(std::span(isClear).subspan(row)) == others.Rows() - row;
}

void AddWheels(Features& features, const Vehicle& vehicle) {
    // Cells without a wheel fall back to the shift itself, so the subtraction makes them 0, while
    // 203 becomes level 3.
    const IntGrid levels = AddValue(ValuesWhereBetween(vehicle.codes, WHEEL_MIN, WHEEL_MAX, WHEEL_SHIFT), -WHEEL_SHIFT);
    const std::vector<int> powers = CollectNon0(levels);
    const std::vector<int> perRow = SumRows(OneWhereNot0(levels));
    const int count = Sum(perRow);
    const bool any = count > 0;
    const int weakest = any ? std::ranges::min(powers) : 0;
    const int strongest = any ? std::ranges::max(powers) : 0;
    // This is -1 without wheels, so each use of it below is guarded by `any`.
    const int lastRow = LastNonZeroIndex(perRow);
    std::set<int> directions = Unique(MapWhereGreater(levels, 0, vehicle.directions, 0));
    // The 0 stands for cells without a wheel and would spoil the comparison with SET_DIR_DOWN.
    // With no wheels the set ends up empty, and the feature is 0.
    directions.erase(0);

    Set(features, "car_wl_n", count);
    Set(features, "car_wl_rows", CountNon0(perRow));
    Set(features, "car_wl_power_min", weakest);
    Set(features, "car_wl_power_max", strongest);
    Set(features, "car_wl_power_is_same", weakest == strongest);
    Set(features, "car_wl_last_row_n", any ? perRow[lastRow] : 0);
    Set(features, "car_wl_last_row_are_only", any && HasOnlyWheelsFrom(lastRow, vehicle));
    Set(features, "car_wl_last_row_are_all", any && perRow[lastRow] == count);
    Set(features, "car_wl_dir_all_down", directions == SET_DIR_DOWN);
}

void AddBlocks(Features& features, const Vehicle& vehicle) {
    const IntGrid blocks = OneWhereBetween(vehicle.codes, BLOCK_MIN, BLOCK_MAX);
    Set(features, "car_block_n", Sum(blocks));
    Set(features, "car_block_rows", CountNon0(SumRows(blocks)));
    Set(features, "car_block_cols", CountNon0(SumCols(blocks)));
}

void AddVents(Features& features, const Vehicle& vehicle) {
    const IntGrid vents = ValuesWhereBetween(vehicle.codes, VENT_MIN, VENT_MAX, VENT_SHIFT);
    // The fallback VENT_SHIFT leads to index 0 and so to no power; 103 leads to index 3, which is
    // 280.
    const IntGrid powers = Transform(vents, [](int code) { return VENT_POWERS[code - VENT_SHIFT]; });
    const auto facing = [&](int way) { return Sum(MapWhereBetween(vehicle.directions, way, way, powers, 0)); };
    Set(features, "car_vent_power_up", facing(kUp));
    Set(features, "car_vent_power_right", facing(kRight));
    Set(features, "car_vent_power_down", facing(kDown));
    Set(features, "car_vent_power_left", facing(kLeft));
}

} // namespace

Features BuildConstructorFeatures(const IntGrid& snapshot) {
    // AddWheels takes the last row with wheels for the lowest one, which holds only after this
    // flip.
    const IntGrid ids = FlipHorizontal(snapshot);
    const Vehicle vehicle{Transform(ids, CodeOf), Transform(ids, DirectionOf)};
    Features features;
    AddShape(features, OneWhereNot0(ids));
    AddWheels(features, vehicle);
    AddBlocks(features, vehicle);
    AddVents(features, vehicle);
    return features;
}

} // namespace KestrunML::Vectorizer

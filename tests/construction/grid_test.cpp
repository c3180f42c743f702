/*
 * Checks how the grid stores, restores and repairs a vehicle, and how `GridMap` orders its
 * entries. A test draws the blueprint as rows of part names, opens a `Workshop` on it, and
 * compares `Shown` with the rows it expects. Tests of odd saves write the preferences directly,
 * and must do so before the `Open` or `Restart` that reads them.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "platform/prefs.h"
#include "support/workshop.h"

namespace Game {
namespace {

using Platform::Prefs;
using testing::ElementsAre;
using Testing::NameOf;
using Testing::Workshop;

// A saved part takes two entries, its type under the key and its level under the prefixed key:
// "Rocket" with 1 comes back as rocket_1.
void Store(const std::string& key, std::string_view type, int level) {
    Prefs::SetString(key, type);
    Prefs::SetInt("等级" + key, level);
}

/// The grid from (-1, 1) to (1, -1), row by row.
std::vector<std::string> Shown() {
    std::vector<std::string> rows;
    for (int y = 1; y >= -1; --y) {
        // Columns beyond -1 and 1 are not covered, so a part further out has to be looked up by
        // its cell.
        const auto name = [y](int x) { return NameOf(Workshop::At(x, y)); };
        rows.push_back(fmt::format("{} {} {}", name(-1), name(0), name(1)));
    }
    return rows;
}

TEST(GridMap, ANewEntryTakesTheSlotFreedLast) {
    GridMap map;
    for (const int x : {0, 1, 2, 3}) map.Add({x, 0}, nullptr);
    // Slot 2 is freed, then slot 0; cell 9 was never added and changes nothing. So 4 takes slot 0,
    // 5 takes slot 2, and 6 goes to the end.
    for (const int x : {2, 0, 9}) map.Remove({x, 0});
    for (const int x : {4, 5, 6}) map.Add({x, 0}, nullptr);

    std::vector<int> order;
    for (const GridMap::Entry& entry : map.Entries()) order.push_back(entry.cell.x);
    EXPECT_THAT(order, ElementsAre(4, 1, 5, 3, 6));
    // A cell that is already taken is refused, not overwritten.
    EXPECT_THROW(map.Add({1, 0}, nullptr), std::invalid_argument);
}

TEST(Grid, AFirstVisitShowsTheBlueprintOnItsTiles) {
    Workshop shop({"Star . .", "Wood Driver ."});
    shop.Open();
    EXPECT_THAT(Shown(), ElementsAre(". . .", "Star . .", "Wood Driver ."));
    EXPECT_EQ(
        Prefs::GetString("MainParts0"),
        R"({"Data":[{"One":{"x":-1,"y":0},"Two":0},{"One":{"x":-1,"y":-1},"Two":1},{"One":{"x":0,"y":-1},"Two":3}]})");
    // Halves round to the even neighbour: 2.5 goes down to 2 and 3.5 up to 4.
    EXPECT_EQ(Grid::WorldToCell({2.5f, 3.5f, 0}), Vec2i(2, 4));

    Camera::BeforeCull(*Camera::Main());
    // One request for each tile of the three by three grid, though the blueprint has just two
    // rows.
    EXPECT_EQ(Graphics::Requests().size(), 9);
    shop.Ride();
    // Emptied so that requests from before the ride are not counted.
    Graphics::Requests().clear();
    Camera::BeforeCull(*Camera::Main());
    EXPECT_TRUE(Graphics::Requests().empty());
}

TEST(Grid, ARestartRebuildsTheVehicleAndAFreshStartHandsItBack) {
    Workshop shop({"rocket_1 . .", "propeller_2 Wood Driver", "frame_0 wheel_0 wheel_4"});
    shop.Open();
    Workshop::Buy("frame_3");
    shop.Drag("cell:0,0", "cell:0,1");

    shop.Restart();
    EXPECT_THAT(Shown(), ElementsAre("rocket_1 Wood .", "propeller_2 . Driver", "frame_0 wheel_0 wheel_4"));
    EXPECT_EQ(Workshop::MergeZone(), "frame_3 . . .");

    // The bought frame_3 leaves three of the four merge cells free, and rocket_1, propeller_2 and
    // frame_0 fill them. Both wheels stay on the grid, and Wood stays where it was dragged.
    shop.LoadLevel(0);
    EXPECT_THAT(Shown(), ElementsAre(". Wood .", ". . Driver", ". wheel_0 wheel_4"));
    EXPECT_EQ(Workshop::MergeZone(), "frame_3 rocket_1 propeller_2 frame_0");

    // The drag of Wood holds for level 0; here it is back at its blueprint cell (0, 0).
    shop.LoadLevel(1);
    EXPECT_THAT(Shown(), ElementsAre(". . .", ". Wood Driver", ". wheel_0 wheel_4"));
    EXPECT_EQ(shop.State().errors, 0);
}

TEST(Grid, PartsThatMustMoveAreNeitherCopiedNorLost) {
    Workshop shop({". . .", ". Driver .", ". . ."});
    // Four frames fill the merge zone, so a displaced part must find another cell on the grid.
    for (int cell = 0; cell < 4; ++cell) Store(fmt::format("MergeCell{}Map0", cell), "Frame", 0);
    // The first moves to the cell of the second.
    Store("Grid(0, 0)Map0", "Rocket", 1);
    Store("Grid(-1, -1)Map0", "Wheel", 2);
    Prefs::SetString("GridC0", R"({"Data":[{"x":0,"y":0},{"x":-1,"y":-1}]})");
    shop.Open();
    // The driver holds (0, 0), so the rocket takes (-1, -1), and the wheel saved there moves on to
    // (0, -1).
    EXPECT_THAT(Shown(), ElementsAre(". . .", ". Driver .", "rocket_1 wheel_2 ."));
    // A second load shows that the new places were saved: reading the old ones again could move or
    // double a part.
    shop.Restart();
    EXPECT_THAT(Shown(), ElementsAre(". . .", ". Driver .", "rocket_1 wheel_2 ."));
}

TEST(Grid, APartFromALargerGridOutlivesARestartWithTheMergeZoneFull) {
    Workshop shop({". . .", ". Driver .", ". . ."});
    for (int cell = 0; cell < 4; ++cell) Store(fmt::format("MergeCell{}Map0", cell), "Frame", 0);
    // The grid reaches from -1 to 1, so this cell lies outside it, and the full merge zone cannot
    // take the rocket either.
    Store("Grid(2, 0)Map0", "Rocket", 4);
    Prefs::SetString("GridC0", R"({"Data":[{"x":2,"y":0}]})");
    shop.Open();
    shop.Restart();
    EXPECT_EQ(NameOf(Workshop::At(2, 0)), "rocket_4");
}

TEST(Grid, ABadLayoutFallsBackToTheBlueprint) {
    Workshop shop({". . .", "Wood Driver .", ". . ."});
    shop.Open();
    const auto layout = [](std::string_view second) {
        // The first entry is a sound one, Wood at (1, 1). If a bad layout were applied in part,
        // Wood would show up there.
        return fmt::format(R"({{"Data":[{{"One":{{"x":1,"y":1}},"Two":1}}{}]}})", second);
    };
    const std::pair<std::string_view, std::string> cases[] = {
        {"not JSON", "{\"Data\":[{"},
        {"empty", ""},
        {"no driver", layout("")},
        {"an index out of range", layout(R"(,{"One":{"x":1,"y":0},"Two":99})")},
        {"an empty entry", layout(R"(,{"One":{"x":1,"y":0},"Two":0})")},
        {"a cell taken twice", layout(R"(,{"One":{"x":1,"y":1},"Two":4})")},
        {"outside the zone", layout(R"(,{"One":{"x":7,"y":1},"Two":4})")},
    };
    for (const auto& [fault, text] : cases) {
        Prefs::SetString("MainParts0", text);
        shop.Restart();
        EXPECT_THAT(Shown(), ElementsAre(". . .", "Wood Driver .", ". . .")) << fault;
    }
    // Unusable saves count as ordinary input and raise no error.
    EXPECT_EQ(shop.State().errors, 0);
}

TEST(Grid, BadPartsAreSkippedAndTheRestLoads) {
    Workshop shop({". . .", ". Driver .", ". . ."});
    shop.Open();
    // Anvil and the wheel of level 6 are dropped. The wheel at (1, 1) is listed twice below but
    // loads once. The frame on the driver's cell and the rocket outside the grid go to the merge
    // zone.
    Store("Grid(-1, 1)Map0", "Anvil", 0);
    Store("Grid(0, 1)Map0", "Wheel", 6);
    Store("Grid(1, 1)Map0", "Wheel", 1);
    Store("Grid(0, 0)Map0", "Frame", 2);
    Store("Grid(5, 0)Map0", "Rocket", 3);
    Prefs::SetString("GridC0", R"({"Data":[{"x":-1,"y":1},{"x":0,"y":1},{"x":1,"y":1},{"x":1,"y":1},
                                           {"x":0,"y":0},{"x":5,"y":0}]})");
    shop.Restart();
    EXPECT_THAT(Shown(), ElementsAre(". . wheel_1", ". Driver .", ". . ."));
    EXPECT_EQ(Workshop::MergeZone(), "frame_2 rocket_3 . .");
    EXPECT_EQ(shop.State().errors, 0);
}

TEST(Grid, RandomDecorationsRepeatForTheSameLevel) {
    Workshop shop({"Crate Crate Crate Crate Driver"});
    shop.Open();
    const auto decorations = [] {
        std::vector<std::string> names;
        // The crates fill x from -2 to 1, with the driver at 2. The name of a crate's fifth child
        // tells which decoration it got.
        for (int x = -2; x < 2; ++x) names.push_back(Workshop::At(x, 0)->Owner().Child(4).Name());
        return names;
    };
    const std::vector<std::string> first = decorations();
    shop.Restart();
    EXPECT_EQ(decorations(), first);
    shop.LoadLevel(1);
    // Four names are compared as a list, so one crate that happens to match does not fail the
    // test.
    EXPECT_NE(decorations(), first);
}

} // namespace
} // namespace Game

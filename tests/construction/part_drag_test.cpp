/*
 * Drags parts by pointer between the grid, the merge zone and the split zone, and checks where
 * they end, what is saved and which events fire. The fixture opens the workshop and records events
 * as short words, in order. `Drag` does a whole gesture; `Press`, `MoveTo` and `Release` are used
 * apart where a test looks at the state in the middle. Most tests stock the merge zone first and
 * name its cells by index.
 */
#include <gmock/gmock.h>

#include "construction/merge/merge_cell.h"
#include "construction/merge/merge_grid.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/flow/game_manager.h"
#include "platform/prefs.h"
#include "support/listeners.h"
#include "support/targets.h"
#include "support/workshop.h"
#include "vehicle/data/part_type.h"

namespace Game {
namespace {

using Platform::Prefs;
using testing::ElementsAre;
using Testing::NameOf;
using Testing::Workshop;

class Dragging : public testing::Test, public Workshop {
protected:
    // Five columns put x from -2 to 2, with Wood at (-1, 0) and the driver at (0, 0).
    Dragging() : Workshop({". . . . .", ". Wood Driver . .", ". . . . ."}) {
        Open();
        listeners.Hear(Part::DragState, [this](bool on, Ref<Part>) { events.emplace_back(on ? "lift" : "drop"); });
        listeners.Hear(Part::EndDragState, [this](Ref<Part>) { events.emplace_back("end"); });
        listeners.Hear(Part::AfterDeMerge, [this](Ref<Part>, Ref<Part>) { events.emplace_back("split"); });
        listeners.Hear(Part::OnCantMerge, [this](Shared<PartType>) { events.emplace_back("too few"); });
        listeners.Hear(Part::MaxLevelCantMerge, [this](Shared<PartType>) { events.emplace_back("top level"); });
        listeners.Hear(Part::OnMerge, [this](Shared<PartType> type, int level) {
            events.push_back(fmt::format("merge {} {}", type->Name(), level));
        });
    }
    // Holds for every test of the fixture, so a refused drag must not raise an error either.
    void TearDown() override { EXPECT_EQ(State().errors, 0); }

    // Parts fill the free merge cells from the left, so in an empty zone the first name lands at
    // `merge:0`.
    void Stock(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) Buy(name);
        Wait(0.5f);
    }
    static bool IsRed(Ref<Part> part) {
        return part->Owner().GetInChildren<Renderer>()->PropertyBlock().GetColor("_Highlight").r > 0;
    }

    // Declared before the listeners, and so destroyed after them, because their callbacks write to
    // it.
    std::vector<std::string> events;
    Testing::Listeners listeners;
};

TEST_F(Dragging, APartGoesToTheGridAcrossItAndBackAndIsSavedAtEachStop) {
    Stock({"rocket_2"});
    EXPECT_FALSE(Grid::PartPlaced());

    Drag("merge:0", "cell:1,0");
    EXPECT_EQ(MergeZone(), ". . . .");
    EXPECT_TRUE(Grid::PartPlaced());
    EXPECT_EQ(Prefs::GetString("MergeCell0Map0"), "");
    EXPECT_EQ(Prefs::GetString("Grid(1, 0)Map0"), "Rocket");
    EXPECT_THAT(events, ElementsAre("lift", "drop", "end"));

    events.clear();
    // Added after the first drop, so these three record just the move within the grid.
    listeners.Hear(Grid::BeforeMoveEvent, [this] { events.emplace_back("before"); });
    listeners.Hear(Grid::OnUpdateState, [this] { events.emplace_back("saved"); });
    listeners.Hear(Grid::AfterMoveEvent, [this](Vec2i from, Vec2i to) {
        events.push_back(fmt::format("after ({}, {}) ({}, {})", from.x, from.y, to.x, to.y));
    });
    Drag("cell:1,0", "cell:-2,-1");
    // The state is saved between the two move events, and the drag ends after them all.
    EXPECT_THAT(events, ElementsAre("lift", "drop", "before", "saved", "after (1, 0) (-2, -1)", "end"));
    EXPECT_EQ(At(-2, -1)->Owner().Position(), Vec3(-2, -1, 0));
    // The old cell's entry is emptied and `GridC0` names the new cell alone; a stale entry could
    // bring the part back twice.
    EXPECT_EQ(Prefs::GetString("Grid(1, 0)Map0"), "");
    EXPECT_EQ(Prefs::GetInt("等级Grid(-2, -1)Map0"), 2);
    EXPECT_EQ(Prefs::GetString("GridC0"), R"({"Data":[{"x":-2,"y":-1}]})");

    Drag("cell:-2,-1", "merge:3");
    EXPECT_EQ(MergeZone(), ". . . rocket_2");
    // Wood and the driver are still on the grid, but this list holds neither.
    EXPECT_EQ(Prefs::GetString("GridC0"), "");
    EXPECT_EQ(Prefs::GetString("MergeCell3Map0"), "Rocket");
}

TEST_F(Dragging, APartDroppedJustBeforeTheStartRidesAtItsFullSize) {
    Stock({"wheel_0"});
    Drag("merge:0", "cell:1,0");
    // The ride follows the drop with no wait, so a size change that the drop has begun must still
    // end at 1.
    Ride();
    Wait(1);
    const Vec3 size = At(1, 0)->Owner().WorldScale();
    EXPECT_NEAR(size.x, 1, 1e-5);
    EXPECT_NEAR(size.y, 1, 1e-5);
}

TEST_F(Dragging, ARefusedPartShowsRedAndGoesBack) {
    Stock({"wheel_0", "rocket_0", "wheel_1"});
    Drag("merge:0", "cell:0,-1");
    const Ref<Part> wheel = At(0, -1);

    // In turn: the driver's cell, a cell right of the grid, one above it, a part of another type,
    // a wheel of another level, and the split zone. `merge:0` is missing because the wheel left it
    // empty.
    for (const char* target : {"cell:0,0", "cell:3,0", "cell:0,2", "merge:1", "merge:2", "split"}) {
        SCOPED_TRACE(target);
        Press("cell:0,-1");
        MoveTo(target);
        // Read before the release, as the red shows only while the part is held over a target that
        // refuses it.
        EXPECT_TRUE(IsRed(wheel));
        EXPECT_EQ(Scenes::Find("Split")->Get<Image>()->GetColor(), kWhite) << "a part of level 0 cannot be split";
        Release();
        EXPECT_FALSE(IsRed(wheel));
        // The same object must be back, not a new part of the same kind.
        EXPECT_EQ(At(0, -1), wheel);
        EXPECT_EQ(wheel->Owner().Position(), Vec3(0, -1, 0));
    }
    Drag("merge:1", "cell:0,0");
    // Neither the cargo nor the driver ever waits in the merge zone.
    Drag("cell:-1,0", "merge:0");
    Drag("cell:0,0", "merge:3");
    EXPECT_EQ(MergeZone(), ". rocket_0 wheel_1 .");
    EXPECT_EQ(NameOf(At(-1, 0)), "Wood");
    EXPECT_EQ(NameOf(At(0, 0)), "Driver");
}

TEST_F(Dragging, EqualPartsMergeFromACellOrFromTheGrid) {
    Stock({"propeller_1", "propeller_0", "propeller_0"});
    EXPECT_FALSE(Scenes::Find("merge_burst"));
    // Two propellers of level 0 become one of level 1 in the cell of the drop, and the cell they
    // came from is left empty.
    Drag("merge:2", "merge:1");
    EXPECT_EQ(MergeZone(), "propeller_1 propeller_1 . .");
    EXPECT_THAT(events, ElementsAre("lift", "drop", "merge Propeller 1", "end"));
    const Ref<SceneObject> burst = Scenes::Find("merge_burst");
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->Position(), MergeGrid::Cells()[1]->Part()->Owner().Position());

    Drag("merge:0", "cell:-2,0");
    // The dragged part comes from the grid this time, so the merge must free its grid cell too.
    Drag("cell:-2,0", "merge:1");
    EXPECT_EQ(MergeZone(), ". propeller_2 . .");
    EXPECT_FALSE(Grid::PartPlaced());
    // Wood, the driver and the one propeller that is left: parts used up in a merge leave the
    // list.
    EXPECT_EQ(Part::PartsInCar.size(), 3);
}

TEST_F(Dragging, TheTopLevelAndTheLastTwoWheelsDoNotMerge) {
    Stock({"frame_5", "frame_5", "wheel_0", "wheel_0"});
    Drag("merge:0", "merge:1");
    // There are just two wheels, and a merge would leave one.
    Drag("merge:2", "merge:3");
    EXPECT_EQ(MergeZone(), "frame_5 frame_5 wheel_0 wheel_0");
    EXPECT_THAT(events, ElementsAre("lift", "drop", "top level", "end", "lift", "drop", "too few", "end"));

    // A third wheel on the grid lifts that limit: after the merge two wheels remain, this one and
    // wheel_1.
    Grid::PlacePartToCell({0, -1}, Template("wheel_3"), false);
    Drag("merge:2", "merge:3");
    EXPECT_EQ(MergeZone(), "frame_5 frame_5 . wheel_1");
}

TEST_F(Dragging, ARefusedMergeIsNotReportedAgainByLaterMoves) {
    Stock({"wheel_0", "wheel_0"});
    Drag("merge:0", "cell:0,-1");
    Drag("cell:0,-1", "merge:1");
    // This move succeeds. A refusal still remembered from the drag before would be reported a
    // second time here.
    Drag("cell:0,-1", "cell:-1,-1");
    EXPECT_EQ(std::ranges::count(events, "too few"), 1);
}

TEST_F(Dragging, ASplitNeedsRoomForBothHalves) {
    Stock({"frame_2", "rocket_1", "wheel_0"});
    Grid::PlacePartToCell({1, 0}, Template("propeller_3"), false);
    // One merge cell is free, but a part from the grid needs two for its halves, so it stays
    // whole.
    Drag("cell:1,0", "split");
    EXPECT_EQ(NameOf(At(1, 0)), "propeller_3");

    events.clear();
    Press("merge:0");
    // The zone turns red as soon as a part that can be split is lifted, before the pointer reaches
    // it.
    EXPECT_EQ(Scenes::Find("Split")->Get<Image>()->GetColor(), (Color{1, 0, 0, 1}));
    MoveTo("split");
    Release();
    EXPECT_EQ(Scenes::Find("Split")->Get<Image>()->GetColor(), kWhite);
    // A part from the merge zone needs one free cell, as one half takes the cell it came from:
    // frame_2 becomes frame_1 in cells 0 and 3.
    EXPECT_EQ(MergeZone(), "frame_1 rocket_1 wheel_0 frame_1");
    EXPECT_THAT(events, ElementsAre("lift", "drop", "split"));

    // The zone is full now, so rocket_1 has no room for its second half.
    Drag("merge:1", "split");
    EXPECT_EQ(MergeZone(), "frame_1 rocket_1 wheel_0 frame_1");
}

TEST_F(Dragging, AJumpFromATwinToTheSplitZoneMergesNothing) {
    Stock({"frame_0", "frame_0"});
    Press("merge:0");
    MoveTo("merge:1");
    // Posted directly, so the pointer leaves the twin and reaches the split zone in one step. The
    // twin must not stay the target of the release, and a frame of level 0 cannot be split.
    Input::Post({PointerEvent::Type::Move, Testing::Targets::Locate("split")->point});
    Step();
    Release();
    EXPECT_EQ(MergeZone(), "frame_0 frame_0 . .");
}

TEST_F(Dragging, LocksHoldPartsStillAndEndWithTheScene) {
    // From here the driver alone may be moved, so the drag of Wood does nothing.
    Part::SetCanMovePart(At(0, 0));
    Drag("cell:-1,0", "cell:-1,1");
    Drag("cell:0,0", "cell:0,1");
    EXPECT_EQ(NameOf(At(-1, 0)), "Wood");
    EXPECT_EQ(NameOf(At(0, 1)), "Driver");

    // A lock that falls in the middle of a drag sends the part back.
    Press("cell:0,1");
    MoveTo("cell:2,1");
    Part::SetBlock(true);
    Release();
    EXPECT_EQ(At(0, 1)->Owner().Position(), Vec3(0, 1, 0));
    EXPECT_FALSE(Part::DraggedPart);

    MoveTo("split");
    // The restart ends both the block and the limit to one part, so Wood can be moved again.
    Restart();
    Drag("cell:-1,0", "cell:-1,1");
    EXPECT_EQ(NameOf(At(-1, 1)), "Wood");
}

TEST_F(Dragging, AHoldThatOutlastsTheRideMovesNothing) {
    Ride();
    Wait(1);
    Press("driver");
    // The pointer goes down during the ride and stays down through the restart, so the release
    // belongs to a press from before it and must not carry the driver along.
    GameManager::Instance->Restart();
    MoveTo("at:330,650");
    Release();
    EXPECT_EQ(NameOf(At(0, 0)), "Driver");
}

} // namespace
} // namespace Game

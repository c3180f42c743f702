/*
 * Sends presses, moves, releases and wheel turns through the input queue and checks who hears of
 * them and in what order. Listeners and the small recording components append words to one shared
 * list, which TakeCalls empties, so each check sees just what happened since the one before. The
 * scenes are either two cells with a draggable collider on a camera canvas, or a horizontal pager
 * holding a vertical list. Scroll tests compare positions as shares of the scrollable length, 0 at
 * the start and 1 at the end.
 */
#include "engine/physics/colliders.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_query.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_stage.h"

namespace Engine {
namespace {

using Calls = std::vector<std::string>;
constexpr Vec2 kCenter{540, 960};

struct Cell : Component, IHoverHandler {
    void OnPointerMove(const PointerData& /*pointer*/) override { calls->push_back("move " + Owner().Name()); }
    void OnPointerExit(const PointerData& /*pointer*/) override { calls->push_back("exit " + Owner().Name()); }
    Calls* calls = nullptr;
};

// The collider is off while the piece is dragged and on again after the release. Without the
// release step a later press could not find the piece. The calls pointer has to be set before the
// first event.
struct Piece : Component, IColliderDragHandler {
    void OnPointerDrag(const PointerData& /*pointer*/) override { Record("drag", false); }
    void OnPointerRelease(const PointerData& /*pointer*/) override { Record("release", true); }
    void Record(const char* call, bool solid) {
        calls->emplace_back(call);
        Owner().Get<Collider>()->SetEnabled(solid);
    }
    Calls* calls = nullptr;
};

// Overrides only the start of a drag and leaves the question of whether to take one to the
// interface's default.
struct Catcher : Component, IDragHandler {
    void OnBeginDrag(const PointerData& /*pointer*/) override { calls->emplace_back("begin drag"); }
    Calls* calls = nullptr;
};

class UiPointer : public UiStage {
protected:
    void Listen(const std::string& button) {
        // The name is captured by value, since the caller's string may be gone by the time of a
        // click.
        The<Button>(button)->Clicked().SubscribeUnowned([this, button] { calls.push_back(button); });
    }

    // The exchange returns the old list and leaves an empty one behind in a single step.
    Calls TakeCalls() { return std::exchange(calls, {}); }

    /// Two cells on a camera canvas; a piece stands in the first, at the centre of the screen.
    void SpawnCellsAndPiece() {
        Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
        Spawn(R"({"components": {"Canvas": {"mode": "Camera"}}, "children": {
            "A": {"base": "ui/panel", "components": {"RectTransform": {"size": 200}},
                  "children": {"Piece": {"scale": 100, "components": {"BoxCollider": {}}}}},
            "B": {"base": "ui/panel", "components": {"RectTransform": {"size": 200, "position": [300, 0]}}}}})");
        for (const char* name : {"A", "B"}) Scenes::Find(name)->Add<Cell>()->calls = &calls;
        Scenes::Find("Piece")->Add<Piece>()->calls = &calls;
    }

    /// A horizontal pager of two pages; the first is a list, 5000 high, with a button in the middle of the screen.
    void SpawnPagerWithList() {
        SpawnCanvas(R"("Pager": {
            "base": "ui/group",
            "components": {"ScrollView": {"content": "Pages", "horizontal": true, "vertical": false, "inertia": false}},
            "children": {"Pages": {
                "components": {"RectTransform": {"anchor": "StretchLeft", "size": 2160}},
                "children": {"List": {
                    "components": {
                        "RectTransform": {"anchor": "StretchLeft", "size": 1080}, "ScrollView": {"content": "Rows"}},
                    "children": {"Rows": {
                        "components": {"RectTransform": {"anchor": "StretchTop", "size": 5000}},
                        "children": {"Buy": {
                            "base": "ui/button",
                            "components": {"RectTransform": {"anchor": "Top", "position": [0, -900]}}}}}}}}}}})");
        Listen("Buy");
    }

    // Moves in ten steps with frames after each, so the views see a gradual drag. The tenth step
    // already reaches the end point, and the release there adds no movement.
    static void Swipe(Vec2 by) {
        constexpr int kSteps = 10;
        Do(Pointer::Press, kCenter);
        for (int step = 1; step <= kSteps; ++step) Do(Pointer::Move, kCenter + by * static_cast<float>(step) / 10.0f);
        Do(Pointer::Release, kCenter + by);
    }

    Calls calls;
};

TEST_F(UiPointer, AClickNeedsThePressAndTheReleaseOnALiveButton) {
    SpawnCanvas(R"("Play": {"base": "ui/button"})");
    Listen("Play");
    Button::AnyClicked.Subscribe(The("Play").Get(), [this](Button&) { calls.emplace_back("any"); });

    Tap(kCenter);
    // AnyClicked belongs to the class, not to one button, and is heard before the button's own
    // Clicked.
    EXPECT_EQ(TakeCalls(), (Calls{"any", "Play"}));

    // A press that ends elsewhere and a press that starts elsewhere are both no click, nor is a
    // tap on a button that is not interactable.
    Do(Pointer::Press, kCenter);
    Do(Pointer::Release, {5, 5});
    Do(Pointer::Press, {5, 5});
    Do(Pointer::Release, kCenter);
    The<Button>("Play")->SetInteractable(false);
    Tap(kCenter);
    Do(Pointer::Press, kCenter);
    The("Play")->Owner().Destroy();
    RunFrames();
    Do(Pointer::Release, kCenter);
    EXPECT_EQ(TakeCalls(), Calls{});
}

TEST_F(UiPointer, APopupOnAHigherCanvasHidesWhatIsUnderItUntilItIsClosed) {
    // The popup is spawned first, so it is the sorting order and not the order of creation that
    // puts it on top.
    Spawn(R"({"components": {"Canvas": {"sortingOrder": 1}}, "children": {"Popup": {"base": "ui/popup"}}})");
    SpawnCanvas(R"("Play": {"base": "ui/button"})");
    Listen("Play");

    Tap(kCenter);
    EXPECT_EQ(TakeCalls(), Calls{});
    EXPECT_FALSE(ScreenQuery::PressPoint(*Scenes::Find("Play")));
    // Play is covered and does not count, which leaves the popup's own button.
    ASSERT_EQ(ScreenQuery::Buttons().size(), 1u);

    Tap(ScreenQuery::PressPoint(*Scenes::Find("CloseButton")).value());
    Tap(kCenter);
    EXPECT_EQ(TakeCalls(), Calls{"Play"});
    EXPECT_EQ(ScreenQuery::Buttons().at(0).text, "Play");
    EXPECT_EQ(ScreenQuery::Labels().size(), 1u);
}

TEST_F(UiPointer, CellsHearOfThePointerBeforeTheDraggedPieceDoes) {
    SpawnCellsAndPiece();
    Do(Pointer::Press, kCenter);
    RunFrames();
    // Two frames have passed since the press: the cell hears of the pointer once, the piece in
    // both frames.
    EXPECT_EQ(TakeCalls(), (Calls{"move A", "drag", "drag"}));
    Do(Pointer::Move, kCenter + Vec2(0, 400));
    // A point 400 above the centre is outside both cells, which reach 100 up, so A is left and no
    // other cell is entered.
    EXPECT_EQ(TakeCalls(), (Calls{"exit A", "drag"}));
    Do(Pointer::Release, kCenter + Vec2(300, 0));
    RunFrames();
    // B spans 200 to 400 to the right of the centre. In the frame of the release the piece gets no
    // further drag call.
    EXPECT_EQ(TakeCalls(), (Calls{"move B", "release"}));

    Tap(kCenter);
    EXPECT_EQ(TakeCalls(), (Calls{"exit B", "move A", "drag", "release"}));
}

TEST_F(UiPointer, WhatIsPaintedOverAPieceTakesItsPress) {
    SpawnCellsAndPiece();
    // The strings are the settings of the covering canvas: the default mode, then a camera canvas
    // in front of the cells.
    for (const std::string canvas : {"{}", R"({"mode": "Camera", "planeDistance": 5, "sortingOrder": 1})"}) {
        const auto cover =
            Spawn(R"({"children": {"Dim": {"base": "ui/backdrop"}}, "components": {"Canvas": )" + canvas + "}}");
        Tap(kCenter);
        EXPECT_EQ(TakeCalls(), Calls{}) << canvas;
        // Removed at once, so that the first cover cannot hide the scene during the second round.
        cover->DestroyNow();
    }
}

TEST_F(UiPointer, ADragGoesToTheViewOfItsDirectionAndIsNoClick) {
    SpawnPagerWithList();
    const auto pager = The<ScrollView>("Pager");
    const auto list = The<ScrollView>("List");

    // So short a movement still counts as a click.
    Swipe({3, 3});
    EXPECT_EQ(TakeCalls(), Calls{"Buy"});

    Swipe({-270, 20});
    RunFor(1);
    // The pages are 2160 wide in a view of 1080, so 1080 can be scrolled and 270 / 1080 = 0.25.
    // The 20 units of vertical movement must not reach the list.
    EXPECT_NEAR(pager->HorizontalPosition(), 0.25f, 1e-3f);
    EXPECT_NEAR(list->VerticalPosition(), 0, 1e-3f);

    pager->SetHorizontalPosition(0);
    Swipe({20, 308});
    EXPECT_NEAR(pager->HorizontalPosition(), 0, 1e-3f);
    // The rows are 5000 high in a view of 1920, so 308 / 3080 = 0.1. The wider tolerance leaves
    // room for the glide after the release.
    EXPECT_NEAR(list->VerticalPosition(), 0.1f, 0.02f);
    EXPECT_EQ(TakeCalls(), Calls{});
}

TEST_F(UiPointer, OnlyHandlersThatAreSwitchedOnAreAskedWhetherTheyTakeADrag) {
    SpawnPagerWithList();
    const auto list = The<ScrollView>("List");
    list->SetEnabled(false);
    // The catcher sits on the same object as the disabled list. Were the list still asked, it
    // would leave this sideways drag to the pager, as in the test above, and the pager would move.
    list->Owner().Add<Catcher>()->calls = &calls;

    Swipe({-270, 20});
    RunFor(1);
    EXPECT_EQ(TakeCalls(), Calls{"begin drag"});
    EXPECT_NEAR(The<ScrollView>("Pager")->HorizontalPosition(), 0, 1e-3f);
}

TEST_F(UiPointer, AListGlidesOnAndSpringsBackFromItsEnds) {
    SpawnPagerWithList();
    const auto list = The<ScrollView>("List");

    Swipe({0, 308});
    RunFor(3);
    const float rest = list->VerticalPosition();
    // The finger alone accounts for 0.1, so the rest has to come from gliding on.
    EXPECT_GT(rest, 0.2f);
    RunFor(1);
    // Exact equality is meant: the glide has to end completely, not fade without end.
    EXPECT_EQ(list->VerticalPosition(), rest);

    list->SetVerticalPosition(0);
    Swipe({0, -308});
    EXPECT_LT(list->VerticalPosition(), -0.01f);
    // The same distance inside the range would give -0.1. Past the end the list yields less and
    // less than the finger moves.
    EXPECT_GT(list->VerticalPosition(), -0.06f);
    RunFor(1);
    EXPECT_NEAR(list->VerticalPosition(), 0, 1e-5f);

    Do(Pointer::Wheel, kCenter, -100);
    // The wheel asks for far more than is left, and the position stops at the end.
    EXPECT_NEAR(list->VerticalPosition(), 1, 1e-5f);
}

TEST_F(UiPointer, WhatIsClippedCannotBePressed) {
    SpawnPagerWithList();
    // The list now ends at y = 960. The button reaches below that line, and its hidden part lies
    // under the first tap.
    The("List")->SetOffsetMin({0, 960});
    Tap(kCenter - Vec2(0, 10));
    EXPECT_EQ(TakeCalls(), Calls{});
    // PressPoint has to find a point in the part that is still visible.
    Tap(ScreenQuery::PressPoint(*Scenes::Find("Buy")).value());
    EXPECT_EQ(TakeCalls(), Calls{"Buy"});
}

} // namespace
} // namespace Engine

/*
 * Checks small helpers by calling them directly, and scene components by spawning them from JSON
 * and letting frames pass. The component tests that need an event share the `Wiring` fixture: it
 * listens to the asset "Transition" and counts each raise in `raised`. A spawned component has
 * that asset's `Invoke` in its event list, so a reaction travels from the component through the
 * asset to the counter. Frame counts and waiting times are part of each expectation, so a change
 * to one of them usually changes the expected number too.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "foundation/array_extensions.h"
#include "foundation/components/button_wrapper.h"
#include "foundation/components/fade_screen.h"
#include "foundation/components/reactions.h"
#include "foundation/dictionary_extensions.h"
#include "foundation/direction.h"
#include "foundation/editor_features.h"
#include "foundation/events/scriptable_event.h"
#include "support/listeners.h"
#include "support/stage.h"

namespace Utils {
namespace {

using enum IndexDirection;
using Testing::Stage;

TEST(Directions, DiagonalsCountAsDownAndSidesTurnWithThePart) {
    // The borders of the quarters are what matters here: 44.9 is still Up, but exactly 45 and -45
    // already belong to Down.
    const std::pair<float, IndexDirection> angles[] = {{44.9f, Up}, {45, Down},  {-45, Down},
                                                       {90, Right}, {-90, Left}, {180, Down}};
    for (const auto& [angle, direction] : angles)
        EXPECT_EQ(DirectionConversion::GetDirection(angle), direction) << angle;
    // The result is the first direction as seen from the second. Counting quarter turns clockwise
    // from Up as 0, Up from Left is 0 - 3, which wraps to 1, Right; Left from Right is 3 - 1 = 2,
    // Down.
    EXPECT_EQ(DirectionConversion::GetRelativeDirection(Up, Left), Right);
    EXPECT_EQ(DirectionConversion::GetRelativeDirection(Left, Right), Down);
    EXPECT_TRUE(DirectionConversion::Contains(DirectionFlags::Left, Left));
    // A value that is none of the four directions has to give false, not match some flag by
    // accident.
    EXPECT_FALSE(DirectionConversion::Contains(DirectionFlags::Left, static_cast<IndexDirection>(7)));
}

TEST(ArrayExtensions, CountersAndGrids) {
    std::map<char, int> counts;
    for (const char key : {'a', 'a', 'b'}) ArrayExtensions::Increment(counts, key);
    // After the increments a is 2 and b is 1. The decrement leaves a at 1, removes b as it reaches
    // zero, and does not create c with -1.
    for (const char key : {'a', 'b', 'c'}) ArrayExtensions::Decrement(counts, key);
    EXPECT_THAT(counts, testing::ElementsAre(testing::Pair('a', 1)));

    std::vector<int> grid(8, 0);
    // The nine numbers are three rows of three, copied into two rows of four. The third row is cut
    // off and the fourth column stays 0, so a row keeps its numbers together instead of running on
    // into the next one.
    ArrayExtensions::CopyTwoDimensionalResize(grid, 2, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 3, 3);
    EXPECT_THAT(grid, testing::ElementsAre(1, 2, 3, 0, 4, 5, 6, 0));
}

TEST(DictionaryExtensions, AnInnerMapIsAddedUnderItsPrefixWithRowsOfIntegersAsAGrid) {
    using CorvunaSDK::Properties;
    using Rows = std::vector<std::vector<int>>;
    // Rows of different lengths cannot form a grid, so this entry has to survive as a plain value.
    const Rows ragged{{1}, {2, 3}};
    const Properties source{{"sb", Properties{{"grid", Rows{{1, 2, 3}, {4, 5, 6}}}, {"ragged", ragged}, {"n", 7}}},
                            {"flat", 3}};
    FlatMap target;
    DictionaryExtensions::AddToDic(target, source, "sb", "sb");
    // Neither call adds anything: "flat" holds a number instead of an inner map, and "absent" is
    // no key of the source. Neither is an error.
    DictionaryExtensions::AddToDic(target, source, "flat");
    DictionaryExtensions::AddToDic(target, source, "absent");
    ASSERT_THAT(target, testing::ElementsAre(testing::Key("sb_grid"), testing::Key("sb_n"), testing::Key("sb_ragged")));

    const IntGrid& grid = std::get<IntGrid>(target.at("sb_grid"));
    // Cell (1, 0) is 4, while (0, 1) would be 2, so this also pins down that the row comes first.
    EXPECT_EQ((std::array{grid.Rows(), grid.Columns(), grid(1, 0)}), (std::array{2, 3, 4}));
    EXPECT_TRUE(std::holds_alternative<CorvunaSDK::Value>(target.at("sb_ragged")));
    // Asked directly, the conversion throws on ragged rows, whereas `AddToDic` above kept the same
    // rows as a value.
    EXPECT_THROW(DictionaryExtensions::AsTwoDimension(CorvunaSDK::Value(ragged).Get<CorvunaSDK::Value::List>()),
                 std::invalid_argument);
}

TEST(EditorFeatures, SettingUpKeepsOnlyTheListedComponentsAndTheRectangle) {
    const Stage stage;
    const Ref<SceneObject> object =
        Stage::Spawn(R"({"components": {"RectTransform": {}, "Image": {}, "HoldHandler": {}}})");
    const Ref<Image> image = object->Get<Image>();
    // `Image` is there already and must be changed in place, since the reference taken above is
    // read afterwards. `Timer` is missing and gets added, and `HoldHandler` is not listed and
    // goes. With the unlisted `RectTransform`, which stays, that makes three.
    EditorFeatures::SettingUpObject(*object,
                                    {{&Types::Of<Image>(), R"({"fillAmount": 0.5})"}, {&Types::Of<Timer>(), "{}"}});
    Stage::RunFrames();
    EXPECT_EQ(image->FillAmount(), 0.5f);
    EXPECT_TRUE(object->Get<Timer>());
    EXPECT_EQ(object->Components().size(), 3u);
}

/// Counts the raises of the event asset "Transition", which the objects under test are wired to.
struct Wiring : testing::Test, Stage {
    Wiring() {
        listeners.Hear(CustomEvents::ScriptableEvent::Load("Transition")->OnInvoke, [this] { ++raised; });
    }

    // Builds one object with one component, whose event list `list` holds a single call of
    // `Invoke` on the event asset. `fields` is pasted in front of the list, so it must be empty or
    // end in a comma.
    static Ref<SceneObject> SpawnWired(std::string_view type, std::string_view fields, std::string_view list,
                                       std::string_view asset = "Transition") {
        return Spawn(fmt::format(R"({{"components": {{"{}": {{{} "{}": [{{"target": "asset:settings/Events/{}",
            "method": "Invoke"}}]}}}}}})",
                                 type, fields, list, asset));
    }

    int raised = 0;
    Testing::Listeners listeners;
};

TEST_F(Wiring, AHandlerForwardsOnceForEachRaiseWhileItIsOn) {
    const Ref<SceneObject> handler = SpawnWired("EventHandler", R"("event": "settings/Events/Die",)", "OnEvent");
    // Two of the four raises fall in a time when the handler is on. If switching it on again
    // subscribed it a second time, the last raise would count double and the sum would be 3.
    for (const bool on : {false, true, false, true}) {
        handler->SetActive(on);
        CustomEvents::ScriptableEvent::Load("Die")->Invoke();
    }
    EXPECT_EQ(raised, 2);
}

TEST_F(Wiring, HandlersOfOneAssetRunInTheOrderInWhichTheyWereSwitchedOn) {
    std::string heard;
    // Hides the fixture's member of the same name; these callbacks write down the first letter of
    // the asset instead of counting.
    Testing::Listeners listeners;
    for (const char* name : {"Transition", "Stuck"}) {
        listeners.Hear(CustomEvents::ScriptableEvent::Load(name)->OnInvoke, [&heard, name] { heard += name[0]; });
    }
    const Ref<SceneObject> first = SpawnWired("EventHandler", R"("event": "settings/Events/Die",)", "OnEvent");
    const Ref<SceneObject> second =
        SpawnWired("EventHandler", R"("event": "settings/Events/Die",)", "OnEvent", "Stuck");
    const auto raise = [&heard] {
        heard.clear();
        CustomEvents::ScriptableEvent::Load("Die")->Invoke();
        return heard;
    };
    EXPECT_EQ(raise(), "TS");
    // Switching off and on again gives up the first place, so the handler moves behind the second
    // one and "TS" becomes "ST".
    first->SetActive(false);
    first->SetActive(true);
    EXPECT_EQ(raise(), "ST");
    second->DestroyNow();
    EXPECT_EQ(raise(), "T");
}

TEST_F(Wiring, AFadeEndsExactlyAndRaisesItsEventOnce) {
    const Ref<SceneObject> veil = Spawn(R"({"components": {"RectTransform": {}, "Image": {},
        "FadeScreen": {"duration": 0.25, "onEndEvent": "settings/Events/Transition"}}})");
    veil->Get<FadeScreen>()->Show();
    // Each frame of 0.1 s adds 0.1 / 0.25 = 0.4. The third would reach 1.2 and has to stop at
    // exactly 1; the fourth shows that a finished fade neither moves nor raises its event again.
    for (const float alpha : {0.4f, 0.8f, 1.0f, 1.0f}) {
        RunFrames(1, 0.1f);
        EXPECT_FLOAT_EQ(veil->Get<Image>()->GetColor().a, alpha);
    }
    EXPECT_EQ(raised, 1);
}

TEST_F(Wiring, AGuardedButtonIgnoresAPressInTheNextFrame) {
    const Ref<ButtonWrapper> guard = SpawnWired("ButtonWrapper", "", "use")->Get<ButtonWrapper>();
    guard->UI_Do();
    EXPECT_EQ(raised, 0) << "the first level starts with ten guarded frames";
    RunFrames(10);
    // The first press counts. The second comes one frame later and is swallowed, and the third,
    // two frames after the first, counts again, so a swallowed press does not prolong the guard.
    for (const int expected : {1, 1, 2}) {
        guard->UI_Do();
        EXPECT_EQ(raised, expected);
        RunFrames();
    }
}

TEST_F(Wiring, ALongPressReactsOnceAndALetGoStartsAfresh) {
    SpawnWired("HoldHandler", R"("time": 0.5,)", "OnHold");
    // With a threshold of 0.5 s, the hold of 0.3 s is too short, the one of 2 s counts once
    // although it lasts four times as long, and the one of 0.7 s counts again after the release.
    for (const float held : {0.3f, 2.0f, 0.7f}) {
        Input::Post({PointerEvent::Type::Press, {10, 10}});
        RunFor(held);
        Input::Post({PointerEvent::Type::Release, {10, 10}});
        RunFrames();
    }
    EXPECT_EQ(raised, 2);
}

TEST_F(Wiring, ATimerFiresOnlyAfterItsLastStart) {
    const Ref<Timer> timer = SpawnWired("Timer", R"("time": 1,)", "OnTimerEnd")->Get<Timer>();
    // The first 2 s pass before any start and do nothing. Each wait of 0.8 s is shorter than the
    // timer's 1 s and is cut off by a new start, so the waits must not add up to 1.6 s.
    for (const float wait : {2.0f, 0.8f, 0.8f}) {
        RunFor(wait);
        timer->StartTimer();
    }
    EXPECT_EQ(raised, 0);
    // Three seconds would be enough for three rounds, but a started timer ends only once.
    RunFor(3);
    EXPECT_EQ(raised, 1);
}

} // namespace
} // namespace Utils

/*
 * Spawns one TutorPoint per case and reads from its child marks which events it raised. All the
 * steps share one ID, so the pref "TutorPoint:Lesson" is set or deleted before each spawn. Frames
 * run after the spawn so the step can react, and after Destroy so it is gone before the next.
 */
#include <gmock/gmock.h>

#include "platform/prefs.h"
#include "screens/tutorial/tutor_point.h"
#include "support/stage.h"

namespace Game {
namespace {

using Platform::Prefs;
using Testing::Stage;

/// A step whose events switch on the marks "Started", "Ended" and "Skipped".
Ref<SceneObject> Step(std::string_view flags) {
    // Doubled braces come out of fmt::format as single ones. The flags are one bare key and value,
    // as the comma after them is already in the template.
    return Stage::Spawn(fmt::format(R"({{"components": {{"TutorPoint": {{"ID": "Lesson", {},
        "OnStart": [{{"target": "Started", "method": "SetActive", "argument": true}}],
        "OnEnd": [{{"target": "Ended", "method": "SetActive", "argument": true}}],
        "OnSkip": [{{"target": "Skipped", "method": "SetActive", "argument": true}}]}}}},
        "children": {{"Started": {{"active": false}}, "Ended": {{"active": false}}, "Skipped": {{"active": false}}}}}})",
                                    flags));
}

// Reads each mark's own switch, so the answer holds even while the step itself is inactive. The
// order is that of this list, not that of the events.
std::vector<std::string> Raised(const Ref<SceneObject>& step) {
    std::vector<std::string> marks;
    for (const char* mark : {"Started", "Ended", "Skipped"}) {
        if (step->Find(mark)->IsActiveSelf()) marks.emplace_back(mark);
    }
    return marks;
}

TEST(TutorPoint, StartsOnlyWhatWasNeitherDoneNorSkipped) {
    const Stage stage;
    struct Case {
        bool done;
        const char* flags;
        std::vector<std::string> raised;
    };
    // A done step raises Ended and Skipped whatever its flag, while an undone skipable one raises
    // Ended alone; neither reaches Started.
    const Case cases[] = {
        {true, R"("skipable": false)", {"Ended", "Skipped"}},
        {true, R"("skipable": true)", {"Ended", "Skipped"}},
        {false, R"("skipable": true)", {"Ended"}},
        {false, R"("skipable": false)", {"Started"}},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(fmt::format("done {}, {}", step.done, step.flags));
        Prefs::SetInt("TutorPoint:Lesson", step.done ? 1 : 0);
        const Ref<SceneObject> object = Step(step.flags);
        Stage::RunFrames();
        EXPECT_EQ(Raised(object), step.raised);
        object->Destroy();
        Stage::RunFrames();
    }
}

TEST(TutorPoint, EndsOnlyWhileActiveAndRemembersUnlessTold) {
    const Stage stage;
    for (const bool notSave : {false, true}) {
        Prefs::DeleteKey("TutorPoint:Lesson");
        const Ref<SceneObject> object = Step(notSave ? R"("notSave": true)" : R"("notSave": false)");
        Stage::RunFrames();
        // End on an inactive step must neither store the pref nor raise Ended; the same call works
        // once the step is active again.
        object->SetActive(false);
        object->Get<TutorPoint>()->End();
        EXPECT_FALSE(Prefs::HasKey("TutorPoint:Lesson"));
        EXPECT_THAT(Raised(object), testing::ElementsAre("Started"));
        object->SetActive(true);
        object->Get<TutorPoint>()->End();
        EXPECT_THAT(Raised(object), testing::Contains("Ended"));
        EXPECT_EQ(Prefs::GetInt("TutorPoint:Lesson"), notSave ? 0 : 1) << notSave;
        object->Destroy();
        Stage::RunFrames();
    }
}

} // namespace
} // namespace Game

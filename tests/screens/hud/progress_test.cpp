/*
 * Sends ride progress to a progress bar on a bare stage and watches both the slider and the event
 * that the bar raises.
 */
#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "foundation/events/scriptable_event.h"
#include "game/track/spline_progress.h"
#include "support/listeners.h"
#include "support/stage.h"

namespace Game {
namespace {

TEST(ProgressBar, OnlyGrowsDuringARide) {
    const Testing::Stage stage;
    const Ref<SceneObject> bar = Testing::Stage::Spawn(R"({"base": "ui/canvas", "children": {"Bar": {
        "base": "ui/progress_bar", "components": {"ProgressLevel": {"progressChangeEvent": "settings/Events/Progress"}}}}})");
    std::vector<float> raised;
    const auto progress = Utils::CustomEvents::ScriptableEventBus::Load("Progress");
    Testing::Listeners listeners;
    listeners.Hear(progress->OnInvoke,
                   [&raised](Ref<Object>, const std::any& data) { raised.push_back(std::any_cast<float>(data)); });
    // The step back from 0.5 to 0.4 must have no effect at all: the slider stays at 0.5 and the
    // event is raised twice, not three times.
    for (const float progress : {0.2f, 0.5f, 0.4f}) LevelThings::SplineProgress::OnProgressChanged(progress);
    EXPECT_FLOAT_EQ(bar->Find("Bar")->Get<Slider>()->Value(), 0.5f);
    EXPECT_EQ(raised, (std::vector{0.2f, 0.5f}));
}

} // namespace
} // namespace Game

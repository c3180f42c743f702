/*
 * Fixture for tests of the user interface: it builds a scene from JSON text, feeds it pointer
 * events and compares screen rectangles. Input is only posted to a queue, so frames have to run
 * before a test can see its effect; Do and Tap take care of that.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "support/logged_errors.h"
#include "support/stage.h"

namespace Engine {

/// A stage whose screen has the reference size, so that a canvas unit is a pixel.
class UiStage : public testing::Test, protected Testing::Stage {
protected:
    using Pointer = PointerEvent::Type;

    UiStage() { Screen::Resize({1080, 1920}); }
    // A logged error fails the test even if its own checks pass.
    void TearDown() override { EXPECT_EQ(Testing::LoggedErrors(), 0); }

    // The argument is the inside of a JSON object, named children without the outer braces.
    static Ref<SceneObject> SpawnCanvas(const std::string& children) {
        return Spawn(R"({"base": "ui/canvas", "children": {)" + children + "}}");
    }

    template <class T = RectTransform>
    static Ref<T> The(std::string_view name) {
        // Inactive objects are found too, so a test can reach what it has switched off.
        return Scenes::Find(name, Inactive::Include)->Get<T>();
    }

    static void Do(Pointer type, Vec2 position, float wheel = 0) {
        Input::Post({type, position, wheel});
        RunFrames();
    }

    /// Presses and releases within one frame.
    static void Tap(Vec2 position) {
        Input::Post({Pointer::Press, position});
        Do(Pointer::Release, position);
    }

    static testing::AssertionResult Covers(std::string_view name, const Rect& pixels) {
        const Rect rect = The(name)->ScreenRect();
        // Compares both corners as one four-dimensional distance, so small errors in several edges
        // add up towards the limit of 0.1.
        if (glm::distance(Vec4(rect.min, rect.max), Vec4(pixels.min, pixels.max)) < 0.1f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << fmt::format("{} covers ({}, {}) to ({}, {})", name, rect.min.x, rect.min.y, rect.max.x, rect.max.y);
    }
};

} // namespace Engine

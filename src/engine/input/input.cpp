/*
 * Gathers pointer events in a queue, which `BeginFrame` plays through to get the position,
 * movement and held state. The queries read that result until the next `BeginFrame`, so an event
 * posted in mid-frame waits.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

using Type = PointerEvent::Type;

std::vector<PointerEvent> queued;
std::vector<PointerEvent> current;
Vec2 position{};
Vec2 delta{};
bool held = false;
bool isCaptured = false;

bool Happened(Type type) {
    return !isCaptured && std::ranges::find(current, type, &PointerEvent::type) != current.end();
}

} // namespace

Vec2 Input::PointerPosition() {
    return position;
}

Vec2 Input::PointerDelta() {
    return isCaptured ? Vec2(0) : delta;
}

bool Input::IsHeld() {
    // Capture only masks the answer; `held` is still tracked, so it is right once capture ends.
    return held && !isCaptured;
}

bool Input::WasPressed() {
    return Happened(Type::Press);
}

bool Input::WasReleased() {
    return Happened(Type::Release);
}

std::span<const PointerEvent> Input::Events() {
    return current;
}

void Input::SetCaptured(bool captured) {
    isCaptured = captured;
}

void Input::Post(const PointerEvent& event) {
    queued.push_back(event);
}

void Input::BeginFrame() {
    current.clear();
    delta = {};
    for (const PointerEvent& event : queued) {
        const bool isPress = event.type == Type::Press;
        if (isPress || event.type == Type::Release) {
            // A press while held, or a release while not, is dropped along with its position,
            // which keeps the two alternating.
            if (held == isPress) continue;
            held = isPress;
        }
        // A press restarts the sum: a press at x = 50 followed by a move to 53 gives 3, wherever
        // the pointer was before.
        delta = isPress ? Vec2(0) : delta + event.position - position;
        position = event.position;
        current.push_back(event);
    }
    queued.clear();
}

} // namespace Engine

/*
 * Keeps a list of named steps for each phase and runs the lists in a fixed order once per `Tick`.
 * Each step runs guarded, so a standard exception ends that step alone.
 */
#include "engine/core/frame_loop.h"

#include <array>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

struct NamedStep {
    std::string name;
    FrameLoop::Step run;
};

// The array's size comes from `Commit`, which must therefore stay the last phase.
std::vector<NamedStep>& StepsOf(FramePhase phase) {
    using Phases = std::array<std::vector<NamedStep>, static_cast<std::size_t>(FramePhase::Commit) + 1>;
    return Immortal<Phases>()[static_cast<std::size_t>(phase)];
}

void Run(std::initializer_list<FramePhase> phases) {
    for (const FramePhase phase : phases) {
        // Walks the live list, so a step that adds to its own phase could invalidate the loop.
        for (const NamedStep& step : StepsOf(phase)) Log::Guarded(step.name, step.run);
    }
}

} // namespace

void FrameLoop::Append(FramePhase phase, std::string name, Step step) {
    StepsOf(phase).push_back({std::move(name), std::move(step)});
}

void FrameLoop::Prepend(FramePhase phase, std::string name, Step step) {
    std::vector<NamedStep>& steps = StepsOf(phase);
    // Later calls go in front of earlier ones: prepend A, then B, and B runs first.
    steps.insert(steps.begin(), {std::move(name), std::move(step)});
}

void FrameLoop::Tick(float realDelta) {
    using enum FramePhase;
    Time::BeginFrame(realDelta);
    Run({Input});
    while (Time::NextFixedStep()) Run({FixedUpdate, Physics});
    Run({Update, Routines, LateUpdate, Draw, Cleanup, Commit});
}

} // namespace Engine

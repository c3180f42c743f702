/*
 * Holds the scenario and the queue of delayed answers that the local services share. Load fills
 * the scenario, AnswerLater and AnswerAfter add to the queue, and DeliverAnswers empties it of
 * what is due. Callbacks run only from DeliverAnswers, so they wait until it is called.
 */
#include "platform/services/local/outside_world.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/data_file.h"
#include "platform/device.h"

namespace Platform::Services {
namespace {

struct PendingAnswer {
    double DueTime;
    std::function<void()> Give;
};

struct World {
    Scenario Script;
    std::vector<PendingAnswer> Answers;
};

World& TheWorld() {
    return Engine::Immortal<World>();
}

/// A scenario is written by hand: a few kilobytes.
constexpr std::uintmax_t kMaxScenarioBytes = 1 << 20;

} // namespace

void OutsideWorld::Load() {
    const std::filesystem::path path = Device::DataFolder() / "services.json";
    std::error_code ignored;
    if (Device::DataFolder().empty() || !std::filesystem::exists(path, ignored)) return;

    try {
        // The assignment happens only after Parse returns, so a throw leaves the script as it was.
        // Before "::" the name means the struct, as lookup there skips the member function.
        TheWorld().Script = Scenario::Parse(ReadDataFile(path, kMaxScenarioBytes));
    } catch (const std::runtime_error& error) {
        Engine::Log::Error("{}: {}. Using the defaults.", path.string(), error.what());
    }
    if (const std::optional<bool> isOnline = Scenario().Network) {
        using enum NetworkReachability;
        Device::SetReachability(*isOnline ? ReachableViaLocalAreaNetwork : NotReachable);
    }
}

const Scenario& OutsideWorld::Scenario() {
    return TheWorld().Script;
}

std::filesystem::path OutsideWorld::Folder() {
    return Device::DataFolder().empty() ? std::filesystem::path() : Device::DataFolder() / "services";
}

std::string_view OutsideWorld::Failure(std::string_view request) {
    // The table's transparent comparison lets a string_view be looked up without building a
    // string.
    const auto found = Scenario().Failures.find(request);
    return found == Scenario().Failures.end() ? std::string_view() : found->second;
}

void OutsideWorld::AnswerLater(std::string_view request, std::function<void()> answer) {
    const auto found = Scenario().Delays.find(request);
    AnswerAfter(found == Scenario().Delays.end() ? 0 : found->second, std::move(answer));
}

void OutsideWorld::AnswerAfter(float seconds, std::function<void()> answer) {
    TheWorld().Answers.push_back({Engine::Time::RealTime() + seconds, std::move(answer)});
}

void OutsideWorld::DeliverAnswers() {
    std::vector<PendingAnswer>& answers = TheWorld().Answers;
    const auto mustWait = [](const PendingAnswer& answer) { return answer.DueTime > Engine::Time::RealTime(); };
    if (std::ranges::all_of(answers, mustWait)) return;

    // Waiting answers move to the front and due ones to the back, both keeping their order. If A
    // was asked for with 2 seconds and B later with 1, and both are due, A still goes first.
    const auto firstDue = std::stable_partition(answers.begin(), answers.end(), mustWait);
    const std::vector<PendingAnswer> due(std::make_move_iterator(firstDue), std::make_move_iterator(answers.end()));
    // The due answers leave the queue before any runs, because a callback may queue another one
    // and so reallocate the vector. The new one waits for the next call.
    answers.erase(firstDue, answers.end());
    for (const PendingAnswer& answer : due) Engine::Log::Guarded("Outside service", answer.Give);
}

} // namespace Platform::Services

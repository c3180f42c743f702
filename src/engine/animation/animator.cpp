/*
 * Runs one clip at a time and switches states on a trigger, on a call to `Play` or when a clip
 * ends. All these ways end in `Enter`, which alone changes `_current` and replaces the playback.
 * States refer to one another by name, and `OnFieldsRead` looks the names up early so that a wrong
 * one fails on loading and not in the middle of play.
 */
#include "engine/animation/animator.h"

#include "engine/assets/table.h"
#include "engine/core/time.h"

namespace Engine {

void Animator::State::Describe(Table<State> table) {
    table.Required<&State::name>("name");
    table.Field<&State::clip>("clip");
    table.Field<&State::next>("next");
}

void Animator::Transition::Describe(Table<Transition> table) {
    table.Required<&Transition::trigger>("trigger");
    table.Field<&Transition::from>("from");
    table.Required<&Transition::to>("to");
}

void Animator::Describe(Table<Animator> table) {
    table.Required<&Animator::states>("states");
    table.Field<&Animator::transitions>("transitions");
    table.Field<&Animator::speed>("speed");
    table.Method<&Animator::Play>("Play");
    table.Method<&Animator::SetTrigger>("SetTrigger");
}

void Animator::Play(const std::string& state) {
    Enter(IndexOf(state));
}

// Order in `transitions` matters, as the first match is taken. A trigger that fits no transition
// is dropped and not remembered for later.
void Animator::SetTrigger(const std::string& trigger) {
    const auto transition = std::ranges::find_if(transitions, [&](const Transition& candidate) {
        return candidate.trigger == trigger && (candidate.from.empty() || candidate.from == CurrentState());
    });
    if (transition != transitions.end()) Play(transition->to);
}

void Animator::OnFieldsRead() {
    if (states.empty()) throw ContentError("an animator needs a state");
    for (const State& state : states) {
        const ClipPlayback refusesAClipThatDoesNotFit(state.clip, Owner());
        // Called for its exception; the index is not needed.
        if (!state.next.empty()) IndexOf(state.next);
    }
    for (const Transition& transition : transitions) {
        if (!transition.from.empty()) IndexOf(transition.from);
        IndexOf(transition.to);
    }
}

void Animator::Update() {
    _playback.Advance(Time::Delta() * speed);
    const std::string& next = states.at(_current).next;
    // Time left over when the clip ends is not carried into the next state, which starts at zero.
    if (!_playback.IsRunning() && !next.empty()) Play(next);
}

// Of two states with the same name, the first is found.
std::size_t Animator::IndexOf(const std::string& state) const {
    const auto found = std::ranges::find(states, state, &State::name);
    if (found == states.end()) throw ContentError(fmt::format("there is no state \"{}\"", state));
    return static_cast<std::size_t>(found - states.begin());
}

void Animator::Enter(std::size_t index) {
    _current = index;
    // The old clip must be undone before the new playback is made, or the new state would start
    // from the old one's last pose.
    _playback.Undo();
    _playback = ClipPlayback(states.at(index).clip, Owner());
    // A step of no time, so that the new playback is applied now and not at the next `Update`.
    _playback.Advance(0);
}

} // namespace Engine

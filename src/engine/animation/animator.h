#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace Engine {

/// A state machine with a clip for each state. It enters its first state whenever it is switched on. Leaving a state
/// undoes that state's clip, so a state without a clip shows the object as it was built.
///
///     "states": [{"name": "idle"}, {"name": "open", "clip": "animations/open", "next": "idle"}],
///     "transitions": [{"trigger": "knock", "from": "idle", "to": "open"}]
class Animator : public Component {
public:
    struct State {
        static void Describe(Table<State> table);

        std::string name;
        Shared<AnimationClip> clip;
        std::string next; ///< Entered when the clip ends; without one, the last pose stays.
    };

    struct Transition {
        static void Describe(Table<Transition> table);

        std::string trigger;
        std::string from; ///< Any state when left out.
        std::string to;
    };

    static void Describe(Table<Animator> table);

    /// Enters a state from its beginning. Throws when there is none of that name.
    void Play(const std::string& state);
    /// Takes the first transition for `trigger` that leads out of the current state, if there is one.
    void SetTrigger(const std::string& trigger);
    const std::string& CurrentState() const { return states.at(_current).name; }

    /// A factor of every clip's speed.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

private:
    void OnEnable() override { Enter(0); }
    void OnFieldsRead() override;
    void Update() override;

    std::size_t IndexOf(const std::string& state) const;
    void Enter(std::size_t index);

    std::vector<State> states;
    std::vector<Transition> transitions;
    float speed = 1;

    std::size_t _current = 0;
    ClipPlayback _playback;
};

} // namespace Engine

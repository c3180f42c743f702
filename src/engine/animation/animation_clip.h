#pragma once

#include "engine/animation/animation_track.h"
#include "engine/assets/assets.h"

namespace Engine {

/// Keyframes for an object and those below it: {"type": "AnimationClip", "loop": true, "tracks": [...]}.
class AnimationClip : public Asset {
public:
    static void Describe(Table<AnimationClip> table);

    /// The time of the last key, in seconds.
    float Length() const;

private:
    friend class ClipPlayback;

    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

/// One run of a clip on one tree of objects.
class ClipPlayback {
public:
    ClipPlayback() = default;
    /// Changes nothing yet. Throws `ContentError` when the tree lacks something that the clip animates.
    ClipPlayback(Shared<AnimationClip> clip, SceneObject& root);

    /// False once a clip that does not loop has shown its last keys.
    bool IsRunning() const { return _running; }
    /// Moves on by `seconds` and poses the objects.
    void Advance(float seconds);
    /// Ends the run and gives every animated property the value that it had before.
    void Undo();

private:
    struct Binding {
        Ref<Object> holder;
        AnimationTrack::Value before;
    };

    Shared<AnimationClip> _clip;
    std::vector<Binding> _bindings; ///< One for each track.
    float _time = 0;
    bool _running = false;
};

} // namespace Engine

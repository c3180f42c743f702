/*
 * Binds the tracks of a clip to objects under a root and poses them over time. The constructor
 * records each value before anything moves, Advance sets the values for the new time, and Undo
 * puts the recorded ones back. Bindings and tracks share their indices, so their order must match.
 */
#include "engine/animation/animation_clip.h"

#include "engine/assets/table.h"

namespace Engine {

void AnimationClip::Describe(Table<AnimationClip> table) {
    table.Field<&AnimationClip::loop>("loop");
    table.Required<&AnimationClip::tracks>("tracks");
}

float AnimationClip::Length() const {
    float length = 0;
    for (const AnimationTrack& track : tracks) length = std::max(length, track.EndTime());
    return length;
}

ClipPlayback::ClipPlayback(Shared<AnimationClip> clip, SceneObject& root) : _clip(std::move(clip)) {
    if (!_clip) return;
    for (const AnimationTrack& track : _clip->tracks) {
        const Ref<Object> holder = track.FindHolder(root);
        _bindings.push_back({holder, track.Get(*holder)});
    }
    _running = true;
}

void ClipPlayback::Advance(float seconds) {
    if (!_running) return;
    const float length = _clip->Length();
    // With a length of 2, a step from 1.9 by 0.2 ends a clip that does not loop, yet the pose
    // below is still set once; a looping clip wraps to 0.1. A length of zero never reaches Repeat.
    _running = length > 0 && (_clip->loop || _time + seconds < length);
    _time = _running && _clip->loop ? Repeat(_time + seconds, length) : _time + seconds;

    // By index: an object that a track switches on may replace this playback from one of its callbacks.
    for (std::size_t index = 0; index < _bindings.size(); ++index) {
        const AnimationTrack& track = _clip->tracks[index];
        // An object destroyed during the run is skipped.
        if (Object* holder = _bindings[index].holder.Get()) track.Set(*holder, track.Evaluate(_time));
    }
}

void ClipPlayback::Undo() {
    // Empties this playback first, so a callback set off by a restored value cannot disturb the
    // loop.
    const ClipPlayback ended = std::exchange(*this, {});
    for (std::size_t index = 0; index < ended._bindings.size(); ++index) {
        const Binding& binding = ended._bindings[index];
        if (binding.holder) ended._clip->tracks[index].Set(*binding.holder, binding.before);
    }
}

} // namespace Engine

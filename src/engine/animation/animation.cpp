/*
 * Runs one clip on the component's object. Play binds a new ClipPlayback, which also restarts a
 * running clip, and Update advances it by the frame's time.
 */
#include "engine/animation/animation.h"

#include "engine/assets/table.h"
#include "engine/core/time.h"

namespace Engine {

void Animation::Describe(Table<Animation> table) {
    table.Required<&Animation::clip>("clip");
    table.Field<&Animation::playOnEnable>("playOnEnable");
    table.Method<&Animation::Play>("Play");
    table.Method<&Animation::Stop>("Stop");
}

void Animation::Play() {
    _playback = ClipPlayback(clip, Owner());
    _playback.Advance(0);
}

void Animation::OnEnable() {
    if (playOnEnable) Play();
}

void Animation::OnFieldsRead() {
    // Built only for the constructor's check, which throws on a mismatch and poses nothing, so a
    // bad clip shows up before the first Play.
    const ClipPlayback refusesAClipThatDoesNotFit(clip, Owner());
}

void Animation::Update() {
    _playback.Advance(Time::Delta());
}

} // namespace Engine

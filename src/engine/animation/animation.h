#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays one clip on its object. The last pose stays.
class Animation : public Component {
public:
    static void Describe(Table<Animation> table);

    /// Starts from the beginning, and shows the first keys at once.
    void Play();
    void Stop() { _playback = {}; }
    bool IsPlaying() const { return _playback.IsRunning(); }
    /// The clip's length in seconds.
    float Length() const { return clip->Length(); }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFieldsRead() override;
    void Update() override;

    Shared<AnimationClip> clip;
    bool playOnEnable = false;

    ClipPlayback _playback;
};

} // namespace Engine

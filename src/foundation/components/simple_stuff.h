#pragma once

#include "foundation/prelude.h"

namespace Engine {
class AudioSource;
}

namespace Utils {

namespace SimpleStuff {

/// Makes its object throb.
class Scaler : public Component {
public:
    static void Describe(Table<Scaler> table);

private:
    void OnCreate() override { _defaultScale = Owner().LocalScale(); }
    void Update() override;

    float speed = 0; ///< Radians a second.
    Vec2 minMax{1};  ///< Factors of the scale it was created with.

    Vec3 _defaultScale;
};

} // namespace SimpleStuff

/// Plays one of several sources when it is created.
class RandomPitch : public Component {
public:
    static void Describe(Table<RandomPitch> table);

private:
    void OnCreate() override;

    std::vector<Ref<AudioSource>> mysurce;
};

/// Marks an object that only the iOS build shows.
class IOSActive : public Component {
    void OnEnable() override { Owner().SetActive(false); }
};

} // namespace Utils

#include "foundation/components/simple_stuff.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/tween.h"
#include "foundation/array_extensions.h"
#include "foundation/mathf_extension.h"

namespace Utils {

void SimpleStuff::Scaler::Describe(Table<Scaler> table) {
    table.Field<&Scaler::speed>("speed");
    table.Field<&Scaler::minMax>("minMax");
}

void SimpleStuff::Scaler::Update() {
    Owner().SetLocalScale(_defaultScale * Lerp(minMax.x, minMax.y, MathfExtension::SinTime(speed)));
}

void RandomPitch::Describe(Table<RandomPitch> table) {
    table.Required<&RandomPitch::mysurce>("mysurce");
}

// A source that comes later in the tree is not on yet, so it plays after this frame's updates.
void RandomPitch::OnCreate() {
    const Ref<AudioSource> source = ArrayExtensions::Random(mysurce);
    if (source->IsOn()) return source->Play();
    Tweens::After(source.Get(), 0, [source] { source->Play(); });
}

} // namespace Utils

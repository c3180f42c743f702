#pragma once

#include "foundation/prelude.h"
#include "foundation/sound_utils.h"
#include "platform/haptics.h"

namespace Engine {
class Material;
class Mesh;
} // namespace Engine

namespace Game {

/// What the player hears and feels when a box hits an object of one tag.
struct TagHitSound {
    static void Describe(Table<TagHitSound> table);

    std::string Tag;
    Utils::AudioSettings AudioSettings;
    Platform::HapticPreset VibroType = Platform::HapticPreset::Selection;
};

/// What a box is made of: its look, weight, strength and sounds.
class BoxPartType : public Asset {
public:
    static void Describe(Table<BoxPartType> table);
    void OnFieldsRead() override;

    float BreakForce = 0; ///< Newtons that its joints bear at the start of a ride.
    float Mass = 1;
    Shared<Engine::Mesh> Mesh;
    std::vector<Shared<Material>> Materials;
    Ref<SceneObject> Debris;                        ///< An inactive template.
    float DestroyForce = 0;                         ///< The collision impulse above which it shatters.
    std::vector<Utils::AudioSettings> DestroySound; ///< Each box draws one of these.
    std::vector<TagHitSound> HitSounds;
};

} // namespace Game

/*
 * Reads what a box is made of and rejects an incomplete one at load. The force that shatters it
 * must be given, as must the tag and sound of each hit entry.
 */
#include "vehicle/data/box_part_type.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Game {

void TagHitSound::Describe(Table<TagHitSound> table) {
    table.Required<&TagHitSound::Tag>("Tag");
    table.Required<&TagHitSound::AudioSettings>("AudioSettings");
    table.Field<&TagHitSound::VibroType>("VibroType");
}

void BoxPartType::Describe(Table<BoxPartType> table) {
    table.Field<&BoxPartType::BreakForce>("BreakForce");
    table.Field<&BoxPartType::Mass>("Mass");
    table.Field<&BoxPartType::Mesh>("Mesh");
    table.Field<&BoxPartType::Materials>("Materials");
    table.Field<&BoxPartType::Debris>("Debris");
    table.Required<&BoxPartType::DestroyForce>("DestroyForce");
    table.Field<&BoxPartType::DestroySound>("DestroySound");
    table.Field<&BoxPartType::HitSounds>("HitSounds");
}

void BoxPartType::OnFieldsRead() {
    // A box with a mesh draws one of these sounds, so the list may not be empty; a type without a
    // mesh may omit it.
    if (Mesh && DestroySound.empty()) throw ContentError("a box needs at least one DestroySound");
}

} // namespace Game

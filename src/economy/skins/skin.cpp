/*
 * Finds driver skins by name, tells whether one is unlocked and picks the mesh for a piece. A name
 * that is empty or fails to load gives null, which SkinChanger shows as the default look.
 */
#include "economy/skins/skin.h"

#include "engine/render/mesh.h"
#include "platform/prefs.h"

namespace Game {
namespace {

constexpr std::string_view kAlwaysUnlocked = "PremiumSkin";

} // namespace

void Skin::Describe(Table<Skin> table) {
    table.Field<&Skin::UnlockAfter>("UnlockAfter");
    table.Required<&Skin::Mesh>("Mesh");
    table.Required<&Skin::Head>("Head");
    table.Required<&Skin::Torso>("Torso");
    table.Required<&Skin::Arm>("Arm");
}

Shared<Skin> Skin::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    try {
        return Assets::Settings<Skin>("Skins/" + name);
    } catch (const ContentError&) {
        return nullptr;
    }
}

bool Skin::Unlocked() const {
    // This one skin counts as unlocked even if its preference was never set.
    return Platform::Prefs::GetInt(UnlockKey()) == 1 || Name() == kAlwaysUnlocked;
}

const Shared<Mesh>& Skin::MeshOf(SkinPiece piece) const {
    switch (piece) {
        case SkinPiece::Head: return Head;
        case SkinPiece::Torso: return Torso;
        case SkinPiece::Arm: return Arm;
        // Body leaves the switch for the return below, as would a value outside the enum. The
        // result refers to a member, so it must not outlive the skin.
        case SkinPiece::Body: break;
    }
    return Mesh;
}

} // namespace Game

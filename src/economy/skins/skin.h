#pragma once

#include "engine/assets/assets.h"
#include "foundation/prelude.h"

namespace Engine {
class Mesh;
}

namespace Game {

/// The seated driver, or a piece of the ragdoll that a crash leaves.
enum class SkinPiece { Body, Head, Torso, Arm };

constexpr std::string_view EnumNames(SkinPiece) {
    return "Body Head Torso Arm";
}

/// A look for the driver: an asset of `settings/Skins/`, saved by its name. No skin stands for the default look.
class Skin : public Asset {
public:
    static constexpr int kNoDays = -1;

    static void Describe(Table<Skin> table);
    /// Null when there is no skin of that name.
    static Shared<Skin> Find(const std::string& name);

    /// The preference that is 1 once it has been granted.
    std::string UnlockKey() const { return "UnlockSkin" + Name(); }
    bool Unlocked() const;
    const Shared<Engine::Mesh>& MeshOf(SkinPiece piece) const;

    int UnlockAfter = kNoDays; ///< The days of the pass that lead to it.

private:
    Shared<Engine::Mesh> Mesh, Head, Torso, Arm;
};

} // namespace Game

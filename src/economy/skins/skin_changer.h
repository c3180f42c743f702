#pragma once

#include "economy/skins/skin.h"

namespace Engine {
class MeshRenderer;
}

namespace Game {

/// Makes the renderer beside it show the equipped skin.
class SkinChanger : public Component {
public:
    /// The preference that names the equipped skin; empty or absent for the default look.
    static constexpr const char* SaveKey = "Skin";

    static void Describe(Table<SkinChanger> table);
    /// Every changer reads the preference again.
    static void RefreshSkin() { Refresh(); }

    static inline Event<> Refresh;

private:
    void OnCreate() override;
    void ApplyStored();
    void SkinChange(const Shared<Skin>& skin);

    SkinPiece piece = SkinPiece::Body;

    Ref<MeshRenderer> _renderer;
    Shared<Mesh> _defaultMesh;
};

} // namespace Game

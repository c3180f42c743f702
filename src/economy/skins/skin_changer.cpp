/*
 * Keeps a renderer's mesh in line with the equipped skin, at creation, on ChangeSkinEvent and on
 * Refresh. Each path ends in SkinChange, which also writes the preferences.
 */
#include "economy/skins/skin_changer.h"

#include "economy/skins/skin_reward.h"
#include "engine/render/mesh_renderer.h"
#include "platform/prefs.h"

namespace Game {

using Platform::Prefs;

void SkinChanger::Describe(Table<SkinChanger> table) {
    table.Field<&SkinChanger::piece>("piece");
    table.Method<&SkinChanger::RefreshSkin>("RefreshSkin");
}

void SkinChanger::OnCreate() {
    _renderer = Owner().Get<MeshRenderer>();
    // Must be read before ApplyStored replaces the mesh, or the default look would be lost.
    _defaultMesh = _renderer->mesh;
    SkinReward::ChangeSkinEvent.Subscribe(this, &SkinChanger::SkinChange);
    ApplyStored();
    Refresh.Subscribe(this, &SkinChanger::ApplyStored);
}

void SkinChanger::ApplyStored() {
    SkinChange(Skin::Find(Prefs::GetString(SaveKey)));
}

void SkinChanger::SkinChange(const Shared<Skin>& skin) {
    if (skin) Prefs::SetInt(skin->UnlockKey(), 1);
    _renderer->mesh = skin ? skin->MeshOf(piece) : _defaultMesh;
    // A stored name that no longer loads arrives here as null and is overwritten with an empty
    // one.
    Prefs::SetString(SaveKey, skin ? skin->Name() : "");
}

} // namespace Game

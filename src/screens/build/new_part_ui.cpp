/*
 * Listens to merges and opens a window with a model of the new part when its level beats the
 * highest one stored for that part type. Parts stay blocked from Present until UI_Continue closes
 * the window.
 */
#include "screens/build/new_part_ui.h"

#include "engine/render/particle_system.h"
#include "engine/scene/templates.h"
#include "platform/prefs.h"
#include "vehicle/data/part_type.h"
#include "vehicle/parts/part.h"

namespace Game {
namespace {

void SetLayerOfTree(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const Ref<SceneObject>& child : object.Children()) SetLayerOfTree(*child, layer);
}

} // namespace

void NewPartUI::Describe(Table<NewPartUI> table) {
    table.Required<&NewPartUI::window>("window");
    table.Required<&NewPartUI::spawnPoint>("spawnPoint");
    table.Required<&NewPartUI::particles>("particles");
    table.Field<&NewPartUI::scale>("scale");
    table.Method<&NewPartUI::UI_Continue>("UI_Continue");
}

void NewPartUI::OnCreate() {
    Part::OnMerge.Subscribe(this, &NewPartUI::OnMerge);
}

void NewPartUI::OnMerge(const Shared<PartType>& partType, int level) {
    const std::string key = "LastLevel:" + partType->Name();
    // With 2 stored, another merge to level 2 ends here, while level 3 is presented and then
    // stored.
    if (Platform::Prefs::GetInt(key) >= level) return;
    Present(partType->PartLevels.at(level));
    Platform::Prefs::SetInt(key, level);
}

void NewPartUI::Present(Ref<Part> partTemplate) {
    window->SetActive(true);
    particles->Play();
    Part::SetBlock(true);
    // The last model stays after the window closes and goes only now.
    if (_lastObj) _lastObj->Destroy();

    const Ref<Part> copy = Instantiate(partTemplate, {.parent = spawnPoint});
    _lastObj = &copy->Owner();
    // Removes just the Part component, so its object must be fetched first; what remains is a
    // model without part behaviour.
    copy->DestroyNow();
    _lastObj->SetLocalPosition(Vec3(0));
    _lastObj->SetLocalScale(Vec3(scale));
    SetLayerOfTree(*_lastObj, spawnPoint->Layer());
}

void NewPartUI::UI_Continue() {
    window->SetActive(false);
    Part::SetBlock(false);
}

} // namespace Game

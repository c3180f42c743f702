/*
 * Edits object trees and component fields through the type descriptions. SettingUpObject reuses or
 * adds a component for each requested type, fills it from JSON and hands the kept ones to
 * RemoveUnusedComponents, which ends in Destroy just as the child clean-ups do. Field values
 * travel as JSON text, so CopyValues is GetValues followed by SetValues.
 */
#include "foundation/editor_features.h"

namespace Utils::EditorFeatures {
namespace {

Ref<Component> FindOfType(const SceneObject& object, const TypeInfo& type) {
    for (const auto& component : object.Components()) {
        // Types match by the address of their description, and the first match wins.
        if (&component->Type() == &type) return component.get();
    }
    return {};
}

} // namespace

void Destroy(Ref<Object> doomed) {
    if (const Ref<SceneObject> object = doomed.As<SceneObject>()) {
        object->IsTemplate() ? object->DestroyNow() : object->Destroy();
    } else if (const Ref<Component> component = doomed.As<Component>()) {
        component->Owner().IsTemplate() ? component->DestroyNow() : component->Destroy();
    }
}

void DestroyAllChildren(const SceneObject& parent) {
    DestroyNotUsedObjects(parent, {});
}

void DestroyNotUsedObjects(const SceneObject& parent, const std::set<Ref<SceneObject>>& used) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        if (!used.contains(child)) Destroy(child);
    }
}

Ref<SceneObject> FindOrCreateObject(SceneObject& parent, const std::string& name) {
    const Ref<SceneObject> existing = parent.Find(name);
    return existing ? existing : SceneObject::Create(name, &parent);
}

SceneObject& RemoveUnusedComponents(SceneObject& object, const std::vector<Ref<Component>>& used) {
    // Gathered first and destroyed afterwards, because a component of a template goes at once and
    // could change the list while it is being walked.
    std::vector<Ref<Component>> unused;
    for (const auto& component : object.Components()) {
        const bool isUsed = std::ranges::count(used, Ref(component.get())) > 0;
        if (!isUsed && std::ranges::count(DefautlComponents, component->Type().name) == 0)
            unused.emplace_back(component.get());
    }
    for (const Ref<Component>& component : unused) Destroy(component);
    return object;
}

void SettingUpObject(SceneObject& object, const std::vector<ComponentValues>& components) {
    std::vector<Ref<Component>> used;
    for (const ComponentValues& values : components) {
        const auto fill = [&values](Component& component) { SetValues(component, values.second); };
        const Ref<Component> existing = FindOfType(object, *values.first);
        if (existing) fill(*existing);
        // A new component gets its values through `fill` as it is added. Only the first component
        // of a type is listed here, so a second one that the object already had falls to the
        // clean-up below.
        used.push_back(existing ? existing : object.Add(*values.first, fill));
    }
    RemoveUnusedComponents(object, used);
}

std::string GetValues(const Object& object) {
    return WriteJson([&object](const Writer& to) { Types::Of(object).Write(to, &object); });
}

void SetValues(Object& object, std::string_view text) {
    ReadJson(text, [&object](const Reader& from) { Types::Of(object).Read(from, &object); });
    // Comes after the fields are written, so that the object can react to the new values; text
    // that makes ReadJson throw never gets this far.
    object.OnFieldsRead();
}

void CopyValues(const Object& from, Object& to) {
    SetValues(to, GetValues(from));
}

void Reset(Object& object) {
    Types::Of(object).Reset(&object);
}

} // namespace Utils::EditorFeatures

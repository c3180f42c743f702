#pragma once

#include <array>
#include <set>

#include "foundation/prelude.h"

/// Operations on object trees and on the described fields of components, for code that generates content.
namespace Utils::EditorFeatures {

/// The types that a clean-up leaves alone. The plain pose is part of the object itself.
inline constexpr std::array<std::string_view, 1> DefautlComponents{"RectTransform"};

inline bool IsTemplate(const SceneObject& object) {
    return object.IsTemplate();
}

/// `doomed` is an object or a component. It goes at the end of the frame; a part of a template goes at once.
void Destroy(Ref<Object> doomed);
void DestroyAllChildren(const SceneObject& parent);
void DestroyNotUsedObjects(const SceneObject& parent, const std::set<Ref<SceneObject>>& used);

/// The direct child of that name, made at the parent's origin when there is none.
Ref<SceneObject> FindOrCreateObject(SceneObject& parent, const std::string& name);

template <class T>
Ref<T> CreateOrGetComponent(SceneObject& object) {
    const Ref<T> existing = object.Get<T>();
    return existing ? existing : object.Add<T>();
}

/// Destroys the components that are neither in `used` nor of the `DefautlComponents`.
SceneObject& RemoveUnusedComponents(SceneObject& object, const std::vector<Ref<Component>>& used);

/// A type of component and the JSON text of its fields.
using ComponentValues = std::pair<const TypeInfo*, std::string>;
/// Leaves `object` with just these components, holding these values.
void SettingUpObject(SceneObject& object, const std::vector<ComponentValues>& components);

/// The JSON text of a component's or an asset's fields.
std::string GetValues(const Object& object);
/// Overwrites the fields that `text` names; throws `ContentError` for bad text.
void SetValues(Object& object, std::string_view text);
void CopyValues(const Object& from, Object& to);
/// Sets every field to zero, or to nothing.
void Reset(Object& object);

} // namespace Utils::EditorFeatures

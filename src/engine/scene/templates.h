#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace Engine {

/// Object trees of `content/templates/`, each built once and kept for the whole run.
namespace Templates {

/// `name` has no folder prefix and no extension: "parts/wheel_0". Throws `ContentError` when the file is missing or
/// malformed; any other fault is logged with its path, and the rest of the tree loads.
Ref<SceneObject> Load(std::string_view name);
bool Exists(std::string_view name);

/// The tree in any content file, such as "scenes/game.json".
Ref<SceneObject> LoadFile(const std::string& file);
/// A template written in place, in the form of the files.
Ref<SceneObject> FromText(std::string_view json);

} // namespace Templates

/// Where a copy goes. What is left out is the original's local pose, taken relative to `parent`.
struct Placement {
    Ref<SceneObject> parent = {};
    std::optional<Vec3> position = {}; ///< In the world.
    std::optional<Quat> rotation = {}; ///< In the world.
};

/// Copies a template or a scene object into the scene; references inside the tree lead to the copies. The copy is
/// placed first and then, if it is active, created: `Instantiate(coin, {.parent = level, .position = spot})`.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement = {});

/// The same; gives the copy of `inside`, which is any object or component of the tree.
Handle InstantiateAndFind(const SceneObject& original, const Placement& placement, Handle inside);

/// Copies the component's object, and gives the component's copy.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, const Placement& placement = {}) {
    return Ref<T>::FromHandle(InstantiateAndFind(original->Owner(), placement, original.GetHandle()));
}

} // namespace Engine

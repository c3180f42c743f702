/*
 * Copies a scene object with its components and children. The first pass builds the new tree and
 * records each original with its copy in `_remap`; the second copies the components' fields
 * through that record. A copier serves one run, because its records would otherwise mix two trees.
 */
#include "engine/scene/templates.h"

namespace Engine {

/// Copies a tree in two passes, so that every copy exists before any reference is remapped.
class TreeCopier {
public:
    // `inside` is a handle into the original tree, and the result is its counterpart in the copy.
    // `Instantiate` passes the root's own handle and so gets the new root.
    Handle Run(const SceneObject& original, const Placement& placement, Handle inside) {
        // Otherwise the copy could join the very children that `CopyTree` is walking through.
        if (placement.parent && placement.parent->IsWithin(original)) {
            throw std::logic_error(original.Path() + " cannot be copied into itself");
        }
        SceneObject& root = CopyTree(original, placement.parent.Get());
        // A component on the first child may refer to the second child, whose copy exists only now
        // that the whole tree is built.
        for (const auto& [from, to] : _components) {
            to->Type().Copy(static_cast<const Object*>(from), static_cast<Object*>(to), _remap);
        }
        // Without a placement the root keeps the original's local position and rotation, now
        // relative to the new parent.
        if (placement.position) root.SetPosition(*placement.position);
        if (placement.rotation) root.SetRotation(*placement.rotation);
        // Activation comes last, so that the callbacks it brings find the fields copied, the
        // references remapped and the root in place.
        root.RefreshActive();
        return _remap(inside);
    }

private:
    SceneObject& CopyTree(const SceneObject& original, SceneObject* parent) {
        SceneObject& copy = SceneObject::Make(original._name, parent, false);
        copy._tag = original._tag;
        copy._layer = original._layer;
        copy._activeSelf = original._activeSelf;
        copy._localPosition = original._localPosition;
        copy._localRotation = original._localRotation;
        copy._localScale = original._localScale;
        _remap.Add(original, copy);
        for (const auto& component : original._components) {
            Component& twin = *copy.Add(component->Type(), {});
            twin.SetEnabled(component->IsEnabled());
            _remap.Add(*component, twin);
            _components.emplace_back(component.get(), &twin);
        }
        for (const auto& child : original._children) CopyTree(*child, &copy);
        return copy;
    }

    Remapper _remap;
    std::vector<std::pair<const Component*, Component*>> _components;
};

Handle InstantiateAndFind(const SceneObject& original, const Placement& placement, Handle inside) {
    return TreeCopier().Run(original, placement, inside);
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement) {
    return Ref<SceneObject>::FromHandle(InstantiateAndFind(*original, placement, original.GetHandle()));
}

} // namespace Engine

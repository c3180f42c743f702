#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/table.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// Whether a search also goes into children that are switched off.
enum class Inactive { Skip, Include };
/// What stays the same when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene tree: a name, a pose, components and children. Its parent owns it.
class SceneObject final : public Object {
public:
    /// A new, active object at its parent's origin; without a parent, a root of the current scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    static void Describe(Table<SceneObject> table);

    /// Destroys the object with its components and children at the end of the frame.
    void Destroy();
    /// The same at once. The memory lasts until the frame ends, so a running callback can return safely.
    void DestroyNow();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// A template belongs to no scene and is never active; it is there to be instantiated.
    bool IsTemplate() const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Creates and switches the affected components before it returns.
    void SetActive(bool active);

    // The tree.

    Ref<SceneObject> Parent() const { return _parent; }
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// A copy of the list, safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> Children() const;
    /// The descendant at a path of names such as "Cab/Door".
    Ref<SceneObject> Find(std::string_view path) const;
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// `index` is clamped.
    void SetSiblingIndex(int index);
    /// Grows whenever any object is made, destroyed, moved in the tree, switched, or gains or loses a component.
    static std::uint64_t TreeVersion();

    // The pose, relative to the parent and in the world.

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const { return World().rotation; }
    /// Exact unless a turned object stands under an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Turns about the object's own axes.
    void Rotate(Vec3 eulerDegrees) { SetLocalRotation(glm::normalize(_localRotation * Euler(eulerDegrees))); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    const Mat4& LocalToWorld() const { return World().matrix; }
    Vec3 TransformPoint(Vec3 point) const { return LocalToWorld() * Vec4(point, 1); }
    Vec3 TransformVector(Vec3 vector) const { return LocalToWorld() * Vec4(vector, 0); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 point) const { return InverseTransformVector(point - Position()); }
    Vec3 InverseTransformVector(Vec3 vector) const;
    /// Differs from an earlier reading when the world pose may have changed since.
    std::uint32_t PoseVersion() const { return World().version; }

    // Components. `T` is a component class or an interface.

    /// On an active object the component is created at once, after `configure` has set its fields.
    template <class T, class Configure = void (*)(T&)>
    Ref<T> Add(Configure configure = [](T&) {}) {
        auto component = std::make_unique<T>();
        T& added = *component;
        Attach(std::move(component), Types::Of<T>());
        configure(added);
        Wake(added);
        return &added;
    }
    Ref<Component> Add(const TypeInfo& type, const std::function<void(Component&)>& configure);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }

    /// The nearest one on this object or above it.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    /// All on this object and below it, in tree order.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> all;
        for (Component* component : ComponentsBelow(inactive)) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }

    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        const std::vector<Ref<T>> all = GetAllInChildren<T>(inactive);
        return all.empty() ? Ref<T>() : all.front();
    }

private:
    friend class Component;
    friend class Scenes;
    friend class TreeBuilder;
    friend class TreeCopier;

    using List = std::vector<std::unique_ptr<SceneObject>>;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        std::uint32_t version = 0;
        bool stale = true;
    };

    SceneObject() = default;

    static void TouchTree();
    static List& SceneRoots();
    static List& TemplateRoots();
    /// Makes an object that is not yet active; `RefreshActive` brings it to life.
    static SceneObject& Make(std::string name, SceneObject* parent, bool isTemplate);
    /// Destroys whole trees together: all are switched off before any is told of its destruction.
    static void DestroyTogether(const std::vector<Ref<SceneObject>>& objects);

    List& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    static void Wake(Component& component) { component.Refresh(); }
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void ExpireTree();
    std::vector<Component*> ComponentsBelow(Inactive inactive) const;
    void CollectComponents(Inactive inactive, std::vector<Component*>& found) const;

    const WorldPose& World() const {
        if (_world.stale) ComputeWorld();
        return _world;
    }
    void ComputeWorld() const;
    void MarkMoved();
    void TellWatchers() const;

    std::string _name, _tag;
    int _layer = 0;
    bool _activeSelf = true, _activeInHierarchy = false, _destroying = false;
    bool _isTemplateRoot = false, _keptAcrossLoads = false, _movesWatched = false;
    SceneObject* _parent = nullptr;
    List _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _localPosition{0}, _localScale{1};
    Quat _localRotation = kNoRotation;
    mutable WorldPose _world;
};

} // namespace Engine

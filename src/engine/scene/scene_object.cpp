/*
 * Keeps the tree of scene objects: who owns whom, which are active, and where each stands in the
 * world. Parents own their children, and objects without a parent sit in one of two root lists, so
 * moving or burying one means taking its `unique_ptr` out of its list. A change of activity first
 * settles the flags of the whole subtree and gathers its components, then calls them in execution
 * order. World poses are computed when read; a move only marks the subtree stale.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/scheduler.h"

namespace Engine {
namespace {

std::uint64_t treeVersion = 1;

// Stable, so components of equal order keep the order they were gathered in: a parent's before its
// children's.
void SortByExecutionOrder(std::vector<Component*>& components) {
    std::ranges::stable_sort(components, {},
                             [](const Component* component) { return component->Type().executionOrder; });
}

/// `value` over `divisor`, axis by axis; 0 where the divisor is.
Vec3 DividedOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

} // namespace

void SceneObject::Describe(Table<SceneObject> table) {
    table.Method<&SceneObject::SetActive>("SetActive");
    table.Method<&SceneObject::Destroy>("Destroy");
}

SceneObject::List& SceneObject::SceneRoots() {
    static List* const roots = new List();
    return *roots;
}

SceneObject::List& SceneObject::TemplateRoots() {
    static List* const roots = new List();
    return *roots;
}

std::uint64_t SceneObject::TreeVersion() {
    return treeVersion;
}

void SceneObject::TouchTree() {
    ++treeVersion;
}

SceneObject& SceneObject::Make(std::string name, SceneObject* parent, bool isTemplate) {
    std::unique_ptr<SceneObject> object(new SceneObject());
    object->_name = std::move(name);
    object->_parent = parent;
    object->_isTemplateRoot = isTemplate && !parent;
    TouchTree();
    List& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = Make(std::move(name), parent.Get(), false);
    object.RefreshActive();
    return &object;
}

void SceneObject::Destroy() {
    Scheduler::DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    DestroyTogether({this});
}

void SceneObject::DestroyTogether(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<SceneObject>> dying;
    std::vector<Component*> components;
    for (const Ref<SceneObject>& object : objects) {
        // Null entries and objects already dying drop out, so a duplicate, or a callback that
        // destroys the same object again, does nothing more.
        if (!object || std::exchange(object->_destroying, true)) continue;
        dying.push_back(object);
        object->PropagateActive(components);
    }
    SortByExecutionOrder(components);
    for (Component* component : components) component->Refresh();

    components.clear();
    for (const Ref<SceneObject>& object : dying) {
        // Gathered afresh, since the callbacks above may have added components or children, and
        // checked again, since they may have destroyed an ancestor and expired this object with
        // it.
        if (object) object->CollectComponents(Inactive::Include, components);
    }
    SortByExecutionOrder(components);
    for (Component* component : components) component->NotifyDestroyed();

    for (const Ref<SceneObject>& object : dying) {
        SceneObject* root = object.Get();
        if (!root) continue;
        root->ExpireTree();
        Scheduler::Bury(root->Detach());
    }
}

void SceneObject::ExpireTree() {
    Expire();
    for (const auto& component : _components) component->Expire();
    for (const auto& child : _children) child->ExpireTree();
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (layer != std::exchange(_layer, layer)) TellWatchers();
}

bool SceneObject::IsTemplate() const {
    return _parent ? _parent->IsTemplate() : _isTemplateRoot;
}

void SceneObject::SetActive(bool active) {
    if (active != std::exchange(_activeSelf, active)) RefreshActive();
}

void SceneObject::RefreshActive() {
    TouchTree();
    std::vector<Component*> affected;
    PropagateActive(affected);
    SortByExecutionOrder(affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::PropagateActive(std::vector<Component*>& affected) {
    // A parent's flag must be settled before its children's, hence the walk from the top down. A
    // template root counts as switched off, which keeps its whole tree inactive.
    const bool active = _activeSelf && !_destroying && (_parent ? _parent->_activeInHierarchy : !_isTemplateRoot);
    // Below an unchanged flag nothing can change, so the walk ends here; switching on a child of
    // an inactive parent affects no component.
    if (active == std::exchange(_activeInHierarchy, active)) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->PropagateActive(affected);
}

SceneObject::List& SceneObject::Siblings() const {
    if (_parent) return _parent->_children;
    return _isTemplateRoot ? TemplateRoots() : SceneRoots();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    List& siblings = Siblings();
    const auto self = siblings.begin() + SiblingIndex();
    // `_parent` stays as it was, which `SetSiblingIndex` relies on to find the same list again.
    std::unique_ptr<SceneObject> owned = std::move(*self);
    siblings.erase(self);
    TouchTree();
    return owned;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    SceneObject* newParent = parent.Get();
    if (newParent == _parent || !IsAlive()) return;
    // Checked before anything is detached, so a throw leaves the tree as it was. A loop would
    // leave the objects owning each other, cut off from the root lists.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot go below itself");

    // Read before the parent changes, as the world pose derives from it. Reading also clears the
    // stale mark; were it still set, `MarkMoved` below would return early and tell no watcher.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    std::unique_ptr<SceneObject> self = Detach();
    _parent = newParent;
    Siblings().push_back(std::move(self));
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 below a parent scaled by 2 becomes 3 locally; below a parent scaled
        // to 0 it becomes 0.
        SetLocalScale(DividedOrZero(scale, _parent ? _parent->WorldScale() : Vec3(1)));
    }

    const std::vector<Component*> moved = ComponentsBelow(Inactive::Include);
    for (Component* component : moved) {
        if (component->_created && component->IsAlive()) component->Guarded([&] { component->OnParentChanged(); });
    }
    RefreshActive();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(_children, path.substr(0, slash), &SceneObject::_name);
    if (child == _children.end()) return {};
    // For "Cab/Door", `Cab` is found above and then searched for "Door". Only the first child of a
    // name is followed.
    return slash == std::string_view::npos ? Ref<SceneObject>(child->get()) : (*child)->Find(path.substr(slash + 1));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const List& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    std::unique_ptr<SceneObject> self = Detach();
    List& siblings = Siblings();
    // The index counts without the object itself: in A, B, C, moving A to 2 gives B, C, A, and a
    // larger index does the same.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (position != std::exchange(_localPosition, position)) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation != std::exchange(_localRotation, rotation)) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (scale != std::exchange(_localScale, scale)) MarkMoved();
}

Vec3 SceneObject::WorldScale() const {
    const Mat4& matrix = LocalToWorld();
    // A dot product rather than a length keeps the sign, so a root's axis scaled by -2 gives -2
    // and not 2.
    return {glm::dot(Vec3(matrix[0]), Right()), glm::dot(Vec3(matrix[1]), Up()), glm::dot(Vec3(matrix[2]), Forward())};
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate is the inverse only for unit quaternions, so rotations must stay normalised.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::InverseTransformVector(Vec3 vector) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformVector(vector) : vector;
    return DividedOrZero(glm::conjugate(_localRotation) * inParent, _localScale);
}

void SceneObject::ComputeWorld() const {
    const Mat4 local = Trs(_localPosition, _localRotation, _localScale);
    _world.matrix = _parent ? _parent->LocalToWorld() * local : local;
    _world.rotation = _parent ? _parent->Rotation() * _localRotation : _localRotation;
    _world.stale = false;
    // Grows per computation, not per move: two moves with no reading between them raise it by one.
    ++_world.version;
}

// Everything below a stale object is stale already.
void SceneObject::MarkMoved() {
    if (std::exchange(_world.stale, true)) return;
    // Watchers hear of the first move only, until something reads the pose and clears the mark.
    TellWatchers();
    for (const auto& child : _children) child->MarkMoved();
}

void SceneObject::TellWatchers() const {
    if (!_movesWatched) return;
    for (const auto& component : _components) component->OnMoved();
}

Ref<Component> SceneObject::Add(const TypeInfo& type, const std::function<void(Component&)>& configure) {
    std::unique_ptr<Object> object(type.create ? type.create() : nullptr);
    if (!object || !IsA<Component>(*object)) throw ContentError(type.name + " is not a type of component");
    auto* added = static_cast<Component*>(object.release());
    Attach(std::unique_ptr<Component>(added), type);
    if (configure) configure(*added);
    Wake(*added);
    return added;
}

void SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    component->_owner = this;
    component->_type = &type;
    _components.push_back(std::move(component));
    TouchTree();
}

std::vector<Component*> SceneObject::ComponentsBelow(Inactive inactive) const {
    std::vector<Component*> found;
    CollectComponents(inactive, found);
    return found;
}

void SceneObject::CollectComponents(Inactive inactive, std::vector<Component*>& found) const {
    for (const auto& component : _components) found.push_back(component.get());
    for (const auto& child : _children) {
        // Tests the children alone, so the object the search starts from is searched even when it
        // is switched off itself.
        if (child->_activeSelf || inactive == Inactive::Include) child->CollectComponents(inactive, found);
    }
}

} // namespace Engine

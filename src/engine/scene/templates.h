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

/// The same, for the content of the template or scene `file`, which names it ("@name"): a template that only other
/// templates name stays built for as long as one of them does.
Ref<SceneObject> LoadNamedBy(std::string_view name, std::string_view file);

/// Lets go of the tree built for `name` and of its parsed file, so that the next `Load` builds it again, and of every
/// template that no code or asset asked for and that no template still built names, however they name one another. A
/// reference into those trees reads as empty from then on. Nothing happens when it was never built.
void Forget(std::string_view name);

/// Whether a `Deferred` builds its template as soon as it is read, so that one that lacks what the field wants is named
/// with the field's path. `CheckContent` turns it on; in play a template is built when first asked for.
inline bool buildDeferredAtOnce = false;

} // namespace Templates

/// A field that holds an object of the scene, or names a template ("@levels/meadow_01") that is built only when first
/// asked for. So a list of templates costs nothing until one of them is used, and that one can be let go again.
template <class T>
class Deferred {
public:
    /// Builds the template if it is not built yet; null when it has no `T`.
    Ref<T> Get() const { return _template.empty() ? _object : Templates::Load(_template)->Get<T>(); }
    /// The template's name; empty for an object of the scene.
    const std::string& TemplateName() const { return _template; }
    /// The name of its object, without building the template.
    std::string Name() const {
        return _template.empty() ? (_object ? _object->Owner().Name() : "")
                                 : _template.substr(_template.rfind('/') + 1);
    }

    void Read(const Reader& from) {
        _object = {};
        _template.clear();
        if (!from.IsText() || !from.Text().starts_with('@')) return ReadValue(from, _object);
        const std::string name = from.Text().substr(1);
        if (!Templates::Exists(name)) from.Fail(fmt::format("there is no template \"{}\"", name));
        _template = name;
        if (Templates::buildDeferredAtOnce && !Get())
            from.Fail(fmt::format("\"@{}\" has no {}", name, TypeName(typeid(T))));
    }
    void Write(const Writer& to) const { _template.empty() ? WriteValue(to, _object) : to.Text("@" + _template); }
    void Remap(const Remapper& remap) { RemapValue(_object, remap); }

private:
    std::string _template;
    Ref<T> _object;
};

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

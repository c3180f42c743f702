#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class Reader;
class SceneObject;
class Writer;
struct FieldInfo;
struct TypeInfo;

/// The keyframes of one property of one object:
///
///     {"target": "Lid/Hinge", "property": "rotation", "ease": "InOutSine", "keys": [[0, 0], [0.4, [0, 0, 90],
///     "OutBack"]]}
///
/// `target` is a path below the animated object, which is itself the default. `property` is "position", "rotation"
/// (Euler degrees, so a key may be many turns away), "scale", "active", or a component's "Type.field" that is a switch,
/// a number, a vector or a colour. A key is a time, a value and perhaps the ease by which that value is reached, in
/// place of the track's (by default `Linear`).
class AnimationTrack {
public:
    using Value = std::variant<bool, float, Vec2, Vec3, Color>;

    void Read(const Reader& from);
    void Write(const Writer& to) const;

    float EndTime() const { return _keys.back().time; }
    /// Level before the first key and after the last.
    Value Evaluate(float time) const;

    /// The object or component below `root` that has the property. Throws `ContentError` when there is none.
    Ref<Object> FindHolder(SceneObject& root) const;
    Value Get(Object& holder) const;
    void Set(Object& holder, const Value& value) const;

private:
    enum class Kind { Position, Rotation, Scale, Active, Field };

    struct Key {
        float time = 0;
        Value value;
        Ease ease = Ease::Linear;
    };

    /// Gives a value of the property's type.
    Value ReadProperty(const Reader& from);

    std::string _target, _property;
    Kind _kind = Kind::Position;
    const TypeInfo* _componentType = nullptr;
    const FieldInfo* _field = nullptr;
    std::vector<Key> _keys;
};

} // namespace Engine

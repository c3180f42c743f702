/*
 * Turns a JSON record into the keys of one property, samples them at a time and moves the result
 * into or out of a live object. `Read` settles the property first, since that fixes which `Value`
 * alternative the keys hold, and the other methods lean on that type and on there being at least
 * one key. To play a track, a caller gets the holder from `FindHolder` and passes what `Evaluate`
 * returns to `Set`. `Get` and `Set` cast the holder without a check, so it must come from
 * `FindHolder` of the same track.
 */
#include "engine/animation/animation_track.h"

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using Value = AnimationTrack::Value;

// Tries the alternatives of `Value` in order by recursion and gives the matching one with its
// default value, or nothing once the list is used up. A new alternative in `Value` is picked up
// here by itself.
template <std::size_t Index = 0>
std::optional<Value> ValueOfType(const std::type_info& type) {
    if constexpr (Index == std::variant_size_v<Value>) {
        return std::nullopt;
    } else {
        if (type == typeid(std::variant_alternative_t<Index, Value>)) return Value(std::in_place_index<Index>);
        return ValueOfType<Index + 1>(type);
    }
}

// Both values must hold the same alternative, or `std::get` throws. A bool cannot be mixed, so it
// keeps the earlier key's value until the next key is reached. The lerp is unclamped to let an
// ease such as `OutBack` overshoot its goal.
Value Blend(const Value& from, const Value& to, float t) {
    const auto blend = [&]<class T>(const T& start) -> Value {
        if constexpr (std::is_same_v<T, bool>) {
            return start;
        } else {
            return LerpUnclamped(start, std::get<T>(to), t);
        }
    };
    return std::visit(blend, from);
}

} // namespace

void AnimationTrack::Read(const Reader& from) {
    from.ForEachMember([](const std::string& name, const Reader& value) {
        if (name != "target" && name != "property" && name != "ease" && name != "keys") value.Fail("unknown field");
    });
    // The model for the keys: its value has the property's type and its ease is the track's. It
    // must be complete before it is copied into `_keys`.
    Key blank{.value = ReadProperty(from.Member("property"))};
    if (const auto target = from.Find("target")) _target = target->Text();
    if (const auto ease = from.Find("ease")) ReadValue(*ease, blank.ease);

    const Reader keys = from.Member("keys");
    if (keys.Size() == 0) keys.Fail("a track needs a key");
    _keys.assign(keys.Size(), blank);
    for (std::size_t index = 0; index < _keys.size(); ++index) {
        const Reader entry = keys[index];
        if (entry.Size() != 2 && entry.Size() != 3) entry.Fail("a key is [time, value] or [time, value, ease]");
        Key& key = _keys[index];
        ReadValue(entry[0], key.time);
        // Reads into the alternative the key already holds, so the property decides the type and
        // not the JSON.
        std::visit([&](auto& value) { ReadValue(entry[1], value); }, key.value);
        if (entry.Size() == 3) ReadValue(entry[2], key.ease);
        // Equal times are allowed and make a jump. With keys [0, 0], [1, 5], [1, 9] the value
        // nears 5 just before time 1 and is 9 at 1.
        if (index > 0 && key.time < _keys[index - 1].time) entry.Fail("key times must not fall");
    }
}

void AnimationTrack::Write(const Writer& to) const {
    to.BeginRecord();
    to.Member("target").Text(_target);
    to.Member("property").Text(_property);
    const Writer keys = to.Member("keys");
    keys.BeginList();
    for (const Key& key : _keys) {
        const Writer entry = keys.Append();
        entry.BeginList();
        WriteValue(entry.Append(), key.time);
        std::visit([&](const auto& value) { WriteValue(entry.Append(), value); }, key.value);
        // Written for every key, which is why the track's own ease needs no member of its own.
        WriteValue(entry.Append(), key.ease);
    }
}

Value AnimationTrack::ReadProperty(const Reader& from) {
    _property = from.Text();
    // The names must stand in the order of `Kind`, because the index found is cast to it.
    if (const auto kind = FindEnumValue("position rotation scale active", _property)) {
        _kind = static_cast<Kind>(*kind);
        return _kind == Kind::Active ? Value(false) : Value(Vec3(0));
    }

    _kind = Kind::Field;
    // "Door.angle" looks up the type "Door" and its field "angle". Without a dot there is no
    // component type and so no field.
    const std::size_t dot = _property.find('.');
    _componentType = dot == std::string::npos ? nullptr : Types::Find(_property.substr(0, dot));
    _field = _componentType ? _componentType->FindField(_property.substr(dot + 1)) : nullptr;
    if (!_field) from.Fail(fmt::format("there is no property \"{}\"", _property));
    const std::optional<Value> value = ValueOfType(_field->value->type);
    if (!value) from.Fail(fmt::format("\"{}\" is of a type that cannot be animated", _property));
    return *value;
}

Value AnimationTrack::Evaluate(float time) const {
    // The first key later than `time`. With keys at 0 and 0.4, time 0.1 lies between them at 0.1 /
    // 0.4 = 0.25 before easing. The divisor cannot be zero, as `next` is later than `time` and
    // `previous` is not.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& previous = *std::prev(next);
    if (next == _keys.end()) return previous.value;
    return Blend(previous.value, next->value, Eased(next->ease, (time - previous.time) / (next->time - previous.time)));
}

Ref<Object> AnimationTrack::FindHolder(SceneObject& root) const {
    const Ref<SceneObject> object = _target.empty() ? Ref<SceneObject>(&root) : root.Find(_target);
    if (!object) throw ContentError(fmt::format("there is no \"{}\" to animate", _target));
    if (_kind != Kind::Field) return object;
    for (const auto& component : object->Components()) {
        // Compares for the very same type, so a component of a derived type is not taken. The
        // first match wins.
        if (&component->Type() == _componentType) return component.get();
    }
    throw ContentError(fmt::format("\"{}\" has no {} to animate", object->Name(), _componentType->name));
}

Value AnimationTrack::Get(Object& holder) const {
    const auto readField = [&]<class T>(const T&) -> Value { return *static_cast<T*>(_field->locate(&holder)); };
    switch (_kind) {
        case Kind::Position: return static_cast<SceneObject&>(holder).LocalPosition();
        case Kind::Rotation: return EulerAngles(static_cast<SceneObject&>(holder).LocalRotation());
        case Kind::Scale: return static_cast<SceneObject&>(holder).LocalScale();
        case Kind::Active: return static_cast<SceneObject&>(holder).IsActiveSelf();
        // The first key lends its type alone; its value is ignored.
        default: return std::visit(readField, _keys.front().value);
    }
}

void AnimationTrack::Set(Object& holder, const Value& value) const {
    switch (_kind) {
        case Kind::Position: static_cast<SceneObject&>(holder).SetLocalPosition(std::get<Vec3>(value)); break;
        case Kind::Rotation: static_cast<SceneObject&>(holder).SetLocalRotation(Euler(std::get<Vec3>(value))); break;
        case Kind::Scale: static_cast<SceneObject&>(holder).SetLocalScale(std::get<Vec3>(value)); break;
        case Kind::Active: static_cast<SceneObject&>(holder).SetActive(std::get<bool>(value)); break;
        case Kind::Field:
            std::visit([&]<class T>(const T& given) { *static_cast<T*>(_field->locate(&holder)) = given; }, value);
            // A field is written behind the component's back, so it gets the same call as after
            // loading and can bring derived state up to date.
            holder.OnFieldsRead();
            break;
    }
}

} // namespace Engine

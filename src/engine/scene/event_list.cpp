/*
 * Turns calls written in content into a target handle, a method record and an argument of any
 * type. Names are resolved once, in `Read`, so `Invoke` only has to check that a target still
 * lives. `Write` and `Remap` reach the argument through the same method record, which knows its
 * type.
 */
#include "engine/scene/event_list.h"

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

const MethodInfo* FindMethod(const Object& target, std::string_view name, bool withArgument) {
    // `SetEnabled` belongs to the base class, so it gets a table of its own, built once. It is
    // searched only when the target is a component whose own type has no such method.
    static const TypeInfo anyComponent = [] {
        TypeInfo type;
        Table<Component>(type).Method<&Component::SetEnabled>("SetEnabled");
        return type;
    }();
    const TypeInfo& type = IsA<SceneObject>(target) ? Types::Of<SceneObject>() : Types::Of(target);
    const MethodInfo* own = type.FindMethod(name, withArgument);
    return own || !IsA<Component>(target) ? own : anyComponent.FindMethod(name, withArgument);
}

// The first component with exactly this type name wins. A target that is not a scene object is
// returned as it is, without comparing the name.
Object* ComponentNamed(Object* target, std::string_view typeName) {
    const auto* object = dynamic_cast<SceneObject*>(target);
    if (!object) return target;
    for (const auto& component : object->Components()) {
        if (component->Type().name == typeName) return component.get();
    }
    throw ContentError(fmt::format("{} has no {}", object->Path(), typeName));
}

} // namespace

void EventList::Invoke() const {
    for (const Call& call : _calls) {
        // The check also guards `method`, which is null in the empty call that `ReadCall` returns
        // for a null target.
        if (Object* target = call.target.Get()) call.method->invoke(*target, call.argument);
    }
    _listeners();
}

EventList::Call EventList::ReadCall(const Reader& from) {
    from.ForEachMember([](const std::string& key, const Reader& value) {
        if (key != "target" && key != "method" && key != "argument") value.Fail("a call has no such member");
    });
    Object* target = from.Member("target").Reference(&IsA<Object>, typeid(Object));
    if (!target) return {};

    const std::string_view fullName = from.Member("method").Text();
    const std::size_t dot = fullName.find('.');
    if (dot != std::string_view::npos) target = ComponentNamed(target, fullName.substr(0, dot));

    const std::optional<Reader> argument = from.Find("argument");
    // "FadeScreen.Show" looks up `Show` on the object's FadeScreen. Without a dot, `npos + 1`
    // wraps to 0, so the whole text is the method's name.
    Call call{target->GetHandle(), FindMethod(*target, fullName.substr(dot + 1), argument.has_value()), {}};
    if (!call.method) from.Fail(fmt::format("no method {} {} an argument", fullName, argument ? "with" : "without"));
    if (argument) call.method->parameter->read(*argument, call.method->argument(call.argument));
    return call;
}

void EventList::Read(const Reader& from) {
    _calls.clear();
    for (std::size_t index = 0; index < from.Size(); ++index) {
        const Reader call = from[index];
        // A call that throws is not added, so the list can be shorter than the one in the content.
        call.Attempt([&] { _calls.push_back(ReadCall(call)); });
    }
}

void EventList::Write(const Writer& to) const {
    to.BeginList();
    // Each call is copied because `argument` is given a `std::any` that is not const, which this
    // const method could not offer. Calls without a living target are left out.
    for (Call call : _calls) {
        if (!call.target.Get()) continue;
        const Writer record = to.Append();
        record.Member("target").Reference(call.target.Get());
        // No component name is needed in front, as the target written is already the component
        // itself.
        record.Member("method").Text(call.method->name);
        const ValueType* parameter = call.method->parameter;
        if (parameter) parameter->write(record.Member("argument"), call.method->argument(call.argument));
    }
}

void EventList::Remap(const Remapper& remap) {
    // Listeners belong to the original object's code, so a copy starts with none.
    _listeners.Clear();
    for (Call& call : _calls) {
        call.target = remap(call.target);
        if (!call.argument.has_value()) continue;
        void* argument = call.method->argument(call.argument);
        // Source and destination are the same, so the argument is remapped in place.
        call.method->parameter->copy(argument, argument, remap);
    }
}

} // namespace Engine

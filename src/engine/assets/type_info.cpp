/*
 * Reads, writes, copies and resets instances by walking their type's field table, and keeps the
 * registry of those tables. A table is declared empty, filled in by the type's description, and
 * may then be published under its name for content to find. Each field pairs a function that
 * locates it in an instance with the operations of its value type, so the loops here need no
 * knowledge of the types.
 */
#include "engine/assets/type_info.h"

#include <map>
#include <typeindex>

#include <fmt/core.h>

#include "engine/assets/table.h"

namespace Engine {

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    const auto found = std::ranges::find(fields, field, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

// A name may stand for one method with a parameter and one without; `withArgument` chooses between
// them. Among entries alike in both, the first wins.
const MethodInfo* TypeInfo::FindMethod(std::string_view method, bool withArgument) const {
    for (const MethodInfo& candidate : methods) {
        if (candidate.name == method && (candidate.parameter != nullptr) == withArgument) return &candidate;
    }
    return nullptr;
}

void TypeInfo::Read(const Reader& from, void* instance, std::initializer_list<std::string_view> ignored) const {
    from.ForEachMember([&](const std::string& key, const Reader& value) {
        // Each member has its own attempt, so when the context's `Report` returns, a fault in one
        // does not keep the rest from being read.
        value.Attempt([&] {
            const FieldInfo* field = FindField(key);
            if (field) return field->value->read(value, field->locate(instance));
            if (std::ranges::count(ignored, key) == 0) value.Fail(fmt::format("{} has no such field", name));
        });
    });
    // Looks at the content rather than the instance, since a field that was left out keeps its old
    // value and would not show. The fault carries the record's path, as the member has none.
    for (const FieldInfo& field : fields) {
        if (field.presence != Presence::Required) continue;
        const std::optional<Reader> value = from.Find(field.name);
        if (!value || value->IsNull()) from.Attempt([&] { from.Fail(fmt::format("\"{}\" is missing", field.name)); });
    }
}

void TypeInfo::Write(const Writer& to, const void* instance) const {
    to.BeginRecord();
    for (const FieldInfo& field : fields) {
        field.value->write(to.Member(field.name), field.locate(const_cast<void*>(instance)));
    }
}

// `from` and `to` may be the same instance: the values are then not assigned, only their
// references remapped.
void TypeInfo::Copy(const void* from, void* to, const Remapper& remap) const {
    for (const FieldInfo& field : fields) {
        field.value->copy(field.locate(const_cast<void*>(from)), field.locate(to), remap);
    }
}

void TypeInfo::Reset(void* instance) const {
    // Each field gets its type's empty value, not the initialiser its class gives it: an int
    // member declared as 5 becomes 0.
    for (const FieldInfo& field : fields) field.value->reset(field.locate(instance));
}

namespace Types {
namespace {

// Map nodes stay where they are as entries are added, so references from `Declare` and the
// pointers in `published` remain valid.
struct Registry {
    std::map<std::type_index, TypeInfo> declared;
    std::map<std::string, const TypeInfo*, std::less<>> published;
};

} // namespace

TypeInfo& Declare(const std::type_info& type) {
    // A second call for the same type would return the filled table; `Of<T>` calls this once, from
    // its static initialiser.
    TypeInfo& info = Immortal<Registry>().declared[type];
    info.name = TypeName(type);
    return info;
}

void Publish(const TypeInfo& type) {
    // `emplace` keeps an existing entry, so publishing the same table again changes nothing, while
    // another type of that name throws.
    const auto entry = Immortal<Registry>().published.emplace(type.name, &type).first;
    if (entry->second != &type) throw std::logic_error(fmt::format("Two types are named {}", type.name));
}

const TypeInfo& Of(const Object& object) {
    const auto& declared = Immortal<Registry>().declared;
    // Looks for the exact class only. A derived class whose own table was not declared throws,
    // even if its base has one.
    const auto found = declared.find(typeid(object));
    if (found == declared.end()) throw std::logic_error(fmt::format("{} has no table", TypeName(typeid(object))));
    return found->second;
}

const TypeInfo* Find(std::string_view name) {
    const auto& published = Immortal<Registry>().published;
    const auto found = published.find(name);
    return found == published.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Immortal<Registry>().published) all.push_back(type);
    return all;
}

} // namespace Types
} // namespace Engine

#pragma once

#include <any>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/assets/writer.h"

namespace Engine {

/// Takes references into a tree that is being copied to their places in the copy.
class Remapper {
public:
    void Add(const Object& original, const Object& copy) { _copies[original.GetHandle().serial] = copy.GetHandle(); }

    /// A reference that leads out of the tree stays as it is.
    Handle operator()(Handle original) const {
        const auto found = _copies.find(original.serial);
        return found == _copies.end() ? original : found->second;
    }

private:
    std::unordered_map<std::uint32_t, Handle> _copies;
};

/// What can be done with a value of one C++ type.
struct ValueType {
    const std::type_info& type;
    void (*read)(const Reader& from, void* value);
    void (*write)(const Writer& to, const void* value);
    void (*copy)(const void* from, void* to, const Remapper& remap);
    void (*reset)(void* value);
};

/// A required field must be given, and not as null.
enum class Presence { Optional, Required };

struct FieldInfo {
    std::string_view name;
    /// The field's address. `instance` is the `Object*` of an object, or the address of a plain record.
    void* (*locate)(void* instance);
    const ValueType* value;
    Presence presence;
};

struct MethodInfo {
    std::string_view name;
    void (*invoke)(Object& target, const std::any& argument);
    /// Both null for a method without a parameter. `argument` gives the value's address, making it when missing.
    const ValueType* parameter;
    void* (*argument)(std::any& storage);
};

/// The table of one component, asset or record type. Loading, copying, JSON values and validation all come from it.
struct TypeInfo {
    std::string name;
    int executionOrder = 0;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// Null for records and abstract types.
    Object* (*create)() = nullptr;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method, bool withArgument) const;

    /// Overwrites the fields that `from` names. An unknown name is a fault, except `ignored`.
    void Read(const Reader& from, void* instance, std::initializer_list<std::string_view> ignored = {}) const;
    void Write(const Writer& to, const void* instance) const;
    void Copy(const void* from, void* to, const Remapper& remap) const;
    /// Zeroes every field.
    void Reset(void* instance) const;
};

} // namespace Engine

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/reader.h"
#include "engine/core/ref.h"

namespace Engine {

template <class T>
class Table;

/// Data that objects share: a mesh, a sound, a material, settings. Always held by `Shared`.
class Asset : public Object, public std::enable_shared_from_this<Asset> {
public:
    /// The name it was loaded by, such as "settings/PartTypes/Wheel"; empty for one made in code or inline.
    const std::string& Path() const { return _path; }
    /// The last part of `Path`: "Wheel".
    std::string Name() const { return _path.substr(_path.rfind('/') + 1); }
    void SetPath(std::string path) { _path = std::move(path); }

private:
    std::string _path;
};

/// Loads assets by their path under `content/` and keeps them for the whole run. A name with an extension goes to
/// the loader of that extension. One without names a JSON file that holds a "type" (or a "base") and the fields.
namespace Assets {

/// Makes an asset of a file's bytes; throws `ContentError` when they are corrupt.
using Loader = std::function<Shared<Asset>(std::string_view name, const std::string& bytes)>;

/// `extension` includes its dot.
void AddLoader(std::string extension, Loader loader);
bool HasLoader(std::string_view name);

/// Throws `ContentError` when the file is missing or unusable.
Shared<Asset> LoadAny(std::string_view name);

/// Lets go of each loaded asset that passes `test` and that nothing but this cache holds. It is read again when next
/// asked for, so only assets that stay as their files made them may be let go: models, pictures.
void ReleaseUnused(TypeTest test);

[[noreturn]] void ThrowWrongType(std::string_view name, const std::type_info& wanted);

template <class T>
Shared<T> Load(std::string_view name) {
    Shared<T> asset = std::dynamic_pointer_cast<T>(LoadAny(name));
    if (!asset) ThrowWrongType(name, typeid(T));
    return asset;
}

/// The asset `name` of the settings folder.
template <class T>
Shared<T> Settings(std::string_view name) {
    return Load<T>("settings/" + std::string(name));
}

/// The value of an asset field: a name, null, or a record that describes an asset of its own in place.
Shared<Asset> Read(const Reader& from, TypeTest test, const std::type_info& type);

} // namespace Assets
} // namespace Engine

/*
 * Finds, builds and caches assets by name. `LoadAny` answers from the cache first, then passes the
 * file to the loader of its extension or treats it as a JSON description. A description is merged
 * with its bases, made into an empty object of its type and then filled. `Read` serves asset
 * fields: a name goes through `LoadAny`, while a record in place goes through the same steps but
 * is not cached. The loaders and the cache live in one `Library` for the whole program.
 */
#include "engine/assets/assets.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/content_files.h"
#include "engine/assets/json_text.h"
#include "engine/assets/table.h"
#include "engine/core/log.h"

namespace Engine::Assets {
namespace {

struct Library {
    // `std::less<>` lets both maps be searched with a `string_view` without building a string.
    std::map<std::string, Loader, std::less<>> loaders;
    std::map<std::string, Shared<Asset>, std::less<>> loaded;
};

/// Logs faults under the name of the asset's file.
class FileContext : public ReadContext {
public:
    explicit FileContext(std::string file) : _file(std::move(file)) {}
    void Report(const std::string& problem) const override { Log::Error("{}: {}", _file, problem); }

private:
    std::string _file;
};

// Gives the dot too. "models/crate.obj" gives ".obj", while "v1.2/crate" gives nothing, because
// the last separator found is the slash.
std::string_view ExtensionOf(std::string_view name) {
    const std::size_t dot = name.find_last_of("./");
    return dot != std::string_view::npos && name[dot] == '.' ? name.substr(dot) : std::string_view();
}

/// The description with its chain of bases laid underneath.
Json WithBases(const Json& description, int depth = 0) {
    constexpr int kMaxBases = 16;
    if (!description.is_object()) throw ContentError("expected a record");
    if (!description.contains("base")) return description;
    if (!description["base"].is_string()) throw ContentError("\"base\" must be a name");
    // Without a limit, two files that name each other as base would recurse for ever.
    if (depth > kMaxBases) throw ContentError("the bases form a loop");
    Json merged = WithBases(ContentFiles::ReadJson(description["base"].get<std::string>() + ".json"), depth + 1);
    Overlay(merged, description);
    return merged;
}

/// An asset of the description's "type", with its fields not yet read.
Shared<Asset> Create(const Reader& description, std::string_view defaultType) {
    const std::optional<Reader> given = description.Find("type");
    const std::string name(given ? given->Text() : defaultType);
    const TypeInfo* type = Types::Find(name);
    // Stays in a `unique_ptr` until its type is checked, so a refused object is freed.
    std::unique_ptr<Object> object(type && type->create ? type->create() : nullptr);
    if (!object || !IsA<Asset>(*object)) description.Fail(fmt::format("\"{}\" is not a type of asset", name));
    return Shared<Asset>(static_cast<Asset*>(object.release()));
}

void Fill(Asset& asset, const Reader& description) {
    // "type" and "base" steer the loading and are not fields of the asset, so they are named
    // apart.
    Types::Of(asset).Read(description, static_cast<Object*>(&asset), {"type", "base"});
    description.Attempt([&asset] { asset.OnFieldsRead(); });
}

Shared<Asset> Keep(std::string_view name, Shared<Asset> asset) {
    asset->SetPath(std::string(name));
    return Immortal<Library>().loaded[std::string(name)] = std::move(asset);
}

/// Runs `load`, and puts the file's name in front of an error that lacks it.
template <class Action>
Shared<Asset> Naming(const std::string& file, Action load) {
    try {
        return load();
    } catch (const ContentError& error) {
        // Errors from `ContentFiles` already start with the file's name, and a second one would
        // only repeat it.
        if (std::string_view(error.what()).starts_with(file)) throw;
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
}

Shared<Asset> LoadDescribed(std::string_view name, const std::string& file) {
    const Json merged = WithBases(ContentFiles::ReadJson(file));
    const FileContext context(file);
    const Reader description(merged, context);
    // Kept before it is filled, so that assets and templates may refer to one another.
    Shared<Asset> asset = Keep(name, Create(description, ""));
    Fill(*asset, description);
    return asset;
}

} // namespace

void AddLoader(std::string extension, Loader loader) {
    Immortal<Library>().loaders[std::move(extension)] = std::move(loader);
}

bool HasLoader(std::string_view name) {
    return Immortal<Library>().loaders.contains(ExtensionOf(name));
}

Shared<Asset> LoadAny(std::string_view name) {
    // The same library that `Keep` adds to while nested assets load. Adding to a `std::map` leaves
    // the iterators found here valid.
    const Library& library = Immortal<Library>();
    if (const auto found = library.loaded.find(name); found != library.loaded.end()) return found->second;

    const auto loader = library.loaders.find(ExtensionOf(name));
    if (loader != library.loaders.end()) {
        return Naming(std::string(name), [&] { return Keep(name, loader->second(name, ContentFiles::Read(name))); });
    }
    // A name whose extension has no loader also ends here: "crate.foo" is looked for as
    // "crate.foo.json".
    const std::string file = std::string(name) + ".json";
    return Naming(file, [&] { return LoadDescribed(name, file); });
}

void ReleaseUnused(TypeTest test) {
    // A count of 1 is the cache's own hold. It is checked first, so `test` runs just on assets
    // that nobody else holds.
    std::erase_if(Immortal<Library>().loaded,
                  [&](const auto& entry) { return entry.second.use_count() == 1 && test(*entry.second); });
}

void ThrowWrongType(std::string_view name, const std::type_info& wanted) {
    throw ContentError(fmt::format("{} is not a {}", name, TypeName(wanted)));
}

Shared<Asset> Read(const Reader& from, TypeTest test, const std::type_info& type) {
    if (from.IsText()) {
        Shared<Asset> asset = LoadAny(from.Text());
        if (!test(*asset)) ThrowWrongType(from.Text(), type);
        return asset;
    }
    // Null or a record with a serial key refers to an object instead of describing one.
    if (from.IsNull() || from.Find(kSerialKey)) {
        Object* object = from.Reference(test, type);
        return object ? static_cast<Asset*>(object)->shared_from_this() : nullptr;
    }
    const Json merged = WithBases(from.Raw());
    // The field's type is the default, so a record in place may leave out "type". The result is
    // not passed to `Keep`, so its path stays empty and two equal records make two assets.
    Shared<Asset> asset = Create(from.With(merged), TypeName(type));
    // Checked before filling, so that the fields of a wrong type are not read at all.
    if (!test(*asset)) ThrowWrongType("the record", type);
    Fill(*asset, from.With(merged));
    return asset;
}

} // namespace Engine::Assets

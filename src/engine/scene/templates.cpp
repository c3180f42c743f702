#include "engine/scene/templates.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/content_files.h"
#include "engine/assets/json_text.h"
#include "engine/scene/tree_builder.h"

namespace Engine::Templates {
namespace {

struct Built {
    Ref<SceneObject> root;
    std::set<std::string, std::less<>> names; ///< The files of the templates that its content names.
    bool askedFor = false;                    ///< Loaded by code or an asset, not only named by templates.
};

std::map<std::string, Built, std::less<>>& AllBuilt() {
    return Immortal<std::map<std::string, Built, std::less<>>>();
}

Ref<SceneObject> Build(const std::string& file) {
    Built& built = AllBuilt()[file];
    if (built.root) return built.root;
    TreeBuilder builder(file, ContentFiles::ReadJson(file));
    // Known before its fields are read, so that templates and assets may refer to one another.
    built.root = &builder.Root();
    builder.ReadFields();
    return built.root;
}

/// Only templates name it, and none of those is built any more.
bool Unneeded(const std::string& file) {
    const auto& all = AllBuilt();
    const auto built = all.find(file);
    return built != all.end() && !built->second.askedFor &&
           std::ranges::none_of(all, [&file](const auto& other) { return other.second.names.contains(file); });
}

} // namespace

Ref<SceneObject> Load(std::string_view name) {
    return LoadFile(TemplateFile(name));
}

bool Exists(std::string_view name) {
    return ContentFiles::Exists(TemplateFile(name));
}

Ref<SceneObject> LoadFile(const std::string& file) {
    AllBuilt()[file].askedFor = true;
    return Build(file);
}

Ref<SceneObject> LoadNamedBy(std::string_view name, std::string_view file) {
    const std::string named = TemplateFile(name);
    auto& all = AllBuilt();
    // A tree written in place is not kept here, so what it names is kept as if code had asked for it.
    if (const auto by = all.find(file); by != all.end()) {
        by->second.names.insert(named);
    } else {
        all[named].askedFor = true;
    }
    return Build(named);
}

void Forget(std::string_view name) {
    auto& all = AllBuilt();
    std::vector<std::string> going{TemplateFile(name)};
    while (!going.empty()) {
        const auto built = all.find(going.back());
        going.pop_back();
        if (built == all.end()) continue;
        const std::set<std::string, std::less<>> named = std::move(built->second.names);
        if (built->second.root) built->second.root->DestroyNow();
        ContentFiles::Forget(built->first);
        all.erase(built);
        for (const std::string& file : named) {
            if (Unneeded(file)) going.push_back(file);
        }
    }
}

Ref<SceneObject> FromText(std::string_view json) {
    TreeBuilder builder("Inline", ParseJson(json));
    builder.ReadFields();
    return &builder.Root();
}

} // namespace Engine::Templates

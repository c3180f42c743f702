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

/// The files of the templates that code or an asset asked for, and of those that they name, however far.
std::set<std::string, std::less<>> Reached() {
    const auto& all = AllBuilt();
    std::set<std::string, std::less<>> reached;
    std::vector<std::string> next;
    for (const auto& [file, built] : all) {
        if (built.askedFor) next.push_back(file);
    }
    while (!next.empty()) {
        const std::string file = std::move(next.back());
        next.pop_back();
        const auto built = all.find(file);
        if (!reached.insert(file).second || built == all.end()) continue;
        next.insert(next.end(), built->second.names.begin(), built->second.names.end());
    }
    return reached;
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
    const std::string file = TemplateFile(name);
    const auto forgotten = all.find(file);
    if (forgotten == all.end()) return;
    forgotten->second.askedFor = false;
    const std::set<std::string, std::less<>> kept = Reached();
    std::vector<Ref<SceneObject>> going;
    for (auto built = all.begin(); built != all.end();) {
        if (built->first != file && kept.contains(built->first)) {
            ++built;
            continue;
        }
        going.push_back(built->second.root);
        ContentFiles::Forget(built->first);
        built = all.erase(built);
    }
    for (const Ref<SceneObject>& root : going) {
        if (root) root->DestroyNow();
    }
}

Ref<SceneObject> FromText(std::string_view json) {
    TreeBuilder builder("Inline", ParseJson(json));
    builder.ReadFields();
    return &builder.Root();
}

} // namespace Engine::Templates

#include "engine/scene/templates.h"

#include <nlohmann/json.hpp>

#include "engine/assets/content_files.h"
#include "engine/assets/json_text.h"
#include "engine/scene/tree_builder.h"

namespace Engine::Templates {

Ref<SceneObject> Load(std::string_view name) {
    return LoadFile(TemplateFile(name));
}

bool Exists(std::string_view name) {
    return ContentFiles::Exists(TemplateFile(name));
}

namespace {

std::map<std::string, Ref<SceneObject>>& Built() {
    return Immortal<std::map<std::string, Ref<SceneObject>>>();
}

} // namespace

Ref<SceneObject> LoadFile(const std::string& file) {
    Ref<SceneObject>& root = Built()[file];
    if (root) return root;
    TreeBuilder builder(file, ContentFiles::ReadJson(file));
    // Known before its fields are read, so that templates and assets may refer to one another.
    root = &builder.Root();
    builder.ReadFields();
    return root;
}

void Forget(std::string_view name) {
    const auto built = Built().find(TemplateFile(name));
    if (built == Built().end()) return;
    if (built->second) built->second->DestroyNow();
    ContentFiles::Forget(built->first);
    Built().erase(built);
}

Ref<SceneObject> FromText(std::string_view json) {
    TreeBuilder builder("Inline", ParseJson(json));
    builder.ReadFields();
    return &builder.Root();
}

} // namespace Engine::Templates

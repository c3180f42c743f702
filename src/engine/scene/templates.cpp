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

Ref<SceneObject> LoadFile(const std::string& file) {
    Ref<SceneObject>& root = Immortal<std::map<std::string, Ref<SceneObject>>>()[file];
    if (root) return root;
    TreeBuilder builder(file, ContentFiles::ReadJson(file));
    // Known before its fields are read, so that templates and assets may refer to one another.
    root = &builder.Root();
    builder.ReadFields();
    return root;
}

Ref<SceneObject> FromText(std::string_view json) {
    TreeBuilder builder("Inline", ParseJson(json));
    builder.ReadFields();
    return &builder.Root();
}

} // namespace Engine::Templates

/*
 * Binds the shared content tables to their field names, checks the pointer's layers once they are
 * read, and hands out the one loaded instance.
 */
#include "engine/scene/project_settings.h"

#include "engine/assets/table.h"

namespace Engine {

void ProjectSettings::Describe(Table<ProjectSettings> table) {
    table.Field<&ProjectSettings::scenes>("scenes");
    table.Field<&ProjectSettings::layers>("layers");
    table.Field<&ProjectSettings::tags>("tags");
    table.Field<&ProjectSettings::pointerLayers>("pointerLayers");
}

void ProjectSettings::OnFieldsRead() {
    const auto isUnknown = [this](const std::string& name) { return std::ranges::count(layers, name) == 0; };
    // The erasing serves as the test: with layers A and B, a pointer layer C is counted once and
    // throws.
    if (std::erase_if(pointerLayers, isUnknown) > 0) throw ContentError("pointerLayers names an unknown layer");
}

const ProjectSettings& ProjectSettings::Get() {
    static const ProjectSettings& settings = *Assets::Settings<ProjectSettings>("project");
    return settings;
}

} // namespace Engine

#include "engine/scene/project_settings.h"

#include "engine/assets/table.h"

namespace Engine {

void ProjectSettings::Describe(Table<ProjectSettings> table) {
    table.Field<&ProjectSettings::scenes>("scenes");
    table.Field<&ProjectSettings::layers>("layers");
    table.Field<&ProjectSettings::tags>("tags");
}

const ProjectSettings& ProjectSettings::Get() {
    static const ProjectSettings& settings = *Assets::Settings<ProjectSettings>("project");
    return settings;
}

} // namespace Engine

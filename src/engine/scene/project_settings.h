#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace Engine {

/// The tables that all content shares: `settings/project`.
class ProjectSettings : public Asset {
public:
    static void Describe(Table<ProjectSettings> table);
    static const ProjectSettings& Get();

    std::vector<std::string> scenes; ///< By build index; the game starts with the first.
    std::vector<std::string> layers; ///< By layer index.
    std::vector<std::string> tags;
    /// The layers whose colliders the pointer can meet; it passes through all others.
    std::vector<std::string> pointerLayers;

private:
    void OnFieldsRead() override;
};

} // namespace Engine

#pragma once

#include "game/track/road/source_mesh.h"

/// What a component on or above a `MeshChunkBender` can decide for each chunk, given the chunk's index.
namespace SplineTools::Interfaces {

struct TypeDataPair {
    const Engine::TypeInfo* Type = nullptr; ///< Of a component.
    std::string Data;                       ///< Its field values, as JSON.
};

class IMeshIDProvider {
public:
    /// Nothing leaves the chunk its default mesh.
    virtual std::optional<Varbend::SourceMesh> GetMeshFromID(int id) const = 0;

protected:
    ~IMeshIDProvider() = default;
};

class IComponentsProvider {
public:
    virtual std::vector<TypeDataPair> GetAddedComponents(int id) const = 0;

protected:
    ~IComponentsProvider() = default;
};

} // namespace SplineTools::Interfaces

#pragma once

#include <set>

#include "game/track/road/mesh_bender.h"

namespace Engine {
class Material;
class PhysicMaterial;
} // namespace Engine

namespace Varbend {

/// Covers the nearest spline on or above its object with bent copies of a mesh: a road, a railing, the ground.
/// All it makes lives under one child, and is made again when the spline's nodes or the generator switch change.
class VarbendTiling : public Component {
public:
    static void Describe(Table<VarbendTiling> table);

    /// The distances that it covers; an end of 0 is the spline's.
    Vec2 Interval() const { return useClamp ? minMaxClamp : Vec2(0); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsRead() override { _toUpdate = true; }
    void Update() override;

    void OnGeneratorsChangedState(bool);
    void OnNodeListChanged(Spline&, const ListChangedEventArgs&) { _toUpdate = true; }

    /// Gives the objects that it made or kept.
    std::set<Ref<SceneObject>> CreateMeshes() const;
    MeshBender& FindOrCreateBender(const std::string& name, const SourceMesh& source) const;
    Bender& FindOrCreateChunkBender(const std::string& name, const SourceMesh& source) const;

    Shared<Mesh> mesh;
    Shared<Material> material;
    Shared<PhysicMaterial> physicMaterial; ///< Not for chunks.
    Vec3 translation{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    bool useClamp = false;
    Vec2 minMaxClamp{0}; ///< The distances to cover; an end of 0 is the spline's.
    bool generateCollider = true;
    /// Without it nothing is generated, and the children that the template holds stay as they are.
    bool updateInPlayMode = false;
    bool curveSpace = false; ///< One mesh for each curve; the clamp does not apply.
    FillingMode mode = FillingMode::StretchToInterval;
    int layer = 0;   ///< Of the chunks.
    std::string Tag; ///< Of the chunks.

    Ref<SceneObject> _generated;
    Ref<Spline> _spline;
    bool _toUpdate = false;
};

} // namespace Varbend

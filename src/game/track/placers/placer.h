#pragma once

#include "foundation/transform_data.h"
#include "game/track/spline/spline.h"

namespace SplineTools {

using namespace Engine;
using Utils::DataExtension::TransformData;

/// What the entries of both placers share.
struct PlaceSettings {
    template <class Entry>
    static void DescribeShared(Table<Entry> table) {
        table.template Field<&PlaceSettings::MinMaxPlacing>("MinMaxPlacing");
        table.template Field<&PlaceSettings::UseNormalPlacing>("UseNormalPlacing");
        table.template Field<&PlaceSettings::NormalOffset>("NormalOffset");
        table.template Field<&PlaceSettings::Transform>("Transform");
    }

    Vec2 MinMaxPlacing{0};         ///< From and to, as distances along the spline.
    bool UseNormalPlacing = false; ///< Turns the copies with the track, and moves them by `NormalOffset`.
    Vec3 NormalOffset{0};          ///< In the track's frame: z along it, y out of its surface.
    TransformData Transform;       ///< Its position is an offset along the world's axes.
};

/// Puts copies of templates along a spline, after the updates of any frame in which the spline has changed. It owns all
/// the children of its object.
class Placer : public Component {
public:
    static void Describe(Table<Placer> table);

    Ref<Varbend::Spline> Spline() const { return spline; }
    void SetDirty() { _isDirty = true; }

protected:
    void OnEnable() override;
    void RebuildIfDirty();
    virtual void Rebuild() = 0;

    /// The child of that name, emptied.
    Ref<SceneObject> ClearedGroup(const std::string& name) const;
    /// `mirrored` reflects the track, but not the offsets, across x = 0.
    void Place(Ref<SceneObject> original, Ref<SceneObject> group, float distance, const PlaceSettings& entry,
               const TransformData& pose, bool mirrored = false) const;

private:
    void LateUpdate() override { RebuildIfDirty(); }

    Ref<Varbend::Spline> spline;

    bool _isDirty = false;
};

} // namespace SplineTools

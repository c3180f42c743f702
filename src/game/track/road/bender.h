#pragma once

#include <map>

#include "game/track/road/source_mesh.h"
#include "game/track/spline/spline.h"

namespace Varbend {

/// Bends a source mesh along a stretch of a spline, after the updates of any frame in which either has changed.
class Bender : public Component {
public:
    const SourceMesh& Source() const { return _source; }
    void SetSource(const SourceMesh& source) { Set(_source, source); }
    /// Distances along `spline`; an `end` of 0 is its end. Throws `std::invalid_argument` when they are not on it.
    virtual void SetInterval(Ref<Spline> spline, float start, float end);

    void SetDirty() { _isDirty = true; }
    void ComputeIfNeeded();

protected:
    virtual void Fill() = 0;

    template <class T>
    void Set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    /// Appends one copy of `source`. `sampleAt` is asked once for each distance of a vertex from the source's start.
    template <class SampleAt>
    static void Bend(const SourceMesh& source, std::vector<MeshVertex>& bent, SampleAt sampleAt) {
        const SourceMesh::Data& data = source.GetData();
        std::map<float, CurveSample> sampleCache;
        for (const MeshVertex& vertex : data.vertices) {
            const float along = vertex.position.x - data.minX;
            auto cached = sampleCache.find(along);
            if (cached == sampleCache.end()) cached = sampleCache.emplace(along, sampleAt(along)).first;
            bent.push_back(cached->second.GetBent(vertex));
        }
    }

    void ForgetSpline();
    float IntervalLength() const;
    /// The distance along the spline of a point `along` the interval, without what rounding added past the end.
    float SplineDistance(float along) const;
    /// Past the spline's end it goes on from the start.
    CurveSample WrappedSample(float along) const;

    Ref<Spline> _spline;
    float _intervalStart = 0, _intervalEnd = 0;

private:
    void LateUpdate() override { ComputeIfNeeded(); }

    SourceMesh _source;
    bool _isDirty = false;
};

} // namespace Varbend

/*
 * Bends a mesh along a spline interval or a single curve and gives the result to the renderer and,
 * if there is one, the collider. Each SetInterval overload drops the other's path. Fill picks a
 * strategy by mode; each strategy hands Bend a function from a distance along the mesh to a curve
 * sample.
 */
#include "game/track/road/mesh_bender.h"

#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"

namespace Varbend {

void MeshBender::SetInterval(Ref<Spline> spline, float start, float end) {
    Bender::SetInterval(spline, start, end);
    ForgetCurve();
}

void MeshBender::SetInterval(Ref<CubicBezierCurve> curve) {
    if (!curve) throw std::invalid_argument("curve");
    ForgetSpline();
    // Ends the subscription to the previous curve, so setting the same curve twice still leaves
    // just one. The null test above comes first, so a bad call changes nothing.
    ForgetCurve();
    _curve = curve;
    _curve->Changed.Subscribe(this, &MeshBender::SetDirty);
    SetDirty();
}

void MeshBender::ForgetCurve() {
    if (_curve) _curve->Changed.Unsubscribe(this);
    _curve = nullptr;
}

void MeshBender::Fill() {
    if (!_spline && !_curve) return;

    std::vector<MeshVertex> bent;
    switch (_mode) {
        case FillingMode::StretchToInterval: FillStretch(bent); break;
        case FillingMode::Repeat: FillRepeat(bent); break;
        default: FillOnce(bent); break;
    }

    const auto result = std::make_shared<Mesh>();
    MeshUtility::Update(*result, Source(), bent);
    Owner().Get<MeshRenderer>()->mesh = result;
    if (const auto collider = Owner().Get<MeshCollider>()) collider->SetMesh(result);
}

CurveSample MeshBender::CurveSampleAt(float along) const {
    return _curve->GetSampleAtDistance(std::min(along, _curve->Length()));
}

void MeshBender::FillOnce(std::vector<MeshVertex>& bent) const {
    Bend(Source(), bent, [this](float along) {
        if (!_spline) return CurveSampleAt(along);
        if (_spline->IsLoop()) return WrappedSample(along);
        return _spline->GetSampleAtDistance(std::min(SplineDistance(along), _spline->Length()));
    });
}

void MeshBender::FillRepeat(std::vector<MeshVertex>& bent) const {
    // Copies are whole, so a rest stays bare: a mesh 3 long over 10 gives three copies, at offsets
    // 0, 3 and 6.
    const int copies = Source().CopiesIn(_spline ? IntervalLength() : _curve->Length());
    for (int copy = 0; copy < copies; ++copy) {
        const float offset = static_cast<float>(copy) * Source().GetData().length;
        Bend(Source(), bent,
             [&](float along) { return _spline ? WrappedSample(offset + along) : CurveSampleAt(offset + along); });
    }
}

void MeshBender::FillStretch(std::vector<MeshVertex>& bent) const {
    const float length = Source().GetData().length;
    Bend(Source(), bent, [&](float along) {
        // The share of the way along the mesh. With length 4 and an interval of 20, a vertex at 1
        // gets 0.25 and lands 5 into the interval. A mesh without length gets 0, which avoids a
        // division by zero.
        const float rate = length > 0 ? along / length : 0;
        if (!_spline) return CurveSampleAt(rate * _curve->Length());
        const float distance = SplineDistance(rate * IntervalLength());
        if (distance > _spline->Length()) {
            Log::Info("dist {} spline length {} start {}", distance, _spline->Length(), _intervalStart);
        }
        return _spline->GetSampleAtDistance(distance);
    });
}

} // namespace Varbend

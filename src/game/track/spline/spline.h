#pragma once

#include "game/track/spline/cubic_bezier_curve.h"

namespace Varbend {

enum class ListChangeType { Add, Insert, Remove, clear };

struct ListChangedEventArgs {
    ListChangeType type = ListChangeType::clear;
    std::vector<Shared<SplineNode>> newItems = {}, removedItems = {};
    int insertIndex = 0, removeIndex = 0;
};

/// A chain of curves through nodes; it has curves from the moment it is switched on. Points and samples are in the
/// object's own space: the spline never applies the object's pose.
class Spline : public Component {
public:
    using Curves = std::vector<std::unique_ptr<CubicBezierCurve>>;

    static void Describe(Table<Spline> table);

    float Length() const { return _length; }
    const SplineNodeList& Nodes() const { return nodes; }
    const Curves& GetCurves() const { return curves; }

    // A time runs from 0 to the last node's index, a distance from 0 to `Length`. Others throw `std::invalid_argument`.

    CurveSample GetSample(float t) const;
    CurveSample GetSampleAtDistance(float distance) const;
    CubicBezierCurve& GetCurve(float t) const;
    int GetNodeIndexForTime(float t) const;

    /// The sample nearest to `point`, and its `distance` along the spline.
    CurveSample GetProjectionSample(Vec3 point, float& distance) const;
    CurveSample GetProjectionSample(Vec3 point) const;
    float GetDistanceFromProjectionSample(Vec3 point) const;

    /// Where a sample lies in the world, by the object's position and rotation but not its scale.
    Vec3 WorldLocation(const CurveSample& sample) const;

    void AddNode(Shared<SplineNode> node);
    /// Before the node at `index`, which is not the first.
    void InsertNode(int index, Shared<SplineNode> node);
    void RemoveNode(Shared<SplineNode> node);
    /// Replaces the nodes with two that make one short bend.
    void Reset();
    void RefreshCurves();

    /// The first and last nodes of a loop mirror each other's changes.
    bool IsLoop() const { return isLoop; }
    void SetLoop(bool loop);

    Event<Spline&, const ListChangedEventArgs&> NodeListChanged;
    /// Raised after every change of any curve.
    EventList CurveChanged;

private:
    void OnEnable() override { RefreshCurves(); }
    void OnFieldsRead() override;

    /// Makes the curve that starts at node `index`.
    void InsertCurve(std::size_t index);
    void OnNodesEdited(const ListChangedEventArgs& change);
    void UpdateAfterCurveChanged();
    void UpdateLoopBinding();
    void MirrorLoopEnd(SplineNode& changed);

    SplineNodeList nodes;
    bool isLoop = false;

    Curves curves;
    float _length = 0;
    Shared<SplineNode> _start, _end;
};

} // namespace Varbend

/*
 * Keeps a list of curves in step with a list of nodes, curve i running from node i to node i + 1,
 * and maps times, distances and points onto the right curve. Edits change both lists, then pass
 * through OnNodesEdited, which tells listeners, totals the length and renews the loop binding.
 * Changes to a node arrive through its curves, whose events lead to the same totalling.
 */
#include "game/track/spline/spline.h"

namespace Varbend {
namespace {

/// A distance this little beyond a curve's end still counts as its end.
constexpr float kSeamTolerance = 0.0001f;

} // namespace

void Spline::Describe(Table<Spline> table) {
    table.Field<&Spline::nodes>("nodes");
    table.Field<&Spline::isLoop>("isLoop");
    table.Field<&Spline::CurveChanged>("CurveChanged");
}

void Spline::OnFieldsRead() {
    // While the component is off, the curves can wait: OnEnable builds them from the nodes then
    // present.
    if (IsOn()) RefreshCurves();
}

int Spline::GetNodeIndexForTime(float t) const {
    const int last = static_cast<int>(nodes.size()) - 1;
    if (!(t >= 0 && t <= static_cast<float>(last))) {
        throw std::invalid_argument(
            fmt::format("Time must be between 0 and last node index ({}). Given time was {}.", last, t));
    }
    // The last node starts no curve, so its time belongs to the end of the curve before. With four
    // nodes, time 3 gives index 2, and GetSample asks that curve for time 1.
    return std::min(static_cast<int>(t), last - 1);
}

CubicBezierCurve& Spline::GetCurve(float t) const {
    return *curves.at(static_cast<std::size_t>(GetNodeIndexForTime(t)));
}

CurveSample Spline::GetSample(float t) const {
    return GetCurve(t).GetSample(t - static_cast<float>(GetNodeIndexForTime(t)));
}

CurveSample Spline::GetSampleAtDistance(float distance) const {
    if (!(distance >= 0 && distance <= _length)) {
        throw std::invalid_argument(fmt::format(
            "Distance must be between 0 and spline length ({}). Given distance was {}.", _length, distance));
    }
    for (const auto& curve : curves) {
        // The second test matters on long curves: at a length of 3000 the tolerance is lost in
        // float rounding, and the first test would refuse the exact end.
        const float length = curve->Length();
        // The last curve takes whatever is left: on a long track, rounding alone can exceed the tolerance.
        if (distance < length + kSeamTolerance || distance <= length || curve == curves.back()) {
            // Cut back to the length, because the curve itself refuses a distance even slightly
            // past its end.
            return curve->GetSampleAtDistance(std::min(distance, length));
        }
        distance -= length;
    }
    throw std::runtime_error("Something went wrong with GetSampleAtDistance.");
}

// Projects the point on each curve and keeps the closest result; on a tie the earlier curve wins.
// With curves 10 and 8 long, a hit 3 into the second gives a distance of 13. Without curves it
// returns a default sample and distance 0.
CurveSample Spline::GetProjectionSample(Vec3 point, float& distance) const {
    CurveSample best;
    float bestGap = kInfinity, lengthBefore = 0;
    distance = 0;
    for (const auto& curve : curves) {
        const CurveSample sample = curve->GetProjectionSample(point);
        const float gap = SquaredLength(sample.location - point);
        // The first curve is taken whatever its gap, so that even a gap that is not a finite
        // number yields a sample of this spline.
        if (gap < bestGap || curve == curves.front()) {
            best = sample;
            bestGap = gap;
            distance = lengthBefore + sample.distanceInCurve;
        }
        lengthBefore += curve->Length();
    }
    return best;
}

CurveSample Spline::GetProjectionSample(Vec3 point) const {
    float distance = 0;
    return GetProjectionSample(point, distance);
}

float Spline::GetDistanceFromProjectionSample(Vec3 point) const {
    float distance = 0;
    GetProjectionSample(point, distance);
    return distance;
}

Vec3 Spline::WorldLocation(const CurveSample& sample) const {
    return Owner().Rotation() * sample.location + Owner().Position();
}

void Spline::AddNode(Shared<SplineNode> node) {
    // The node goes in first because InsertCurve reads both ends from the list. A first node makes
    // no curve.
    nodes.push_back(node);
    if (nodes.size() > 1) InsertCurve(nodes.size() - 2);
    OnNodesEdited({.type = ListChangeType::Add, .newItems = {std::move(node)}});
}

void Spline::InsertNode(int index, Shared<SplineNode> node) {
    if (index == 0) throw std::runtime_error("Can't insert a node at index 0");
    const auto place = static_cast<std::size_t>(index);
    // This lookup throws for an index below 0 or past the last node before anything is changed, so
    // appending is left to AddNode. The reference survives the insertion below, since the list
    // holds pointers.
    CubicBezierCurve& before = *curves.at(place - 1);
    nodes.insert(nodes.begin() + index, node);
    InsertCurve(place);
    // Inserting X at 1 into A, B, C first adds the curve X to B, then moves the end of A to B onto
    // X. In this order the chain is complete when ConnectEnd raises its event.
    before.ConnectEnd(node);
    OnNodesEdited({.type = ListChangeType::Insert, .newItems = {std::move(node)}, .insertIndex = index});
}

void Spline::RemoveNode(Shared<SplineNode> node) {
    if (nodes.size() <= 2) throw std::runtime_error("Can't remove the node because a spline needs at least 2 nodes.");
    const auto found = std::ranges::find(nodes, node);
    if (found == nodes.end()) throw std::invalid_argument("The node is not on this spline.");

    const int index = static_cast<int>(found - nodes.begin());
    const bool isLast = found + 1 == nodes.end();
    // The curve that starts at the node goes, or for the last node the one that ends there.
    // Removing B from A, B, C drops B to C and then stretches A to B as far as C.
    curves.erase(curves.begin() + (isLast ? index - 1 : index));
    const auto following = nodes.erase(found);
    if (index > 0 && !isLast) curves[static_cast<std::size_t>(index) - 1]->ConnectEnd(*following);
    OnNodesEdited({.type = ListChangeType::Remove, .removedItems = {std::move(node)}, .removeIndex = index});
}

void Spline::Reset() {
    nodes.clear();
    curves.clear();
    AddNode(std::make_shared<SplineNode>(Vec3(5, 0, 0), Vec3(5, 0, -3)));
    AddNode(std::make_shared<SplineNode>(Vec3(10, 0, 0), Vec3(10, 0, 3)));
    // The default arguments carry the type clear, so listeners hear of both additions and then of
    // a full change.
    OnNodesEdited({});
}

void Spline::RefreshCurves() {
    curves.clear();
    for (std::size_t index = 0; index + 1 < nodes.size(); ++index) InsertCurve(index);
    OnNodesEdited({});
}

void Spline::InsertCurve(std::size_t index) {
    auto curve = std::make_unique<CubicBezierCurve>(nodes[index], nodes[index + 1]);
    // The curve took its first samples in its constructor, before this subscription, so callers
    // must total the length themselves through OnNodesEdited.
    curve->Changed.Subscribe(this, &Spline::UpdateAfterCurveChanged);
    // The index is capped because nodes may be added before the component is switched on, when
    // there are fewer curves than nodes call for.
    curves.insert(curves.begin() + static_cast<std::ptrdiff_t>(std::min(index, curves.size())), std::move(curve));
}

void Spline::OnNodesEdited(const ListChangedEventArgs& change) {
    // Listeners run before the length is totalled and may still read the old one; CurveChanged
    // follows once it is up to date.
    NodeListChanged(*this, change);
    UpdateAfterCurveChanged();
    UpdateLoopBinding();
}

void Spline::UpdateAfterCurveChanged() {
    _length = 0;
    for (const auto& curve : curves) _length += curve->Length();
    CurveChanged.Invoke();
}

void Spline::SetLoop(bool loop) {
    isLoop = loop;
    UpdateLoopBinding();
}

// Lets go of the former ends before binding the present ones, as an edit may have changed which
// nodes are first and last. On binding, the last node takes over the first one's values.
void Spline::UpdateLoopBinding() {
    if (_start) _start->Changed.Unsubscribe(this);
    if (_end) _end->Changed.Unsubscribe(this);
    _start = _end = nullptr;
    if (!isLoop || nodes.size() < 2) return;

    _start = nodes.front();
    _end = nodes.back();
    _start->Changed.Subscribe(this, &Spline::MirrorLoopEnd);
    _end->Changed.Subscribe(this, &Spline::MirrorLoopEnd);
    MirrorLoopEnd(*_start);
}

void Spline::MirrorLoopEnd(SplineNode& changed) {
    SplineNode& other = &changed == _start.get() ? *_end : *_start;
    // Unsubscribed while it is written, or its own events would call back into this function. Its
    // curve stays subscribed and resamples for each value that differs.
    other.Changed.Unsubscribe(this);
    other.SetPosition(changed.Position());
    other.SetDirection(changed.Direction());
    other.SetRoll(changed.Roll());
    other.SetScale(changed.Scale());
    other.SetUp(changed.Up());
    other.Changed.Subscribe(this, &Spline::MirrorLoopEnd);
}

} // namespace Varbend

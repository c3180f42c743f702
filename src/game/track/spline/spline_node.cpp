/*
 * Reads, writes and copies the nodes of a spline. Reading takes two passes: the first creates
 * every node with its position, the second works out handles for the short entries, whose default
 * reach depends on neighbours on both sides. Writing always produces full records, so a short
 * entry does not come back in its short form.
 */
#include "game/track/spline/spline_node.h"

namespace Varbend {
namespace {

constexpr std::size_t kSlopeIndex = 2, kReachIndex = 3;
constexpr float kDefaultReachShare = 1.0f / 3;

float NumberOr(const Reader& list, std::size_t index, float fallback) {
    return index < list.Size() ? static_cast<float>(list[index].Number()) : fallback;
}

Shared<SplineNode> ReadNode(const Reader& from) {
    auto node = std::make_shared<SplineNode>();
    if (!from.IsList()) {
        ReadValue(from, *node);
        return node;
    }
    // Two to four numbers are accepted.
    if (from.Size() < kSlopeIndex || from.Size() > kReachIndex + 1) from.Fail("expected [x, y, slope, reach]");
    node->SetPosition({from[0].Number(), from[1].Number(), 0});
    return node;
}

float DistanceToNearerNeighbour(const SplineNodeList& nodes, std::size_t index) {
    const auto distanceTo = [&](std::size_t other) {
        // For node 0, index - 1 wraps to the largest value and fails this test, so a missing
        // neighbour on either side counts as infinitely far.
        return other < nodes.size() ? glm::distance(nodes[index]->Position(), nodes[other]->Position()) : kInfinity;
    };
    return nodes.size() > 1 ? std::min(distanceTo(index - 1), distanceTo(index + 1)) : 0;
}

} // namespace

void SplineNode::Describe(Table<SplineNode> table) {
    table.Required<&SplineNode::position>("position");
    table.Required<&SplineNode::direction>("direction");
    table.Field<&SplineNode::up>("up");
    table.Field<&SplineNode::scale>("scale");
    table.Field<&SplineNode::roll>("roll");
    table.Field<&SplineNode::rotation>("rotation");
}

void SplineNode::SetRotation(Vec3 value) {
    // Differences below the tolerance are dropped without an event, while the other setters
    // compare exactly.
    if (glm::distance(value, rotation) >= kTinyLength) Set(rotation, value);
}

void SplineNodeList::Read(const Reader& from) {
    clear();
    for (std::size_t index = 0; index < from.Size(); ++index) push_back(ReadNode(from[index]));

    for (std::size_t index = 0; index < size(); ++index) {
        const Reader entry = from[index];
        // A full record already brought its own handle.
        if (!entry.IsList()) continue;
        const Vec3 heading = AngleAxis(NumberOr(entry, kSlopeIndex, 0), kForward) * kRight;
        const float reach = NumberOr(entry, kReachIndex, DistanceToNearerNeighbour(*this, index) * kDefaultReachShare);
        // For [0, 0] and [9, 0] the slope is 0 and the reach 9 / 3 = 3, which puts the handles at
        // x = 3 and x = 12.
        at(index)->SetDirection(at(index)->Position() + heading * reach);
    }
}

void SplineNodeList::Write(const Writer& to) const {
    to.BeginList();
    for (const Shared<SplineNode>& node : *this) WriteValue(to.Append(), *node);
}

void SplineNodeList::Remap(const Remapper&) {
    for (Shared<SplineNode>& node : *this) {
        node = std::make_shared<SplineNode>(*node);
        // Subscribers that came along with the copied event belong to the source node's curves and
        // must not hear of this one.
        node->Changed.Clear();
    }
}

} // namespace Varbend

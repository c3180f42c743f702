/*
 * Pins down the geometry of the spline: its length, sampling by distance or by curve index,
 * projection of a point, bending of mesh vertices, and edits to the node list. Splines are built
 * from JSON through a template and then instantiated, as in a level. Most expected values come
 * from straight lines along x, where distance and coordinate agree, so an error in sampling shows
 * directly as a wrong x.
 */
#include "game/track/spline/spline.h"

#include <gtest/gtest.h>

#include "engine/scene/templates.h"
#include "support/stage.h"

namespace Varbend {
namespace {

Ref<SceneObject> SplineTemplate(std::string_view fields) {
    // Static, so the stage is set up on first use and stays alive for the splines of later tests.
    static const Testing::Stage stage;
    return Templates::FromText(fmt::format(R"({{"components": {{"Spline": {{{}}}}}}})", fields));
}

Ref<Spline> MakeSpline(std::string_view nodes) {
    return Instantiate(SplineTemplate(fmt::format(R"("nodes": {})", nodes)))->Get<Spline>();
}

Shared<SplineNode> NodeAt(float x) {
    // The second argument is a point in the same space as the position, not an offset, hence x +
    // 1.
    return std::make_shared<SplineNode>(Vec3(x, 0, 0), Vec3(x + 1, 0, 0));
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected) {
    if (glm::distance(actual, expected) < 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Spline, MeasuresAndFollowsAQuarterCircle) {
    // Handles of 0.55228 times the radius are the usual cubic approximation of a quarter circle.
    // With radius 10 the arc is 10 * pi / 2 = 5 * pi long.
    const auto spline = MakeSpline("[[0, 0, 0, 5.5228], [10, 10, 90, 5.5228]]");
    EXPECT_NEAR(spline->Length(), 5 * kPi, 0.01f);
    EXPECT_EQ(spline->GetCurve(0).GetSamples().back().timeInCurve, 1);

    const float diagonal = std::sqrt(0.5f);
    const CurveSample middle = spline->GetSampleAtDistance(spline->Length() / 2);
    EXPECT_TRUE(Near(middle.location, {10 * diagonal, 10 - 10 * diagonal, 0}));
    EXPECT_TRUE(Near(middle.Rotation() * kForward, {diagonal, diagonal, 0}));
    EXPECT_TRUE(Near(middle.Rotation() * kUp, {-diagonal, diagonal, 0}));
    // `GetSample` counts in curves, so on a spline with a single curve 1 is the end.
    EXPECT_TRUE(Near(spline->GetSample(1).location, {10, 10, 0}));
}

TEST(Spline, BendingLaysAMeshsHeightAlongTheNormalAndItsWidthAcrossAClimb) {
    CurveSample climb;
    climb.location = {1, 2, 3};
    climb.tangent = {std::sqrt(0.75f), 0.5f, 0}; // 30 degrees up
    climb.scale = {2, 3};
    const Vec3 normal(-0.5f, std::sqrt(0.75f), 0);

    // The vertex's x of 5 has no effect, as the sample already fixes the place along the curve.
    // Its y is scaled by 3 along the normal and its z by 2 across.
    const MeshVertex bent = climb.GetBent({.position = {5, 1, 1}, .normal = kUp});
    EXPECT_TRUE(Near(bent.position, climb.location + 3.0f * normal + Vec3(0, 0, 2)));
    EXPECT_TRUE(Near(bent.normal, normal));
    EXPECT_TRUE(Near(climb.GetBent({.position = {-4, 0, 0}, .normal = kForward}).normal, {0, 0, 1}));
}

TEST(Spline, KeepsASeamOnTheEarlierCurveAndRefusesWhatLiesOutside) {
    const auto spline = MakeSpline("[[0, 0], [30, 0], [60, 0]]");
    const Ref<CubicBezierCurve> first = &spline->GetCurve(0), second = &spline->GetCurve(1);
    // A distance slightly past the seam still belongs to the first curve, which absorbs rounding;
    // a thousandth past it belongs to the second.
    EXPECT_EQ(spline->GetSampleAtDistance(first->Length() + 0.00005f).curve, first);
    EXPECT_EQ(spline->GetSampleAtDistance(first->Length() + 0.001f).curve, second);
    EXPECT_EQ(MakeSpline("[[-30, 0], [0, 0], [30, 0]]")->GetProjectionSample({0, 5, 0}).timeInCurve, 1);

    // NaN fails every comparison, so a check written as "below 0 or above the length" would let it
    // through.
    for (const float distance : {-0.01f, 60.01f, std::nanf("")}) {
        EXPECT_THROW(spline->GetSampleAtDistance(distance), std::invalid_argument) << distance;
    }
    EXPECT_THROW(spline->GetSample(2.01f), std::invalid_argument);
}

TEST(Spline, TheEndOfALongTrackCanAlwaysBeSampled) {
    const auto spline = MakeSpline("[[0, 0]]");
    for (int node = 1; node <= 80; ++node) {
        spline->AddNode(NodeAt(static_cast<float>(node) * 97.3f));
        // The length is a sum of rounded curve lengths, and asking for exactly that distance must
        // neither throw nor miss the last node, however many curves were added.
        EXPECT_NEAR(spline->GetSampleAtDistance(spline->Length()).location.x, node * 97.3, 0.02);
    }
}

TEST(Spline, ProjectionIsExactAtSamplesAndLagsBetweenThem) {
    const auto spline = MakeSpline("[[0, 0], [30, 0], [60, 0]]"); // a sample at every unit
    EXPECT_NEAR(spline->GetDistanceFromProjectionSample({42, 7, -3}), 42, 1e-3f);
    // Between samples the fraction comes out squared: 0.5 gives 0.25, and 0.9 gives 0.81. Whole
    // units are exact, and a point beyond the end is held at 60.
    EXPECT_NEAR(spline->GetDistanceFromProjectionSample({42.5f, 7, 0}), 42.25f, 1e-3f);
    EXPECT_NEAR(spline->GetDistanceFromProjectionSample({42.9f, 0, 0}), 42.81f, 1e-3f);
    EXPECT_NEAR(spline->GetDistanceFromProjectionSample({500, 0, 0}), 60, 1e-3f);
}

TEST(Spline, CoincidingNodesGiveFiniteSamples) {
    // Zero length leaves no direction to normalise, so the tangent must stay zero and the rotation
    // neutral rather than turn into NaN.
    const auto spline = MakeSpline("[[700, 3], [700, 3], [700, 3]]");
    EXPECT_EQ(spline->Length(), 0);
    for (const CurveSample& sample :
         {spline->GetSampleAtDistance(0), spline->GetSample(1.5f), spline->GetProjectionSample({1, 2, 3})}) {
        EXPECT_EQ(sample.location, Vec3(700, 3, 0));
        EXPECT_EQ(sample.tangent, Vec3(0));
        EXPECT_EQ(sample.Rotation(), kNoRotation);
    }
}

TEST(Spline, EditsKeepTheCurvesChainedThroughTheNodes) {
    const auto spline = MakeSpline("[[0, 0], [30, 0]]");
    std::vector<ListChangeType> changes;
    spline->NodeListChanged.SubscribeUnowned([&](Spline&, const auto& change) { changes.push_back(change.type); });
    const auto expectChain = [&](const std::vector<float>& xs) {
        ASSERT_EQ(spline->GetCurves().size(), xs.size() - 1);
        for (std::size_t index = 0; index + 1 < xs.size(); ++index) {
            EXPECT_NEAR(spline->GetCurves()[index]->GetSample(0).location.x, xs[index], 1e-3f);
            EXPECT_NEAR(spline->GetCurves()[index]->GetSample(1).location.x, xs[index + 1], 1e-3f);
        }
        EXPECT_NEAR(spline->Length(), xs.back() - xs.front(), 1e-3f);
    };

    const auto inserted = NodeAt(20);
    spline->AddNode(NodeAt(50));
    spline->InsertNode(1, inserted);
    // Moving a node after its insertion must reshape the curves on both sides of it.
    inserted->SetPosition({19, 0, 0});
    expectChain({0, 19, 30, 50});
    EXPECT_THROW(spline->InsertNode(0, NodeAt(-5)), std::runtime_error);

    spline->RemoveNode(inserted);
    // A removed node must no longer be listened to, or this move would drag a curve to -99.
    inserted->SetPosition({-99, 0, 0});
    expectChain({0, 30, 50});
    spline->RemoveNode(spline->Nodes().back());
    expectChain({0, 30});
    // Two nodes are the least a spline keeps, so the removal is refused.
    EXPECT_THROW(spline->RemoveNode(spline->Nodes().front()), std::runtime_error);

    using enum ListChangeType;
    // The two refused edits raise no event, and moving a node is not a change of the list.
    EXPECT_EQ(changes, (std::vector{Add, Insert, Remove, Remove}));
}

TEST(Spline, ALoopMirrorsItsEndsWithoutTouchingItsTemplate) {
    const auto original = SplineTemplate(R"("isLoop": true, "nodes": [[0, 0], [10, 5, 180], [3, 3]])");
    const auto spline = Instantiate(original)->Get<Spline>();
    SplineNode &first = *spline->Nodes().front(), &last = *spline->Nodes().back();
    // The third node was given at (3, 3), but looping puts it onto the first.
    EXPECT_EQ(last.Position(), Vec3(0));

    // The mirroring works backwards too: moving the last node takes the first along, until the
    // loop is switched off.
    last.SetPosition({1, 1, 1});
    EXPECT_TRUE(Near(spline->GetSample(0).location, {1, 1, 1}));
    spline->SetLoop(false);
    first.SetRoll(30);
    EXPECT_EQ(last.Roll(), 0);
    // Instances own copies of their nodes; a shared node would have carried these edits into the
    // template.
    EXPECT_EQ(original->Get<Spline>()->Nodes().back()->Position(), Vec3(3, 3, 0));
}

} // namespace
} // namespace Varbend

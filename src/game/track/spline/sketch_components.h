/*
 * Declares component and record types whose Describe functions tie content keys to their fields.
 * Every key is bound with Field rather than Required, and the types have no update or event code
 * of their own. ExampleTrack nests records two levels deep, from segments to meshes, while the two
 * extrusion types share one templated base.
 */
#pragma once

#include "engine/render/mesh.h"
#include "foundation/prelude.h"

/// Ways of dressing a spline that no level uses. They are data only: content can hold them, and they do nothing.
namespace Varbend {

using namespace Engine;

struct SplineSmoother : Component {
    static void Describe(Table<SplineSmoother> table) { table.Field<&SplineSmoother::curvature>("curvature"); }

    float curvature = 0;
};

/// A flat shape drawn along the spline.
template <class Self>
struct Extrusion : Component {
    // The table is that of the derived type, so each derived type registers under its own name
    // with the same four keys. The template keyword is needed because the table's type depends on
    // Self.
    static void Describe(Table<Self> table) {
        table.template Field<&Self::shapeVertices>("shapeVertices");
        table.template Field<&Self::textureScale>("textureScale");
        table.template Field<&Self::textureOffset>("textureOffset");
        table.template Field<&Self::sampleSpacing>("sampleSpacing");
    }

    std::vector<Vec2> shapeVertices;
    float textureScale = 1, textureOffset = 0, sampleSpacing = 1;
};
// Passing itself as Self gives each of the two a separate base class, so they are unrelated types
// and a reference to one cannot hold the other.
struct SplineExtrusion : Extrusion<SplineExtrusion> {};
struct ExtrusionSegment : Extrusion<ExtrusionSegment> {};

struct RopeBuilder : Component {
    static void Describe(Table<RopeBuilder> table) {
        table.Field<&RopeBuilder::segment>("segment");
        table.Field<&RopeBuilder::wayPoints>("wayPoints");
    }

    Ref<SceneObject> segment;
    std::vector<Ref<SceneObject>> wayPoints;
};

// A plain record, not a component: it cannot sit on an object by itself and appears here only as
// an element of a segment's list.
struct TransformedMesh {
    static void Describe(Table<TransformedMesh> table) { table.Field<&TransformedMesh::mesh>("mesh"); }

    Shared<Mesh> mesh;
};

/// The meshes of one curve.
struct TrackSegment {
    static void Describe(Table<TrackSegment> table) { table.Field<&TrackSegment::meshes>("meshes"); }

    std::vector<TransformedMesh> meshes;
};

// Content nests as a list of segments, each with a list of meshes, each with a mesh key.
struct ExampleTrack : Component {
    static void Describe(Table<ExampleTrack> table) { table.Field<&ExampleTrack::segments>("segments"); }

    std::vector<TrackSegment> segments;
};

struct ExampleSower : Component {
    static void Describe(Table<ExampleSower> table) {
        table.Field<&ExampleSower::original>("original");
        table.Field<&ExampleSower::spacing>("spacing");
        table.Field<&ExampleSower::scale>("scale");
        table.Field<&ExampleSower::offset>("offset");
        table.Field<&ExampleSower::randomSeed>("randomSeed");
        table.Field<&ExampleSower::randomYaw>("randomYaw");
    }

    Ref<SceneObject> original;
    Vec2 spacing{1}, scale{1}, offset{0}; ///< Ranges.
    int randomSeed = 0;
    bool randomYaw = false;
};

// These four have no fields and declare no Describe; they differ only in type.
struct ExampleContortAlong : Component {};
struct ExampleGrowingRoot : Component {};
struct ExampleFollowSpline : Component {};
struct ExampleTentacle : Component {};

} // namespace Varbend

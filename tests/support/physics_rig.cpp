/*
 * Builds fixtures for physics tests: a road of mesh colliders, a vehicle of cells held together by
 * breakable joints, and a component that records callbacks. A test advances them with `RunSteps`,
 * then asks the vehicle how far its cells have shifted or how many joints are gone.
 */
#include "support/physics_rig.h"

#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh.h"
#include "engine/scene/layers.h"
#include "support/stage.h"

namespace Testing {
namespace {

constexpr float kHalfWidth = 4;
constexpr int kCutsPerChunk = 2;

// Each quad brings its own four vertices, so the second one has the triangles 4, 5, 6 and 4, 6, 7.
// The order of `a` and `b` sets the winding: swapping them turns the face over.
void AddQuad(MeshData& mesh, Vec3 a, Vec3 b) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    const Vec3 side = kForward * kHalfWidth;
    mesh.positions.insert(mesh.positions.end(), {a - side, a + side, b + side, b - side});
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.subMeshes[0].push_back(first + corner);
}

Shared<Mesh> ChunkMesh(const RoadPlan& plan, float from) {
    const auto top = [&](int cut) {
        // A chunk of length 2 that starts at -20 has its cuts at -20, -19 and -18, and the next
        // chunk begins where it ends.
        const float x = from + plan.chunkLength * static_cast<float>(cut) / kCutsPerChunk;
        return Vec3(x, plan.height(x), 0);
    };
    MeshData mesh{.subMeshes = {{}}};
    for (int cut = 0; cut < kCutsPerChunk; ++cut) AddQuad(mesh, top(cut), top(cut + 1));
    if (plan.isClosed) {
        // One end face runs upwards and the other downwards, so that they wind in opposite
        // directions and both face out of the slab.
        AddQuad(mesh, top(0) + kDown, top(0));
        AddQuad(mesh, top(kCutsPerChunk), top(kCutsPerChunk) + kDown);
    }
    return std::make_shared<Mesh>(std::move(mesh));
}

void AddWheelCollider(SceneObject& cell) {
    const auto frictionless = std::make_shared<PhysicMaterial>();
    frictionless->dynamicFriction = frictionless->staticFriction = 0;
    // With the minimum rule the zero wins, whatever friction the other surface has.
    frictionless->frictionCombine = CombineMode::Minimum;
    const Ref<SphereCollider> wheel = cell.Add<SphereCollider>();
    wheel->SetRadius(0.48f);
    // The sphere reaches 0.88 below the middle of its cell and a box only 0.48, so the wheels
    // carry the vehicle.
    wheel->SetCenter({0, -0.4f, 0});
    wheel->SetMaterial(frictionless);
}

} // namespace

void RunSteps(int steps) {
    Stage::RunFrames(steps, Time::kFixedDelta);
}

Ref<SceneObject> BuildRoad(const RoadPlan& plan) {
    const Ref<SceneObject> road = SceneObject::Create("Road");
    for (int index = 0; index < plan.chunks; ++index) {
        const Ref<SceneObject> chunk = SceneObject::Create("Chunk", road);
        chunk->SetLayer(LayerIndex("Road"));
        chunk->Add<MeshCollider>()->SetMesh(ChunkMesh(plan, plan.start + plan.chunkLength * static_cast<float>(index)));
    }
    return road;
}

TestVehicle::TestVehicle(int columns, int rows, Vec3 position, float breakForce)
    : root(SceneObject::Create("Vehicle")), _columns(columns) {
    root->SetPosition(position);
    // Cells are numbered along each row from the bottom up: with 3 columns, index 4 stands at (1,
    // 1).
    for (int index = 0; index < columns * rows; ++index) {
        const Ref<SceneObject> cell = SceneObject::Create("Cell", root);
        cell->SetLayer(LayerIndex("Part"));
        cell->SetLocalPosition(Vec3(index % columns, index / columns, 0));
        if (index == 0 || index == columns - 1) {
            AddWheelCollider(*cell);
        } else {
            cell->Add<BoxCollider>()->SetSize(Vec3(0.96f));
        }
        bodies.push_back(cell->Add<Rigidbody>());
        // The masses repeat as 2, 3.5, 5 and 0.5, which loads the joints unevenly.
        bodies.back()->Configure({.mass = 0.5f + 1.5f * static_cast<float>((index + 1) % 4), .lockToPlane = true});

        const auto weld = [&](int neighbour) {
            joints.push_back(cell->Add<FixedJoint>());
            joints.back()->connectedBody = bodies[neighbour];
            joints.back()->breakForce = breakForce;
        };
        // A cell is welded to the one behind it and the one below it. Both have lower indices, so
        // their bodies are already in the list. A block of 3 by 2 gets 7 joints.
        if (index % columns > 0) weld(index - 1);
        if (index >= columns) weld(index - columns);
    }
    bodies.back()->Owner().SetTag("Player");
}

void TestVehicle::SetVelocity(Vec3 velocity) {
    for (const Ref<Rigidbody>& body : bodies) body->SetVelocity(velocity);
}

void TestVehicle::Push(float force) {
    bodies.front()->AddForce(kRight * force / 2.0f);
    bodies[_columns - 1]->AddForce(kRight * force / 2.0f);
}

float TestVehicle::Distortion() const {
    float worst = 0;
    for (int index = 0; index < std::ssize(bodies); ++index) {
        // Measured in the first cell's own frame, so moving or turning the vehicle as a whole does
        // not count as distortion.
        const Vec3 local = bodies.front()->Owner().InverseTransformPoint(bodies[index]->Position());
        worst = std::max(worst, glm::distance(local, Vec3(index % _columns, index / _columns, 0)));
    }
    return worst;
}

int TestVehicle::BrokenJoints() const {
    // A broken joint shows as a null reference; the list itself keeps its length.
    return static_cast<int>(std::ranges::count_if(joints, [](const Ref<FixedJoint>& joint) { return !joint; }));
}

void PhysicsProbe::OnCollisionEnter(const Collision& collision) {
    // The hit is stored before `onAnything` runs, so the callback can already read it. Only the
    // first contact is kept.
    hits.push_back({&collision.other, collision.impulse, collision.contacts.front()});
    if (onAnything) onAnything();
}

void PhysicsProbe::OnCollisionStay(const Collision& collision) {
    // Runs ahead of the count, so `stays` is still 0 during the first call.
    if (whileTouching) whileTouching(collision);
    Count(stays);
}

void PhysicsProbe::Count(int& counter) {
    ++counter;
    if (onAnything) onAnything();
}

} // namespace Testing

/*
 * Works out the centre of mass, axes and inertia of a body from the bounding boxes of its solid
 * shapes. Each shape becomes a lump with a volume and an inertia per kilogram. The lumps give the
 * volume-weighted centre, and their tensors about that centre are summed and then reduced to three
 * moments.
 */
#include "engine/physics/backend/mass.h"

#include <algorithm>
#include <vector>

#include "engine/physics/backend/shape.h"

namespace Engine::Backend {
namespace {

constexpr btScalar kMinThickness = 0.01;
constexpr btScalar kDiagonalTolerance = 1e-9;
constexpr int kDiagonalSteps = 20;

/// One shape's share of a body, with the inertia of one kilogram of it.
struct Lump {
    btTransform frame;
    btScalar volume;
    btVector3 unitInertia;
};

Lump BoxLump(const btTransform& frame, const btVector3& size) {
    const btVector3 squares = size * size;
    const btScalar sum = squares.x() + squares.y() + squares.z();
    // A size of (1, 2, 3) has squares adding up to 14, which gives 13/12, 10/12 and 5/12.
    return {frame, size.x() * size.y() * size.z(), (btVector3(sum, sum, sum) - squares) / 12};
}

Lump LumpOf(const Shape& shape) {
    const btCollisionShape& geometry = *shape.GetGeometry();
    btVector3 low, high;
    geometry.getAabb(btTransform::getIdentity(), low, high);
    btVector3 size = high - low;
    // A flat mesh would otherwise have no volume, and a body made only of such meshes would divide
    // by zero.
    size.setMax({kMinThickness, kMinThickness, kMinThickness});
    Lump lump = BoxLump(btTransform(shape.Offset().getBasis(), shape.Offset()((low + high) / 2)), size);
    // A sphere gets its true inertia, but its share of the mass still goes by its bounding box.
    if (geometry.getShapeType() == SPHERE_SHAPE_PROXYTYPE) geometry.calculateLocalInertia(1, lump.unitInertia);
    return lump;
}

/// By the parallel axis theorem.
btMatrix3x3 UnitTensorAbout(const Lump& lump, const btVector3& centre) {
    const btMatrix3x3& axes = lump.frame.getBasis();
    // An arm of (2, 0, 0) adds nothing about x and 4 about y and z.
    const btVector3 arm = lump.frame.getOrigin() - centre;
    return axes.scaled(lump.unitInertia).timesTranspose(axes) + btMatrix3x3::getIdentity() * arm.length2() -
           btMatrix3x3(arm * arm.x(), arm * arm.y(), arm * arm.z());
}

} // namespace

MassProperties ComputeMass(std::span<Shape* const> shapes, btScalar mass, const btMatrix3x3* worldRotation) {
    std::vector<Lump> lumps;
    for (const Shape* shape : shapes) {
        if (!shape->isTrigger && shape->GetGeometry()) lumps.push_back(LumpOf(*shape));
    }
    if (lumps.empty()) lumps.push_back(BoxLump(btTransform::getIdentity(), {1, 1, 1}));

    btScalar volume = 0;
    btVector3 centre(0, 0, 0);
    for (const Lump& lump : lumps) {
        volume += lump.volume;
        centre += lump.frame.getOrigin() * lump.volume;
    }
    // Volumes 1 and 3 at x = 0 and x = 4 put the centre at 3.
    centre /= volume;

    btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (const Lump& lump : lumps) tensor += UnitTensorAbout(lump, centre) * (mass * lump.volume / volume);

    btMatrix3x3 axes;
    if (worldRotation) {
        // The inverse rotation cancels the object's own, so the frame lies along the world's axes.
        // The off-diagonal terms that remain are dropped below.
        axes = worldRotation->transpose();
        tensor = *worldRotation * tensor * axes;
    } else {
        tensor.diagonalize(axes, kDiagonalTolerance, kDiagonalSteps);
    }
    return {btTransform(axes, centre), {tensor[0][0], tensor[1][1], tensor[2][2]}};
}

} // namespace Engine::Backend

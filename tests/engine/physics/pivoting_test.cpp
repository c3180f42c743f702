/*
 * Compares the Pivoting solver with Bullet's Dantzig solver on the same mixed complementarity
 * problems. ChainProblem builds the matrix, right-hand side, bounds and friction dependencies for
 * a chain of six bodies. Reference and Solve then work on that data without changing it, and the
 * test compares their results row by row. The problem is a pure function of the constructor's
 * arguments, because the random numbers start from a fixed seed.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/physics/backend/pivoting.h"

namespace Testing {
namespace {

using Engine::Backend::Pivoting;

/// The rows that the solver gives for a chain of bodies in the plane, welded one to the next, some of them standing
/// on the ground with friction. Rows: the joints' first, then the contacts', then the frictions'.
struct ChainProblem {
    static constexpr int kBodies = 6;
    // Added to the diagonal of the matrix. Three standing bodies give 15 + 2 * 3 = 21 rows over
    // only 18 velocities, so without this term the matrix would be singular.
    static constexpr btScalar kSoftness = 1e-6 / 0.005;
    static constexpr btScalar kFriction = 0.6;

    // pushes needs one value for each entry of standing, in the same order; standing holds body
    // indices below kBodies.
    ChainProblem(btScalar jointCap, std::vector<int> standing, std::vector<btScalar> pushes) {
        const int joints = 3 * (kBodies - 1);
        const int contacts = static_cast<int>(standing.size());
        const int size = joints + 2 * contacts;
        // Each row's Jacobian over the three velocities of each body (x, y, turn).
        std::vector<std::vector<btScalar>> jacobian(size, std::vector<btScalar>(3 * kBodies, 0));
        for (int body = 0; body + 1 < kBodies; ++body) {
            const btScalar arm = 0.5;
            for (int axis = 0; axis < 3; ++axis) {
                std::vector<btScalar>& row = jacobian[3 * body + axis];
                // A joint row measures the next body's velocity minus this one's, which the weld
                // wants to hold at a given value.
                row[3 * body + axis] = -1;
                row[3 * (body + 1) + axis] = 1;
            }
            // The pivot lies between the bodies, so their turns move it up and down.
            jacobian[3 * body + 1][3 * body + 2] = -arm;
            jacobian[3 * body + 1][3 * (body + 1) + 2] = -arm;
        }
        for (int i = 0; i < contacts; ++i) {
            const int body = standing[i];
            // A contact row takes the upward velocity and a friction row the sideways one. Each
            // adds a share of the turn, because the contact point lies off the body's centre.
            jacobian[joints + i][3 * body + 1] = 1;
            jacobian[joints + i][3 * body + 2] = 0.2;
            jacobian[joints + contacts + i][3 * body] = 1;
            jacobian[joints + contacts + i][3 * body + 2] = 0.5;
        }

        // The standard fixes the output of mt19937 for a given seed, and the scaling below is done
        // by hand because the library's own distributions may differ between implementations. The
        // order of the draws matters: first 18 masses, then the right-hand sides of joints and
        // frictions by row.
        std::mt19937 random(7);
        const auto uniform = [&](btScalar low, btScalar high) {
            return low + (high - low) * static_cast<btScalar>(random()) / static_cast<btScalar>(random.max());
        };
        std::vector<btScalar> inverseMass(3 * kBodies);
        for (btScalar& value : inverseMass) value = 1 / uniform(0.5, 5);

        matrix.resize(size, size);
        b.resize(size);
        low.resize(size);
        high.resize(size);
        dependencies.resize(size);
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c) {
                btScalar sum = r == c ? kSoftness : 0;
                // Element (r, c) of J * M^-1 * J^T: how much a unit impulse on row c changes the
                // velocity measured by row r. The result is symmetric.
                for (int k = 0; k < 3 * kBodies; ++k) sum += jacobian[r][k] * inverseMass[k] * jacobian[c][k];
                matrix.setElem(r, c, sum);
            }
            const bool isJoint = r < joints;
            const bool isFriction = r >= joints + contacts;
            b[r] = isJoint ? uniform(-3, 3) : isFriction ? uniform(-1, 1) : pushes[r - joints];
            // Joints are bounded alike on both sides, while contacts can push but not pull. For a
            // friction row the bounds are coefficients, to be multiplied by the force of the
            // contact it depends on.
            low[r] = isJoint ? -jointCap : isFriction ? -kFriction : 0;
            high[r] = isJoint ? jointCap : isFriction ? kFriction : SIMD_INFINITY;
            // Friction rows follow the contacts in the same order. With three standing bodies the
            // contacts are rows 15 to 17, and friction row 18 depends on row 15; -1 marks an
            // independent row.
            dependencies[r] = isFriction ? r - contacts : -1;
        }
    }

    /// What the Dantzig solver gives on the whole problem, with the joints unbounded if they hold.
    std::vector<btScalar> Reference() const {
        const int size = b.rows();
        // The first pass removes the joints' caps, and its answer stands if no joint exceeds its
        // cap. Otherwise the second pass solves again with the caps in place.
        for (const bool capped : {false, true}) {
            // The solver works in place on the arrays it is given, so each pass starts from fresh
            // copies.
            std::vector<btScalar> a(matrix.getBufferPointer(), matrix.getBufferPointer() + size * size);
            std::vector<btScalar> rhs(&b[0], &b[0] + size), lo(&low[0], &low[0] + size), hi(&high[0], &high[0] + size);
            std::vector<int> findex(&dependencies[0], &dependencies[0] + size);
            for (int r = 0; r < size && !capped; ++r) {
                // Equal and opposite bounds without a dependency pick out the joints: contacts run
                // from 0 to infinity, and frictions have a dependency.
                if (findex[r] < 0 && lo[r] == -hi[r]) lo[r] = -(hi[r] = BT_INFINITY);
            }
            std::vector<btScalar> x(size, 0), slack(size, 0);
            btDantzigScratchMemory scratch;
            EXPECT_TRUE(btSolveDantzigLCP(size, a.data(), x.data(), rhs.data(), slack.data(), 0, lo.data(), hi.data(),
                                          findex.data(), scratch));
            bool holds = true;
            // Tested against the original bounds, since the copies were widened for this pass.
            for (int r = 0; r < size; ++r) holds &= findex[r] >= 0 || low[r] != -high[r] || std::abs(x[r]) <= high[r];
            if (holds || capped) return x;
        }
        return {};
    }

    std::vector<btScalar> Solve() const {
        btVectorXu x(b.rows());
        // The solver starts from zeros, with no earlier solution to lean on.
        x.setZero();
        Pivoting pivoting;
        EXPECT_TRUE(pivoting.solveMLCP(matrix, b, x, low, high, dependencies, 0, false));
        return std::vector<btScalar>(&x[0], &x[0] + x.rows());
    }

    btMatrixXu matrix;
    btVectorXu b, low, high;
    btAlignedObjectArray<int> dependencies;
};

TEST(PhysicsPivoting, SolvesAsTheDantzigSolverDoesOnTheWholeProblem) {
    struct Case {
        const char* name;
        btScalar jointCap;
        std::vector<int> standing;
        std::vector<btScalar> pushes;
    };
    // The caps run from 1e3, which the chain is not meant to reach, down to 0.05. The case without
    // contacts leaves just the 15 joint rows.
    const Case cases[] = {
        {"standing, some contacts letting go", 1e3, {0, 2, 5}, {2, -1.5, 0.8}},
        {"four standing, two letting go", 1e3, {0, 1, 3, 5}, {2, 1, 0.5, 1.5}},
        {"joints alone", 1e3, {}, {}},
        {"some joints at their caps", 10, {0, 2, 5}, {2, -1.5, 0.8}},
        {"every joint at its cap", 0.05, {0, 5}, {3, 2}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const ChainProblem problem(test.jointCap, test.standing, test.pushes);
        const std::vector<btScalar> expected = problem.Reference();
        const std::vector<btScalar> solved = problem.Solve();
        ASSERT_EQ(solved.size(), expected.size());
        for (size_t row = 0; row < solved.size(); ++row) {
            // The tolerance is absolute for small values and relative for large ones. It is finer
            // than single precision resolves, so the comparison counts on btScalar being a double.
            EXPECT_NEAR(solved[row], expected[row], 1e-9 * (1 + std::abs(expected[row]))) << "row " << row;
            if (problem.dependencies[row] < 0 && problem.low[row] == -problem.high[row]) {
                // The cap is held more tightly than the match with the reference: a solution may
                // differ slightly but must not exceed its bound beyond rounding.
                EXPECT_LE(std::abs(solved[row]), test.jointCap * (1 + 1e-12)) << "row " << row;
            }
        }
    }
}

} // namespace
} // namespace Testing

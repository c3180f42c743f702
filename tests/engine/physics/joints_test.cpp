/*
 * Hangs a load from a hook by different joints and checks the forces, breaking points, angles and
 * sag against simple statics. Hang builds the pair and returns the load, which owns the joint; the
 * hook is its parent and the connected body. PhysicsProbe counts the break messages, and a Ref to
 * a joint turns false once the joint has broken. The expected numbers rest on a gravity of 20 and
 * 50 steps a second.
 */
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "support/physics_rig.h"
#include "support/stage.h"

namespace Testing {
namespace {

class PhysicsJoints : public testing::Test, public Stage {
protected:
    /// A 2 kg cube, two units under a kinematic hook; its weight is 40.
    static Ref<SceneObject> Hang(std::string_view joint, std::string_view fields = R"("enabled": true)") {
        // The doubled braces are literal ones for fmt; the two single pairs take the joint's type
        // and its fields. The fields follow a comma, so they must not be empty, which is why the
        // default names a harmless one.
        return Spawn(fmt::format(R"({{"name": "Hook", "components": {{"Rigidbody": {{"isKinematic": true}}}},
            "children": {{"Load": {{"position": [0, -2, 0], "components": {{
                "Rigidbody": {{"mass": 2}}, "BoxCollider": {{}}, "{}": {{"connectedBody": "..", {}}}}}}}}}}})",
                                 joint, fields))
            ->Find("Load");
    }
};

TEST_F(PhysicsJoints, ReadTheWeightTheyCarryAndBreakJustAboveIt) {
    for (const char* kind : {"FixedJoint", "HingeJoint", "ConfigurableJoint"}) {
        SCOPED_TRACE(kind);
        // The limits lie ten percent to either side of the weight of 40: 44 must hold, and 36 must
        // break.
        const Ref<SceneObject> load = Hang(kind, R"("breakForce": 44)");
        const Ref<PhysicsProbe> owner = load->Add<PhysicsProbe>(), hook = load->Parent()->Add<PhysicsProbe>();
        const Ref<Joint> joint = load->Get<Joint>();
        RunSteps(100);
        ASSERT_TRUE(joint);
        EXPECT_NEAR(joint->CurrentForce().y, 40, 0.4f);

        joint->breakForce = 36;
        RunSteps(25);
        EXPECT_FALSE(joint);
        EXPECT_EQ(owner->breaks, 1);
        // Only the object that owns the joint hears of the break, not the connected one.
        EXPECT_EQ(hook->breaks, 0);
        // Half a second of free fall adds about 2.5 to the depth of 2.
        EXPECT_LT(load->Position().y, -4);
        load->Parent()->DestroyNow();
    }
}

TEST_F(PhysicsJoints, BreakUnderTorqueAndAtZeroStrength) {
    const Ref<SceneObject> lever = Hang("FixedJoint", R"("breakTorque": 44)");
    lever->SetLocalPosition({2, 0, 0}); // 40 N on an arm of 1, from the middle between the two
    RunSteps(50);
    ASSERT_TRUE(lever->Get<Joint>());
    // The torque of 40 held below the limit of 44 and now exceeds 36.
    lever->Get<Joint>()->breakTorque = 36;
    RunSteps(2);
    EXPECT_FALSE(lever->Get<Joint>());

    // Without gravity the joint carries nothing, yet a strength of 0 must still break it: zero is
    // a limit, not the absence of one.
    Physics::SetGravity(Vec3(0));
    const Ref<SceneObject> idle = Hang("FixedJoint", R"("breakForce": 0)");
    RunSteps(2);
    EXPECT_FALSE(idle->Get<Joint>());
}

TEST_F(PhysicsJoints, TakeTheirRestPoseWhenTheBodiesTurnDynamic) {
    const Ref<SceneObject> load = Hang("FixedJoint");
    // With both bodies kinematic the joint has nothing to hold, so the pair can be rearranged
    // freely.
    load->Get<Rigidbody>()->SetKinematic(true);
    RunSteps(2);
    load->Parent()->SetLocalScale(Vec3(0.5f));
    load->Parent()->SetPosition({1, 1, 0});
    Physics::SyncTransforms();
    load->Get<Rigidbody>()->SetKinematic(false);
    RunSteps(20);
    // At half scale the load hangs one unit below the hook at (1, 1, 0). Had the joint kept its
    // first rest pose of two units, it would pull the load towards y = -1.
    EXPECT_LT(glm::distance(load->Position(), Vec3(1, 0, 0)), 1e-3f);
}

TEST_F(PhysicsJoints, BreakWhenTheConnectedBodyGoes) {
    const Ref<SceneObject> load = Hang("FixedJoint");
    const Ref<PhysicsProbe> probe = load->Add<PhysicsProbe>();
    RunSteps(2);
    // Only the body is destroyed; the hook object stays, so the load keeps its parent and can fall
    // from where it was.
    load->Parent()->Get<Rigidbody>()->Destroy();
    RunSteps(25);
    EXPECT_FALSE(load->Get<Joint>());
    EXPECT_EQ(probe->breaks, 1);
    EXPECT_LT(load->Position().y, -4);
}

TEST_F(PhysicsJoints, HingeSpringMotorAndLimitsTurnInTheSenseOfTheAxis) {
    const struct {
        const char* fields;
        float angle;
    } cases[] = {
        {R"("useSpring": true, "spring": {"spring": 1e5, "damper": 1e4, "targetPosition": 60})", 60},
        {R"("useMotor": true, "motor": {"targetVelocity": -40, "force": 1e4})", -80},
        {R"("useMotor": true, "motor": {"targetVelocity": 40, "force": 1e3}, "limits": [-5, 30])", 30},
    };
    for (const auto& [fields, angle] : cases) {
        SCOPED_TRACE(fields);
        // The anchor lies two units above the load, at the hook's centre, so the load swings on a
        // circle of radius 2 around the origin.
        const Ref<SceneObject> arm =
            Hang("HingeJoint", fmt::format(R"("anchor": [0, 2, 0], "axis": [0, 0, 1], {})", fields));
        RunSteps(100);
        const float reached = arm->Get<HingeJoint>()->Angle();
        EXPECT_NEAR(reached, angle, 1);
        EXPECT_LT(glm::distance(arm->Position(), AngleAxis(reached, kForward) * Vec3(0, -2, 0)), 0.01f);
        arm->Parent()->DestroyNow();
    }
}

TEST_F(PhysicsJoints, SuspensionSagsByTheLoadOverItsStiffnessEvenOnALightWheel) {
    BuildRoad();
    const Ref<SceneObject> chassis = Spawn(R"({"position": [0, 1.5, 0],
        "components": {"Rigidbody": {"mass": 50, "lockToPlane": true, "freezeRotation": true}},
        "children": {"Wheel": {"position": [0, -1, 0], "components": {
            "Rigidbody": {"mass": 0.2, "lockToPlane": true}, "SphereCollider": {},
            "ConfigurableJoint": {"connectedBody": "..", "yMotion": "Limited", "linearLimit": 0.3,
                                  "linearSpring": {"spring": 10000, "damper": 1000}}}}}})");
    RunSteps(100);
    // The weight of 50 * 20 = 1000 over a stiffness of 10000 gives a sag of 0.1, from 1.5 to 1.4.
    EXPECT_NEAR(chassis->Position().y, 1.4f, 0.005f);
    chassis->Get<Rigidbody>()->SetMass(500);
    RunSteps(100);
    // Ten times the mass would compress the spring by 1, but the linear limit stops it at 0.3.
    EXPECT_NEAR(chassis->Position().y, 1.2f, 0.005f);
}

} // namespace
} // namespace Testing

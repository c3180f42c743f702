#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Material;
}

namespace Game {

class BoxPartType;

/// A part that comes with the level and is never bought: a blueprint's box, the driver or a special part.
class ICompositePart {
public:
    /// The `IdMainPart` of a part that belongs to a special cell.
    static constexpr int kNotInBlueprint = -1;

    /// The index of its entry in the blueprint.
    int IdMainPart() const { return _idMainPart; }
    virtual void Initialize(int id, const Shared<BoxPartType>& /*partType*/, Ref<SceneObject> /*childThings*/,
                            bool /*useStar*/) {
        _idMainPart = id;
    }

protected:
    ~ICompositePart() = default;

private:
    int _idMainPart = 0;
};

/// Takes the throttle, once in every frame of a ride.
class IRPMHandler {
public:
    /// `amount` eases toward 1 while the pointer is held and toward 0 otherwise.
    virtual void Fire(float amount, bool hold) = 0;

protected:
    ~IRPMHandler() = default;
};

class IRPMProvider {
public:
    /// 0..1.
    virtual float RPM() const = 0;

    Event<float> OnRpmChange;

protected:
    ~IRPMProvider() = default;
};

class IBreakForceProvider {
public:
    /// The full braking force of each wheel below it, in newtons.
    virtual float BreakWheelForce() const = 0;

protected:
    ~IBreakForceProvider() = default;
};

class IMaterialProvider {
public:
    virtual Shared<Material> GetMainMaterial() = 0;

protected:
    ~IMaterialProvider() = default;
};

class IWheelInfo {
public:
    /// The rolling direction at the last contact: +x on level ground.
    virtual Vec3 Normal() const = 0;
    virtual Vec3 Velocity() const = 0;

protected:
    ~IWheelInfo() = default;
};

} // namespace Game

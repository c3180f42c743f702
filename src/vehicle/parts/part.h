#pragma once

#include <array>
#include <map>

#include "construction/part_drag.h"
#include "engine/physics/collision.h"
#include "engine/ui/pointer_handlers.h"
#include "foundation/direction.h"
#include "vehicle/parts/part_interfaces.h"

namespace Engine {
class Collider;
class FixedJoint;
class Renderer;
class Rigidbody;
} // namespace Engine

namespace Game {

class MainPartType;
class MergeCell;
class Part;
class PartType;

/// The parts that one part joins, indexed by `IndexDirection`.
struct Neighbors : std::array<Ref<Part>, 4> {
    int Count() const;
    /// The first in the order up, right, down, left; empty when there is none.
    Ref<Part> First() const;
};

/// One piece of the vehicle. While the player builds, it stands on a grid cell or waits in a merge cell, and can be
/// dragged (`PartDrag`). When the ride starts it joins its neighbours, with joints that wear under load and break
/// (part_joints.cpp).
class Part : public Component, public IColliderDragHandler, public ICollisionListener, public IJointListener {
public:
    /// The `CellPosition` of a part in the merge zone.
    static constexpr Vec2i kOffGrid{-100, -100};

    static void Describe(Table<Part> table);

    int Level = 0;         ///< The merge level: the template's index in its chain.
    Shared<PartType> type; ///< The chain; none for a part that cannot be bought.

    Vec2i CellPosition() const { return _cellPosition; }
    bool PlacedOnGrid() const { return _placedOnGrid; }
    /// The merge cell that holds the part, if any.
    Ref<Game::MergeCell> MergeCell() const { return _currentCell; }
    /// The world direction of the part's top.
    virtual Utils::IndexDirection GetOrientation() const { return _orientation; }
    /// The blueprint entry or special part that it was made from, if any.
    const Shared<MainPartType>& MainType() const { return _mainType; }
    Ref<IMaterialProvider> MaterialProvider() const { return _materialProvider; }
    /// Gone once the part has shattered.
    Ref<Rigidbody> MainBody() const;
    /// The joints that this part made at the start of the ride; those that broke test false.
    const std::vector<Ref<FixedJoint>>& Joints() const { return _joints; }

    /// Tells the part that it now stands on `cell` of the grid.
    void Init(Vec2i cell);
    /// Tells the part that it now waits in `cell`.
    void SetCell(Ref<Game::MergeCell> cell);
    /// Makes `cell` the only merge cell that takes this part.
    void SetSpecialCell(Ref<Game::MergeCell> cell);
    void SetMainType(Shared<MainPartType> entry) { _mainType = std::move(entry); }

    /// Fits the part to its neighbours.
    void UpdateState();
    /// The neighbours that this part accepts, around the cell it stands on or is dragged over; none off the grid.
    /// With `checkSides`, only those at its `connectionSides`.
    Neighbors GetNeighborParts(bool checkSides) const;
    /// Whether a chain of neighbours on the grid leads from `part` to the driver.
    static bool RecCheckPlayerConnection(Ref<Part> part);

    void BreakJoints();
    void AddJointsBrakeForce(float amount);

    void OnPointerDrag(const PointerData& pointer) override;
    void OnPointerRelease(const PointerData& pointer) override;

    /// The drag locks, which end with their scene: no part may move, or only `part` may.
    static void SetBlock(bool block) { _blockAll = block; }
    static void SetCanMovePart(Ref<Part> part) { _canMovePart = part; }

    static void ClearPartCount();
    /// The switched-on parts of one chain, all levels together.
    static int CountOf(const Shared<PartType>& chain);

    Event<> OnEndUpdateState;
    Event<const Neighbors&> OnConnectionNeighbors; ///< At every state update.
    Event<const Collision&> OnHit;
    Event<Vec2i> PlaceToGridEvent; ///< On landing on the grid, and after each move on it.

    static inline Ref<Part> DraggedPart;
    static inline int PartCount = 0;                 ///< The star boxes that still count for the grade.
    static inline std::vector<Ref<Part>> PartsInCar; ///< Every switched-on part.
    /// Those parts counted by chain; a chain with none has no entry.
    static inline std::map<Ref<PartType>, int> PartCounts;

    static inline Event<bool, Ref<Part>> DragState;     ///< True at the press, false at the release.
    static inline Event<Ref<Part>> EndDragState;        ///< After a drop, unless it split the part.
    static inline Event<Shared<PartType>, int> OnMerge; ///< With the new level, before the new part is made.
    static inline Event<Shared<PartType>> OnCantMerge;  ///< A merge was refused for `MinPartCount`.
    static inline Event<Shared<PartType>> MaxLevelCantMerge;
    static inline Event<Ref<Part>, Ref<Part>> AfterDeMerge; ///< The two parts that a split made.

protected:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override { OnHit(collision); }
    void OnJointBreak(float force) override;

    virtual void OnGameStart();
    virtual void UpdateInGame() {}
    virtual void FixedUpdateInGame() {}
    virtual void UpdateStateChild() {}
    /// Whether this part joins a neighbour of that kind.
    virtual bool CheckNeighborRule(const Part& neighbor) const = 0;
    /// Whether the part leaves the making of a joint to a weaker neighbour.
    virtual bool YieldsToWeaker() const { return false; }

    /// Looks for the renderers, colliders and bodies again.
    void CollectChildren();
    /// The cell that the part stands on, or is dragged over.
    Vec2i DragCell() const { return _prevCheckPosCell; }
    /// Has no effect off the grid.
    void SetOrientation(Utils::IndexDirection orientation);

    float breakForce = 0; ///< Newtons that the joints made by this part bear at first.
    bool _broken = false; ///< One of its joints broke, or it shattered.

private:
    friend class PartDrag;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void UpdateInEditor();
    /// The local scale that the part grows or shrinks to where it stands now.
    Vec3 TargetScale() const;

    bool MayBeDragged() const;
    void PlaceOnGrid();
    void PlaceInMergeZone();
    void SetCollidersEnabled(bool enabled);
    void Highlight(bool placeable);

    void Join(const Part& neighbor);
    void DamageJoints();
    void OnShield(bool on);

    bool canPlaceToMerge = true;
    /// The sides, in the part's own frame, through which it joins.
    Utils::DirectionFlags connectionSides = Utils::DirectionFlags::None;

    Vec2i _cellPosition{-1000, -1000};
    Vec2i _prevCheckPosCell = kOffGrid;
    Utils::IndexDirection _orientation = Utils::IndexDirection::Up;
    Quat _defRotation = kNoRotation;
    bool _placedOnGrid = false;
    bool _launched = false; ///< It has left the grid for a ride.
    Ref<Game::MergeCell> _currentCell, _myCell;
    Shared<MainPartType> _mainType;
    PartDrag _drag{*this};

    Ref<IMaterialProvider> _materialProvider;
    std::vector<Ref<Renderer>> _renderers;
    std::vector<Ref<Collider>> _colliders;
    std::vector<Ref<Rigidbody>> _rigidbodies;
    std::vector<Ref<FixedJoint>> _joints;
    std::map<Ref<FixedJoint>, float> _jointsValues; ///< Break forces put aside while the shield is on.

    static inline bool _blockAll = false;
    static inline Ref<Part> _canMovePart;
};

} // namespace Game

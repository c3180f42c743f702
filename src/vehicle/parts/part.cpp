/*
 * Keeps a part's orientation, size, neighbours and colliders in step with where it is: on the
 * build grid or in the merge zone. PlaceOnGrid and PlaceInMergeZone switch between the two and
 * move the event subscriptions over. UpdateState lets the subclass turn the part before looking up
 * what it connects to. Pointer events feed the drag until the ride starts, and enabled parts are
 * counted by type in registers that all parts share.
 */
#include "vehicle/parts/part.h"

#include "construction/grid.h"
#include "construction/merge/merge_grid.h"
#include "construction/special/special_cell.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "foundation/array_extensions.h"
#include "game/flow/game_manager.h"
#include "screens/build/money_reward.h"
#include "screens/popups/block_interactable.h"
#include "vehicle/data/part_type.h"

namespace Game {

namespace DirectionConversion = Utils::DirectionConversion;
using Utils::IndexDirection;

namespace {

// The share of the remaining gap closed per second: a frame of 0.02 s closes a fifth of it.
constexpr float kResizeRate = 10;
/// A size within this share of its target jumps there, so that a part at rest leaves its colliders alone.
constexpr float kSizeTolerance = 1e-3f;
constexpr Color kRefusedHighlight{1, 0, 0, 1};

bool Exists(const Ref<Part>& part) {
    return static_cast<bool>(part);
}

} // namespace

int Neighbors::Count() const {
    return static_cast<int>(std::ranges::count_if(*this, Exists));
}

Ref<Part> Neighbors::First() const {
    const auto first = std::ranges::find_if(*this, Exists);
    return first == end() ? Ref<Part>() : *first;
}

void Part::Describe(Table<Part> table) {
    table.Field<&Part::Level>("Level");
    table.Field<&Part::type>("type");
    table.Field<&Part::breakForce>("breakForce");
    table.Field<&Part::canPlaceToMerge>("canPlaceToMerge");
    table.Field<&Part::connectionSides>("connectionSides");
}

void Part::OnCreate() {
    _defRotation = Owner().Rotation();
    CollectChildren();
}

// Inactive children are included, so a hidden model or debris is covered too. Call it again after
// adding children.
void Part::CollectChildren() {
    _renderers = Owner().GetAllInChildren<Renderer>(Inactive::Include);
    std::erase_if(_renderers, [](const Ref<Renderer>& renderer) { return IsA<ParticleSystem>(*renderer); });
    _colliders = Owner().GetAllInChildren<Collider>(Inactive::Include);
    _rigidbodies = Owner().GetAllInChildren<Rigidbody>(Inactive::Include);
    _materialProvider = Owner().GetInChildren<IMaterialProvider>(Inactive::Include);
}

void Part::OnEnable() {
    Utils::ArrayExtensions::Increment(PartCounts, Ref(type.get()));
    PartsInCar.push_back(this);
    MoneyReward::OnUseChit.Subscribe(this, &Part::OnShield);
}

void Part::OnDisable() {
    Utils::ArrayExtensions::Decrement(PartCounts, Ref(type.get()));
    std::erase(PartsInCar, Ref(this));
    MoneyReward::OnUseChit.Unsubscribe(this, &Part::OnShield);
}

// `PartCounts` is left alone here; OnEnable and OnDisable keep it balanced.
void Part::ClearPartCount() {
    PartCount = 0;
    PartsInCar.clear();
}

// Uses find, so asking about a type that has no parts adds no entry.
int Part::CountOf(const Shared<PartType>& chain) {
    const auto entry = PartCounts.find(chain.get());
    return entry == PartCounts.end() ? 0 : entry->second;
}

Ref<Rigidbody> Part::MainBody() const {
    return _rigidbodies.empty() ? Ref<Rigidbody>() : _rigidbodies.front();
}

void Part::Update() {
    if (GameManager::GameStarted) {
        UpdateInGame();
    } else {
        UpdateInEditor();
    }
}

Vec3 Part::TargetScale() const {
    // While dragged, the part is sized for the place it hovers over, not for the one it came from.
    const bool inMergeZone = _drag.IsActive() ? static_cast<bool>(MergeCell::SelectedCell) : !_placedOnGrid;
    const Vec3 size(inMergeZone ? MergeGrid::PartSize() : 1);
    const Ref<SceneObject> parent = Owner().Parent();
    // The size is meant in world units: under a parent scaled by 2, a size of 1 becomes a local
    // scale of 0.5.
    return parent ? parent->InverseTransformVector(size) : size;
}

void Part::UpdateInEditor() {
    const Vec3 target = TargetScale();
    const Vec3 scale = Owner().LocalScale();
    if (scale == target) return;
    const bool arrived = glm::distance(scale, target) < kSizeTolerance * glm::length(target);
    Owner().SetLocalScale(arrived ? target : Lerp(scale, target, kResizeRate * Time::Delta()));
}

void Part::Init(Vec2i cell) {
    // Both cells must be set first: PlaceOnGrid passes one to its event, and GetNeighborParts
    // searches around the other.
    _cellPosition = cell;
    _prevCheckPosCell = cell;
    PlaceOnGrid();
}

void Part::SetCell(Ref<Game::MergeCell> cell) {
    if (cell.As<SpecialCell>()) SetSpecialCell(cell);
    _currentCell = cell;
    // Set only to get past the guard in PlaceInMergeZone, which would otherwise return early for a
    // part that is not on the grid.
    _placedOnGrid = true;
    PlaceInMergeZone();
}

void Part::SetSpecialCell(Ref<Game::MergeCell> cell) {
    _myCell = cell;
    canPlaceToMerge = true;
}

void Part::PlaceOnGrid() {
    if (_placedOnGrid) return;
    _placedOnGrid = true;
    PlaceToGridEvent(_cellPosition);
    DragState.Unsubscribe(this);
    GameManager::OnGameStart.Subscribe(this, &Part::OnGameStart);
}

void Part::PlaceInMergeZone() {
    if (!_placedOnGrid) return;
    _orientation = IndexDirection::Up;
    _placedOnGrid = false;
    _cellPosition = kOffGrid;
    // Parts resting in the merge zone give up their colliders while a drag is on.
    DragState.Subscribe(this, [this](bool dragging, Ref<Part>) { SetCollidersEnabled(!dragging); });
    GameManager::OnGameStart.Unsubscribe(this, &Part::OnGameStart);
}

void Part::SetOrientation(IndexDirection orientation) {
    // Off the grid the orientation stays Up, as PlaceInMergeZone left it.
    if (_placedOnGrid) _orientation = orientation;
}

void Part::UpdateState() {
    if (!_placedOnGrid) Owner().SetRotation(_defRotation);
    // Must precede the lookup below, since a new orientation changes which neighbours lie at a
    // connecting side.
    UpdateStateChild();
    OnConnectionNeighbors(GetNeighborParts(true));
    OnEndUpdateState();
}

// The result is indexed by grid direction and has empty slots for missing neighbours. With
// `checkSides`, each direction is first converted to the part's own side: a part hanging on a box
// to its right has its Down side there, so Down must be among its `connectionSides`.
Neighbors Part::GetNeighborParts(bool checkSides) const {
    Neighbors neighbors;
    if (!_placedOnGrid) return neighbors;
    for (const IndexDirection direction : Utils::kDirections) {
        const IndexDirection side = DirectionConversion::GetRelativeDirection(direction, _orientation);
        if (checkSides && !DirectionConversion::Contains(connectionSides, side)) continue;
        const Ref<Part> found = Grid::Parts().Find(_prevCheckPosCell + DirectionConversion::GetVector(direction));
        // A part being dragged does not count. Only this part's rule is asked, so the relation
        // need not be mutual.
        if (found && !found->_drag.IsActive() && CheckNeighborRule(*found))
            neighbors[static_cast<int>(direction)] = found;
    }
    return neighbors;
}

bool Part::MayBeDragged() const {
    if (BlockInteractable::Blocked() || GameManager::GameStarted || _blockAll || _launched) return false;
    // When `_canMovePart` is set, it is the one part that may move.
    return !_canMovePart || _canMovePart.Get() == this;
}

void Part::OnPointerDrag(const PointerData& pointer) {
    if (MayBeDragged()) _drag.Step(pointer.position);
}

void Part::OnPointerRelease(const PointerData& pointer) {
    if (MayBeDragged()) {
        _drag.Release(pointer.position);
    } else if (_drag.IsActive()) {
        // If dragging was forbidden midway, the drag is cancelled instead of dropping the part.
        _drag.Cancel();
    }
}

void Part::SetCollidersEnabled(bool enabled) {
    for (const Ref<Collider>& collider : _colliders) {
        // Collected children can be destroyed later, as the model is when a part shatters, so each
        // reference is tested.
        if (collider) collider->SetEnabled(enabled);
    }
}

void Part::Highlight(bool placeable) {
    for (const Ref<Renderer>& renderer : _renderers) {
        if (renderer) renderer->PropertyBlock().SetColor("_Highlight", placeable ? kClear : kRefusedHighlight);
    }
}

} // namespace Game

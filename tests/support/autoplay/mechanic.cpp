/*
 * Turns a drawn picture into slots, each a grid cell and the name of the part wanted there, and
 * drags, buys, merges and splits parts until the slots are filled. Build, Improvise and
 * BuildStarter set up _slots, and Assemble does the work. Obtain gets a part of an exact level by
 * calling itself, while the parts passed along as `held` are kept from being used up meanwhile. A
 * Shortage ends the attempt, unless Improvise has switched on _improvising.
 */
#include "support/autoplay/mechanic.h"

#include "construction/grid.h"
#include "construction/merge/merge_cell.h"
#include "construction/merge/merge_grid.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"
#include "screens/build/buy_part.h"
#include "screens/wallets/money_ui.h"
#include "support/autoplay/interruptions.h"
#include "vehicle/data/main_part_type.h"
#include "vehicle/data/part_type.h"
#include "vehicle/parts/part.h"

namespace Testing {

using namespace Game;

namespace {

/// The money or the room has run out.
struct Shortage : DriverError {
    using DriverError::DriverError;
};

std::string CellTarget(Vec2i cell) {
    return fmt::format("cell:{},{}", cell.x, cell.y);
}

std::string TargetOf(const Part& part) {
    if (part.PlacedOnGrid()) return CellTarget(part.CellPosition());
    return part.type ? fmt::format("merge:{}", part.MergeCell()->Id()) : part.MergeCell()->Owner().Name();
}

bool IsBought(const std::string& name) {
    return std::islower(name.front()) != 0;
}

std::string ChainOf(const std::string& name) {
    return name.substr(0, name.find('_'));
}

// "wheel_2" gives 2; a name like "Star" has no level and gives 0.
int LevelOf(const std::string& name) {
    return IsBought(name) ? std::stoi(name.substr(name.find('_') + 1)) : 0;
}

// The search result is used unchecked, so a free cell must exist: callers run MakeRoom first.
Ref<MergeCell> FreeMergeCell() {
    return *std::ranges::find_if(MergeGrid::Cells(), [](const Ref<MergeCell>& cell) { return !cell->Part(); });
}

} // namespace

std::string NameOf(Ref<Part> part) {
    if (!part) return ".";
    return part->type ? part->Owner().Name() : part->MainType()->Name();
}

void Mechanic::Build(const std::vector<std::string>& picture) {
    FollowTheHand(_game);
    const LevelThings::Level& level = *GameManager::CurrentLevel;
    _slots.clear();
    // The zone's upper bound lies outside it, so y is lowered before use: with a bound of 5 the
    // first row lands on y = 4 and the next on 3.
    int y = level.MinMaxYZone().y;
    for (const std::string& row : picture) {
        Vec2i cell(level.MinMaxXZone().x, --y);
        for (const std::string_view name : Split(row, ' ')) {
            if (name != ".") _slots.push_back({cell, std::string(name)});
            ++cell.x;
        }
    }
    Assemble();
}

bool Mechanic::Improvise(const std::vector<std::string>& picture) {
    try {
        Build(picture);
    } catch (const Shortage&) {
        // _slots is already complete, and parts placed so far count as filled, so the second pass
        // carries on from there.
        _improvising = true;
        Assemble();
    }
    return std::exchange(_improvising, false);
}

void Mechanic::BuildStarter() {
    FollowTheHand(_game);
    _slots.clear();
    for (const GridMap::Entry& entry : Grid::Parts().Entries()) {
        if (!entry.part->type) _slots.push_back({entry.cell, NameOf(entry.part)});
    }
    std::ranges::sort(_slots, {}, [](const Slot& slot) { return std::pair(slot.cell.y, slot.cell.x); });
    // After the sort, the first slot is the left end of the lowest row, and `front` is its right
    // end. Cargo at (2,1), (3,1) and (2,2) gets wheels at (2,0) and (3,0) and a propeller at
    // (1,1), or at (4,1) when column 1 is outside the zone.
    const Vec2i rear = _slots.front().cell;
    const Vec2i front =
        std::ranges::find(_slots.rbegin(), _slots.rend(), rear.y, [](const Slot& slot) { return slot.cell.y; })->cell;
    const Vec2i behind = rear + Vec2i(-1, 0);
    for (const Slot& slot : {Slot{rear + Vec2i(0, -1), "wheel_0"}, Slot{front + Vec2i(0, -1), "wheel_0"},
                             Slot{Grid::InZone(behind) ? behind : front + Vec2i(1, 0), "propeller_0"}}) {
        if (Grid::InZone(slot.cell)) _slots.push_back(slot);
    }
    Assemble();
}

void Mechanic::Assemble() {
    // Slots of the highest level get the first claim on spares and coins; equal levels keep their
    // order.
    std::ranges::stable_sort(_slots, std::greater(), [](const Slot& slot) { return LevelOf(slot.name); });
    ClearTheWay();
    MoveCargo();
    for (const Slot& slot : _slots) {
        const PartRef spare = FindSpare(slot.name);
        if (spare && !Grid::Parts().Contains(slot.cell)) Place(spare, slot.cell);
    }
    for (Slot& slot : _slots) {
        try {
            if (!IsFilled(slot)) Fill(slot);
        } catch (const Shortage&) {
            if (!_improvising) throw;
            MakeDo(slot);
        }
    }
    ClearTheWay();
}

void Mechanic::Fill(const Slot& slot) {
    if (!IsBought(slot.name)) throw Shortage(fmt::format("no {} can go to {}", slot.name, CellTarget(slot.cell)));
    if (const PartRef squatter = Grid::Parts().Find(slot.cell)) Shelve(squatter, {});
    Place(Obtain(ChainOf(slot.name), LevelOf(slot.name), {}), slot.cell);
}

void Mechanic::MakeDo(Slot& slot) {
    Parts spares = Spares();
    std::erase_if(spares, [&](const PartRef& part) { return ChainOf(NameOf(part)) != ChainOf(slot.name); });
    if (spares.empty() || Grid::Parts().Contains(slot.cell)) return;
    const PartRef best = std::ranges::max(spares, {}, [](const PartRef& part) { return part->Level; });
    Place(best, slot.cell);
    // Renaming the slot makes it count as filled, or the last ClearTheWay would take the part off
    // again. With wheel_2 wanted and wheel_0 and wheel_1 spare, wheel_1 goes in and the slot
    // becomes wheel_1.
    slot.name = NameOf(best);
}

// Takes the player's parts off the cells where they are not wanted: to their own cells, the merge zone, or else out of
// harm's way.
void Mechanic::ClearTheWay() {
    for (const PartRef& part : Spares()) {
        // An earlier merge in this loop may have used up a part of the list, which leaves its
        // reference empty.
        if (!part || !part->PlacedOnGrid()) continue;
        if (!part->type) {
            if (const std::string home = NameOf(part) + "Cell"; _game.Sees(home)) Drag(part, home);
            continue;
        }
        // The part is held, so the merging that frees a cell for it cannot consume it.
        MergeSpares(1, {part});
        if (MergeGrid::FreeCount() > 0) {
            Shelve(part, {});
        } else if (const auto cell = ParkingCell()) {
            Place(part, *cell);
        }
    }
}

// Measures each free cell by its steps to the nearest slot, across plus up, and keeps the largest:
// with slots at (2,1) and (3,1), cell (6,3) scores 3 + 2 = 5. As `furthest` starts at 0, a slot's
// own cell is not chosen. Needs at least one slot, and returns nothing when no cell qualifies.
std::optional<Vec2i> Mechanic::ParkingCell() const {
    const Vec2i columns = GameManager::CurrentLevel->MinMaxXZone();
    const Vec2i rows = GameManager::CurrentLevel->MinMaxYZone();
    std::optional<Vec2i> best;
    int furthest = 0;
    for (int x = columns.x; x < columns.y; ++x) {
        for (int y = rows.x; y < rows.y; ++y) {
            const auto distanceTo = [&](const Slot& slot) {
                return std::abs(slot.cell.x - x) + std::abs(slot.cell.y - y);
            };
            const int distance = distanceTo(std::ranges::min(_slots, {}, distanceTo));
            if (distance <= furthest || Grid::Parts().Contains({x, y})) continue;
            furthest = distance;
            best = {x, y};
        }
    }
    return best;
}

// One box may have to leave before another can take its place, or step aside when two have to trade places.
void Mechanic::MoveCargo() {
    // Say A and B must trade places, A's slot is listed first and a wheel's slot is free. In round
    // one both are blocked, and A, the last one found in the way, steps aside to the free slot. In
    // round two B moves into A's old cell, and in round three A takes B's.
    for (std::size_t round = 0; round < _slots.size(); ++round) {
        bool moved = false;
        PartRef inTheWay;
        for (const Slot& slot : _slots) {
            const PartRef cargo = IsBought(slot.name) || IsFilled(slot) ? nullptr : FindSpare(slot.name);
            if (!cargo) continue;
            if (const PartRef squatter = Grid::Parts().Find(slot.cell)) {
                inTheWay = squatter;
                continue;
            }
            Place(cargo, slot.cell);
            moved = true;
        }
        if (moved || !inTheWay) continue;
        const auto aside =
            std::ranges::find_if(_slots, [](const Slot& slot) { return !Grid::Parts().Contains(slot.cell); });
        if (aside != _slots.end()) Place(inTheWay, aside->cell);
    }
}

bool Mechanic::IsFilled(const Slot& slot) const {
    return NameOf(Grid::Parts().Find(slot.cell)) == slot.name;
}

Mechanic::Parts Mechanic::Spares(const Parts& held) const {
    Parts spares = Part::PartsInCar;
    std::erase_if(spares, [&](const PartRef& part) {
        const auto isItsSlot = [&](const Slot& slot) { return slot.cell == part->CellPosition() && IsFilled(slot); };
        return std::ranges::count(held, part) > 0 || std::ranges::any_of(_slots, isItsSlot);
    });
    return spares;
}

Mechanic::PartRef Mechanic::FindSpare(const std::string& name, const Parts& held) const {
    const Parts spares = Spares(held);
    const auto found = std::ranges::find(spares, name, NameOf);
    return found == spares.end() ? PartRef() : *found;
}

// Tries in turn a spare of that very level, splitting the lowest better one, buying at level 0,
// and merging two of the level below. With nothing in stock, wheel_2 takes two wheel_1 and so four
// wheel_0. After a split it starts over, so a wheel_3 can be brought down to wheel_1 step by step.
Mechanic::PartRef Mechanic::Obtain(const std::string& chain, int level, Parts held) {
    const std::string name = fmt::format("{}_{}", chain, level);
    if (const PartRef spare = FindSpare(name, held)) return spare;
    Parts better = Spares(held);
    std::erase_if(better, [&](const PartRef& part) { return ChainOf(NameOf(part)) != chain || part->Level < level; });
    if (!better.empty()) {
        const PartRef spare = std::ranges::min(better, {}, [](const PartRef& part) { return part->Level; });
        // Making room must not merge what has just been split.
        better.insert(better.end(), held.begin(), held.end());
        // A spare in the merge zone gives up its own cell to one half; one on the grid does not
        // and needs two free cells.
        MakeRoom(spare->PlacedOnGrid() ? 2 : 1, better);
        Drag(spare, "split");
        if (spare) throw DriverError(fmt::format("{} would not split", NameOf(spare)));
        return Obtain(chain, level, held);
    }
    if (level == 0) return Buy(chain, held);

    // `held` grows after each call, so the second search cannot return the first part. The loop
    // below buys until the count exceeds MinPartCount, because a merge turns two parts into one:
    // with a minimum of 2, a third must exist first.
    const PartRef first = held.emplace_back(Obtain(chain, level - 1, held));
    const PartRef second = held.emplace_back(Obtain(chain, level - 1, held));
    while (Part::CountOf(first->type) <= first->type->MinPartCount) Buy(chain, held);
    return Merge(second, first, held);
}

Mechanic::PartRef Mechanic::Buy(const std::string& chain, const Parts& held) {
    MakeRoom(1, held);
    DismissInterruptions(_game);
    // The part bought is expected in this first free cell, which tells whether a payment or a
    // video worked.
    const Ref<MergeCell> cell = FreeMergeCell();
    for (const Ref<BuyPart>& offer : Scenes::FindAll<BuyPart>()) {
        if (ChainOf(NameOf(offer->part)) != chain) continue;
        const std::string payButton = offer->Owner().Name() + "/Pay";
        if (_game.Sees(payButton)) _game.Tap(payButton);
        if (_improvising && !cell->Part()) WatchVideo(_game, offer->Owner().Name() + "/Video");
    }
    if (!cell->Part()) throw Shortage(fmt::format("a {} cannot be bought with {} coins", chain, MoneyUI::Money()));
    return cell->Part();
}

void Mechanic::MakeRoom(int cells, const Parts& held) {
    MergeSpares(cells, held);
    for (const PartRef& part : Spares(held)) {
        if (!_improvising || MergeGrid::FreeCount() >= cells) break;
        const auto cell = ParkingCell();
        if (cell && part->type && !part->PlacedOnGrid()) Place(part, *cell);
    }
    if (MergeGrid::FreeCount() < cells) throw Shortage("the merge zone is full");
}

void Mechanic::MergeSpares(int cells, const Parts& held) {
    for (const PartRef& part : Spares(held)) {
        if (MergeGrid::FreeCount() >= cells) return;
        if (!part || !part->type || part->PlacedOnGrid() || part->Level + 1 >= std::ssize(part->type->PartLevels))
            continue;
        // Holding the part as well keeps the search from returning it as its own twin.
        Parts others = held;
        others.push_back(part);
        const PartRef twin = FindSpare(NameOf(part), others);
        if (twin && Part::CountOf(part->type) > part->type->MinPartCount) Merge(twin, part, held);
    }
}

void Mechanic::Shelve(PartRef part, const Parts& held) {
    Parts kept = held;
    kept.push_back(part);
    MakeRoom(1, kept);
    Drag(part, fmt::format("merge:{}", FreeMergeCell()->Id()));
}

Mechanic::PartRef Mechanic::Merge(PartRef part, PartRef other, const Parts& held) {
    // The target has to lie in the merge zone, because the result is read from its merge cell; if
    // both are on the grid, one is shelved first. The cell is noted before the drag, after which
    // the parts may be gone.
    if (other->PlacedOnGrid()) std::swap(part, other);
    if (other->PlacedOnGrid()) Shelve(other, held);
    const Ref<MergeCell> cell = other->MergeCell();
    Drag(part, TargetOf(*other));
    if (part) throw DriverError(fmt::format("two {} would not merge", NameOf(part)));
    return cell->Part();
}

void Mechanic::Place(PartRef part, Vec2i cell) {
    Drag(part, CellTarget(cell));
    // A drag can end elsewhere without an error, so the grid itself is asked what the cell holds.
    if (Grid::Parts().Find(cell) != part)
        throw DriverError(fmt::format("{} would not go to {}", NameOf(part), CellTarget(cell)));
}

void Mechanic::Drag(PartRef part, const std::string& to) {
    DismissInterruptions(_game);
    _game.Drag(TargetOf(*part), to);
}

} // namespace Testing

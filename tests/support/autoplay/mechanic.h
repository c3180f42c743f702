#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "support/driver.h"

namespace Game {
class Part;
}

namespace Testing {

/// Builds a drawn vehicle on the build screen, by pointer alone. It uses the parts at hand first, then merges, splits
/// and buys. Throws `DriverError` when the money or the room runs out.
class Mechanic {
public:
    explicit Mechanic(Driver& game) : _game(game) {}

    /// `picture` is as in `Plan::build`.
    void Build(const std::vector<std::string>& picture);
    /// The same, but when the money or the room runs out it watches videos, parks spares on the grid and makes do with
    /// other levels of a part. True when it had to.
    bool Improvise(const std::vector<std::string>& picture);
    /// Builds with what the first level's money buys: two wheels under the cargo and a propeller behind it.
    void BuildStarter();

private:
    using PartRef = Engine::Ref<Game::Part>;
    using Parts = std::vector<PartRef>;

    struct Slot {
        Engine::Vec2i cell;
        std::string name;
    };

    void Assemble();
    void Fill(const Slot& slot);
    void MakeDo(Slot& slot);
    void ClearTheWay();
    void MoveCargo();
    bool IsFilled(const Slot& slot) const;
    /// The parts that are not where the picture wants one of their kind, except those `held` for a merge.
    Parts Spares(const Parts& held = {}) const;
    PartRef FindSpare(const std::string& name, const Parts& held = {}) const;
    PartRef Obtain(const std::string& chain, int level, Parts held);
    PartRef Buy(const std::string& chain, const Parts& held);
    void MakeRoom(int cells, const Parts& held);
    void MergeSpares(int cells, const Parts& held);
    /// The free grid cell that is furthest from the vehicle.
    std::optional<Engine::Vec2i> ParkingCell() const;
    void Shelve(PartRef part, const Parts& held);
    PartRef Merge(PartRef part, PartRef other, const Parts& held);
    void Place(PartRef part, Engine::Vec2i cell);
    void Drag(PartRef part, const std::string& to);

    Driver& _game;
    std::vector<Slot> _slots;
    bool _improvising = false;
};

/// "wheel_2" for a part of a chain, the entry's name for any other, and "." for none.
std::string NameOf(Engine::Ref<Game::Part> part);

} // namespace Testing

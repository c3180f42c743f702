#pragma once

#include "construction/grid_map.h"

namespace Game {

/// The construction grid: which part stands on which cell, saved for each world at every change and rebuilt when a
/// level is loaded. The parts that it makes are its children, so it belongs below the vehicle root.
class Grid : public Component {
public:
    static void Describe(Table<Grid> table);

    static float CellSize();
    static Vec3 CellToWorld(Vec2i cell);
    /// The nearest cell; halves go to the even one.
    static Vec2i WorldToCell(Vec3 position);
    /// Whether the current level lets the player build on `cell`.
    static bool InZone(Vec2i cell);

    static const GridMap& Parts() { return _parts; }
    /// Whether one of the player's own parts stands on the grid.
    static bool PartPlaced();

    /// Makes a copy of the template `partPref` on an empty cell.
    static Ref<Part> PlacePartToCell(Vec2i cellPos, Ref<Part> partPref, bool merged);
    /// Throws when the cell is taken.
    static void Registry(Vec2i position, Ref<Part> part);
    static void UnRegistry(Vec2i position);
    static void Move(Vec2i prevPos, Vec2i newPos);
    static void UpdateNeighborStates(Vec2i updatePos);

    /// The preference keys, in the current world, of the list of occupied cells and of the blueprint parts' places.
    static std::string SaveKey();
    static std::string SaveKeyMainParts();
    static void SaveGlobal();
    /// Forgets the vehicle of world 0.
    static void DeleteSave();
    /// Forgets which level the saved places of the blueprint parts belong to.
    static void DeleteGridSave();

    static inline Event<> OnUpdateState; ///< After every `SaveGlobal`.
    static inline Event<> BeforeMoveEvent;
    static inline Event<Vec2i, Vec2i> AfterMoveEvent; ///< The old cell and the new one.
    static inline Event<Ref<Part>, bool> OnAddPart;   ///< The new part, and whether a merge made it.

private:
    friend class GridLoader;

    void OnCreate() override;
    void OnDestroy() override;
    void Load();

    static std::string CellKey(Vec2i cell);
    /// Whether the current level is the one that was built on last.
    static bool SavedForCurrentLevel();

    float cellSize = 1;
    Ref<Part> mainPart;                       ///< The box for blueprint entries without a template of their own.
    std::vector<Ref<SceneObject>> childStuff; ///< The decorations that random ones are drawn from.

    static inline GridMap _parts;
    static inline Ref<Grid> _instance;
    static inline bool _load = false;
};

} // namespace Game

#pragma once

#include "foundation/prelude.h"

/// Rewards that event lists grant. Each flies from its object, which belongs on an overlay canvas, to its counter.
namespace Game {

class MoneyAdder : public Component {
public:
    static void Describe(Table<MoneyAdder> table);
    void Add();

private:
    int amount = 0;
    bool useFloating = false; ///< Pays into the balance of the world `map`, through the floating panel.
    int map = 0;
};

class GemsAdder : public Component {
public:
    static void Describe(Table<GemsAdder> table);
    void Add();

private:
    int amount = 0;
};

/// Another name that content may use.
class GemAdder : public GemsAdder {};

class TicketAdder : public Component {
public:
    static void Describe(Table<TicketAdder> table);
    void Add();

private:
    int amount = 0;
};

/// Marks where granted gems fly to.
class GemAnimTarget : public Component {
public:
    static inline Ref<SceneObject> Target;

private:
    void OnCreate() override { Target = &Owner(); }
};

} // namespace Game

#pragma once

#include "vehicle/parts/part_interfaces.h"

namespace Game {

struct Neighbors;

/// Offers one material of its object's renderer to the parts that hang on this one.
class MaterialProvider : public Component, public IMaterialProvider {
public:
    static void Describe(Table<MaterialProvider> table);

    Shared<Material> GetMainMaterial() override;

private:
    int materialId = 0; ///< A slot that the renderer does not have stands for slot 0.
};

/// Gives one slot of its object's renderer the material that the part's neighbour offers.
class MaterialChanger : public Component {
public:
    static void Describe(Table<MaterialChanger> table);

private:
    void OnCreate() override;
    void Match(const Neighbors& neighbors);

    int materialId = 0;
};

} // namespace Game

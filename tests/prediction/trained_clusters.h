#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/paths.h"

namespace Testing {

/// What tools/model/train.py wrote down about the shipped model "car" or "speed": its feature `names`, their `mean` and
/// `scale`, the `centroids`, and some `players` with their `features` and `cluster`.
inline nlohmann::json TrainedClusters(const std::string& model) {
    std::ifstream file(Engine::Paths::Content() + "/../tests/prediction/trained_clusters.json");
    return nlohmann::json::parse(file).at(model);
}

} // namespace Testing

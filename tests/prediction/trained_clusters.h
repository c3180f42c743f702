#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/paths.h"

namespace Testing {

/// A file that tools/model/train.py wrote beside the tests when it made the shipped model.
inline nlohmann::json TrainingEvidence(const std::string& file) {
    std::ifstream stream(Engine::Paths::Content() + "/../tests/prediction/" + file);
    return nlohmann::json::parse(stream);
}

/// What the trainer wrote down about the shipped model "car" or "speed": its feature `names`, their `mean` and
/// `scale`, the `centroids`, and some `players` with their seed (`player`), `features` and `cluster`.
inline nlohmann::json TrainedClusters(const std::string& model) {
    return TrainingEvidence("trained_clusters.json").at(model);
}

/// The speed model's example players: the `prepare` commands that made the save they start from, and for each of
/// the `rides` its `player`, the `script` of commands it gave `drive`, and the `car` and `speed` features it gave.
inline nlohmann::json TrainedRides() {
    return TrainingEvidence("trained_rides.json");
}

} // namespace Testing

/*
 * Reads a level's plan from a JSON file named after the level; the two Describe methods bind the
 * JSON keys to the fields that ReadValue fills.
 */
#include "support/autoplay/plan.h"

#include <fstream>

#include <sstream>

#include "engine/core/paths.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"
#include "support/driver.h"

namespace Testing {

using namespace Engine;

void Release::Describe(Table<Release> table) {
    table.Required<&Release::at>("at");
    table.Required<&Release::seconds>("for");
}

void Plan::Describe(Table<Plan> table) {
    table.Required<&Plan::build>("build");
    table.Field<&Plan::releases>("releases");
}

Plan Plan::ForCurrentLevel() {
    const std::string& level = Game::GameManager::CurrentLevel->Owner().Name();
    // The path leads up from the content folder, so `tests` has to lie beside it.
    const std::ifstream file(fmt::format("{}/../tests/play/plans/{}.json", Paths::Content(), level));
    if (!file) throw DriverError(fmt::format("{} has no plan", level));
    std::ostringstream text;
    text << file.rdbuf();
    Plan plan;
    ReadJson(text.str(), [&plan](const Reader& from) { ReadValue(from, plan); });
    return plan;
}

} // namespace Testing

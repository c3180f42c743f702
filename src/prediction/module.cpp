/*
 * Hands the module's four types to the game's type registry in a single call.
 */
#include "prediction/module.h"

#include "prediction/assist/color_changer.h"
#include "prediction/assist/testing_manager.h"
#include "prediction/prediction_manager.h"

namespace Game {

void RegisterPrediction() {
    Types::Add<ButtonColors, ColorChanger, PredictionManager, TestingManager>();
}

} // namespace Game

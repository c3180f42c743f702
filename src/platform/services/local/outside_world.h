#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/services/local/scenario.h"

namespace Platform::Services {

/// What the local services share: the scenario that they play out, and answers that take their time.
class OutsideWorld {
public:
    /// Reads `services.json` from the data folder, at start-up. A faulty file gets one error line and is ignored whole.
    static void Load();
    static const Services::Scenario& Scenario();

    /// `services/` in the data folder; empty while there is no data folder.
    static std::filesystem::path Folder();

    /// How the scenario makes `request` fail, or empty.
    static std::string_view Failure(std::string_view request);
    /// Calls `answer` once the scenario's delay for `request` has passed, and never in the current frame.
    static void AnswerLater(std::string_view request, std::function<void()> answer);
    /// Calls `answer` after `seconds` of real time, and never in the current frame.
    static void AnswerAfter(float seconds, std::function<void()> answer);
    /// A step of every frame: gives the answers that are due, in the order in which they were asked for.
    static void DeliverAnswers();
};

} // namespace Platform::Services

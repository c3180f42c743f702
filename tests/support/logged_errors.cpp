/*
 * Counts errors as the difference between the log's running total and a remembered baseline.
 */
#include "support/logged_errors.h"

#include "engine/core/log.h"

namespace Testing {
namespace {

int errorsBefore = 0;

} // namespace

int LoggedErrors() {
    return Engine::Log::ErrorCount() - errorsBefore;
}

void StartCountingErrors() {
    errorsBefore = Engine::Log::ErrorCount();
}

} // namespace Testing

#pragma once

namespace Testing {

/// The error lines logged since the current test began, so that a test that shares its process with others sees
/// none of theirs. Outside a test, all of them.
int LoggedErrors();
/// Called by the test program as each test begins.
void StartCountingErrors();

} // namespace Testing

#pragma once

namespace Platform::Services {

/// A start-up hook that shows the local watchdog where frames begin and end. Only a frame can stall: the time between
/// two, which a paused game or a script spends waiting, is never counted.
void MarkFramesForWatchdog();

} // namespace Platform::Services

#pragma once

namespace Engine {

/// A software rasteriser takes and frees large blocks in every frame, so the process keeps what it frees rather than
/// hand it back to the system each time, which would make a frame about five times as slow.
void KeepFreedMemory();

/// Hands back to the system the whole pages of memory that the process has freed, in a few milliseconds. For moments
/// when much was freed at once and little of it will be taken again soon.
void HandBackFreedMemory();

} // namespace Engine

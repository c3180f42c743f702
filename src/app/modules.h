#pragma once

namespace App {

/// Publishes every component and asset type, builds the frame loop and lists the start-up hooks. Later calls do
/// nothing.
void RegisterModules();

} // namespace App

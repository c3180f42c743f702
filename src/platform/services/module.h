#pragma once

namespace Platform {

/// The local stand-ins for the outside services: their scenario and their later answers.
void RegisterServices();

} // namespace Platform

#include "platform/services/module.h"

#include "engine/assets/table.h"
#include "engine/core/frame_loop.h"
#include "engine/core/startup.h"
#include "platform/services/local/ads/ad_placeholder.h"
#include "platform/services/local/local_anr_watchdog.h"
#include "platform/services/local/outside_world.h"
#include "platform/services/local/screens/consent_dialog.h"
#include "platform/services/local/screens/page_viewer.h"
#include "platform/services/local/screens/review_dialog.h"

namespace Platform {

void RegisterServices() {
    Engine::Types::Add<Services::AdPlaceholder, Services::ReviewDialog>();
    Engine::Types::Add<Services::ConsentDialog, Services::PageViewer>();

    Engine::Startup::Add(Engine::StartupPhase::Earliest, Services::OutsideWorld::Load);
    Engine::Startup::Add(Engine::StartupPhase::Earliest, Services::MarkFramesForWatchdog);
    // First in the frame, so that whatever is asked during a frame is answered in a later one.
    Engine::FrameLoop::Prepend(Engine::FramePhase::Input, "Outside services", Services::OutsideWorld::DeliverAnswers);
}

} // namespace Platform

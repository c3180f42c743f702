/*
 * Decides at the first run whether a tutorial step starts or passes on, and stores its completion
 * under a key built from `ID`.
 */
#include "screens/tutorial/tutor_point.h"

#include "platform/prefs.h"

namespace Game {

void TutorPoint::Describe(Table<TutorPoint> table) {
    table.Order(1000);
    table.Field<&TutorPoint::ID>("ID");
    table.Field<&TutorPoint::OnStart>("OnStart");
    table.Field<&TutorPoint::OnEnd>("OnEnd");
    table.Field<&TutorPoint::OnSkip>("OnSkip");
    table.Field<&TutorPoint::skipable>("skipable");
    table.Field<&TutorPoint::notSave>("notSave");
    table.Method<&TutorPoint::End>("End");
    table.Method<&TutorPoint::NotSkip>("NotSkip");
}

void TutorPoint::OnFirstRun() {
    const bool completed = Platform::Prefs::GetInt(SaveKey()) == 1;
    // A completed step invokes `OnSkip` and then `OnEnd`; one that is merely skipable invokes
    // `OnEnd` alone, and `NotSkip` must come before this to matter.
    if (completed) OnSkip.Invoke();
    (completed || (skipable && !_cantSkip) ? OnEnd : OnStart).Invoke();
}

void TutorPoint::End() {
    if (!Owner().IsActiveInHierarchy()) return;
    if (!notSave) Platform::Prefs::SetInt(SaveKey(), 1);
    OnEnd.Invoke();
}

} // namespace Game

/*
 * Counts up the time of a fade in `Update`, sets the alpha from it and raises the event in the
 * frame it ends.
 */
#include "foundation/components/fade_screen.h"

#include "engine/ui/image.h"
#include "foundation/events/scriptable_event.h"

namespace Utils {

void FadeScreen::Describe(Table<FadeScreen> table) {
    table.Required<&FadeScreen::onEndEvent>("onEndEvent");
    table.Field<&FadeScreen::duration>("duration");
    table.Method<&FadeScreen::Show>("Show");
    table.Method<&FadeScreen::ShowInversed>("ShowInversed");
}

void FadeScreen::OnCreate() {
    _image = Owner().Get<Image>();
}

void FadeScreen::Show() {
    // The timer is left alone, so a call during a fade can change its direction but does not start
    // it over.
    _show = true;
    _inverse = false;
}

void FadeScreen::ShowInversed() {
    _show = true;
    _inverse = true;
}

void FadeScreen::Update() {
    if (!_show) return;
    _timer += Time::Delta();
    _show = _timer < duration;
    // The last step is exactly 1, and a duration of 0 ends at once without a division.
    const float progress = _show ? _timer / duration : 1;
    _image->SetAlpha(_inverse ? 1 - progress : progress);
    if (_show) return;
    _timer = 0;
    onEndEvent->Invoke();
}

} // namespace Utils

/*
 * Computes two animations afresh from Time::RealTime() at each call and applies them to the
 * UiContext alone. Appear stores just its start time; Idle stores no running state.
 */
#include "engine/ui/flourish.h"

#include "engine/core/time.h"

namespace Engine {

void Appear::Describe(Table<Appear> table) {
    table.Field<&Appear::delay>("delay");
    table.Field<&Appear::duration>("duration");
    table.Field<&Appear::fromScale>("fromScale");
    table.Field<&Appear::fromAlpha>("fromAlpha");
    table.Field<&Appear::ease>("ease");
    table.Method<&Appear::Play>("Play");
}

void Appear::Play() {
    _startedAt = Time::RealTime();
}

void Appear::Animate(UiContext& context) const {
    const float elapsed = static_cast<float>(Time::RealTime() - _startedAt) - delay;
    // A duration of 0 returns here as soon as the delay is over, so the division below never meets
    // a zero.
    if (elapsed >= duration) return;
    const float progress = elapsed > 0 ? Eased(ease, elapsed / duration) : 0;
    context.alpha *= Lerp(fromAlpha, 1.0f, progress);
    // Unclamped, so that an ease which runs past 1 can overshoot the full size.
    context.ScaleAbout(GetRect().LocalRect().Center(), Vec2(LerpUnclamped(fromScale, 1.0f, progress)));
}

void Idle::Describe(Table<Idle> table) {
    table.Field<&Idle::spin>("spin");
    table.Field<&Idle::pulse>("pulse");
    table.Field<&Idle::period>("period");
}

void Idle::Animate(UiContext& context) const {
    if (context.dimmed) return;
    const double now = Time::RealTime();
    const double angle = glm::radians(-spin * now);
    const double scale = 1 + (period > 0 ? pulse * std::sin(2 * kPi * now / period) : 0);
    const Vec2 right(scale * std::cos(angle), scale * std::sin(angle));
    const Vec2 up(-right.y, right.x);
    const Vec2 center = GetRect().LocalRect().Center();
    // The last column moves the centre back to where it was, so the turn and the scaling leave it
    // fixed.
    context.toScreen *= glm::mat3(Vec3(right, 0), Vec3(up, 0), Vec3(center - right * center.x - up * center.y, 1));
}

} // namespace Engine

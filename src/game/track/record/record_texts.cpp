/*
 * Fills labels with the ride's figures or random words, and animates a pop-up. The work is done in
 * `OnEnable`, so a text shows the values of that moment and keeps them until it is switched on
 * again. The number texts read static state of `SplineProgress` and `DieLineSpawner`, which has to
 * be set by then.
 */
#include "game/track/record/record_texts.h"

#include "engine/core/text.h"
#include "engine/input/screen.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "foundation/array_extensions.h"
#include "game/track/record/die_line_spawner.h"
#include "game/track/spline/spline.h"
#include "game/track/spline_progress.h"

namespace Game::DieLine {
namespace {

using LevelThings::SplineProgress;

constexpr float kMaxTilt = 45;
constexpr float kMaxShiftOfWidth = 0.12f;

void ShowTruncated(const Component& text, std::string_view format, float number) {
    // The cast drops the fraction: 99.9 shows as 99, so a ride just short of the end does not read
    // 100.
    text.Owner().Get<Label>()->SetText(FillIn(format, std::to_string(static_cast<int>(number))));
}

} // namespace

void DieText::Describe(Table<DieText> table) {
    table.Required<&DieText::formats>("formats");
    table.Field<&DieText::minProc>("minProc");
}

void DieText::OnEnable() {
    const auto least = static_cast<float>(minProc);
    // Squeezes the progress into the range from `minProc` to 100: with `minProc` at 10, a progress
    // of 0.5 shows 55.
    ShowTruncated(*this, Utils::ArrayExtensions::Random(formats), Lerp(least, 100.0f, SplineProgress::Progress));
}

void RecordText::Describe(Table<RecordText> table) {
    table.Required<&RecordText::format>("format");
}

void RecordText::OnEnable() {
    // A record of 0.25 on a spline of 400 units shows 100. The spline must be set before this
    // runs.
    ShowTruncated(*this, format, SplineProgress::Spline->Length() * DieLineSpawner::LastProgress);
}

void RandomText::Describe(Table<RandomText> table) {
    table.Required<&RandomText::words>("words");
}

void RandomText::OnEnable() {
    Owner().Get<Label>()->SetText(Utils::ArrayExtensions::Random(words));
}

void RandomShower::Describe(Table<RandomShower> table) {
    table.Field<&RandomShower::showTime>("showTime");
    table.Field<&RandomShower::showedTime>("showedTime");
    table.Field<&RandomShower::hideTime>("hideTime");
    table.Field<&RandomShower::shoeEase>("shoeEase");
    table.Field<&RandomShower::hideEase>("hideEase");
}

void RandomShower::OnEnable() {
    Tweens::Rotate(this, &Owner(), Euler({0, 0, Random::Range(-kMaxTilt, kMaxTilt)}), showTime).WithEase(shoeEase);
    Tweens::Scale(this, &Owner(), Vec3(1), showTime).WithEase(shoeEase).OnComplete([this] { Hide(); });

    const float reach = static_cast<float>(Screen::Width()) * kMaxShiftOfWidth;
    Owner().SetPosition(Owner().Position() + kRight * Random::Range(-reach, reach));
}

void RandomShower::Hide() {
    // Both tweens wait `showedTime`, then end at scale 0 without tilt, from where the next
    // switching on can grow the object again.
    Tweens::Scale(this, &Owner(), Vec3(0), hideTime).WithEase(hideEase).WithDelay(showedTime);
    Tweens::Rotate(this, &Owner(), kNoRotation, hideTime).WithEase(hideEase).WithDelay(showedTime);
}

} // namespace Game::DieLine

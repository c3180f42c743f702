/*
 * Fades a screen image in when the driver enters a first trigger area, and out when the last one
 * is left. The areas share one counter and reach the image through `FrozenImage::Instance`.
 */
#include "game/track/pickups/frost.h"

#include "engine/ui/image.h"
#include "game/flow/game_manager.h"
#include "game/track/vehicle_layer.h"

namespace Game::LevelThings {

void FrozenImage::Describe(Table<FrozenImage> table) {
    table.Field<&FrozenImage::animTime>("animTime");
    table.Method<&FrozenImage::Activate>("Activate");
    table.Method<&FrozenImage::Disable>("Disable");
}

void FrozenImage::OnCreate() {
    Instance = this;
    GameManager::OnGameStart.Subscribe(this, [this] { Owner().Get<Image>()->SetColor(kClear); });
}

void FrozenImage::FadeTo(Color color) {
    const Ref<Image> image = Owner().Get<Image>();
    _fade.Kill();
    _fade = Tweens::Value(this, image->GetColor(), color, animTime, [image](Color now) { image->SetColor(now); });
}

void FrozenArea::OnTriggerEnter(Collider& other) {
    if (!IsDriver(other)) return;
    if (_vals++ == 0 && FrozenImage::Instance) FrozenImage::Instance->Activate();
}

void FrozenArea::OnTriggerExit(Collider& other) {
    // An exit that arrives after `Clear` must not take the count to -1, or the next entry would
    // not start the fade.
    if (!IsDriver(other) || _vals == 0) return;
    if (--_vals == 0 && FrozenImage::Instance) FrozenImage::Instance->Disable();
}

} // namespace Game::LevelThings

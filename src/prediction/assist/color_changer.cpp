/*
 * Swaps an image's sprite for the shared alternative from the `ButtonColors` settings. The remote
 * flag named by `key` is read once, in `OnCreate`, so a later change of the flag does not reach
 * existing images.
 */
#include "prediction/assist/color_changer.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "sdk/remote_config/remote_config_service.h"

namespace Game {

void ButtonColors::Describe(Table<ButtonColors> table) {
    table.Required<&ButtonColors::Alternative>("Alternative");
}

const ButtonColors& ButtonColors::Instance() {
    static const ButtonColors& instance = *Assets::Settings<ButtonColors>("ButtonColors");
    return instance;
}

void ColorChanger::Describe(Table<ColorChanger> table) {
    table.Required<&ColorChanger::key>("key");
}

void ColorChanger::OnCreate() {
    if (!CorvunaSDK::RemoteConfigService::GetBool(key)) return;
    Owner().Get<Image>()->SetSprite(ButtonColors::Instance().Alternative);
}

} // namespace Game

/*
 * Answers which levels of a world carry a gift and how many coins each pays. Two lists, matched by
 * position, hold the data, and the asset check keeps them equally long.
 */
#include "economy/gifts/gift_settings.h"

namespace Game {

void GiftSettings::Describe(Table<GiftSettings> table) {
    table.Field<&GiftSettings::Levels>("Levels");
    table.Field<&GiftSettings::MoneyRewards>("MoneyRewards");
}

bool GiftSettings::HasGift(int levelId) const {
    return std::ranges::find(Levels, levelId) != Levels.end();
}

int GiftSettings::GetMoneyReward(int levelId) const {
    const auto level = std::ranges::find(Levels, levelId);
    // With Levels {2, 5} and MoneyRewards {100, 250}, level 5 is at index 1 and pays 250, while
    // level 3 is not found and gets entry 0, 100. Empty lists make at() throw, so ask HasGift
    // first.
    return MoneyRewards.at(level == Levels.end() ? 0 : level - Levels.begin());
}

void GiftSettingsWrapper::Describe(Table<GiftSettingsWrapper> table) {
    table.Field<&GiftSettingsWrapper::settings>("settings");
    table.Field<&GiftSettingsWrapper::RewardXCount>("RewardXCount");
}

void GiftSettingsWrapper::OnFieldsRead() {
    for (const GiftSettings& world : settings) {
        if (world.Levels.size() != world.MoneyRewards.size()) throw ContentError("each gift level needs one reward");
    }
}

const GiftSettingsWrapper& GiftSettingsWrapper::Get() {
    static const GiftSettingsWrapper& instance = *Assets::Settings<GiftSettingsWrapper>("GiftSettings");
    return instance;
}

const GiftSettings& GiftSettingsWrapper::OfWorld(int map) const {
    static const GiftSettings kNone;
    // kNone is static so that the returned reference stays valid.
    return map < std::ssize(settings) ? settings.at(map) : kNone;
}

} // namespace Game

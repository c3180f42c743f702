#pragma once

#include "engine/assets/assets.h"
#include "engine/assets/content_files.h"
#include "engine/core/log.h"

namespace CorvunaSDK {

/// The settings asset `name`, or null: silently when it is missing, with an error line when it is unusable.
template <class T>
Engine::Shared<T> TryLoadSettings(const std::string& name) {
    Engine::Shared<T> asset;
    if (Engine::ContentFiles::Exists("settings/" + name + ".json")) {
        Engine::Log::Guarded(name, [&] { asset = Engine::Assets::Settings<T>(name); });
    }
    return asset;
}

/// Base of an optional settings asset whose file bears the name of its class `T`.
template <class T>
class SingletonSettingsAsset : public Engine::Asset {
public:
    /// Holds the default values when there is no such asset.
    static const T& Instance() {
        static const Engine::Shared<T> instance = LoadOrCreate();
        return *instance;
    }

    static bool DoesInstanceExist() { return TryLoad() != nullptr; }

private:
    static Engine::Shared<T> TryLoad() { return TryLoadSettings<T>(Engine::TypeName(typeid(T))); }

    static Engine::Shared<T> LoadOrCreate() {
        if (Engine::Shared<T> asset = TryLoad()) return asset;
        Engine::Log::Warning("No instance of {} found, using default values", Engine::TypeName(typeid(T)));
        return std::make_shared<T>();
    }
};

} // namespace CorvunaSDK

#pragma once

#include "engine/ui/label.h"

namespace CorvunaSDK {

/// Shows the captured log while it is switched on.
class CorvunaConsole final : public Engine::Component {
public:
    static void Describe(Engine::Table<CorvunaConsole> table);

    void Clean();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowLog();

    Engine::Ref<Engine::Label> _console;
};

class FpsCounter final : public Engine::Component {
public:
    static void Describe(Engine::Table<FpsCounter> table);

private:
    void Update() override;

    Engine::Ref<Engine::Label> _text;
    float _refreshRate = 1; ///< Seconds.
    double _timer = 0;      ///< The real time of the next refresh.
};

// Each of these writes a version into the label on its object.

class AppVersionComponent final : public Engine::Component {
    void OnCreate() override;
};

class SdkVersionComponent final : public Engine::Component {
    void OnCreate() override;
};

class EngineVersionComponent final : public Engine::Component {
    void OnCreate() override;
};

} // namespace CorvunaSDK

#pragma once

#include "engine/scene/event_list.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class Label;
class Slider;
} // namespace Engine

namespace Platform::Services {

/// The screen that stands where a real ad would: one of the templates in `ads/`.
class AdPlaceholder : public Engine::Component {
public:
    static void Describe(Engine::Table<AdPlaceholder> table);

    /// Puts that template on screen, where it stays across scene loads until it is closed.
    static Engine::Ref<AdPlaceholder> Open(std::string_view templateName);

    /// Each is raised once at most, except `Clicked`.
    Engine::Event<> Clicked, Watched, Closed;

    void Click() { Clicked(); }
    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ShowCountdown();

    bool fullScreen = false; ///< Keeps the pointer from the game.
    float duration = 0;      ///< Real seconds of the countdown; 0 for none.
    float closeDelay = 0;    ///< Real seconds from the end of the countdown until it closes by itself.
    Engine::Ref<Engine::Label> countdown;
    Engine::Ref<Engine::Slider> progress;
    Engine::EventList onWatched;

    float _elapsed = 0;
};

} // namespace Platform::Services

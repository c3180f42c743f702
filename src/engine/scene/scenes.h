#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// The current scene. Scenes are the files of `content/scenes/`, named without their extension. A load waits for the
/// end of the frame, and tears the old scene down completely before it creates the new one.
class Scenes {
public:
    /// Runs the start-up hooks around the load of the first scene, which happens at once.
    static void Start(const std::string& firstScene);

    static void Load(std::string name);
    static void Reload() { Load(Current()); }
    /// Reads the scene at the end of the next frame, so that this one is shown first, and keeps the current scene until
    /// `AllowActivation`.
    static void LoadInBackground(std::string name);
    static void AllowActivation();

    static const std::string& Current();
    /// The scene with that build index in the project settings.
    static const std::string& NameAt(int buildIndex);

    /// Makes `object` a root that no scene load destroys.
    static void KeepAcrossLoads(SceneObject& object);
    /// The scene's root objects and the kept ones, oldest first.
    static std::vector<Ref<SceneObject>> Roots();
    /// The first object of that name, in tree order.
    static Ref<SceneObject> Find(std::string_view name, Inactive inactive = Inactive::Skip);

    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> all;
        for (const Ref<SceneObject>& root : Roots()) {
            if (inactive == Inactive::Skip && !root->IsActiveSelf()) continue;
            for (const Ref<T>& found : root->GetAllInChildren<T>(inactive)) all.push_back(found);
        }
        return all;
    }

    /// Raised before the old scene is torn down, and after the new one has been created.
    static inline Event<> Unloading, Loaded;

    /// The frame's last work: the destruction that was waiting, then the load that was waiting.
    static void EndFrame();

private:
    static void Switch(const std::string& name);
    static void TearDown();
};

} // namespace Engine

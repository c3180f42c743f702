/*
 * Holds the name of the current scene and the one load that may wait. `Load` and
 * `LoadInBackground` only note a name, the later call replacing the earlier; `EndFrame` acts on it
 * after the frame's destruction is done. A switch reads the new scene as a template, tears the old
 * one down, then instantiates the new one. `Start` makes the first switch at once.
 */
#include "engine/scene/scenes.h"

#include "engine/core/startup.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/templates.h"

namespace Engine {
namespace {

struct PendingLoad {
    std::string name;
    bool held;
    bool readingDue = false;
};

std::string current;
std::optional<PendingLoad> pending;

Ref<SceneObject> ReadScene(const std::string& name) {
    return Templates::LoadFile(fmt::format("scenes/{}.json", name));
}

Ref<SceneObject> FindAmong(const std::vector<Ref<SceneObject>>& objects, std::string_view name, Inactive inactive) {
    for (const Ref<SceneObject>& object : objects) {
        if (inactive == Inactive::Skip && !object->IsActiveSelf()) continue;
        if (object->Name() == name) return object;
        if (const Ref<SceneObject> found = FindAmong(object->Children(), name, inactive)) return found;
    }
    return {};
}

} // namespace

void Scenes::Start(const std::string& firstScene) {
    Startup::Run(StartupPhase::Earliest);
    Startup::Run(StartupPhase::BeforeFirstScene);
    Switch(firstScene);
    Startup::Run(StartupPhase::AfterFirstScene);
}

void Scenes::Load(std::string name) {
    pending = {std::move(name), false};
}

void Scenes::LoadInBackground(std::string name) {
    pending = {std::move(name), true};
}

void Scenes::AllowActivation() {
    if (pending) pending->held = false;
}

const std::string& Scenes::Current() {
    return current;
}

const std::string& Scenes::NameAt(int buildIndex) {
    return ProjectSettings::Get().scenes.at(static_cast<std::size_t>(buildIndex));
}

void Scenes::KeepAcrossLoads(SceneObject& object) {
    // Made a root first: `TearDown` looks for the mark on roots alone, so below a parent the
    // object would go down with it.
    object.SetParent(nullptr);
    object._keptAcrossLoads = true;
}

std::vector<Ref<SceneObject>> Scenes::Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : SceneObject::SceneRoots()) roots.emplace_back(root.get());
    return roots;
}

Ref<SceneObject> Scenes::Find(std::string_view name, Inactive inactive) {
    return FindAmong(Roots(), name, inactive);
}

void Scenes::EndFrame() {
    Scheduler::Collect();
    if (!pending) return;
    // Taken out first, so that a scene that cannot be read is reported once.
    PendingLoad load = *std::exchange(pending, std::nullopt);
    if (!load.held) return Switch(load.name);
    // The first frame end only sets `readingDue`, and the next one reads. Later ones find the
    // scene already built by `Templates`, so holding on costs no second reading.
    if (std::exchange(load.readingDue, true)) ReadScene(load.name);
    pending = std::move(load);
}

void Scenes::Switch(const std::string& name) {
    // Read before anything is torn down, so a scene that fails to load leaves the current one
    // standing.
    const Ref<SceneObject> scene = ReadScene(name);
    Unloading();
    TearDown();
    current = name;
    Instantiate(scene);
    Loaded();
}

// What is made while the scene goes down goes with it.
void Scenes::TearDown() {
    while (true) {
        std::vector<Ref<SceneObject>> roots = Roots();
        std::erase_if(roots, [](const Ref<SceneObject>& root) { return root->_keptAcrossLoads; });
        if (roots.empty()) return;
        SceneObject::DestroyTogether(roots);
        // Frees what this round destroyed; roots made by its callbacks are met in the next round.
        Scheduler::Collect();
    }
}

} // namespace Engine

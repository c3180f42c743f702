/*
 * Draws pulsing outlines through a command buffer on each camera. When an OutlineObj is about to
 * be rendered, it adds itself to the OutlineSystem, which rebuilds that camera's buffer from the
 * outlines gathered so far. OutlineSystem::Update empties the collection, so an outline lasts only
 * while its object keeps being rendered. While _disabled or isDestroy is set, objects are still
 * collected but Rebuild draws nothing.
 */
#include "game/track/scenery/outline.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace VornOutline {

using namespace Engine;

namespace {

/// An outline along the normals is thin, so its pulse is this many times stronger.
constexpr float kNormalPulse = 10;

} // namespace

void OutlineObj::Describe(Table<OutlineObj> table) {
    table.Field<&OutlineObj::useScaleShader>("useScaleShader");
    table.Field<&OutlineObj::color>("color");
    table.Field<&OutlineObj::outlineWidth>("outlineWidth");
}

void OutlineObj::OnEnable() {
    Render = Owner().Get<MeshRenderer>();
    SubMeshCount = Render->mesh ? Render->mesh->SubMeshCount() : 0;
    ShaderValues& block = Render->PropertyBlock();
    block.SetFloat("_UseScale", useScaleShader ? 1 : 0);
    block.SetColor("_ColorOut", color);
    block.SetFloat("_OutWidth", outlineWidth);
    Render->WillRender.Subscribe(this, &OutlineObj::OnWillRender);
}

void OutlineObj::OnDisable() {
    // Entries already in OutlineSystem are not touched here; they go with its next Reset.
    if (Render) Render->WillRender.Unsubscribe(this);
}

void OutlineObj::Update() {
    const Ref<OutlineSystem> system = OutlineSystem::Instance;
    if (!system || !Render) return;
    // Runs from 0 to Amplitude. At the peak of an Amplitude of 0.2, the width is 1.2 times
    // outlineWidth with the scale shader and 3 times without it.
    const float pulse = (std::sin(Time::Now() * system->Speed) + 1) / 2 * system->Amplitude;
    Render->PropertyBlock().SetColor("_ColorOut", system->Color);
    Render->PropertyBlock().SetFloat("_OutWidth", outlineWidth * (1 + (useScaleShader ? 1 : kNormalPulse) * pulse));
}

void OutlineObj::OnWillRender(Camera& camera) {
    // Cargo and drivers are given their mesh after they are switched on.
    SubMeshCount = Render->mesh ? Render->mesh->SubMeshCount() : 0;
    OutlineSystem::Add(*this, camera);
}

void OutlineSystem::Describe(Table<OutlineSystem> table) {
    table.Field<&OutlineSystem::Color>("Color");
    table.Field<&OutlineSystem::Speed>("Speed");
    table.Field<&OutlineSystem::Amplitude>("Amplitude");
}

void OutlineSystem::Add(OutlineObj& outline, Camera& camera) {
    _outlines[&camera].insert(&outline);
    Rebuild(camera);
}

void OutlineSystem::Remove(OutlineObj& outline, Camera& camera) {
    _outlines[&camera].erase(&outline);
    Rebuild(camera);
}

void OutlineSystem::OnCreate() {
    Instance = this;
    isDestroy = false;
    // Outlines start switched off: from the next Update on, Rebuild returns early until Disable is
    // cleared.
    Disable = true;
}

void OutlineSystem::OnEnable() {
    clearPass = std::make_shared<Material>(Shader::Find("Custom/ClearPass"));
    writePass = std::make_shared<Material>(Shader::Find("Custom/ObjOutline"));
}

void OutlineSystem::OnDisable() {
    // The iterator moves on before the call, as Detach erases the entry when the camera is gone.
    for (auto next = _buffers.begin(); next != _buffers.end();) Detach((next++)->first);
    // Otherwise the outlined objects would bring their outlines straight back.
    _disabled = true;
}

void OutlineSystem::Update() {
    Reset();
    _disabled = Disable;
}

void OutlineSystem::Rebuild(Camera& camera) {
    if (_disabled || isDestroy) return;
    Detach(&camera);

    std::vector<Ref<OutlineObj>> outlines;
    std::ranges::copy_if(_outlines[&camera], std::back_inserter(outlines),
                         [](const Ref<OutlineObj>& outline) { return outline && outline->Render; });
    // Farthest from the camera first; equal distances keep their order.
    std::ranges::stable_sort(outlines, std::greater(), [&camera](const Ref<OutlineObj>& outline) {
        return glm::distance(outline->Owner().Position(), camera.Owner().Position());
    });

    const auto buffer = std::make_shared<CommandBuffer>();
    buffer->name = "Outline Buffer";
    // The write draws of all outlines come before the first clear draw. Two objects with 1 and 2
    // sub-meshes give three draws a pass, six in all.
    for (const Shared<Material>& pass : {writePass, clearPass}) {
        for (const Ref<OutlineObj>& outline : outlines) {
            for (int i = 0; i < outline->SubMeshCount; ++i) buffer->draws.push_back({outline->Render, pass, i});
        }
    }
    camera.commandBuffers.push_back(buffer);
    _buffers[&camera] = buffer;
    _inited[&camera] = true;
}

void OutlineSystem::Detach(Ref<Camera> camera) {
    const auto inited = _inited.find(camera);
    const auto stored = _buffers.find(camera);
    if (inited == _inited.end() || !inited->second || stored == _buffers.end()) return;
    // For a live camera the map entries stay, and Rebuild overwrites them with the new buffer. For
    // a camera that is gone there is no list to clean, so just the entries go.
    if (camera) {
        std::erase(camera->commandBuffers, stored->second);
    } else {
        _inited.erase(inited);
        _buffers.erase(stored);
    }
}

void OutlineSystem::Reset() {
    _outlines.clear();
    for (const auto& [camera, buffer] : _buffers) {
        // The buffers must leave the cameras before _buffers forgets them; afterwards Detach could
        // not find them, and the cameras would keep the old outlines.
        if (camera) std::erase(camera->commandBuffers, buffer);
    }
    _buffers.clear();
    std::erase_if(_inited, [](const auto& entry) { return !entry.first; });
}

} // namespace VornOutline

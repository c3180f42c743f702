#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/draw_stats.h"
#include "engine/render/texture.h"

/// Drawing a whole frame. Nothing else in the engine needs a graphics context; these need the current one to be
/// OpenGL ES 3, with a depth buffer, and throw without one.
namespace Engine {

/// Draws every camera and flat layer into the window, which is `pixels` large. Unless `ShowFrame` has shown the last
/// frame, it is shown first, or just before the window is drawn on when the frame is drawn straight into it: a
/// software rasteriser goes on filling a frame's pixels on threads of its own, and they fill while the next frame's
/// physics runs and its drawing begins.
DrawStats DrawFrame(Vec2i pixels);
/// Shows the last drawn frame, unless it has been shown; for a loop with time to spare before the next frame.
void ShowFrame();
/// What shows a drawn frame: set by the window while it stands.
std::function<void()>& FramePresenter();

/// What the last `DrawFrame` left in the window, until it is shown.
Shared<Texture> ReadScreen();
void SaveScreenshot(const std::string& pngFile);
/// Waits for what the last `DrawFrame` drew and copies it out once, as presenting a window does: how an offscreen
/// window shows a frame.
void CopyOutScreen();

/// Whether edges are multisampled. Left open, they are on a graphics card but not in software, where it is too slow.
void SetAntiAliasing(std::optional<bool> on);

/// Compiles every shader of the content, and logs an error for each that does not build.
void CheckShaders();

/// Keeps what the shaders compile to in `folder`, so that a later run builds them without compiling them again.
void KeepCompiledShadersIn(std::filesystem::path folder);

/// Call before the context is destroyed; a drawn frame not yet shown is dropped. Drawing can begin again with another.
void ReleaseGraphics();

} // namespace Engine

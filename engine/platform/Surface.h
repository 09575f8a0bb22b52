// The surface that the GL context draws on, as far as the renderer needs to know it.
#pragma once

namespace engine::surface {

// Stands for the surface of the current context: it changes when the surface is replaced. Null without one.
const void* current();

// Asks the window system to keep what was drawn on the current surface when it is shown, so that a frame need only
// draw what has changed since the last. True when it does.
bool keepPixels();

}  // namespace engine::surface

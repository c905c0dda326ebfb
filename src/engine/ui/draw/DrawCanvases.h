#pragma once

namespace engine {

class Overlay;

/// Submits the graphics of every canvas, back to front.
void DrawCanvases(Overlay& overlay);

}  // namespace engine

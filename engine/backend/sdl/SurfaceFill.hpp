// Rectangle fills written straight into an RGBA32 surface, giving the very pixels SDL's software
// renderer gives for SDL_RenderFillRectF (unblended, or blended with its integer formula), at a
// fraction of the cost: SDL blends this layout pixel by pixel through its generic path.
#pragma once
#include <SDL.h>

namespace engine {

// Fills `rect` (placed as the software renderer places it: corner and size truncated, at least
// one pixel) within `clip` (null: the whole surface). False, with nothing drawn, when the
// surface or the blend mode is not one this handles; the caller then draws through SDL.
bool FillSurfaceRect(SDL_Surface* surface, const SDL_FRect& rect, const SDL_Rect* clip, SDL_Color color,
                     SDL_BlendMode blend);
// The renderer's clear: the whole surface, clip ignored, alpha forced to 255 by the caller.
bool ClearSurface(SDL_Surface* surface, SDL_Color color);

}  // namespace engine

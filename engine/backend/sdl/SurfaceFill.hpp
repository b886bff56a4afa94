// Rectangle fills, copies and textured triangles written straight into an RGBA32 surface, giving
// the very pixels SDL's software renderer gives for SDL_RenderFillRectF, SDL_RenderCopyF,
// SDL_RenderCopyExF flipping and SDL_RenderGeometry (unblended, or blended with its integer
// formulas), at a fraction of the cost: SDL blends this layout pixel by pixel through its
// generic path, one channel at a time.
#pragma once
#include <SDL.h>

#include <climits>
#include <cstdint>

namespace engine {

// Target rows [from, to) a drawing may write. A drawing split into bands writes, in each band,
// exactly the pixels the whole drawing writes there, so bands can be drawn apart (on several
// threads). An empty band writes nothing and only answers whether the drawing can be done here.
struct DrawRows {
  int from = 0, to = INT_MAX;
  bool empty() const { return from >= to; }
};

// Fills `rect` (placed as the software renderer places it: corner and size truncated, at least
// one pixel) within `clip` (null: the whole surface). False, with nothing drawn, when the
// surface or the blend mode is not one this handles; the caller then draws through SDL.
bool FillSurfaceRect(SDL_Surface* surface, const SDL_FRect& rect, const SDL_Rect* clip, SDL_Color color,
                     SDL_BlendMode blend, DrawRows rows = {});
// The renderer's clear: the whole surface, clip ignored, alpha forced to 255 by the caller.
bool ClearSurface(SDL_Surface* surface, SDL_Color color, DrawRows rows = {});
// A copy of `src` of a picture (texW x texH, rows of texW * 4 bytes in the order red, green, blue,
// alpha) scaled to `dst` within `clip`, colour- and alpha-modulated by `mod` and mirrored as
// `flip` says, as the software renderer makes it from a texture of `textureFormat` (RGBA32 or
// ARGB8888): nearest texels, its clipping, and a copy not scaled, flipped, or reaching past the
// surface scaled whole first and laid on with the blend SDL picks for the two formats. False,
// with nothing drawn, for a blend mode other than none or blend (blend only, when flipped),
// another texture format, or a surface this does not write; the caller then draws through SDL.
bool CopySurfaceScaled(SDL_Surface* surface, const uint8_t* texels, int texW, int texH, const SDL_Rect& src,
                       const SDL_FRect& dst, const SDL_Rect* clip, SDL_Color mod, SDL_BlendMode blend,
                       Uint32 textureFormat = SDL_PIXELFORMAT_RGBA32, int flip = SDL_FLIP_NONE,
                       DrawRows rows = {});
// Whether the copy above, drawn with a narrower clip, sets every pixel inside that clip as it
// does without it: true where it is not scaled, is flipped, or reaches past the surface (the
// picture is then scaled whole first); a scaled copy inside the surface takes the texels of its
// clipped part afresh.
bool CopyKeepsTexelsWhenClipped(const SDL_Surface* surface, const SDL_Rect& src, const SDL_FRect& dst, int flip);
// Textured triangles (every three indices into `verts`) as the software renderer draws them with
// SDL_RenderGeometry: corners truncated to whole pixels, pixel centres inside by its top-left rule,
// texels at its barycentric positions, vertex colours modulating. False, with nothing drawn, for a
// blend mode other than none or blend, a surface this does not write, or texture positions SDL
// would read outside the picture; the caller then draws through SDL.
bool DrawSurfaceTriangles(SDL_Surface* surface, const uint8_t* texels, int texW, int texH, const SDL_Vertex* verts,
                          int vertexCount, const int* indices, int indexCount, const SDL_Rect* clip,
                          SDL_BlendMode blend, DrawRows rows = {});

// Untextured triangles unblended, as SDL_RenderGeometry draws them with no texture: each covered
// pixel takes its corners' colours interpolated. False, with nothing drawn, for a surface this
// does not write or indices outside the vertices; the caller then draws through SDL (as it does
// any blended ones).
bool DrawSurfaceColourTriangles(SDL_Surface* surface, const SDL_Vertex* verts, int vertexCount, const int* indices,
                                int indexCount, const SDL_Rect* clip, DrawRows rows = {});

// Whether copies and triangles read four texels by one byte shuffle where the processor has
// them (the default); tests turn it off to check the plain gathers on such a processor.
void UseByteShuffles(bool on);
// Whether copies and triangles lay eight pixels at a time where the processor has AVX2 (the
// default); tests turn it off to check the four-pixel forms on such a processor.
void UseWideKernels(bool on);

}  // namespace engine

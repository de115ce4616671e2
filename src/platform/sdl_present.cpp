// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl_present.h"

#include <algorithm>
#include <string>

namespace solis {

namespace {

// The largest whole scale that fits, and the frame centred in what is left, as the renderer's
// integer logical size places it.
struct Placement {
    int scale = 1, x = 0, y = 0;
};

// A 1920 x 1080 window gives 3 across and 2 down, so the scale is 2: the 1280 x 960 picture starts
// at x 320, y 60. The scale never drops below 1, which the divisions by it rely on.
Placement place(int w, int h) {
    Placement p;
    const int sx = w / kScreenW, sy = h / kScreenH;
    p.scale = sx < sy ? sx : sy;
    if (p.scale < 1) p.scale = 1;
    // Centred; a window smaller than the screen (a window manager can make one, whatever its
    // minimum size) shows the screen's top left part, where the menu bar is.
    p.x = w > kScreenW * p.scale ? (w - kScreenW * p.scale) / 2 : 0;
    p.y = h > kScreenH * p.scale ? (h - kScreenH * p.scale) / 2 : 0;
    return p;
}

// Rounds down where C++ division rounds towards zero: -1 / 2 would give 0, a pixel inside the
// picture, but this gives -1. b must be positive.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

class SurfacePresenter final : public Presenter {
public:
    explicit SurfacePresenter(SDL_Window* w) : window_(w) {}

    bool present(const std::uint8_t* frame, const std::uint32_t* argb, const std::vector<Band>& bands,
                 bool whole) override {
        // whole_ is cleared only after a successful present, so a whole frame still owed survives
        // a failure.
        whole = whole || whole_;
        SDL_Surface* s = SDL_GetWindowSurface(window_);  // a new one after a resize
        if (!s || s->format->BytesPerPixel != 4) return false;
        // The placement is worked out only for whole frames. Bands reuse it, so a resize has to
        // arrive through window_changed() before the next band is sent.
        if (whole) {
            place_ = place(s->w, s->h);
            // Black around the picture, where the window is larger than a whole scale of it.
            if (s->w != kScreenW * place_.scale || s->h != kScreenH * place_.scale)
                SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
        }
        std::uint32_t lut[256];
        // Rebuilt on each call, so the table follows both the palette and the pixel format of the
        // current surface.
        for (int i = 0; i < 256; ++i)
            lut[i] = SDL_MapRGB(s->format, static_cast<Uint8>(argb[i] >> 16), static_cast<Uint8>(argb[i] >> 8),
                                static_cast<Uint8>(argb[i]));
        const std::vector<Band> all{Band{0, kScreenH, 0, kScreenW}};
        const std::vector<Band>& send = whole ? all : bands;
        if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
        rects_.clear();
        // The part of the screen the surface holds.
        const int shown_w = std::min(kScreenW, (s->w - place_.x) / place_.scale);
        const int shown_h = std::min(kScreenH, (s->h - place_.y) / place_.scale);
        // Each band is copied and clipped to what the surface holds. In a 600 x 400 window at
        // scale 1, a band reaching column 640 stops at 600; unclipped, it would write past the
        // row's end and, at the bottom, past the surface.
        for (Band b : send) {
            b.right = std::min(b.right, shown_w);
            b.bottom = std::min(b.bottom, shown_h);
            if (b.left >= b.right || b.top >= b.bottom) continue;
            // Rows step by the pitch, which may exceed the width times 4. With the picture at 320,
            // 60 and scale 2, a band at left 10, top 5 starts at window pixel 340, 70.
            auto* dst = static_cast<std::uint8_t*>(s->pixels) +
                        static_cast<std::ptrdiff_t>(place_.y + b.top * place_.scale) * s->pitch +
                        static_cast<std::ptrdiff_t>(place_.x + b.left * place_.scale) * 4;
            convert_band(frame, lut, b, place_.scale, dst, s->pitch);
            rects_.push_back(SDL_Rect{place_.x + b.left * place_.scale, place_.y + b.top * place_.scale,
                                      (b.right - b.left) * place_.scale, (b.bottom - b.top) * place_.scale});
        }
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
        // A whole frame updates the entire surface, since the rectangles leave out the black
        // border. With no rectangle left after clipping there is nothing to send, which counts as
        // success.
        const int sent = whole            ? SDL_UpdateWindowSurface(window_)
                         : rects_.empty() ? 0
                                          : SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
        if (sent != 0) return false;
        whole_ = false;
        return true;
    }
    void window_changed() override { whole_ = true; }
    bool wants_whole() const override { return whole_; }
    int scale() const override { return place_.scale; }
    // With the picture at x 320 and scale 2, event x 323 becomes 1 and 319 becomes -1, so points
    // outside stay outside.
    void to_screen(int& x, int& y) const override {
        x = floor_div(x - place_.x, place_.scale);
        y = floor_div(y - place_.y, place_.scale);
    }
    const char* name() const override { return "window surface"; }

    // Also sets the placement, so scale() and to_screen() give real answers before the first
    // present.
    bool usable() {
        SDL_Surface* s = SDL_GetWindowSurface(window_);
        if (!s || s->format->BytesPerPixel != 4) return false;
        place_ = place(s->w, s->h);
        return true;
    }

private:
    SDL_Window* window_;
    Placement place_;
    bool whole_ = true;
    std::vector<SDL_Rect> rects_;
};

class RendererPresenter final : public Presenter {
public:
    RendererPresenter(SDL_Renderer* r, SDL_Texture* t) : renderer_(r), texture_(t) {}
    ~RendererPresenter() override {
        // The texture goes first: destroying the renderer frees its textures too, and the pointer
        // would then dangle.
        SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
    }

    bool present(const std::uint8_t* frame, const std::uint32_t* argb, const std::vector<Band>& bands,
                 bool whole) override {
        whole = whole || whole_;
        const std::vector<Band> all{Band{0, kScreenH, 0, kScreenW}};
        for (const Band& b : whole ? all : bands) {
            const SDL_Rect r{b.left, b.top, b.right - b.left, b.bottom - b.top};
            void* pixels;
            int pitch;
            // The returned pointer is already at the rectangle's corner, so no band offset is
            // added. Locked pixels do not hold the old picture, so the band has to be filled
            // completely.
            if (SDL_LockTexture(texture_, &r, &pixels, &pitch) != 0) return false;
            convert_band(frame, argb, b, 1, static_cast<std::uint8_t*>(pixels), pitch);
            SDL_UnlockTexture(texture_);
        }
        // The whole texture is drawn even for a few bands, because the back buffer's contents are
        // not kept after a present; the texture holds the unchanged parts.
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        whole_ = false;
        return true;
    }
    void window_changed() override { whole_ = true; }
    bool wants_whole() const override { return whole_; }
    int scale() const override {
        float sx = 1, sy = 1;
        SDL_RenderGetScale(renderer_, &sx, &sy);
        return sx >= 1 ? static_cast<int>(sx) : 1;
    }
    // The renderer's logical size already turns mouse events into screen pixels.
    void to_screen(int&, int&) const override {}
    const char* name() const override { return "renderer"; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    bool whole_ = true;
};

}  // namespace

std::unique_ptr<Presenter> make_surface_presenter(SDL_Window* window) {
    auto p = std::make_unique<SurfacePresenter>(window);
    if (!p->usable()) return nullptr;
    return p;
}

std::unique_ptr<Presenter> make_renderer_presenter(SDL_Window* window, bool software, std::string& why) {
    // SDL reads this hint when a texture is created, so it has to be set before that.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : 0);
    if (!r && !software) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* t = r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenW, kScreenH)
                       : nullptr;
    // Covers both failures, as t is null without a renderer too. The error text is taken before
    // the cleanup, which could replace it.
    if (!t) {
        why = SDL_GetError();
        if (r) SDL_DestroyRenderer(r);
        return nullptr;
    }
    SDL_RenderSetLogicalSize(r, kScreenW, kScreenH);
    SDL_RenderSetIntegerScale(r, SDL_TRUE);
    return std::make_unique<RendererPresenter>(r, t);
}

}  // namespace solis

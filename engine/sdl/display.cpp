#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/sdl_canvas.h"
#include "engine/world.h"

namespace eng::sdl {

namespace {

bool write_png(SDL_Renderer* r, const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, room_width, room_height, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    SDL_Rect all{0, 0, room_width, room_height};
    bool ok = SDL_RenderReadPixels(r, &all, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "screenshot %s: %s\n", path.c_str(), SDL_GetError());
    SDL_FreeSurface(s);
    return ok;
}

// Screenshots: the software renderer on a plain surface, so no video driver is needed at all.
class OffscreenDisplay : public Display {
public:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlCanvas> cv;

    ~OffscreenDisplay() override {
        cv.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    Canvas& canvas() override { return *cv; }
    bool pump(World&) override {
        SDL_PumpEvents();
        return true;
    }
    void present() override { SDL_RenderFlush(renderer); }
    bool save_png(const std::string& path) override { return write_png(renderer, path); }
};

// The window draws each frame into a room-sized texture and letterboxes that onto the screen, so
// screenshots and the picture the player sees are the same pixels.
class WindowDisplay : public Display {
public:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    std::unique_ptr<SdlCanvas> cv;
    SDL_FingerID finger = 0;
    bool finger_down = false;

    ~WindowDisplay() override {
        cv.reset();
        if (target) SDL_DestroyTexture(target);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Canvas& canvas() override { return *cv; }

    // Touch arrives in 0..1 of the window; the room sits centred in it at the largest scale that fits.
    void finger_to_room(float fx, float fy, double& x, double& y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        double scale = std::min(ww / static_cast<double>(room_width), wh / static_cast<double>(room_height));
        if (scale <= 0) scale = 1;
        x = (fx * ww - (ww - room_width * scale) / 2) / scale;
        y = (fy * wh - (wh - room_height * scale) / 2) / scale;
    }

    bool pump(World& w) override {
        SDL_Event e;
        bool open = true;
        while (SDL_PollEvent(&e)) {
            double x, y;
            switch (e.type) {
                case SDL_QUIT:
                    open = false;
                    break;
                case SDL_KEYDOWN:
                    if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                        bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                    }
                    break;
                // With the logical size set, SDL already gives mouse positions in room coordinates.
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                        w.pointer_press(e.button.x, e.button.y);
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                        w.pointer_release(e.button.x, e.button.y);
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which != SDL_TOUCH_MOUSEID) w.pointer_move(e.motion.x, e.motion.y);
                    break;
                // One finger is the pointer; the others are ignored until it lifts.
                case SDL_FINGERDOWN:
                    if (!finger_down) {
                        finger_down = true;
                        finger = e.tfinger.fingerId;
                        finger_to_room(e.tfinger.x, e.tfinger.y, x, y);
                        w.pointer_press(x, y);
                    }
                    break;
                case SDL_FINGERMOTION:
                    if (finger_down && e.tfinger.fingerId == finger) {
                        finger_to_room(e.tfinger.x, e.tfinger.y, x, y);
                        w.pointer_move(x, y);
                    }
                    break;
                case SDL_FINGERUP:
                    if (finger_down && e.tfinger.fingerId == finger) {
                        finger_down = false;
                        finger_to_room(e.tfinger.x, e.tfinger.y, x, y);
                        w.pointer_release(x, y);
                    }
                    break;
                default:
                    break;
            }
        }
        return open;
    }

    void present() override {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, target, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        SDL_SetRenderTarget(renderer, target);
    }
    bool save_png(const std::string& path) override { return write_png(renderer, path); }
};

// The renderer SDL picks as accelerated may be a GL that the machine runs on the processor (Mesa's
// llvmpipe, softpipe or swrast, under a virtual display or without a GPU driver): that costs a thread
// per core, a core's time and twice the memory of SDL's own software renderer, which draws the same
// frames lighter. On a real GPU the GL renderer stays.
bool runs_in_software(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    const std::string name = info.name ? info.name : "";
    if (name.rfind("opengl", 0) != 0) return false;  // opengl, opengles2, opengles
    // The renderer's GL context is the current one right after its creation.
    using GetString = const unsigned char* (*)(unsigned int);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!get_string) return false;
    constexpr unsigned int gl_renderer = 0x1F01;
    const unsigned char* gl = get_string(gl_renderer);
    if (!gl) return false;
    const std::string what = reinterpret_cast<const char*>(gl);
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (what.find(soft) != std::string::npos) return true;
    return false;
}

void use_sdl_software_renderer() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

std::unique_ptr<Display> Display::open_window(const std::string& title, std::string& error) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display (") + SDL_GetError() + "); run with --headless";
        return nullptr;
    }
    // With no display SDL falls back to a driver that shows nothing; unless asked for, that is no window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display (SDL found only its " + driver + " video driver); run with --headless";
        return nullptr;
    }
    // The offscreen driver shows nothing and has no GPU: a GL renderer there would be the driver's
    // software GL, far heavier at start and in memory than SDL's own software renderer.
    bool light = driver == "offscreen";
    if (light) use_sdl_software_renderer();
    auto d = std::make_unique<WindowDisplay>();
    // Start at the room size, shrunk to fit a smaller screen.
    int w = room_width, h = room_height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.h < h + 64) {
        double k = (usable.h - 64) / static_cast<double>(room_height);
        w = std::max(136, static_cast<int>(room_width * k));
        h = std::max(256, static_cast<int>(room_height * k));
    }
    for (;;) {
        d->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!d->window) {
            error = std::string("no window (") + SDL_GetError() + "); run with --headless";
            return nullptr;
        }
        d->renderer = SDL_CreateRenderer(
            d->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        if (!d->renderer) d->renderer = SDL_CreateRenderer(d->window, -1, SDL_RENDERER_TARGETTEXTURE);
        if (!d->renderer) {
            error = std::string("no renderer (") + SDL_GetError() + "); run with --headless";
            return nullptr;
        }
        if (light || !runs_in_software(d->renderer)) break;
        // The window goes with its GL, and the video with its display connection, so that the GL's
        // threads and memory go too; then both come again at once.
        SDL_DestroyRenderer(d->renderer);
        SDL_DestroyWindow(d->window);
        d->renderer = nullptr;
        d->window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no display (") + SDL_GetError() + "); run with --headless";
            return nullptr;
        }
        light = true;
        use_sdl_software_renderer();
    }
    SDL_RenderSetLogicalSize(d->renderer, room_width, room_height);
    d->target = SDL_CreateTexture(d->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, room_width,
                                  room_height);
    if (!d->target) {
        error = std::string("no render target (") + SDL_GetError() + "); run with --headless";
        return nullptr;
    }
    SDL_SetTextureScaleMode(d->target, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(d->renderer, d->target);
    d->cv = std::make_unique<SdlCanvas>(d->renderer);
    return d;
}

void show_start_error(const std::string& title, const std::string& message) {
    // The box comes before the window opens or after it has closed, when no video is up: some
    // desktops show a box only through the video driver's own connection. Ctrl-C or a kill still
    // ends the game while the box waits, as they would without it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Display> Display::open_offscreen(std::string& error) {
    auto d = std::make_unique<OffscreenDisplay>();
    d->surface = SDL_CreateRGBSurfaceWithFormat(0, room_width, room_height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (d->surface) d->renderer = SDL_CreateSoftwareRenderer(d->surface);
    if (!d->renderer) {
        error = std::string("no software renderer: ") + SDL_GetError();
        return nullptr;
    }
    d->cv = std::make_unique<SdlCanvas>(d->renderer);
    return d;
}

}  // namespace eng::sdl

#pragma once
// The SDL2 backends: a window or an offscreen target with its canvas, and the mixer.
// The only header of the project that stands for SDL; it does not include SDL itself.
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/canvas.h"

namespace eng {
class World;
}

namespace eng::sdl {

class Display {
public:
    virtual ~Display() = default;
    // A portrait window at the room size (resizable, letterboxed, HiDPI aware, F11 fullscreen),
    // titled with the game's name. Null with a message in `error` when there is no display.
    static std::unique_ptr<Display> open_window(const std::string& title, std::string& error);
    // An offscreen target of the room size, drawn by the software renderer (screenshots).
    static std::unique_ptr<Display> open_offscreen(std::string& error);

    virtual Canvas& canvas() = 0;
    // Window only: turns pending SDL events into the world's pointer events (mouse and touch, mapped
    // through the letterbox into room coordinates, touch without duplicated mouse events).
    // Returns false when the window was closed.
    virtual bool pump(World& w) = 0;
    // Shows what the last frame drew (the canvas's end_frame does not present by itself).
    virtual void present() = 0;
    // Writes what the last frame drew as a PNG of the room size.
    virtual bool save_png(const std::string& path) = 0;
};

// A window start that stops before its window opens, or a game whose last save failed after its
// window closed, says why in SDL's simple message box as well, for a desktop start shows no
// terminal. It waits until the player dismisses the box. Without a display it shows nothing, and the
// terminal line stands.
void show_start_error(const std::string& title, const std::string& message);

// SDL_mixer with sounds and music synthesised from assets/sounds/*.json (or replaced by
// assets/sounds/NAME.ogg / .wav). With no audio device: a NullAudio and one line on stderr.
std::unique_ptr<Audio> open_audio();

}  // namespace eng::sdl

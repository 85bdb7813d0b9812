#pragma once
// Where the game's two fonts come from, shared by the canvas and the sprite painter.
#include <string>

namespace eng::sdl {

// The file that serves a font name: assets/fonts/NAME when present, else the Debian font that
// stands for it ("num.ttf": DejaVu Sans, "letter.ttf": WenQuanYi Micro Hei). Empty when neither
// exists; `missing` then says what to install (one line, no newline).
std::string font_path(const std::string& name, std::string& missing);

}  // namespace eng::sdl

#pragma once
// Texts of the skill panel, wrapped the way its descriptions are written: a line breaks only at a
// blank, and the blanks stay in the text.
#include <string>

#include "engine/canvas.h"

// The text with a line break after the blanks where a line would grow wider than `width` (in the
// font's own size, before the style's scale). Taking the breaks out gives the text back.
std::string wrap_at_blanks(eng::Canvas& c, const std::string& text, const eng::TextStyle& st, double width);

// wrap_at_blanks, worked out again only when the text changes.
class SkillTextWrap {
public:
    const std::string& lines(eng::Canvas& c, const std::string& text, const eng::TextStyle& st, double width);

private:
    std::string text_, lines_;
    int font_ = -2;
    double width_ = -1;
};

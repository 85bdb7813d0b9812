/*
 * Breaks panel text greedily into lines by the canvas's measurements, and keeps the last result so
 * that repeated calls with the same input measure nothing.
 */
#include "skills/skill_text.h"

std::string wrap_at_blanks(eng::Canvas& c, const std::string& text, const eng::TextStyle& st, double width) {
    eng::TextStyle plain = st;
    plain.xscale = plain.yscale = 1;
    plain.wrap_width = -1;
    auto fits = [&](const std::string& line) {
        // Trailing blanks are not measured, so a blank kept at a line's end never forces a break.
        const size_t end = line.find_last_not_of(' ');
        return c.text_width(end == std::string::npos ? std::string() : line.substr(0, end + 1), plain) <=
               width;
    };
    std::string out, cur;
    for (size_t i = 0; i < text.size();) {
        size_t j = text.find(' ', i);
        j = j == std::string::npos ? text.size() : text.find_first_not_of(' ', j);
        if (j == std::string::npos) j = text.size();
        const std::string piece = text.substr(i, j - i);  // a word with the blanks after it
        // An empty line accepts any piece, so a word wider than `width` stays whole on its own
        // line.
        if (!cur.empty() && !fits(cur + piece)) {
            out += cur;
            out += '\n';
            cur = piece;
        } else {
            cur += piece;
        }
        i = j;
    }
    return out + cur;
}

const std::string& SkillTextWrap::lines(eng::Canvas& c, const std::string& text, const eng::TextStyle& st,
                                        double width) {
    // The style's scale is not compared because measuring ignores it.
    if (text != text_ || st.font != font_ || width != width_) {
        text_ = text;
        font_ = st.font;
        width_ = width;
        lines_ = wrap_at_blanks(c, text, st, width);
    }
    return lines_;
}

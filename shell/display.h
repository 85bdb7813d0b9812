#pragma once
// Shared display scripts and short-lived effects: particle bursts, bars, the uniform scale, the toast,
// the speech label, the rising experience number, the cooldown fan and the two sparkles.
#include <string>

#include "engine/instance.h"

namespace eng {
class World;
}

// The game's orange of toasts, speech labels and key countdowns: red 255, green 160, blue 64.
inline constexpr int c_orange = 4235519;

// One burst of square particles at the caller (sizes, speeds in pixels per frame, lives in frames).
void S_particle(eng::Instance& self, double size_min, double size_max, double speed_min, double speed_max,
                double life_min, double life_max, int count);

// Bars for value v out of maximum m, coloured from c_empty to c_full by the fill; no frame, no background.
// A bar whose maximum is 0 or less draws empty.
// Box relative to the caller, filled from the left.
void UI_hp_bar(eng::Instance& self, double v, double m, double x1, double y1, double x2, double y2,
               int c_empty, int c_full);
// Box in room coordinates, filled from the left.
void UI_hp_bar_2(eng::Instance& self, double v, double m, double x1, double y1, double x2, double y2,
                 int c_empty, int c_full);
// Box relative to the caller, filled from the bottom.
void UI_timer_bar(eng::Instance& self, double v, double m, double x1, double y1, double x2, double y2,
                  int c_empty, int c_full);

// The pulsing selection cursor mouse_offset above the caller while it is the selected hub object
// (the global mouse).
void UI_selection_cursor(const eng::Instance& self, double mouse_offset);

// Both scales at once.
void UI_image_scalse(eng::Instance& self, double scale);

// A fading toast in front of everything; every call makes one more.
void UI_tishikuang(eng::Instance& self, const std::string& text);
void UI_tishikuang(eng::World& w, const std::string& text);
// A toast that news the player must not miss (a save that failed): it stands at full strength for
// `hold_frames` before it fades like any other.
void UI_tishikuang_held(eng::World& w, const std::string& text, int hold_frames);

// The cooldown overlay of a button: the share v (0..1) of the box still to run, as a white fan at alpha
// 0.4 starting at the middle of the y1 edge. Draws nothing and returns 0 when v <= 0.
double PLAYER_skill_timer(eng::Instance& self, double x1, double y1, double x2, double y2, double v);

// The toast made by UI_tishikuang.
class O_tishikuang : public eng::Instance {
    OBJECT(O_tishikuang, eng::Instance)
public:
    std::string text;
    double text_alpha = 1;
    FIELDS(text, text_alpha)
    void create() override;
    void step() override;
    void draw() override;
    int hold = 0;  // frames left before the fade begins
};

// A speech label above a speaker: the creator sets text_letter right after creating it.
class TEXT : public eng::Instance {
    OBJECT(TEXT, eng::Instance)
public:
    std::string text_letter = "!!";
    double timer = 300;
    int text_col = c_orange;
    FIELDS(text_letter, timer, text_col)
    void create() override;
    void step() override;
    void draw() override;
};

// The experience number rising from a hero: the creator sets Exp.
class UI_EXP : public eng::Instance {
    OBJECT(UI_EXP, eng::Instance)
public:
    double Exp = 0;
    double text_alpha = 1;
    int text_color = 0;
    FIELDS(Exp, text_alpha, text_color)
    void create() override;
    void step() override;
    void draw() override;
};

// One-shot sparkles with the key chime; each lives one run of its animation.
class shop_effect : public eng::Instance {
    OBJECT(shop_effect, eng::Instance)
public:
    void create() override;
    void animation_end() override;
};
class gift_effect : public eng::Instance {
    OBJECT(gift_effect, eng::Instance)
public:
    void create() override;
    void animation_end() override;
};

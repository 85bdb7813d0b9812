#pragma once
// The money counter: shows the money, owns the start values of the money, the sound switch, the key
// charges and the key level, and runs the five key clocks.
#include "engine/canvas.h"
#include "engine/instance.h"

class O_ui_money : public eng::Instance {
    OBJECT(O_ui_money, eng::Instance)
public:
    double level = 1;         // copy of key_level
    double image_scalse = 5;  // pulse scale; a coin's contact raises it
    int text_color = eng::c_white;
    double text_alpha = 1;
    FIELDS(level, image_scalse, text_color, text_alpha)
    void create() override;
    void step() override;
    void draw() override;
};

// A charge of a key comes back every ten minutes of play.
constexpr double key_charge_frames = 36000;

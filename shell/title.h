#pragma once
// The title room: letters sliding in, bats, the version label, start / exit / introduction, and the
// hub's back button that returns here.
#include <cstdint>

#include "engine/instance.h"

// The title controller and backdrop: turns the sound on, plays the title track, brings the letters in
// and sends a bat across now and then.
class tz_bg0 : public eng::Instance {
    OBJECT(tz_bg0, eng::Instance)
public:
    double timer = 100;  // frames until the next bat
    FIELDS(timer)
    void create() override;
    void alarm_event(int n) override;
    void step() override;
};

// A bat flying across the title.
class tz_bg2_4 : public eng::Instance {
    OBJECT(tz_bg2_4, eng::Instance)
public:
    double timer = 1000;  // frames left to live
    FIELDS(timer)
    void create() override;
    void step() override;
};

// The four title letters: each slides in from the left and settles with a little overshoot.
class NAME_father : public eng::Instance {
    OBJECT(NAME_father, eng::Instance)
public:
    void create() override;

protected:
    virtual double rest_x() const = 0;
};
class NAME_1 : public NAME_father {
    OBJECT(NAME_1, NAME_father)
    double rest_x() const override { return 70; }
};
class NAME_2 : public NAME_father {
    OBJECT(NAME_2, NAME_father)
    double rest_x() const override { return 170; }
};
class NAME_3 : public NAME_father {
    OBJECT(NAME_3, NAME_father)
    double rest_x() const override { return 270; }
};
class NAME_4 : public NAME_father {
    OBJECT(NAME_4, NAME_father)
    double rest_x() const override { return 370; }
};

// The three title buttons share one behaviour; each has its number in the global choice.
class tz_button_father : public eng::Instance {
    OBJECT(tz_button_father, eng::Instance)
public:
    void create() override;
    void pressed() override;
    void mouse_enter() override;
    void mouse_leave() override;
    void global_released() override;
    void draw() override;

protected:
    virtual int number() const = 0;
};
class tz_bg6 : public tz_button_father {  // start
    OBJECT(tz_bg6, tz_button_father)
public:
    void create() override;
    void step() override;
    void released() override;

protected:
    int number() const override { return 1; }

private:
    bool looked_ = false, saved_ = false;  // whether the game was saved, as last asked of the disk
};
class tz_bg7 : public tz_button_father {  // exit
    OBJECT(tz_bg7, tz_button_father)
public:
    void released() override;

protected:
    int number() const override { return 2; }
};
class tz_bg8 : public tz_button_father {  // introduction
    OBJECT(tz_bg8, tz_button_father)
public:
    void released() override;

protected:
    int number() const override { return 3; }
};

// The version label.
class tz_bg011 : public eng::Instance {
    OBJECT(tz_bg011, eng::Instance)
public:
    void create() override;
    void draw() override;
};

// A crest between the title and the buttons.
class tz_bg_choice : public eng::Instance {
    OBJECT(tz_bg_choice, eng::Instance)
public:
    void create() override;
};

// The introduction panel: waits deactivated until the introduction button opens it; a tap anywhere
// off the panel closes it.
class tz_jieshao : public eng::Instance {
    OBJECT(tz_jieshao, eng::Instance)
public:
    void create() override;
    void global_tap() override;
    void open();

private:
    int64_t opened_frame_ = -1;
};

// The hub's button back to the title.
class O_back : public eng::Instance {
    OBJECT(O_back, eng::Instance)
public:
    void create() override;
    void step() override;
    void pressed() override;
    void global_released() override;
    void released() override;
};

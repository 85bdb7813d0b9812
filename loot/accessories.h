#pragma once
// Accessories: won with a key run's reward, kept in the bag, worn on the party's accessory slot. Each
// rolls its chance, buff length and strength once from its level and grade; the worn one writes the
// equipped accessory state that the heroes' procs, the experience award and the coins read.
#include <array>
#include <string>

#include "engine/instance.h"
#include "engine/sprites.h"

struct Globals;

// What sets the seven kinds apart: the look, the name, the kind flag it raises while worn, the
// strength range by grade (before the level multiplier) and the tooltip's text.
struct ShipinRow {
    const char* sprite;
    const char* name;
    double Globals::*flag;
    std::array<std::array<double, 2>, 3> damage;
    // The tooltip from X (chance), Y (strength in percent) and T (buff seconds), already as text.
    std::string (*text)(const std::string& x, const std::string& y, const std::string& t);
};

class SHIPIN_father : public eng::Instance {
    OBJECT(SHIPIN_father, eng::Instance)
public:
    explicit SHIPIN_father(const ShipinRow& row) : row_(row) {}
    double level = 1;    // whole, from 1
    double pingzhi = 1;  // grade 1..3
    double jilv = 0;     // proc chance in whole percent
    double timer = 0;    // buff length in frames
    double damage_buff = 1;
    double damage = 0;  // strength as a fraction
    double value = 1000;
    double can_create = 1;          // 1 until the one roll has run
    double can_tap = 0;             // 1 once the player may drag it
    double diaoluo = 0;             // 1 while a granted accessory waits to go into the bag
    double gensui = 0;              // 1..5: hangs at reward marker O_jiangli1 .. O_jiangli5
    double save_x = 0, save_y = 0;  // the drag home
    double drag_offsetX = 0, drag_offsetY = 0;
    std::string text = "!";  // the tooltip, rebuilt whenever it is drawn
    int text_col = 16777215;
    FIELDS(level, pingzhi, jilv, timer, damage_buff, damage, value, can_create, can_tap, diaoluo, gensui,
           save_x, save_y, drag_offsetX, drag_offsetY, text, text_col)
    void create() override;
    void step() override;
    void draw() override;
    void tap() override;
    void drag_start() override;
    void dragging() override;
    void drag_end() override;

    const ShipinRow& kind() const { return row_; }
    // In the player's hand: the drag began on it and has not ended.
    bool held() const { return held_; }
    // The one roll: chance, buff length, multiplier, strength and worth.
    void roll();
    // The tooltip's text for the current numbers.
    std::string tooltip() const;

private:
    const ShipinRow& row_;
    bool held_ = false;
    bool has_home_ = false;
    double drag_from_x_ = 0, drag_from_y_ = 0;
    bool touched() const;
    void wear();
};

// The level multiplier of the strength: 1 at level 1, a tenth more a level.
double shipin_damage_buff(double level);

class SHIPIN_zhiyu : public SHIPIN_father {
    OBJECT(SHIPIN_zhiyu, SHIPIN_father)
public:
    SHIPIN_zhiyu();
};
class SHIPIN_shandian : public SHIPIN_father {
    OBJECT(SHIPIN_shandian, SHIPIN_father)
public:
    SHIPIN_shandian();
};
class SHIPIN_baoji : public SHIPIN_father {
    OBJECT(SHIPIN_baoji, SHIPIN_father)
public:
    SHIPIN_baoji();
};
class SHIPIN_gongji : public SHIPIN_father {
    OBJECT(SHIPIN_gongji, SHIPIN_father)
public:
    SHIPIN_gongji();
};
class SHIPIN_gongsu : public SHIPIN_father {
    OBJECT(SHIPIN_gongsu, SHIPIN_father)
public:
    SHIPIN_gongsu();
};
class SHIPIN_jingyan : public SHIPIN_father {
    OBJECT(SHIPIN_jingyan, SHIPIN_father)
public:
    SHIPIN_jingyan();
};
class SHIPIN_jinqian : public SHIPIN_father {
    OBJECT(SHIPIN_jinqian, SHIPIN_father)
public:
    SHIPIN_jinqian();
};

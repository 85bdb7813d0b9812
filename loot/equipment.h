#pragma once
// Equipment: the five kinds, one per class line's weapon. A piece derives its stats, grades, picture,
// glow and worth from its level, tier and five rolls every frame; it flies out of a drop, lies on the
// floor for a minute, and is tapped or dragged into the bag, onto a row slot or a reforge station.
#include <array>

#include "engine/instance.h"
#include "engine/sprites.h"
#include "engine/world.h"

// What sets the five kinds apart: the weapon number a row slot compares, the tooltip's label, the
// sprite, and the five bases (hit points, minimum and maximum attack, attack speed, critical chance)
// at level 0 with rolls of 1.
struct EquipRow {
    double wuqi_num;
    const char* label;
    const char* sprite;
    std::array<double, 5> bases;
};

class O_equip_father : public eng::Instance {
    OBJECT(O_equip_father, eng::Instance)
public:
    explicit O_equip_father(const EquipRow& row) : row_(row) {}
    // The five stat rolls (no bounds: forge and chests go past 1.05) and which extra stats the tier gives.
    double hp_chance = 1, min_atk_chance = 1, max_atk_chance = 1, hit_speed_chance = 1,
           player_critical_chance = 1;
    double equip_chance = 0;
    double can_show = 1;  // 0: an unrevealed offer, a black shape without tooltip or glow
    int ptcol = 8421504;
    // Tooltip line colours by grade, and the four quality colours.
    int hp_color = 16777215, atk_color = 16777215, hitspeed_color = 16777215, critical_color = 16777215;
    int col_0 = 13487565, col_1 = 13391872, col_2 = 10046324, col_3 = eng::c_yellow;
    // Kept in the save for its shape only: the glow belongs to the piece, never to these numbers.
    double em_1 = 0, em_2 = 0, em_3 = 0, em_4 = 0;
    double des_timer = 3600;  // frames a loose piece still lies on the floor
    double drag_offsetX = 0, drag_offsetY = 0, save_x = 0, save_y = 0;
    double player_number = 0;
    double level = 1, image_level = 0, equip_pingzhi = 0, equip_nandu = 0, value = 0;
    double can_tap = 1, can_destroy = 1, gensui = 0, can_drop = 1, can_sales = 0, can_showself = 1,
           can_bag = 0;
    double can_move = 0;  // 1 while riding with the map through a door
    double wuqi_num = 0;
    // Derived every frame.
    double hp = 0, min_atk = 0, max_atk = 0, hit_speed = 0, player_critical = 0;
    double basic_hp = 0, basic_minatk = 0, basic_maxatk = 0, basic_hitspd = 0, basic_critical = 0;
    double equip_hp_pingzhi = 0, equip_atk_pingzhi = 0, equip_spd_pingzhi = 0, equip_critical_pingzhi = 0;

    void fields(eng::FieldVisitor& v_) override {
        Parent::fields(v_);
        MORE(hp_chance, min_atk_chance, max_atk_chance, hit_speed_chance, player_critical_chance,
             equip_chance, can_show, ptcol, hp_color, atk_color, hitspeed_color, critical_color, col_0, col_1,
             col_2, col_3, em_1, em_2, em_3, em_4, des_timer, drag_offsetX, drag_offsetY, save_x, save_y,
             player_number)
        MORE(level, image_level, equip_pingzhi, equip_nandu, value, can_tap, can_destroy, gensui, can_drop,
             can_sales, can_showself, can_bag, can_move, wuqi_num, hp, min_atk, max_atk, hit_speed,
             player_critical, basic_hp, basic_minatk, basic_maxatk, basic_hitspd, basic_critical,
             equip_hp_pingzhi, equip_atk_pingzhi, equip_spd_pingzhi, equip_critical_pingzhi)
    }

    void create() override;
    void step() override;
    void end_step() override;
    void draw() override;
    void collision(eng::Instance& other) override;
    void tap() override;
    void drag_start() override;
    void dragging() override;
    void drag_end() override;
    void path_end() override;
    void destroy() override;

    // Stats, grades, colours, picture and worth from level, tier and rolls (the level capped first).
    void refresh();
    // The five stat rolls, in the order they are drawn: hp, min and max attack, attack speed, critical.
    std::array<double*, 5> rolls() {
        return {&hp_chance, &min_atk_chance, &max_atk_chance, &hit_speed_chance, &player_critical_chance};
    }
    const EquipRow& kind() const { return row_; }
    // In the player's hand: the drag began on it and has not ended.
    bool held() const { return held_; }
    // A loose piece below the map area: not drawn, and out of reach of touches, cells and slots.
    bool hidden_low() const;
    // The glow source (0..3) emitting this frame, or -1.
    int glowing() const { return glow_; }
    // The particle system of glow source n (0..3); for tests and the benchmark.
    int glow_system(int n) const { return glow_sys_[static_cast<size_t>(n)]; }
    // Glow source n (0..3): made once at creation; one frame of its sparkle.
    void glow_setup(int n);
    void glow_emit(int n);

private:
    const EquipRow& row_;
    bool held_ = false;
    bool hidden_low_ = false;
    bool in_flight_ = false;
    bool fresh_ = false;  // on its drop arc, or stopped from it in this frame
    int arc_path_ = -1;
    int glow_ = -1;
    std::array<int, 4> glow_sys_{-1, -1, -1, -1};
    std::array<int, 4> glow_type_{-1, -1, -1, -1};
    std::array<int, 4> glow_em_{-1, -1, -1, -1};
    double drag_from_x_ = 0, drag_from_y_ = 0;  // where the hand picked it up
    bool has_home_ = false;                     // save_x, save_y name a cell, slot or station
    bool pointer_on() const;
    void end_flight();
    void draw_tooltip();
};

// Grade 0..3 of a stat roll.
int equip_grade(double roll);

class O_equip_shield : public O_equip_father {
    OBJECT(O_equip_shield, O_equip_father)
public:
    O_equip_shield();
};
class O_equip_accessorise : public O_equip_father {
    OBJECT(O_equip_accessorise, O_equip_father)
public:
    O_equip_accessorise();
};
class O_equip_glove : public O_equip_father {
    OBJECT(O_equip_glove, O_equip_father)
public:
    O_equip_glove();
};
class O_equip_hat : public O_equip_father {
    OBJECT(O_equip_hat, O_equip_father)
public:
    O_equip_hat();
};
class O_equip_cloth : public O_equip_father {
    OBJECT(O_equip_cloth, O_equip_father)
public:
    O_equip_cloth();
};

// Fills the equipment kind table: 0 cloth, 1 glove, 2 hat, 3 shield, 4 accessorise.
void C_equip_list(eng::World& w);

// The tier's growth: each stat the tier grants is its (base x roll) times its growth factor to the
// power of the level. Tier 0 adds one side stat by equip_chance, tier 1 two, tier 2 all five.
void C_equip_att1(O_equip_father& self, double h, double a1, double a2, double s, double c);
void C_equip_att2(O_equip_father& self, double h, double a1, double a2, double s, double c);
void C_equip_att3(O_equip_father& self, double h, double a1, double a2, double s, double c);

// Set up glow source n (1..4) on the piece: a particle system and type in quality colour n - 1.
void S_particle_equip_1(O_equip_father& self);
void S_particle_equip_2(O_equip_father& self);
void S_particle_equip_3(O_equip_father& self);
void S_particle_equip_4(O_equip_father& self);
// One frame of glow from source n.
void S_particle_equip_1_create(O_equip_father& self);
void S_particle_equip_2_create(O_equip_father& self);
void S_particle_equip_3_create(O_equip_father& self);
void S_particle_equip_4_create(O_equip_father& self);

// The tooltip's text for a number: whole numbers bare, others with two decimals.
std::string equip_number_text(double v);

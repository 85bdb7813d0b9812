#pragma once
// Equipment: the five kinds a hero's row slot takes, their rolls, stats and grades.
#include <array>

#include "engine/instance.h"
#include "engine/sprites.h"
#include "engine/world.h"

// What sets the five kinds apart: the weapon number a hero's slot reads, and the look.
struct EquipRow {
    double wuqi_num;
    const char* sprite;
};

class O_equip_father : public eng::Instance {
    OBJECT(O_equip_father, eng::Instance)
public:
    explicit O_equip_father(const EquipRow& row) : row_(row) {}
    // Stat rolls, 0.7..1.05 unless the creator sets them, and which side stats the piece gives.
    double hp_chance = 1, min_atk_chance = 1, max_atk_chance = 1, hit_speed_chance = 1,
           player_critical_chance = 1;
    double equip_chance = 0;
    double can_show = 0;
    int ptcol = 8421504;
    // Tooltip line colours by grade, and the four grade colours.
    int hp_color = 13487565, atk_color = 13487565, hitspeed_color = 13487565, critical_color = 13487565;
    int col_0 = 13487565, col_1 = 13391872, col_2 = 10046324, col_3 = eng::c_yellow;
    double em_1 = 0, em_2 = 0, em_3 = 0, em_4 = 0;  // sparkle emitter handles
    double des_timer = 3600;
    double drag_offsetX = 0, drag_offsetY = 0, save_x = 0, save_y = 0;
    double player_number = 0;
    double level = 1, image_level = 0, equip_pingzhi = 0, equip_nandu = 0, value = 0;
    double can_tap = 1, can_destroy = 1, gensui = 0, can_drop = 1, can_sales = 0, can_showself = 1,
           can_bag = 1;
    double wuqi_num = 0;
    // Stats derived every frame.
    double hp = 0, min_atk = 0, max_atk = 0, hit_speed = 0, player_critical = 0;
    FIELDS(hp_chance, min_atk_chance, max_atk_chance, hit_speed_chance, player_critical_chance, equip_chance,
           can_show, ptcol, hp_color, atk_color, hitspeed_color, critical_color, col_0, col_1, col_2, col_3,
           em_1, em_2, em_3, em_4, des_timer, drag_offsetX, drag_offsetY, save_x, save_y, player_number,
           level, image_level, equip_pingzhi, equip_nandu, value, can_tap, can_destroy, gensui, can_drop,
           can_sales, can_showself, can_bag, wuqi_num, hp, min_atk, max_atk, hit_speed, player_critical)

    void create() override;
    void step() override;
    // Stats, grades, colours and worth from level, tier and rolls.
    void refresh();
    // The five stat rolls, in the order they are drawn: hp, min and max attack, attack speed, critical.
    std::array<double*, 5> rolls() {
        return {&hp_chance, &min_atk_chance, &max_atk_chance, &hit_speed_chance, &player_critical_chance};
    }

private:
    const EquipRow& row_;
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

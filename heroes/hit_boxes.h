#pragma once
// Every blow the heroes deal is a hit box created on an enemy's position: basic attacks, skills,
// accessory procs, potions and bats alike. The box applies itself to the first enemy it touches in
// the next collision check and vanishes. The party bonus box raises the party's maximum for a while.
#include "engine/instance.h"
#include "engine/world.h"

class enemy_father;

class player_box_father : public eng::Instance {
    OBJECT(player_box_father, eng::Instance)
public:
    void create() override;
    // A box that found no enemy to strike by its first collision check is gone: its enemy died
    // first, and it must not strike whatever walks into it later.
    void end_step() override;

protected:
    bool silent_ = false;  // gone without striking: no hurt sound
};

// Damage on the enemy it touches: none on an invincible one, 1 behind a shield wall, and the same
// damage on the party too from a reflecting one. Its blow plays the hurt sound as the box goes; the
// slow and poison boxes land without a sound of their own.
class player_damage_box : public player_box_father {
    OBJECT(player_damage_box, player_box_father)
public:
    double damage = 10;
    int damage_text_col = 16777215;
    double text_x_offset = 0, text_y_offset = 0;  // where its number shows, from the box
    FIELDS(damage, damage_text_col, text_x_offset, text_y_offset)
    void create() override;
    void collision(eng::Instance& other) override;
    void destroy() override;

protected:
    virtual void show_number(double value);
};

// The creator has already doubled its damage; its number is the large one with the critical mark.
class player_critical_damage_box : public player_damage_box {
    OBJECT(player_critical_damage_box, player_damage_box)
protected:
    void show_number(double value) override;
};

// Slows an enemy that is not slowed yet, on a chance roll.
class player_jiansu_box : public player_box_father {
    OBJECT(player_jiansu_box, player_box_father)
public:
    double debuff_chance = 0, debuff_timer = 0, debuff_speed = 0;
    FIELDS(debuff_chance, debuff_timer, debuff_speed)
    void collision(eng::Instance& other) override;
};

// Poisons on a chance roll; on a poisoned enemy it adds a tick and a tenth of its damage per tick.
class player_poison_box : public player_box_father {
    OBJECT(player_poison_box, player_box_father)
public:
    double debuff_chance = 0, poison_damage = 0, poison_timer = 0;
    FIELDS(debuff_chance, poison_damage, poison_timer)
    void collision(eng::Instance& other) override;
};

// A timed bonus to the party's maximum hit points (and that much healed at once).
class player_hp_box : public eng::Instance {
    OBJECT(player_hp_box, eng::Instance)
public:
    double buff_xueliang = 0, buff_timer = 0;
    FIELDS(buff_xueliang, buff_timer)
    void step() override;
    void destroy() override;

private:
    bool added_ = false;
    bool cleared_by_hub_ = false;  // the hub's reset already took the bonus away
};

// A hit on the enemy `e`: creates the box on it and hands it the damage and the number's colour.
player_damage_box* hit_enemy(eng::World& w, const eng::Instance& e, double damage, int col);
player_critical_damage_box* hit_enemy_critical(eng::World& w, const eng::Instance& e, double damage, int col);

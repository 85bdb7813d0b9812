#include "skills/skill_buttons.h"

#include "engine/sprites.h"
#include "heroes/player_father.h"
#include "shell/display.h"
#include "shell/globals.h"

REGISTER_FAMILY(Player_father_skill_zhudong)
REGISTER_OBJECT(zhanshi_skill)
REGISTER_OBJECT(sheshou_skill)
REGISTER_OBJECT(cike_skill)
REGISTER_OBJECT(fashi_skill)
REGISTER_OBJECT(mushi_skill)
REGISTER_OBJECT(kuangbao_skill)
REGISTER_OBJECT(qishi_skill)
REGISTER_OBJECT(hanbin_skill)
REGISTER_OBJECT(shouliezhe_skill)
REGISTER_OBJECT(shuangdao_skill)
REGISTER_OBJECT(guijianshi_skill)
REGISTER_OBJECT(leidian_skill)
REGISTER_OBJECT(huoyan_skill)
REGISTER_OBJECT(shenmu_skill)
REGISTER_OBJECT(anmu_skill)

void Player_father_skill_zhudong::create() {
    sprite_index = eng::spr(sprite_);
    image_speed = 0;
    image_xscale = image_yscale = 1.5;
    depth = g().show_ui_equip;
    follow_owner();
}

void Player_father_skill_zhudong::follow_owner() {
    Player_father* h = world().nearest<Player_father>(x, y);
    father = h;
    if (!h) return;
    skill_1_level = h->skill_1_level;
    skill_2_level = h->skill_2_level;
    skill_3_level = h->skill_3_level;
    skill_4_level = h->skill_4_level;
    damage = h->damage;
    player_critical = h->player_critical;
    raw_hit_speed = h->raw_hit_speed;
    hp = h->hp;
}

void Player_father_skill_zhudong::step() {
    if (g().zhandou_restart == 1) {
        follow_owner();
    } else if (Player_father* h = world().nearest<Player_father>(x, y)) {
        father = h;
        skill_1_level = h->skill_1_level;
    }
    if (skill_timer > 0) skill_timer -= 1;
    if (skill_1_level <= 0) world().destroy(this);
}

void Player_father_skill_zhudong::draw() {
    draw_self();
    if (skill_MAXtimer > 0 && skill_timer > 0)
        PLAYER_skill_timer(*this, x + 48, y, x, y + 48, skill_timer / skill_MAXtimer);
}

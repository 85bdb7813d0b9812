#include "heroes/class_table.h"

#include "engine/sprites.h"
#include "heroes/attack_effects.h"
#include "heroes/hero_classes.h"
#include "heroes/party_rows.h"
#include "skills/skill_buttons.h"

namespace {

template <class T>
const eng::ObjectType& type_of() {
    return T::static_type();
}
template <class T>
const eng::ObjectType* button_of() {
    return &T::static_type();
}

// Base stats are those of level 0: a level-1 hero has already grown once.
const HeroClass classes[hero_class_count] = {
    {0, "zhanshi_player", 1, 20, 200, 19, 23, 1.1, 0.01, 10, 1.5, 1.1, 1.08, 1.01, 1.02, 9029373, {0, 1, 2, -1},
     type_of<player_zhanshi>, type_of<player_zhanshi_attack_effect>, type_of<Player_icon_zhanshi>,
     button_of<zhanshi_skill>},
    {1, "sheshou_player", 1, 20, 70, 30, 35, 1.2, 0.05, 10, 1.5, 1.06, 1.04, 1.02, 1.035, 7591084,
     {11, 12, 13, -1}, type_of<player_sheshou>, type_of<player_sheshou_attack_effect>,
     type_of<Player_icon_sheshou>, button_of<sheshou_skill>},
    {2, "cike_player", 1, 20, 50, 21, 26, 1.3, 0.03, 10, 1.5, 1.04, 1.06, 1.02, 1.03, 14145495, {22, 23, 24, -1},
     type_of<player_cike>, type_of<player_cike_attack_effect>, type_of<Player_icon_cike>, button_of<cike_skill>},
    {3, "fashi_player", 1, 20, 100, 23, 29, 1, 0.02, 10, 1.5, 1.08, 1.1, 1.005, 1.025, 10319854, {33, 34, 35, -1},
     type_of<player_fashi>, type_of<player_fashi_attack_effect>, type_of<Player_icon_fashi>,
     button_of<fashi_skill>},
    {4, "mushi_player", 1, 20, 100, 21, 26, 1.1, 0.03, 10, 1.5, 1.08, 1.06, 1.01, 1.03, 16774341, {44, 45, 46, -1},
     type_of<player_mushi>, type_of<player_mushi_attack_effect>, type_of<Player_icon_mushi>,
     button_of<mushi_skill>},
    {5, "kuangzhanshi_player", 2, 30, 1500, 80, 100, 1.6, 0.05, 1000, 1.2, 1.1, 1.1, 1.02, 1.02, 5005823,
     {3, 4, 5, 6}, type_of<player_kuang_zhanshi>, type_of<player_kuang_zhanshi_attack_effect>,
     type_of<Player_icon_kuangbao>, button_of<kuangbao_skill>},
    {6, "qishi_player", 2, 30, 2000, 76, 94, 1.5, 0.05, 1000, 1.2, 1.14, 1.08, 1.01, 1.02, 12040119,
     {7, 8, 9, 10}, type_of<player_qishi>, type_of<player_qishi_attack_effect>, type_of<Player_icon_qishi>,
     button_of<qishi_skill>},
    {7, "hanbingsheshou_player", 2, 30, 500, 100, 115, 2.3, 0.21, 1000, 1.2, 1.06, 1.06, 1.03, 1.035, 15773184,
     {14, 15, 16, 17}, type_of<player_hanbingsheshou>, type_of<player_hanbingsheshou_attack_effect>,
     type_of<Player_icon_hanbin>, button_of<hanbin_skill>},
    {8, "shouliezhe_player", 2, 30, 500, 100, 115, 2.1, 0.23, 1000, 1.2, 1.06, 1.06, 1.02, 1.04, 16737671,
     {18, 19, 20, 21}, type_of<player_shouliezhe>, type_of<player_shouliezhe_attack_effect>,
     type_of<Player_icon_shouliezhe>, button_of<shouliezhe_skill>},
    {9, "shuangdaocike_player", 2, 30, 300, 74, 91, 2, 0.15, 1000, 1.2, 1.04, 1.08, 1.025, 1.03, 5425151,
     {25, 26, 27, 28}, type_of<player_shuangdaocike>, type_of<player_shuangdaocike_attack_effect>,
     type_of<Player_icon_shuangdao>, button_of<shuangdao_skill>},
    {10, "guijianshi_player", 2, 30, 300, 74, 91, 1.8, 0.17, 1000, 1.2, 1.04, 1.08, 1.03, 1.035, 11900473,
     {29, 30, 31, 32}, type_of<player_guijianshi>, type_of<player_guijianshi_attack_effect>,
     type_of<Player_icon_guijianshi>, button_of<guijianshi_skill>},
    {11, "leidianfashi_player", 2, 30, 800, 124, 166, 1.2, 0.1, 1000, 1.2, 1.08, 1.12, 1.01, 1.025, 7911484,
     {36, 37, 38, 39}, type_of<player_leidianfashi>, type_of<player_leidianfashi_attack_effect>,
     type_of<Player_icon_leidian>, button_of<leidian_skill>},
    {12, "huoyanfashi_player", 2, 30, 800, 124, 166, 1.1, 0.12, 1000, 1.2, 1.08, 1.12, 1.005, 1.03, 3879679,
     {40, 41, 42, 43}, type_of<player_huoyanfashi>, type_of<player_huoyanfashi_attack_effect>,
     type_of<Player_icon_huoyan>, button_of<huoyan_skill>},
    {13, "shenmu_player", 2, 30, 800, 80, 100, 1.8, 0.17, 1000, 1.2, 1.1, 1.06, 1.01, 1.035, 13958912,
     {47, 48, 49, 50}, type_of<player_shenmu>, type_of<player_shenmu_attack_effect>, type_of<Player_icon_shenmu>,
     button_of<shenmu_skill>},
    {14, "anmu_player", 2, 30, 800, 80, 100, 1.6, 0.15, 1000, 1.2, 1.08, 1.08, 1.02, 1.03, 12753652,
     {51, 52, 53, 54}, type_of<player_anmu>, type_of<player_anmu_attack_effect>, type_of<Player_icon_anmu>,
     button_of<anmu_skill>},
};

}  // namespace

const HeroClass* hero_class(int id) {
    return id >= 0 && id < hero_class_count ? &classes[id] : nullptr;
}

const HeroClass* hero_class_by_sprite(int sprite_index) {
    if (sprite_index < 0) return nullptr;
    for (const HeroClass& c : classes)
        if (eng::spr(c.sprite) == sprite_index) return &c;
    return nullptr;
}

int class_line(int id) {
    static const int lines[hero_class_count] = {1, 2, 3, 4, 5, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    return id >= 0 && id < hero_class_count ? lines[id] : 0;
}

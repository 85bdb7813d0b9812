#pragma once
// The minimap of a key run: one icon per room, shown or hidden by its button.
#include "engine/instance.h"

class map_father;

class mini_father : public eng::Instance {
    OBJECT(mini_father, eng::Instance)
public:
    eng::Ref<map_father> father;  // its room
    FIELDS(father)
    void create() override;
    void step() override;
    void draw() override;
};

class mini_enemy : public mini_father {
    OBJECT(mini_enemy, mini_father)
};
class mini_start : public mini_father {
    OBJECT(mini_start, mini_father)
};
class mini_baowu : public mini_father {
    OBJECT(mini_baowu, mini_father)
};
class mini_shenxiang : public mini_father {
    OBJECT(mini_shenxiang, mini_father)
};
class mini_shop : public mini_father {
    OBJECT(mini_shop, mini_father)
};
class mini_gold : public mini_father {
    OBJECT(mini_gold, mini_father)
};
class mini_chongzhu : public mini_father {
    OBJECT(mini_chongzhu, mini_father)
};
class mini_boss : public mini_father {
    OBJECT(mini_boss, mini_father)
};

class mini_map : public eng::Instance {
    OBJECT(mini_map, eng::Instance)
public:
    double can_showmap = 0;  // 1 while the icons are shown
    FIELDS(can_showmap)
    void create() override;
    void step() override;
    void pressed() override;
    void released() override;
};

// Must not compile: an impact kind past the impact table would read past its rows.
#include "heroes/attack_effects.h"

class t_stray_impact : public Player_father_skill_effect {
    OBJECT(t_stray_impact, Player_father_skill_effect)
public:
    t_stray_impact() : Player_father_skill_effect(impact_kind_count) {}
};

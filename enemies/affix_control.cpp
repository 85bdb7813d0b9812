#include "enemies/affix_control.h"

#include "engine/random.h"
#include "shell/numbered.h"

REGISTER_OBJECT(BG_buff_control)
REGISTER_FAMILY(buff_father)
REGISTER_OBJECT(buff_fansheng)
REGISTER_OBJECT(buff_canbao)

double& AffixSlots::slot(int k) {
    return numbered<double, slots>(
        {&skill_1, &skill_2, &skill_3, &skill_4, &skill_5, &skill_6, &skill_7, &skill_8, &skill_9, &skill_10},
        k, "skill_");
}

void citiao_buff_reset(AffixSlots& self) {
    for (int k = 1; k <= AffixSlots::slots; ++k)
        if (k > self.skill_num) self.slot(k) = 0;
}

void affix_roll(AffixSlots& self, eng::Random& r) {
    if (self.skill_num <= 0) return;
    bool taken[AffixSlots::slots + 1] = {};
    for (int k = 1; k <= AffixSlots::slots && k <= self.skill_num; ++k) {
        int a;
        do {
            a = static_cast<int>(r.irandom(1, 10));
        } while (taken[a]);
        taken[a] = true;
        self.slot(k) = a;
    }
    self.skill_num = 0;
}

/*
 * Rolls a run's affix set and shows it as a row of flag objects. BG_buff_control fills its slots
 * through affix_roll if can_random is 1, then, while g().zhandou_restart is 1, creates a flag for
 * each affix held that has none yet. The flags slide left until something blocks them and destroy
 * themselves once zhandou_restart is 0.
 */
#include "enemies/affix_control.h"

#include "enemies/affix_flags.h"
#include "engine/random.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/numbered.h"

REGISTER_OBJECT(BG_buff_control)
REGISTER_FAMILY(buff_father)
REGISTER_OBJECT(buff_fansheng)
REGISTER_OBJECT(buff_canbao)
REGISTER_OBJECT(buff_wall)

double& AffixSlots::slot(int k) {
    return numbered<double, slots>(
        {&skill_1, &skill_2, &skill_3, &skill_4, &skill_5, &skill_6, &skill_7, &skill_8, &skill_9, &skill_10},
        k, "skill_");
}

// Asking for 0 finds any empty slot, so it does not mean "no affix".
bool affix_held(const AffixSlots& self, int affix) {
    for (int k = 1; k <= AffixSlots::slots; ++k)
        if (self.slot(k) == affix) return true;
    return false;
}

bool run_affix_held(eng::World& w, int affix) {
    bool held = false;
    w.each<BG_buff_control>([&](BG_buff_control& c) { held |= affix_held(c, affix); });
    return held;
}

// Called after affix_roll, which leaves skill_num at 0, this would empty all ten slots, the fresh
// roll included.
void citiao_buff_reset(AffixSlots& self) {
    for (int k = 1; k <= AffixSlots::slots; ++k)
        if (k > self.skill_num) self.slot(k) = 0;
}

void affix_roll(AffixSlots& self, eng::Random& r) {
    if (self.skill_num <= 0) return;
    bool taken[AffixSlots::slots + 1] = {};
    for (int k = 1; k <= AffixSlots::slots && k <= self.skill_num; ++k) {
        int a;
        // Ends because at most ten slots are filled: no more than nine numbers are taken when a
        // new one is drawn.
        do {
            a = static_cast<int>(r.irandom(1, 10));
        } while (taken[a]);
        taken[a] = true;
        self.slot(k) = a;
    }
    // Makes later calls return at once, so the controller's step rolls a set only once.
    self.skill_num = 0;
}

namespace {
struct AffixLook {
    const char* icon;
    const char* label;
};
// By affix number 1..10.
constexpr AffixLook affix_looks[10] = {
    {"enemy_skill_zhaohuan", "召唤"}, {"enemy_skill_qiangren", "强韧"}, {"enemy_skill_fenlie", "分裂"},
    {"enemy_skill_canbao", "残暴"},   {"enemy_skill_bing", "冰冻"},     {"enemy_skill_jili", "激励"},
    {"enemy_skill_baozha", "爆炸"},   {"enemy_skill_fansheng", "繁盛"}, {"enemy_skill_wudi", "无敌"},
    {"enemy_skill_ziyu", "自愈"},
};
}  // namespace

int affix_icon(int affix) {
    if (affix < 1 || affix > AffixSlots::slots) {
        numbered_fault("affix_icon", affix, AffixSlots::slots);
        return -1;
    }
    return eng::spr(affix_looks[affix - 1].icon);
}

void BG_buff_control::step() {
    eng::World& w = world();
    if (skill_num > 0 && can_random == 1) affix_roll(*this, w.rng());
    if (g().zhandou_restart != 1) return;
    for (int n = 1; n <= 10; ++n) {
        const eng::ObjectType* flag = affix_flag(n);
        // Affix 3 starts at x = 130 + 35 * 2 = 200. The exists test keeps repeated steps from
        // adding a second flag.
        if (flag && affix_held(*this, n) && !w.exists(*flag)) w.create(*flag, 130 + 35 * (n - 1), 28);
    }
}

void buff_father::create() {
    sprite_index = affix_icon(affix_);
    depth = g().show_ui_top;
    set_hspeed(-8);
    UI_image_scalse(*this, 1.5);
}

void buff_father::step() {
    eng::World& w = world();
    bool blocked = w.instance_position<buff_wall>(x - 35, y) != nullptr;
    if (!blocked) {
        for (eng::Instance* f : w.all_at_point(buff_father::static_type(), x - 35, y))
            if (f != this) blocked = true;
    }
    // Decided anew each step, so a halted flag slides on when the one 35 pixels to its left goes.
    set_hspeed(blocked ? 0 : -8);
    if (g().zhandou_restart == 0) w.destroy(this);
}

void buff_father::draw() {
    draw_self();
    if (g().zhandou_restart != 1) return;
    eng::TextStyle st;
    st.font = g().letter;
    st.xscale = st.yscale = 0.6;
    world().canvas().text(x - 16, y + 18, affix_looks[affix_ - 1].label, st);
}

void buff_wall::create() {
    sprite_index = eng::spr("s_buff_wall");
}

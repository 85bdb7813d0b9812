/*
 * Rolls, moves and explains the accessories, and hands the numbers of the worn one to the globals.
 * The seven kinds differ only in their constant row; the behaviour sits in SHIPIN_father. The
 * first step that finds can_create at 1 rolls the numbers, from level and pingzhi as they stand by
 * then, so a creator can set both after create. A drag runs through drag_start, dragging and
 * drag_end, and goes on only while target_sales names this instance. Placement and wearing meet in
 * the coordinates: drag_end copies the slot's position exactly, and wear tests for that exact
 * position each step.
 */
#include "loot/accessories.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "loot/bag.h"
#include "loot/equipment.h"
#include "loot/slots.h"
#include "runs/jiangli.h"
#include "shell/globals.h"

REGISTER_FAMILY(SHIPIN_father)
REGISTER_OBJECT(SHIPIN_zhiyu)
REGISTER_OBJECT(SHIPIN_shandian)
REGISTER_OBJECT(SHIPIN_baoji)
REGISTER_OBJECT(SHIPIN_gongji)
REGISTER_OBJECT(SHIPIN_gongsu)
REGISTER_OBJECT(SHIPIN_jingyan)
REGISTER_OBJECT(SHIPIN_jinqian)

namespace {

// The opening shared by the kinds that act on an attack, with x as the chance in percent. The two
// kinds that raise experience and gold do without it, so their texts leave x unused.
std::string proc(const char* name, const std::string& x) {
    return std::string(name) + " 攻击有" + x + "%的几率" + " ";
}

// The three pairs are the damage ranges for grades 1, 2 and 3, as fractions: at level 1 a roll of
// 0.2 reads as 20% in the tooltip. The text takes chance, strength and duration in that order, and
// this kind has no use for the duration.
const ShipinRow zhiyu{"mofashu_zhiyu",
                      "治愈宝典",
                      &Globals::zhiyu,
                      {{{0.1, 0.2}, {0.15, 0.25}, {0.2, 0.3}}},
                      [](const std::string& x, const std::string& y, const std::string&) {
                          return proc("治愈宝典", x) + "治疗自身,治疗量为" + " " + y + "%的伤害";
                      }};
const ShipinRow shandian{"mofashu_shandian",
                         "闪电咒术",
                         &Globals::shandian,
                         {{{0.4, 0.6}, {0.5, 0.7}, {0.6, 0.8}}},
                         [](const std::string& x, const std::string& y, const std::string&) {
                             return proc("闪电咒术", x) + "对敌人造成" + y + "%" + " " + "的闪电伤害";
                         }};
const ShipinRow baoji{"kulou_baoji",
                      "骷髅指环",
                      &Globals::baoji,
                      {{{0.03, 0.08}, {0.05, 0.1}, {0.07, 0.12}}},
                      [](const std::string& x, const std::string& y, const std::string& t) {
                          return proc("骷髅指环", x) + "提高自身暴击" + y + "%" + " " + "持续" + t + "秒";
                      }};
const ShipinRow gongji{"liliang_gongji",
                       "力量戒指",
                       &Globals::gongji,
                       {{{0.05, 0.1}, {0.1, 0.15}, {0.15, 0.2}}},
                       [](const std::string& x, const std::string& y, const std::string& t) {
                           return proc("力量戒指", x) + "提高自身伤害" + y + "%" + " " + "持续" + t + "秒";
                       }};
const ShipinRow gongsu{"yingyan_gongsu",
                       "鹰眼指环",
                       &Globals::gongsu,
                       {{{0.03, 0.06}, {0.05, 0.08}, {0.06, 0.1}}},
                       [](const std::string& x, const std::string& y, const std::string& t) {
                           return proc("鹰眼指环", x) + "提高自身攻速" + y + "%" + " " + "持续" + t + "秒";
                       }};
const ShipinRow jingyan{"yanqiufazhang_jingyan",
                        "眼球法杖",
                        &Globals::jingyan,
                        {{{0.2, 0.3}, {0.25, 0.35}, {0.3, 0.4}}},
                        [](const std::string&, const std::string& y, const std::string&) {
                            return std::string("眼球法杖 提升") + y + "%" + " " + "经验获取";
                        }};
const ShipinRow jinqian{"xiaochoufama_jinqian",
                        "小丑戏冒",
                        &Globals::jinqian,
                        {{{0.2, 0.3}, {0.25, 0.35}, {0.3, 0.4}}},
                        [](const std::string&, const std::string& y, const std::string&) {
                            return std::string("小丑戏冒 提升") + y + "%" + " " + "掉落金币价值";
                        }};

// wear clears these before it sets its own, so a new kind's flag must be listed here or it would
// stay on after another accessory is put on.
double Globals::*const kind_flags[] = {&Globals::zhiyu,  &Globals::shandian, &Globals::baoji,
                                       &Globals::gongji, &Globals::gongsu,   &Globals::jingyan,
                                       &Globals::jinqian};

// The tooltip panel's picture, before its scale of 2.8: the bottom corner beside the accessory.
constexpr double shipin_panel_w = 52, shipin_panel_h = 52;

// Keeps the grade usable as an index into three-entry tables: 0 gives 1 and 7 gives 3.
int grade_of(double pingzhi) {
    return std::clamp(eng::round_whole(pingzhi), 1, 3);
}

// The caller supplies the measure and the smallest wins; on a tie the first one found stays. Null
// when nothing of the family overlaps.
template <class F>
eng::Instance* nearest_overlapped(const eng::Instance& self, const eng::ObjectType& fam, F&& centre_of) {
    eng::Instance* best = nullptr;
    double bd = 0;
    self.world().each(fam, [&](eng::Instance& i) {
        if (&i == &self || !self.overlaps(i)) return;
        const double d = centre_of(i);
        if (!best || d < bd) best = &i, bd = d;
    });
    return best;
}

}  // namespace

SHIPIN_zhiyu::SHIPIN_zhiyu() : SHIPIN_father(zhiyu) {}
SHIPIN_shandian::SHIPIN_shandian() : SHIPIN_father(shandian) {}
SHIPIN_baoji::SHIPIN_baoji() : SHIPIN_father(baoji) {}
SHIPIN_gongji::SHIPIN_gongji() : SHIPIN_father(gongji) {}
SHIPIN_gongsu::SHIPIN_gongsu() : SHIPIN_father(gongsu) {}
SHIPIN_jingyan::SHIPIN_jingyan() : SHIPIN_father(jingyan) {}
SHIPIN_jinqian::SHIPIN_jinqian() : SHIPIN_father(jinqian) {}

double shipin_damage_buff(double level) {
    // Level 10 continues the run from level 1 (1.9, as at 11), and each level past 20 adds a tenth.
    static constexpr double table[21] = {1,   1, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9,
                                         1.9, 2, 2.1, 2.2, 2.3, 2.4, 2.5, 2.6, 2.7, 2.8};
    // Levels below 1 count as 1, so entry 0 is never read. Level 5 gives 1.4, level 20 gives 2.8,
    // and level 25 gives 2.8 + 0.1 * 5 = 3.3.
    const int l = std::max(1, eng::round_whole(level));
    if (l <= 20) return table[l];
    return 2.8 + 0.1 * (l - 20);
}

void SHIPIN_father::create() {
    level = 1;
    pingzhi = 1;
    can_tap = 0;
    diaoluo = 0;
    value = 1000;
    can_create = 1;
    text = "!";
    text_col = eng::c_white;
    image_xscale = image_yscale = 2.5;
    image_speed = 0;
    depth = g().show_text;
    sprite_index = eng::spr(row_.sprite);
}

void SHIPIN_father::roll() {
    eng::Random& r = world().rng();
    const int grade = grade_of(pingzhi);
    const int64_t lv = eng::round_whole<int64_t>(level);
    // For level 5 and grade 2 this is a chance of 10 to 14 percent, and the timer below gets 600
    // to 900 frames, which the tooltip shows as 10 to 15 seconds.
    jilv = static_cast<double>(r.irandom(2 * lv, 2 * lv + 2 * grade));
    timer = static_cast<double>(r.irandom(300 * grade, 300 * grade + 300));
    damage_buff = shipin_damage_buff(level);
    const auto& range = row_.damage[static_cast<size_t>(grade - 1)];
    // A gongji of level 5 and grade 2 draws from 0.1 to 0.15 and multiplies by 1.4, which gives
    // 0.14 to 0.21.
    damage = r.random_range(range[0], range[1]) * damage_buff;
    value = 100 * pingzhi * level;
    // Without this the numbers would be rolled anew every frame.
    can_create = 0;
}

std::string SHIPIN_father::tooltip() const {
    return row_.text(equip_number_text(jilv), equip_number_text(damage * 100), equip_number_text(timer / 60));
}

bool SHIPIN_father::touched() const {
    const eng::Input& in = world().input();
    return contains_point(in.x, in.y);
}

void SHIPIN_father::wear() {
    // The accessory the slot counts, lying exactly on it, is the worn one.
    const O_ui_shipin* slot = world().first<O_ui_shipin>();
    if (!slot || slot->counted() != this || x != slot->x || y != slot->y) return;
    Globals& gl = g();
    // All flags go down before this kind's goes up; the other way round it would wipe its own.
    // After a swap just the new kind is active.
    for (double Globals::*f : kind_flags) gl.*f = 0;
    gl.*(row_.flag) = 1;
    gl.shipin_jilv = jilv;
    gl.shipin_damage = damage;
    gl.shipin_timer = timer;
}

void SHIPIN_father::step() {
    eng::World& w = world();
    Globals& gl = g();
    depth = touched() ? gl.show_text - 1 : gl.show_text;
    // Once target_sales names an accessory with diaoluo 1 that lies on no bag cell, it is offered
    // to the bag. The flag falls before bag_put is tried, so the attempt is made once.
    if (gl.target_sales.id == id() && diaoluo == 1 && !bag_cell_under(w, *this)) {
        diaoluo = 0;
        if (bag_put(w, *this)) return;
    }
    if (can_create == 1) roll();
    // gensui ties the accessory to the marker of the same number, and it copies that marker's
    // position every step until can_tap or diaoluo is set. Values outside 1 to 5 follow no marker.
    if (can_tap == 0 && diaoluo == 0 && gensui >= 1 && gensui <= 5) {
        O_jiangli* marker = nullptr;
        w.each<O_jiangli>([&](O_jiangli& m) {
            if (!marker && m.number() == eng::to_whole(gensui)) marker = &m;
        });
        if (marker) {
            x = marker->x;
            y = marker->y;
        }
    }
    wear();
}

void SHIPIN_father::tap() {
    g().target_sales = eng::InstanceRef(this);
}

void SHIPIN_father::drag_start() {
    if (can_tap != 1) return;
    eng::World& w = world();
    if (bag_sliding(w)) return;
    g().target_sales = eng::InstanceRef(this);
    held_ = true;
    drag_from_x_ = x, drag_from_y_ = y;
    // The grab is where the finger came down, not where the drag was first noticed.
    drag_offsetX = x - w.input().press_x;
    drag_offsetY = y - w.input().press_y;
    has_home_ = true;
    // The home is where a displaced thing will go: the cell under this one, else the slot it
    // touches, else the first free cell. It is kept apart from the drag's raw starting point,
    // which serves when the drop is refused.
    if (const O_ui_bag* cell = bag_cell_under(w, *this)) {
        save_x = cell->x, save_y = cell->y;
    } else if (const O_ui_shipin* slot = w.place_meeting<O_ui_shipin>(*this, x, y)) {
        save_x = slot->x, save_y = slot->y;
    } else if (const O_ui_bag* free = first_free_cell(w)) {
        save_x = free->x, save_y = free->y;
    } else {
        has_home_ = false;
    }
}

void SHIPIN_father::dragging() {
    if (!held_ || g().target_sales.id != id()) return;
    // Keeps the grab point under the pointer: pressed at 108 on an accessory at 100 the offset is
    // -8, so a pointer at 150 puts it at 142.
    x = world().input().x + drag_offsetX;
    y = world().input().y + drag_offsetY;
}

void SHIPIN_father::drag_end() {
    const bool was_held = held_;
    // Cleared before the checks, so a drag that ends early here cannot go on moving the accessory.
    held_ = false;
    if (!was_held || can_tap != 1 || g().target_sales.id != id()) return;
    eng::World& w = world();
    // What lies exactly on the target goes to this one's home, if that is still empty; else the drop is
    // refused and this one goes back where its drag began.
    auto displace = [&](double tx, double ty, const eng::ObjectType* only) {
        eng::Instance* occupant = bag_thing_at(w, tx, ty, this);
        if (occupant && only && !occupant->is_a(*only)) occupant = nullptr;
        if (!occupant) return true;
        // Dragging A from cell 1 onto B in cell 2 sends B to cell 1, then A takes cell 2. If
        // something else has come to lie on cell 1, A goes back and B stays.
        if (!has_home_ || bag_thing_at(w, save_x, save_y, this)) {
            bag_go_back(w, *this, drag_from_x_, drag_from_y_);
            return false;
        }
        if (O_ui_bag* cell = bag_cell_at(w, save_x, save_y))
            bag_put_in(*occupant, *cell);
        else
            occupant->x = save_x, occupant->y = save_y;
        return true;
    };
    if (O_ui_bag* cell = bag_cell_under(w, *this)) {
        // A false result means displace has already sent this one back, so it must not be moved
        // again.
        if (displace(cell->x, cell->y, nullptr)) bag_put_in(*this, *cell);
        return;
    }
    auto dist_to = [&](const eng::Instance& i) { return std::hypot(i.x - x, i.y - y); };
    if (eng::Instance* slot = nearest_overlapped(*this, O_ui_shipin::static_type(), dist_to)) {
        if (displace(slot->x, slot->y, &SHIPIN_father::static_type())) x = slot->x, y = slot->y;
        return;
    }
    bag_put(w, *this);
}

void SHIPIN_father::draw() {
    draw_self();
    if (!touched()) return;
    eng::World& w = world();
    eng::Canvas& c = w.canvas();
    const Globals& gl = g();
    text = tooltip();
    // The panel opens towards the middle of the room: a pointer in the left half opens it to the
    // right.
    const bool left = w.input().x < eng::room_width / 2.0;
    static const char* const panels[3] = {"S_ui_shipin_show1", "S_ui_shipin_show2", "S_ui_shipin_show3"};
    // The panel's origin is its bottom corner beside the accessory; mirrored it opens to the left.
    const double px = left ? x + 20 : x - 20, py = y - 20, sx = left ? 2.8 : -2.8;
    c.sprite(eng::spr(panels[grade_of(pingzhi) - 1]), 0, px, py, sx, 2.8, 0, text_col);
    // The scaled panel is 2.8 * 52 = 145.6 wide. Opened to the left, its left edge lies that far
    // from px, so the text starts at px - 131.6.
    const double tx = left ? px + 14 : px - 2.8 * shipin_panel_w + 14;
    eng::TextStyle lv;
    lv.font = gl.num;
    lv.color = text_col;
    lv.xscale = lv.yscale = 0.8;
    c.text(tx, py - 2.8 * shipin_panel_h + 10, "Lv" + equip_number_text(std::round(level)), lv);
    eng::TextStyle st;
    st.font = gl.letter;
    st.color = text_col;
    st.xscale = st.yscale = 0.6;
    st.wrap_width = 200;
    st.line_sep = 35;
    c.text(tx, py - 2.8 * shipin_panel_h + 40, text, st);
}

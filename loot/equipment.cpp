/*
 * Carries a piece of equipment through its whole life: it is rolled, thrown on an arc, lies loose
 * under a countdown, and is then kept in the bag, on a slot or at a station. can_destroy tells the
 * loose state (1) from the placed one (0), and target_sales names the piece the player picked.
 * Stats are not stored truths: refresh() rebuilds them on each step from the rolls, level, tier
 * and equip_chance. A drag runs through drag_start(), dragging() and drag_end(), which share
 * held_, the home place and the starting point; drag_end() settles swaps and refusals with the
 * bag's functions.
 */
#include "loot/equipment.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "enemies/enemy_father.h"
#include "engine/numbers.h"
#include "engine/sprites.h"
#include "loot/bag.h"
#include "loot/drop_stopper.h"
#include "loot/item_effect.h"
#include "loot/items.h"
#include "loot/reforge.h"
#include "loot/shop.h"
#include "loot/slots.h"
#include "runs/forge.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_FAMILY(O_equip_father)
REGISTER_OBJECT(O_equip_shield)
REGISTER_OBJECT(O_equip_accessorise)
REGISTER_OBJECT(O_equip_glove)
REGISTER_OBJECT(O_equip_hat)
REGISTER_OBJECT(O_equip_cloth)
COLLIDES(O_equip_father, drop_stopper)
COLLIDES(O_equip_father, O_ui_equip_father)

namespace {
// Each kind is one class line's weapon; its bases shape what the piece is good for.
const EquipRow shield{2, "(盾)", "s_shield", {150, 1, 5, 0.01, 0.015}};
// refresh() reads the five bases by position: hit points, lowest attack, highest attack, attack
// speed, critical chance. The leading number becomes wuqi_num, which must equal a slot's accepts()
// for the piece to stay there.
const EquipRow accessorise{3, "(弓)", "s_accessorise", {50, 3, 7, 0.1, 0.008}};
const EquipRow glove{4, "(剑)", "s_glove", {30, 2, 6, 0.08, 0.01}};
const EquipRow hat{5, "(杖)", "s_hat", {80, 5, 10, 0.03, 0.006}};
const EquipRow cloth{6, "(锤)", "s_cloth", {100, 4, 8, 0.05, 0.005}};

// Growth per level by tier: hit points, attack, attack speed, critical chance.
struct Growth {
    double hp, atk, spd, crit;
};
// Each factor is raised to the power of the level, so small changes weigh heavily: at level 100 an
// attack factor of 1.05 multiplies by about 131, one of 1.09 by about 5529.
constexpr Growth growth[3] = {{1.03, 1.05, 1.01, 1.01}, {1.04, 1.07, 1.02, 1.02}, {1.06, 1.09, 1.04, 1.04}};

// Fresh loot flies along one of two short hops at this speed.
constexpr double drop_arc_speed = 3.5;
// Below this line lies the party, not the map: a loose piece there is out of sight.
constexpr double map_bottom = 600;

// The clamp keeps the result a valid index into growth, whatever number equip_nandu holds.
int tier_of(double nandu) {
    return std::clamp(eng::round_whole(nandu), 0, 2);
}
}  // namespace

O_equip_shield::O_equip_shield() : O_equip_father(shield) {}
O_equip_accessorise::O_equip_accessorise() : O_equip_father(accessorise) {}
O_equip_glove::O_equip_glove() : O_equip_father(glove) {}
O_equip_hat::O_equip_hat() : O_equip_father(hat) {}
O_equip_cloth::O_equip_cloth() : O_equip_father(cloth) {}

int equip_grade(double roll) {
    if (roll >= 1) return 3;
    if (roll >= 0.9) return 2;
    if (roll >= 0.8) return 1;
    return 0;
}

std::string equip_number_text(double v) {
    // Whole within the rounding of the sums that make it (0.5 x 100 is 50).
    if (std::abs(v - std::round(v)) < 1e-9) return std::to_string(eng::round_whole<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// Tier 0: attack plus one further stat, chosen by equip_chance. The other two keep the zero that
// refresh() gave them, which also hides them in the tooltip. A shield of level 10 with an hp roll
// of 1 and equip_chance 0 has 150 x 1.03^10, about 202 hit points.
void C_equip_att1(O_equip_father& self, double h, double a1, double a2, double s, double c) {
    self.min_atk = a1 * std::pow(self.basic_minatk, self.level);
    self.max_atk = a2 * std::pow(self.basic_maxatk, self.level);
    switch (eng::to_whole(self.equip_chance)) {
        case 0:
            self.hp = h * std::pow(self.basic_hp, self.level);
            break;
        case 1:
            self.hit_speed = s * std::pow(self.basic_hitspd, self.level);
            break;
        default:
            self.player_critical = c * std::pow(self.basic_critical, self.level);
            break;
    }
}

void C_equip_att2(O_equip_father& self, double h, double a1, double a2, double s, double c) {
    self.min_atk = a1 * std::pow(self.basic_minatk, self.level);
    self.max_atk = a2 * std::pow(self.basic_maxatk, self.level);
    // Tier 1 leaves out one of the three: 0 gives hit points and speed, 1 speed and critical
    // chance, 2 hit points and critical chance.
    const int chance = eng::to_whole(self.equip_chance);
    if (chance == 0 || chance == 2) self.hp = h * std::pow(self.basic_hp, self.level);
    if (chance == 0 || chance == 1) self.hit_speed = s * std::pow(self.basic_hitspd, self.level);
    if (chance == 1 || chance == 2) self.player_critical = c * std::pow(self.basic_critical, self.level);
}

// Tier 2 has all the stats, so equip_chance plays no part.
void C_equip_att3(O_equip_father& self, double h, double a1, double a2, double s, double c) {
    self.hp = h * std::pow(self.basic_hp, self.level);
    self.min_atk = a1 * std::pow(self.basic_minatk, self.level);
    self.max_atk = a2 * std::pow(self.basic_maxatk, self.level);
    self.hit_speed = s * std::pow(self.basic_hitspd, self.level);
    self.player_critical = c * std::pow(self.basic_critical, self.level);
}

void S_particle_equip_1(O_equip_father& self) {
    self.glow_setup(0);
}
void S_particle_equip_2(O_equip_father& self) {
    self.glow_setup(1);
}
void S_particle_equip_3(O_equip_father& self) {
    self.glow_setup(2);
}
void S_particle_equip_4(O_equip_father& self) {
    self.glow_setup(3);
}
void S_particle_equip_1_create(O_equip_father& self) {
    self.glow_emit(0);
}
void S_particle_equip_2_create(O_equip_father& self) {
    self.glow_emit(1);
}
void S_particle_equip_3_create(O_equip_father& self) {
    self.glow_emit(2);
}
void S_particle_equip_4_create(O_equip_father& self) {
    self.glow_emit(3);
}

// Prepares glow number n (0..3), which must stay in that range as it indexes the colours and
// handles alike. All four are made in create(), because the grade that picks one can change with
// the rolls; glow_emit() then feeds just the chosen one.
void O_equip_father::glow_setup(int n) {
    eng::Particles& p = world().particles();
    const size_t k = static_cast<size_t>(n);
    const int cols[] = {col_0, col_1, col_2, col_3};
    eng::ParticleType t;
    t.shape = eng::PartShape::Square;
    t.size_min = 0.05, t.size_max = 0.2;
    t.dir_min = t.dir_max = 90;
    t.speed_min = 0.3, t.speed_max = 1.5;
    t.life_min = 5, t.life_max = 40;
    t.colors[0] = cols[n];
    t.colors[1] = eng::c_white;
    t.colors[2] = cols[n];
    t.color_stops = 3;
    // The piece owns its systems: they go when it goes, and a reloaded piece makes its own anew.
    glow_sys_[k] = p.system_create(g().show_item_effect, id());
    glow_type_[k] = p.type_create_owned(glow_sys_[k], t);
    glow_em_[k] = p.emitter_create(glow_sys_[k]);
    double* em[] = {&em_1, &em_2, &em_3, &em_4};
    *em[n] = glow_sys_[k];
}

void O_equip_father::glow_emit(int n) {
    eng::World& w = world();
    eng::Particles& p = w.particles();
    const size_t k = static_cast<size_t>(n);
    // Emitting needs a living system; without one the piece simply has no glow.
    if (!p.system_exists(glow_sys_[k])) return;
    // The line of sparks runs from the piece's centre up to 30 to either side, a different length
    // on each call.
    const double d = w.rng().random_range(-30, 30);
    p.emitter_region(glow_sys_[k], glow_em_[k], x, x + d, y, y + 5, eng::EmitShape::Line,
                     eng::EmitDist::Gaussian);
    p.emitter_burst(glow_sys_[k], glow_em_[k], glow_type_[k], 2, w.rng());
}

void O_equip_father::create() {
    eng::World& w = world();
    eng::Random& r = w.rng();
    // A roll is a multiplier on its base. In this range about one in seven reaches 1, the
    // threshold of the top grade.
    for (double* roll : rolls()) *roll = r.random_range(0.7, 1.05);
    equip_chance = static_cast<double>(r.irandom(0, 2));
    equip_nandu = 0;
    level = 1;
    hp_color = atk_color = hitspeed_color = critical_color = eng::c_white;
    col_0 = 13487565, col_1 = 13391872, col_2 = 10046324, col_3 = eng::c_yellow;
    ptcol = 8421504;
    // A new piece is loose and starts its arc on its first step (can_drop). can_bag stays 0 until
    // it lands or is touched, so it is not taken in before that.
    can_show = can_showself = can_tap = can_destroy = can_drop = 1;
    can_bag = can_move = can_sales = gensui = 0;
    // Counts steps while the piece is loose; draw() shows it divided by 60, so it starts at 60.
    des_timer = 3600;
    image_xscale = image_yscale = 1.5;
    image_speed = 0;
    depth = g().show_text;
    S_particle_equip_1(*this);
    S_particle_equip_2(*this);
    S_particle_equip_3(*this);
    S_particle_equip_4(*this);
    wuqi_num = row_.wuqi_num;
    sprite_index = eng::spr(row_.sprite);
}

void O_equip_father::refresh() {
    // The cap first, so that no frame ever shows the stats of a level above 100.
    if (level > 100) level = 100;
    const Growth& gr = growth[tier_of(equip_nandu)];
    basic_hp = gr.hp;
    basic_minatk = basic_maxatk = gr.atk;
    basic_hitspd = gr.spd;
    basic_critical = gr.crit;

    // Must come before the tier functions: tiers 0 and 1 write only some of the stats, and one
    // left from an earlier tier or equip_chance would otherwise live on.
    hp = min_atk = max_atk = hit_speed = player_critical = 0;
    const auto& b = row_.bases;
    const double h = b[0] * hp_chance, a1 = b[1] * min_atk_chance, a2 = b[2] * max_atk_chance,
                 s = b[3] * hit_speed_chance, c = b[4] * player_critical_chance;
    switch (tier_of(equip_nandu)) {
        case 0:
            C_equip_att1(*this, h, a1, a2, s, c);
            break;
        case 1:
            C_equip_att2(*this, h, a1, a2, s, c);
            break;
        default:
            C_equip_att3(*this, h, a1, a2, s, c);
            break;
    }

    const int cols[] = {eng::c_white, col_1, col_2, col_3};
    // The two attack rolls share one grade through their mean: 0.8 and 1.04 give 0.92, grade 2.
    const int g_hp = equip_grade(hp_chance), g_atk = equip_grade((min_atk_chance + max_atk_chance) / 2),
              g_spd = equip_grade(hit_speed_chance), g_crit = equip_grade(player_critical_chance);
    equip_hp_pingzhi = g_hp, equip_atk_pingzhi = g_atk, equip_spd_pingzhi = g_spd,
    equip_critical_pingzhi = g_crit;
    hp_color = cols[g_hp];
    atk_color = cols[g_atk];
    hitspeed_color = cols[g_spd];
    critical_color = cols[g_crit];
    equip_pingzhi = g_hp + g_atk + g_spd + g_crit;
    // The sum of four grades runs from 0 to 12, so the last glow needs the top grade in all four.
    glow_ = equip_pingzhi < 4 ? 0 : equip_pingzhi < 8 ? 1 : equip_pingzhi < 12 ? 2 : 3;

    // Band k holds the levels above 10k up to 10k + 10.
    image_level = std::clamp(std::ceil(level / 10) - 1, 0.0, 9.0);
    // Frames come in threes, one for each tier, per band of ten levels. Tier 1 at level 25 has
    // image_level 2 and frame 1 + 3 x 2 = 7; tier 2 at level 100 has frame 29.
    image_index = std::round(equip_nandu + 3 * image_level);
    // The five rolls are multiplied, so one poor roll lowers the whole value. With all of them at
    // 1, level 10 is worth 1000. The tier does not count.
    value = std::ceil(hp_chance * min_atk_chance * max_atk_chance * hit_speed_chance *
                      player_critical_chance * level * 100);
}

bool O_equip_father::hidden_low() const {
    // Only loose pieces qualify: placed ones may lie below the map and must stay visible and
    // usable there. A piece exactly on the line still shows.
    return can_destroy == 1 && y > map_bottom;
}

void O_equip_father::destroy() {
    world().create<item_effect>(x, y);
}

bool O_equip_father::pointer_on() const {
    const eng::Input& in = world().input();
    return !hidden_low() && contains_point(in.x, in.y);
}

void O_equip_father::end_flight() {
    // Only the drop arc is cut short. Once step() has recognised another path as the map's,
    // in_flight_ is false and that path runs on.
    if (in_flight_) path_end_now();
    in_flight_ = false;
    fresh_ = false;
    path_scale = 1;
}

// The arc ran to its end by itself. fresh_ is left set on purpose: end_step() still has to check
// the last stretch against the room before it clears the flag.
void O_equip_father::path_end() {
    in_flight_ = false;
    path_scale = 1;
    can_bag = 1;
}

void O_equip_father::step() {
    eng::World& w = world();
    Globals& gl = g();
    depth = pointer_on() ? gl.show_text - 1 : gl.show_text;
    if (can_drop == 1) {
        // Scaling the arc varies the length of the throw from half to three times its size.
        path_scale = w.rng().random_range(0.5, 3);
        path_start(w.rng().irandom(0, 1) == 0 ? "item_text_path_left" : "item_text_path_right",
                   drop_arc_speed, eng::PathEnd::Stop, false);
        // Asks whether a path is really running, so a piece whose path did not start does not
        // count as flying.
        in_flight_ = fresh_ = on_path();
        arc_path_ = path_index;
        can_drop = 0;
    }

    // A path other than its own drop arc is the map carrying it through a door.
    if (on_path() && (!in_flight_ || path_index != arc_path_)) {
        // Clearing fresh_ keeps end_step() from pushing the piece back into the room while it is
        // carried out, and can_move keeps a drop_stopper from ending that path.
        in_flight_ = fresh_ = false;
        can_move = 1;
        path_scale = 1;  // the map moves at its own size, whatever the arc's was
    }

    // Done on each step, so a level or tier written from outside after creation takes effect
    // without any further call.
    refresh();
    if (can_show == 1 && can_showself == 1) glow_emit(glow_);

    // A piece that cannot be tapped and has gensui 1..3 belongs to that shop shelf and sits on it;
    // if the shelf is not there it stays where it is.
    if (can_tap == 0 && gensui >= 1 && gensui <= 3) {
        if (const shop_father* shelf = shop_shelf(w, eng::to_whole(gensui))) {
            x = shelf->x;
            y = shelf->y;
        }
    }

    // Touching a slot, a bag cell or a station turns a loose piece into a placed one and stops its
    // countdown. A piece hidden below the map is excluded, or it would be claimed by whatever it
    // happened to fall behind.
    if (!hidden_low() && can_destroy == 1 &&
        (w.place_meeting<O_ui_equip_father>(*this, x, y) || w.place_meeting<O_ui_bag>(*this, x, y) ||
         w.place_meeting<NPC_chongzhu>(*this, x, y) || w.place_meeting<NPC_chongzhu2>(*this, x, y) ||
         w.place_meeting<O_dazao>(*this, x, y)))
        can_destroy = 0;

    if (can_destroy == 1) {
        des_timer -= 1;
        if (des_timer <= 0) {
            // The return matters: the rest of the step must not put a destroyed piece into the
            // bag.
            instance_destroy();
            return;
        }
        // This is where a tap or drag on a loose piece takes effect, one step's work after the
        // input only marked it.
        if (can_bag == 1 && gl.target_sales.id == id()) {
            // Cleared before the try, so a full bag is asked once per pick: the piece then stays
            // loose, its countdown goes on, and it takes another tap to try again.
            gl.target_sales.clear();
            can_drop = 0;
            end_flight();
            // The hand carries nothing of a loose piece: taken in, it rides with its cell from now on,
            // even while the finger that picked it up is still down.
            held_ = false;
            // In the bag it lies on a cell: placed from now on, whatever the cells see this frame.
            if (bag_put(w, *this)) can_destroy = 0;
        }
    }

    if (w.exists<enemy_father>()) can_move = 0;

    if (hidden_low()) {
        can_showself = 0;
        // Remembers that the hiding was done here, so that coming back above the line does not
        // reveal a piece whose can_showself was put to 0 for another reason.
        hidden_low_ = true;
    } else if (hidden_low_) {
        can_showself = 1;
        hidden_low_ = false;
    }
}

void O_equip_father::end_step() {
    if (!fresh_) return;
    // After this frame's stretch of the arc (and a stopper's touch): kept inside the room's sides and
    // above the party rows, landed where it was stopped.
    if (drop_keep_in_room(*this)) {
        end_flight();
        can_bag = 1;
    }
    // Stays set while the arc goes on and drops one check after it has ended.
    fresh_ = in_flight_;
}

// Two unrelated touches: a drop_stopper lands a flying piece, and a slot rejects one of the wrong
// kind. The slot part takes a piece to be in the hand when its x equals the pointer's, which is
// what dragging() makes of it.
void O_equip_father::collision(eng::Instance& other) {
    if (other.is_a<drop_stopper>()) {
        can_bag = 1;
        if (can_move != 1 && on_path()) {
            path_end_now();
            in_flight_ = false;
            path_scale = 1;
        }
        return;
    }
    const auto* on_slot = eng::as<O_ui_equip_father>(&other);
    if (hidden_low() || !on_slot) return;
    const auto& slot = *on_slot;
    eng::World& w = world();
    // A piece of another kind that ends up on a slot (a swap, a row that changed class) goes to the
    // bag; one still in the hand is let be, and so is everything while the saves are loading.
    if (wuqi_num != slot.accepts() && w.input().x != x && g().loading == 0) bag_put(w, *this);
}

void O_equip_father::tap() {
    if (hidden_low()) return;
    // Only marks the piece. A loose one is taken in by step(); a placed one is merely selected.
    g().target_sales = eng::InstanceRef(this);
    can_bag = 1;
    end_flight();
}

void O_equip_father::drag_start() {
    if (hidden_low() || can_tap != 1) return;
    eng::World& w = world();
    g().target_sales = eng::InstanceRef(this);
    // Comes after the selection, so a placed piece can still be selected while the bag slides,
    // though not lifted.
    if (can_destroy != 1 && bag_sliding(w)) return;
    held_ = true;
    // The exact start is kept apart from the home: bag_go_back() returns the piece there when its
    // home has been taken.
    drag_from_x_ = x, drag_from_y_ = y;
    if (can_destroy == 1) {
        // A loose piece goes straight into the bag on its next frame; the hand carries nothing.
        can_bag = 1;
        end_flight();
        return;
    }
    // Home is what the piece lies on, the last match winning; else the first free cell.
    bool found = false;
    auto home_at = [&](const eng::Instance* on) {
        if (!on) return;
        save_x = on->x, save_y = on->y;
        found = true;
    };
    home_at(bag_cell_under(w, *this));
    // Only objects the piece overlaps compete, and the nearest centre wins; at equal distance the
    // first one visited is kept.
    auto nearest_under = [&](const eng::ObjectType& fam) -> eng::Instance* {
        eng::Instance* best = nullptr;
        double bd = 0;
        w.each(fam, [&](eng::Instance& i) {
            if (!overlaps(i)) return;
            const double d = std::hypot(i.x - x, i.y - y);
            if (!best || d < bd) best = &i, bd = d;
        });
        return best;
    };
    home_at(nearest_under(O_ui_equip_father::static_type()));
    home_at(nearest_under(NPC_chongzhu::static_type()));
    home_at(nearest_under(NPC_chongzhu2::static_type()));
    home_at(nearest_under(O_dazao::static_type()));
    // With nothing underneath and a full bag there is no home, and drag_end() then refuses any
    // swap.
    if (!found) {
        if (O_ui_bag* cell = first_free_cell(w)) {
            save_x = cell->x, save_y = cell->y;
            found = true;
        }
    }
    has_home_ = found;
}

void O_equip_father::dragging() {
    // All three must hold: the drag was accepted, the piece may be handled, and no other piece has
    // become the target since.
    if (!held_ || can_tap != 1 || g().target_sales.id != id()) return;
    x = world().input().x;
    y = world().input().y;
}

void O_equip_father::drag_end() {
    // Copied first so that held_ is cleared on every way out, including the early return below.
    const bool was_held = held_;
    held_ = false;
    if (!was_held || can_tap != 1 || g().target_sales.id != id()) return;
    eng::World& w = world();

    // The home takes what the piece displaces, if it is still empty; else the move is refused.
    auto home_free = [&] { return has_home_ && !bag_thing_at(w, save_x, save_y, this); };
    // A cell also has to be reserved, which bag_put_in() does; slots and stations only need the
    // position.
    auto send_home = [&](eng::Instance& other) {
        if (O_ui_bag* cell = bag_cell_at(w, save_x, save_y))
            bag_put_in(other, *cell);
        else
            other.x = save_x, other.y = save_y;
    };
    auto refuse = [&] {
        if (home_free())
            send_home(*this);
        else
            bag_go_back(w, *this, drag_from_x_, drag_from_y_);
    };
    // Swap with whatever lies exactly on the target's centre; false when that is refused.
    auto take = [&](double tx, double ty, const eng::ObjectType* only) {
        // Moves only the occupant; placing the dragged piece is left to the caller. Example with
        // the bag open: a piece from cell 0 at (255, 736) is dropped on cell 1 at (315, 736). The
        // thing in cell 1 goes to (255, 736), then the piece takes (315, 736). Dropped on its own
        // cell it finds no occupant and just settles again.
        eng::Instance* occupant = bag_thing_at(w, tx, ty, this);
        if (occupant && only && !occupant->is_a(*only)) occupant = nullptr;
        if (occupant) {
            // Tested before anything moves, so a swap happens whole or not at all. Without it the
            // occupant could land on top of something that reached the home during the drag.
            if (!home_free()) {
                refuse();
                return false;
            }
            send_home(*occupant);
        }
        return true;
    };

    // The targets are tried in a fixed order: bag cell, slot, station, then nothing. The first
    // that matches ends the drop, so a piece overlapping both a cell and a slot goes to the cell.
    if (O_ui_bag* cell = bag_cell_under(w, *this)) {
        if (take(cell->x, cell->y, nullptr)) bag_put_in(*this, *cell);
        return;
    }
    auto nearest_under = [&](const eng::ObjectType& fam) -> eng::Instance* {
        eng::Instance* best = nullptr;
        double bd = 0;
        w.each(fam, [&](eng::Instance& i) {
            if (!overlaps(i)) return;
            const double d = std::hypot(i.x - x, i.y - y);
            if (!best || d < bd) best = &i, bd = d;
        });
        return best;
    };
    if (auto* slot = eng::as<O_ui_equip_father>(nearest_under(O_ui_equip_father::static_type()))) {
        // A slot of another kind never takes the piece: it goes to the first free cell, or back
        // where it came from when the bag is full.
        if (wuqi_num == slot->accepts()) {
            if (take(slot->x, slot->y, &O_equip_father::static_type())) x = slot->x, y = slot->y;
        } else if (!bag_put(w, *this)) {
            refuse();
        }
        return;
    }
    for (const eng::ObjectType* station :
         {&NPC_chongzhu::static_type(), &NPC_chongzhu2::static_type(), &O_dazao::static_type()}) {
        if (eng::Instance* st = nearest_under(*station)) {
            if (take(st->x, st->y, &O_equip_father::static_type())) x = st->x, y = st->y;
            return;
        }
    }
    // Dropped on nothing: into the bag; over a loose bag item it stays where it was let go.
    if (!w.place_meeting<item_father>(*this, x, y)) bag_put(w, *this);
}

void O_equip_father::draw() {
    if (can_showself != 1) return;
    eng::Canvas& c = world().canvas();
    // With can_show at 0 the picture is drawn in black and the tooltip is withheld, so the piece
    // shows as a silhouette.
    c.sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
             can_show == 0 ? eng::c_black : image_blend, image_alpha);
    // Only loose pieces carry the countdown. It is rounded up, so 61 steps show as 2 and the last
    // 60 as 1.
    if (can_destroy == 1) {
        eng::TextStyle st;
        st.font = g().num;
        st.xscale = st.yscale = 0.5;
        c.text(x - 5, y + 15, std::to_string(eng::ceil_whole<long long>(des_timer / 60)), st);
    }
    if (can_show == 1 && pointer_on()) draw_tooltip();
}

void O_equip_father::draw_tooltip() {
    eng::World& w = world();
    eng::Canvas& c = w.canvas();
    const Globals& gl = g();
    // In the left half of the room the panel opens to the right of the piece, otherwise to its
    // left, which turns it towards the middle of the room.
    const bool left = w.input().x < eng::room_width / 2.0;
    // The frame follows the tier; within tier 2 the last frame is kept for a grade sum of 12, the
    // same condition as for the last glow.
    const char* frame = equip_nandu < 0.5    ? "S_ui_equip_show_1"
                        : equip_nandu < 1.5  ? "S_ui_equip_show_2"
                        : equip_pingzhi < 12 ? "S_ui_equip_show_3"
                                             : "S_ui_equip_show_4";
    c.sprite(eng::spr(frame), 0, left ? x + 20 : x - 162, y - 20);

    eng::TextStyle st;
    st.font = gl.num;
    c.text(left ? x + 37 : x - 143, y - 185, "Lv" + equip_number_text(std::round(level)), st);
    eng::TextStyle lab;
    lab.font = gl.letter;
    lab.xscale = lab.yscale = 0.8;
    c.text(left ? x + 110 : x - 70, y - 185, row_.label, lab);

    const double lx = left ? x + 63 : x - 117;
    auto line = [&](double ly, const std::string& s, int col) {
        eng::TextStyle t;
        t.font = gl.num;
        t.xscale = t.yscale = 0.9;
        t.color = col;
        c.text(lx, ly, s, t);
    };
    line(y - 157, equip_number_text(std::round(min_atk)) + "-" + equip_number_text(std::round(max_atk)),
         atk_color);
    // A stat of zero is one this tier and equip_chance do not give. Each line has its own fixed
    // height, so a missing one leaves a gap and the others stay beside their places in the frame.
    if (hp > 0) line(y - 125, equip_number_text(std::round(hp)), hp_color);
    char buf[32];
    if (hit_speed > 0) {
        std::snprintf(buf, sizeof buf, "%.2f", hit_speed);
        line(y - 93, buf, hitspeed_color);
    }
    if (player_critical > 0) {
        // The chance is stored as a fraction, so 0.1 is written as 10.00%.
        std::snprintf(buf, sizeof buf, "%.2f%%", player_critical * 100);
        line(y - 61, buf, critical_color);
    }
}

// Keys 0..4 are what the drop code draws at random, so they must stay without gaps. They are not
// the wuqi_num values: key 0 is the piece whose wuqi_num is 6.
void C_equip_list(eng::World& w) {
    ObjectTable& t = w.g().equip_list;
    t[0] = &O_equip_cloth::static_type();
    t[1] = &O_equip_glove::static_type();
    t[2] = &O_equip_hat::static_type();
    t[3] = &O_equip_shield::static_type();
    t[4] = &O_equip_accessorise::static_type();
}

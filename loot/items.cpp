#include "loot/items.h"

#include <cmath>
#include <string>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "loot/bag.h"
#include "loot/drop_stopper.h"
#include "loot/slots.h"
#include "shell/clocks.h"
#include "shell/globals.h"
#include "shell/numbered.h"
#include "shell/sound.h"

REGISTER_FAMILY(item_father)
REGISTER_FAMILY(money_father)
REGISTER_FAMILY(O_equip_zhuanzhi)
REGISTER_OBJECT(O_i_green)
REGISTER_OBJECT(O_i_red)
REGISTER_OBJECT(O_zhuanzhi_zhanshi)
REGISTER_OBJECT(O_zhuanzhi_sheshou)
REGISTER_OBJECT(O_zhuanzhi_cike)
REGISTER_OBJECT(O_zhuanzhi_fashi)
REGISTER_OBJECT(O_zhuanzhi_mushi)
COLLIDES(item_father, drop_stopper)

namespace {
const ItemKind green{"item_green", "低级锻造 必备材料", 1, 165};
const ItemKind red{"item_red", "高级锻造 必备材料", 0.4, 1500};
const ItemKind book_1{"zhuanzhi_zhanshi", "战士转职书", 1.3, 1530};
const ItemKind book_2{"zhuanzhi_sheshou", "射手转职书", 1.3, 1560};
const ItemKind book_3{"zhuanzhi_cike", "刺客转职书", 1.3, 1590};
const ItemKind book_4{"zhuanzhi_fashi", "法师转职书", 1.3, 1620};
const ItemKind book_5{"zhuanzhi_mushi", "牧师转职书", 1.3, 1650};

// Fresh loot hops out on one of two short arcs at this speed, scaled anywhere in this range.
constexpr double arc_speed = 3.5, arc_scale_min = 0.5, arc_scale_max = 3;
// The stack count's colour: a dark red.
constexpr int num_color = 3290495;
}  // namespace

O_i_green::O_i_green() : money_father(green) {}
O_i_red::O_i_red() : money_father(red) {}
O_zhuanzhi_zhanshi::O_zhuanzhi_zhanshi() : O_equip_zhuanzhi(1, book_1) {}
O_zhuanzhi_sheshou::O_zhuanzhi_sheshou() : O_equip_zhuanzhi(2, book_2) {}
O_zhuanzhi_cike::O_zhuanzhi_cike() : O_equip_zhuanzhi(3, book_3) {}
O_zhuanzhi_fashi::O_zhuanzhi_fashi() : O_equip_zhuanzhi(4, book_4) {}
O_zhuanzhi_mushi::O_zhuanzhi_mushi() : O_equip_zhuanzhi(5, book_5) {}

void item_stone_att(item_father& self, const std::string& text, double scale, double value) {
    self.ref_letter = text;
    self.image_xscale = self.image_yscale = scale;
    self.value = value;
}

void item_father::create() {
    sound_play(*this, creation_sound());
    sprite_index = eng::spr(kind_.sprite);
    image_speed = 0;
    item_stone_att(*this, kind_.text, kind_.scale, kind_.value);
    num = 1;
    is_bag = 0;
    can_tap = 1;
    can_destroy = 1;
    des_timer = 1800;
    can_bag = 0;
    save_x = save_y = drag_offsetX = drag_offsetY = 0;
    depth = g().show_text;
}

bool item_father::pointer_on() const {
    const eng::Input& in = world().input();
    return contains_point(in.x, in.y);
}

void item_father::select() {
    g().target_sales = eng::InstanceRef(this);
}

void item_father::spend_one() {
    if (num > 1)
        num -= 1;
    else
        world().destroy(this);
}

void item_father::step() {
    eng::World& w = world();
    Globals& gl = g();
    depth = pointer_on() ? gl.show_text - 1 : gl.show_text;

    if (w.instance_position<O_ui_bag>(x, y)) can_destroy = 0;

    if (can_destroy == 1) {
        des_timer -= 1;
        if (des_timer <= 0) {
            instance_destroy();
            return;
        }
        if (can_bag == 1 && gl.target_sales.id == id()) {
            gl.target_sales.clear();
            fresh_ = false;
            // The hand carries nothing of a loose item: taken in, it rides with its cell from now on,
            // even while the finger that picked it up is still down.
            held_ = false;
            if (!w.place_meeting<O_ui_equip_father>(*this, x, y) && !w.place_meeting<O_ui_bag>(*this, x, y))
                bag_put(w, *this);
            return;
        }
    }

    if (path_position >= 1) can_bag = 1;
    // A start from a save made while the item was on its arc brings it back off the arc: it lands
    // where it was saved, within the room, ready to be taken, instead of hanging there unreachable
    // until its time runs out.
    if (can_destroy == 1 && can_bag == 0 && path_position > 0 && !on_path()) {
        drop_keep_in_room(*this);
        can_bag = 1;
    }
    if (path_position == 0 && !on_path()) {
        eng::Random& r = w.rng();
        path_scale = r.random_range(arc_scale_min, arc_scale_max);
        path_start(r.irandom(0, 1) == 0 ? "item_text_path_left" : "item_text_path_right", arc_speed,
                   eng::PathEnd::Stop, false);
        fresh_ = on_path();
    }

    const O_ui_bag* cell = w.nearest<O_ui_bag>(x, y);
    is_bag = cell && cell->x == x && cell->y == y ? 1 : 0;

    merge_on_touch();
}

void item_father::merge_on_touch() {
    eng::World& w = world();
    if (!alive() || merged_frame_ == w.frame()) return;
    // One way only: a copy goes into a stack lying in the bag, and of two stacks the later-made into
    // the earlier, so two touching copies never both take each other's count.
    item_father* into = nullptr;
    w.each(type(), [&](eng::Instance& i) {
        if (into || &i == this) return;
        auto& o = eng::as<item_father>(i);
        if (o.is_bag != 1 || !o.alive()) return;
        if (is_bag == 1 && o.id() > id()) return;
        if (overlaps(o)) into = &o;
    });
    if (!into) return;
    merged_frame_ = w.frame();
    sound_play(*this, "bag");
    into->num += num;
    w.destroy(this);
}

bool item_father::merge_on_tap() {
    if (can_destroy != 1) return false;
    eng::World& w = world();
    auto* far = eng::as<item_father>(w.furthest(type(), x, y, this));
    if (!far || far->is_bag != 1) return false;
    sound_play(*this, "bag");
    far->num += num;
    w.destroy(this);
    return true;
}

void item_father::tap() {
    tapped();
}

void item_father::tapped() {
    select();
    merge_on_tap();
}

void item_father::drag_start() {
    eng::World& w = world();
    const eng::Input& in = w.input();
    select();
    if (can_destroy != 1 && bag_sliding(w)) return;
    held_ = true;
    drag_offsetX = x - in.x;
    drag_offsetY = y - in.y;
    drag_from_x_ = x, drag_from_y_ = y;
    has_home_ = false;
    // The item's own cell is still taken, so the home is always another cell.
    if (O_ui_bag* cell = first_free_cell(w)) {
        save_x = cell->x, save_y = cell->y;
        has_home_ = true;
    }
}

void item_father::dragging() {
    // A loose item goes into the bag on its own once landed: the hand carries nothing.
    if (!held_ || can_destroy == 1 || g().target_sales.id != id()) return;
    const eng::Input& in = world().input();
    x = in.x + drag_offsetX;
    y = in.y + drag_offsetY;
}

void item_father::drag_end() {
    const bool was_held = held_;
    held_ = false;
    if (!was_held || can_destroy == 1 || g().target_sales.id != id()) return;
    eng::World& w = world();
    O_ui_bag* cell = bag_cell_under(w, *this);
    if (!cell) {
        // Anywhere but a cell (a slot, a station, the floor) means the first free cell.
        bag_put(w, *this);
        return;
    }
    if (eng::Instance* occupant = bag_thing_at(w, cell->x, cell->y, this)) {
        // The occupant takes the drag home while it is still free, else the cell the item came from;
        // with neither the drop is refused and the item goes back.
        O_ui_bag* to = nullptr;
        if (has_home_ && !bag_thing_at(w, save_x, save_y, this)) to = bag_cell_at(w, save_x, save_y);
        if (!to && !bag_thing_at(w, drag_from_x_, drag_from_y_, this))
            to = bag_cell_at(w, drag_from_x_, drag_from_y_);
        if (!to || to == cell) {
            bag_go_back(w, *this, drag_from_x_, drag_from_y_);
            return;
        }
        bag_put_in(*occupant, *to);
    }
    bag_put_in(*this, *cell);
}

void item_father::end_step() {
    if (!fresh_) return;
    // After this frame's stretch of the arc (and a stopper's touch): kept inside the room's sides and
    // above the party rows, landed where it was stopped.
    if (can_destroy == 1 && !held_ && drop_keep_in_room(*this)) {
        speed = 0;
        if (on_path()) path_end_now();
        can_bag = 1;
    }
    fresh_ = on_path() && can_destroy == 1 && !held_;
}

void item_father::collision(eng::Instance& other) {
    if (!other.is_a<drop_stopper>()) return;
    speed = 0;
    if (on_path()) path_end_now();
    can_bag = 1;
}

void item_father::draw() {
    eng::World& w = world();
    eng::Canvas& c = w.canvas();
    const Globals& gl = g();
    draw_self();
    if (pointer_on()) draw_tooltip();
    if (gl.target_sales.id == id()) {
        const int cursor = eng::spr("S_moues");
        if (cursor >= 0) c.sprite(cursor, clock_frame<speed_6>(w), x, y - 20);
    }
    if (can_destroy == 1 && countdown_scale() > 0) {
        eng::TextStyle st;
        st.font = gl.letter;
        st.xscale = st.yscale = countdown_scale();
        c.text(x - 5, y + 15, std::to_string(eng::ceil_whole<long long>(des_timer / 60)), st);
    }
    if (num > 1) {
        eng::TextStyle st;
        st.font = gl.letter;
        st.color = num_color;
        c.text(x + 2, y - 2, std::to_string(eng::round_whole<long long>(num)), st);
    }
}

void item_father::draw_tooltip() {
    eng::World& w = world();
    eng::Canvas& c = w.canvas();
    // Opens towards the middle of the screen: right of the item from the left half, else left of it.
    const bool right = w.input().x < eng::room_width / 2.0;
    const int panel = eng::spr("S_ui_item_show");
    c.sprite(panel, 0, right ? x + 20 : x - 20, y - 90, right ? 2 : -2, 2);
    eng::TextStyle st;
    st.font = g().letter;
    st.xscale = st.yscale = 0.6;
    st.wrap_width = 200;
    st.line_sep = 35;
    c.text(right ? x + 32 : x - 228, y - 80, ref_letter, st);
}

void O_equip_zhuanzhi::create() {
    item_father::create();
    image_index = 0;
}

void O_equip_zhuanzhi::step() {
    item_father::step();
    image_index = 0;
}

void O_equip_zhuanzhi::spend() {
    spend_one();
}

O_equip_zhuanzhi* zhuanzhi_book(eng::World& w, int line) {
    O_equip_zhuanzhi* found = nullptr;
    w.each<O_equip_zhuanzhi>([&](O_equip_zhuanzhi& b) {
        if (!found && b.line() == line) found = &b;
    });
    return found;
}

O_equip_zhuanzhi* create_zhuanzhi_book(eng::World& w, int line, double x, double y) {
    switch (line) {
        case 1:
            return w.create<O_zhuanzhi_zhanshi>(x, y);
        case 2:
            return w.create<O_zhuanzhi_sheshou>(x, y);
        case 3:
            return w.create<O_zhuanzhi_cike>(x, y);
        case 4:
            return w.create<O_zhuanzhi_fashi>(x, y);
        case 5:
            return w.create<O_zhuanzhi_mushi>(x, y);
        default:
            numbered_fault("create_zhuanzhi_book", line, 5);
            return nullptr;
    }
}

item_father* first_item(eng::World& w, const eng::ObjectType& kind) {
    return eng::as<item_father>(w.first(kind));
}

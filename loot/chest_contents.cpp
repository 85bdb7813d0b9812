/*
 * Turns an opened box into loot scattered around the opener. The six C_treasure_drop scripts
 * differ only in the table row they hand to treasure(), which makes one piece of equipment, a
 * shower of coins, perhaps a book, and a fixed number of stones. The chest_door scripts each make
 * a single sort of loot with ranges of their own. Equipment is looked up by number in the globals'
 * equip_list, so that table must be filled first; without an entry the piece is left out.
 */
#include "loot/chest_contents.h"

#include "engine/numbers.h"
#include "loot/counters.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace {

// One row of the treasure table: the equipment's level above its base and its tier range, the coin,
// the book band, and the stones.
struct Treasure {
    // Picks the level the bonus is added to: enemy_level_lianji when true, enemy_level when false.
    bool levelling;  // the camp chest follows the levelling level, the boss boxes the key level
    int level_lo, level_hi;
    int tier_lo, tier_hi;
    eng::ObjectType& (*coin)();
    // Inclusive band of book numbers that give a book. With the camp chest's roll of 1..100, box_7
    // (1..1) gives one in 1 case of 100, box_8 (2..6) in 5 and box_9 (10..19) in 10.
    int book_lo, book_hi;
    int green, red;
};

const Treasure box_1{false, 2, 4, 0, 1, &O_ui_copper::static_type, 1, 5, 1, 0};
const Treasure box_2{false, 3, 5, 1, 2, &O_ui_sliver::static_type, 1, 10, 1, 1};
const Treasure box_3{false, 5, 8, 2, 2, &O_ui_gold::static_type, 1, 20, 0, 2};
const Treasure box_7{true, 2, 4, 0, 1, &O_ui_copper::static_type, 1, 1, 1, 0};
const Treasure box_8{true, 3, 5, 1, 2, &O_ui_sliver::static_type, 2, 6, 1, 1};
const Treasure box_9{true, 5, 8, 2, 2, &O_ui_gold::static_type, 10, 19, 0, 2};

// Independent offsets on each axis, within `reach`.
struct Near {
    // Holds the centre by value, so it keeps working after the opener has gone. Around x = 400
    // with a reach of 100 it gives 300..500, and each call draws a new point.
    eng::World& w;
    double x, y, reach;
    std::pair<double, double> operator()() const {
        const double px = x + w.rng().random_range(-reach, reach);
        const double py = y + w.rng().random_range(-reach, reach);
        return {px, py};
    }
};

O_equip_father* equipment_of(eng::World& w, int kind, double x, double y) {
    const ObjectTable& kinds = w.g().equip_list;
    auto it = kinds.find(kind);
    // Both a missing number and a null entry give null, so callers must test the result before
    // they write to the piece.
    if (it == kinds.end() || !it->second) return nullptr;
    return eng::as<O_equip_father>(w.create(*it->second, x, y));
}

void treasure(eng::Instance& self, double zhuanzhi_num, const Treasure& t) {
    eng::World& w = self.world();
    Globals& gl = w.g();
    eng::Random& r = w.rng();
    // Read before anything is made: the opener may already be gone.
    const Near near{w, self.x, self.y, 100};

    const int kind = static_cast<int>(r.irandom(0, 4));
    const auto [ex, ey] = near();
    if (O_equip_father* e = equipment_of(w, kind, ex, ey)) {
        const double base = t.levelling ? gl.enemy_level_lianji : gl.enemy_level;
        // Written after the piece is made, since its create() sets level to 1 and equip_nandu to
        // 0. With a base of 20, box_3 gives levels 25..28.
        e->level = base + static_cast<double>(r.irandom(t.level_lo, t.level_hi));
        e->equip_nandu = static_cast<double>(r.irandom(t.tier_lo, t.tier_hi));
        e->can_drop = 1;
    }

    const int coins = static_cast<int>(r.irandom(20, 50));
    for (int i = 0; i < coins; ++i) {
        sound_play(w, "drop_gold_duo");
        const auto [cx, cy] = near();
        w.create(t.coin(), cx, cy);
    }

    if (zhuanzhi_num >= t.book_lo && zhuanzhi_num <= t.book_hi) {
        const auto [bx, by] = near();
        const int line = eng::round_whole(gl.boss_num) + 1;
        if (zhuanzhi_line(line)) create_zhuanzhi_book(w, line, bx, by);  // no class line, no book
    }

    for (int i = 0; i < t.green; ++i) {
        const auto [sx, sy] = near();
        w.create<O_i_green>(sx, sy);
    }
    for (int i = 0; i < t.red; ++i) {
        const auto [sx, sy] = near();
        w.create<O_i_red>(sx, sy);
    }
}

}  // namespace

void C_treasure_drop_1(eng::Instance& self, double n) {
    treasure(self, n, box_1);
}
void C_treasure_drop_2(eng::Instance& self, double n) {
    treasure(self, n, box_2);
}
void C_treasure_drop_3(eng::Instance& self, double n) {
    treasure(self, n, box_3);
}
void C_treasure_drop_4(eng::Instance& self, double n) {
    treasure(self, n, box_7);
}
void C_treasure_drop_5(eng::Instance& self, double n) {
    treasure(self, n, box_8);
}
void C_treasure_drop_6(eng::Instance& self, double n) {
    treasure(self, n, box_9);
}

void chest_door_drop_equip(eng::Instance& self, int kind) {
    eng::World& w = self.world();
    eng::Random& r = w.rng();
    const auto [ex, ey] = Near{w, self.x, self.y, 20}();
    O_equip_father* e = equipment_of(w, kind, ex, ey);
    if (!e) return;
    e->level = w.g().enemy_level + static_cast<double>(r.irandom(5, 10));
    // Replaces the 0.7..1.05 rolls of the piece's own create(). Rolls of 1 or more earn the top
    // grade, so about 60 in 100 reach it here against about 14 in 100 for an ordinary drop. The
    // tier stays at the 0 that create() gave.
    for (double* roll : e->rolls()) *roll = r.random_range(0.8, 1.3);
}

void chest_door_drop_item(eng::Instance& self, const eng::ObjectType& item, int count) {
    eng::World& w = self.world();
    const Near near{w, self.x, self.y, 20};
    for (int i = 0; i < count; ++i) {
        const auto [ix, iy] = near();
        w.create(item, ix, iy);
    }
}

void chest_door_drop_gold(eng::Instance& self, const eng::ObjectType& coin) {
    eng::World& w = self.world();
    const Near near{w, self.x, self.y, 100};
    sound_play(w, "drop_gold_duo");
    const int count = static_cast<int>(w.rng().irandom(10, 15));
    for (int i = 0; i < count; ++i) {
        const auto [cx, cy] = near();
        w.create(coin, cx, cy);
    }
}

void chest_door_drop_zhuanzhi(eng::Instance& self, int line) {
    // The book appears exactly on the opener, without the scatter the other chest scripts use.
    if (zhuanzhi_line(line)) create_zhuanzhi_book(self.world(), line, self.x, self.y);
}

/*
 * Connects heroes to their skill-panel entries. PLAYER_skill_list has to fill the global table
 * first; the create functions then look rows up in it, make hidden entries and store them in the
 * hero's skill references. The link runs both ways, since each entry's father points back at the
 * hero, and that is how leftover entries are recognised.
 */
#include "skills/skill_list.h"

#include <cstdio>

#include "heroes/player_father.h"
#include "shell/globals.h"
#include "skills/skill_panel.h"
#include "skills/skill_table.h"

void PLAYER_skill_list(eng::World& w) {
    ObjectTable& t = w.g().player_skill_list;
    for (int r = 0; r < skill_row_count; ++r) t[r] = &skill_row_object(r);
}

namespace {

// Entries whose hero is gone, shown or hidden.
void remove_orphans(eng::World& w) {
    // Entries still hidden must be found too, hence all_instances and get_any. A hero that is
    // merely deactivated keeps its entries.
    for (eng::Instance* i : w.all_instances()) {
        const auto* e = eng::as<Player_father_skill_ui>(i);
        if (e && !e->father.get_any(w)) w.destroy(i);
    }
}

eng::Ref<Player_father_skill_ui> make_entry(Player_father& self, int row) {
    eng::World& w = self.world();
    const ObjectTable& t = w.g().player_skill_list;
    auto it = t.find(row);
    // An unknown row is logged and yields an empty reference, so that slot of the hero simply has
    // no entry to show.
    if (it == t.end() || !it->second) {
        std::fprintf(stderr, "skill table has no row %d\n", row);
        return {};
    }
    auto* e = eng::as<Player_father_skill_ui>(w.create(*it->second, self.x, self.y));
    if (!e) return {};
    // Without this link the next remove_orphans would take the entry for a leftover and destroy
    // it.
    e->father = &self;
    return e;
}

}  // namespace

void PLAYER_skill_ui_create(Player_father& self, int row_1, int row_2, int row_3) {
    remove_orphans(self.world());
    self.skill_1 = make_entry(self, row_1);
    self.skill_2 = make_entry(self, row_2);
    self.skill_3 = make_entry(self, row_3);
}

void PLAYER_skill_ui_create_2(Player_father& self, int row_1, int row_2, int row_3, int row_4) {
    PLAYER_skill_ui_create(self, row_1, row_2, row_3);
    self.skill_4 = make_entry(self, row_4);
}

void PLAYER_skill_ui_destroy(Player_father& self) {
    eng::World& w = self.world();
    // Pointers to the hero's own references let the loop clear them in place instead of clearing
    // copies.
    for (eng::Ref<Player_father_skill_ui>* r : {&self.skill_1, &self.skill_2, &self.skill_3, &self.skill_4}) {
        w.destroy(r->ref());
        r->clear();
    }
}

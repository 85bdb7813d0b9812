/*
 * Shows a treasure-room chest, feeds its sparkle and pays out its contents when tapped. The sprite
 * chosen by the subclass is the link between look and reward: chest_contents reads the sprite's
 * name back and picks the drop from it. A tap pays out first and then destroys every chest, which
 * sends each one through destroy().
 */
#include "runs/chests.h"

#include <string>

#include "engine/sprites.h"
#include "engine/world.h"
#include "loot/chest_contents.h"
#include "loot/counters.h"
#include "loot/items.h"
#include "loot/potions.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_FAMILY(chest_father)
REGISTER_OBJECT(O_chest_cloth)
REGISTER_OBJECT(O_chest_glove)
REGISTER_OBJECT(O_chest_hat)
REGISTER_OBJECT(O_chest_shield)
REGISTER_OBJECT(O_chest_accessorise)
REGISTER_OBJECT(O_chest_buff)
REGISTER_OBJECT(O_chest_zhuanzhi)
REGISTER_OBJECT(O_chest_gold)
REGISTER_OBJECT(O_chest_diamond)
REGISTER_OBJECT(O_chest_potion)

namespace {
// The sparkle's two colours: sky blue (red 0, green 155, blue 255) and yellow.
constexpr int sparkle_blue = 16751360;
}  // namespace

void chest_father::create() {
    sprite_index = eng::spr(sprite_);
    image_speed = 0;
    image_xscale = image_yscale = 3;
    S_particle_tresure(*this, sparkle_, sparkle_blue, eng::c_yellow);
}

void chest_father::step() {
    // The sparkle stops while the chest is below the play area, in step with draw(), so nothing
    // betrays a hidden chest.
    if (in_play_area()) S_particle_tresure_create(*this, sparkle_);
}

void chest_father::draw() {
    if (in_play_area()) draw_self();
}

void chest_father::tap() {
    // The tap that opens a chest destroys the others as well, so a further tap in the same frame
    // must find them no longer alive and pay nothing.
    if (!alive() || !in_play_area()) return;
    eng::World& w = world();
    sound_play(w, "chest_open");
    w.create<shop_effect>(x, y - 8);
    chest_contents(*this);
    // Opening one chest takes every chest of the run: an unopened one in the other treasure room goes too.
    w.destroy_all<chest_father>();
}

// Runs for unopened chests swept away by another's tap too, wherever they stand, as there is no
// play area test here.
void chest_father::destroy() {
    sound_play(world(), "ui_door");
    S_particle(*this, 0.2, 1, 3, 5, 10, 40, 20);
}

void chest_contents(chest_father& chest) {
    eng::World& w = chest.world();
    eng::Random& r = w.rng();
    // These names must match the strings the chest classes pass to their constructor; a name
    // matched nowhere below gives nothing, without any report.
    const std::string& kind = eng::sprites().by_id(chest.sprite_index)->name;
    const char* const equipment[] = {"chest_cloth", "chest_glove", "chest_hat", "chest_shield",
                                     "chest_accessorise"};
    // The position in the list is the equipment kind handed on, so the order matters: a chest_hat
    // asks for kind 2.
    for (int k = 0; k < 5; ++k)
        if (kind == equipment[k]) return chest_door_drop_equip(chest, k);
    if (kind == "chest_potion")
        chest_door_drop_item(chest, O_i_potion2::static_type(), static_cast<int>(r.irandom(1, 3)));
    else if (kind == "chest_zhuanzhi")
        chest_door_drop_zhuanzhi(chest, static_cast<int>(r.irandom(1, 5)));
    else if (kind == "chest_diamond")
        chest_door_drop_item(chest, O_i_blue::static_type(), static_cast<int>(r.irandom(1, 2)));
    else if (kind == "chest_gold")
        chest_door_drop_gold(chest, O_ui_gold::static_type());
    else if (kind == "chest_buff") {
        // This kind makes two drops, 2 to 5 of the first item and 1 or 2 of the second, so 3 to 7
        // pieces in all.
        chest_door_drop_item(chest, O_i_green::static_type(), static_cast<int>(r.irandom(2, 5)));
        chest_door_drop_item(chest, O_i_red::static_type(), static_cast<int>(r.irandom(1, 2)));
    }
}

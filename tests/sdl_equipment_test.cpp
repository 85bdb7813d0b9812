// Equipment, the bag, the slots and the accessories as the player sees them, rendered offscreen to PNG and
// probed by colour: the open bag with every glow and a tooltip on each side, a drag under way, the five row
// slots and the accessory slot, and a loose piece with its seconds.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "enemies/enemy_father.h"
#include "engine/files.h"
#include "engine/sdl/painter.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "heroes/hero_classes.h"
#include "heroes/party_rows.h"
#include "heroes/player_father.h"
#include "loot/accessories.h"
#include "loot/accessory_buffs.h"
#include "loot/accessory_procs.h"
#include "loot/bag.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "loot/reforge.h"
#include "loot/slots.h"
#include "runs/keys.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "shell/hub_scene.h"
#include "tests/sdl_screens.h"
#include "tests/sim.h"

namespace fs = std::filesystem;

namespace {

// A bare Player_father for filling rows: create() sets a sprite and nothing else, so row and class
// have to be written from outside, as Scene::hero does. Any class id can thus be tried without a
// class type of its own.
class t_equip_hero : public Player_father {
    OBJECT(t_equip_hero, Player_father)
public:
    void create() override { sprite_index = eng::spr("s_player_row"); }
};

}  // namespace

// Registered at file scope, which is why the unnamed namespace closes just before and reopens
// after; the type's name stays visible here because an unnamed namespace's members can be used in
// the scope around it.
REGISTER_OBJECT(t_equip_hero)

namespace {

using screens::Rgb;
using screens::Shot;

// The tooltip's dark plum panel, and the parchment of the bag.
const Rgb tooltip_dark{38, 30, 46};
const Rgb parchment{232, 210, 164};

struct Scene : screens::GameRoom {
    Scene() : GameRoom({.frames = 131}) {}
    // Cells come in the world's own order, and the tests read an index as a place: i % 5 is the
    // column and i / 5 the row, so 10 is the left end of the third row and 19 the right end of the
    // fourth. They can be listed with the bag closed too, as the forge test does.
    std::vector<O_ui_bag*> cells() {
        std::vector<O_ui_bag*> out;
        w->each<O_ui_bag>([&](O_ui_bag& c) { out.push_back(&c); });
        return out;
    }
    // Call this before placing pieces that should be seen in the bag: in_cell copies a cell's
    // coordinates at that moment, so the 40 frames after the tap have to pass first.
    void open_bag() {
        tap(510, 856);
        run(40);
    }
    // The piece gets into the cell purely by being created at its coordinates. Index i isn't
    // checked and must be below the number of cells. The flags and rolls are written before the
    // next tick, so the piece never runs a frame with its defaults.
    O_equip_father* in_cell(const eng::ObjectType& kind, int i, double level, double tier, double roll) {
        O_ui_bag* c = cells()[static_cast<size_t>(i)];
        auto* e = &eng::as<O_equip_father>(*w->create(kind, c->x, c->y));
        e->level = level, e->equip_nandu = tier, e->can_drop = 0, e->can_destroy = 0;
        // rolls() hands out pointers, so writing through them changes the piece's own values.
        for (double* r : e->rolls()) *r = roll;
        return e;
    }
    // Here row counts from 1 and is used twice, for the height on screen and for date; class_id
    // goes to player_number separately, so a row can hold any class.
    t_equip_hero* hero(int row, int class_id) {
        auto* h = w->create<t_equip_hero>(10, party_row_y(row));
        h->date = row;
        h->player_number = class_id;
        return h;
    }
};

// Built on the first call and then shared. The order matters: fill_bag uses the index as the bag
// column, and the slots test puts the kind at index n on the slot at index n.
const std::vector<const eng::ObjectType*>& kinds() {
    static const std::vector<const eng::ObjectType*> k = {
        &O_equip_shield::static_type(), &O_equip_accessorise::static_type(), &O_equip_glove::static_type(),
        &O_equip_hat::static_type(), &O_equip_cloth::static_type()};
    return k;
}

// Every kind at every glow, band and tier, five to a row of the bag.
void fill_bag(Scene& sc) {
    const double rolls[] = {0.75, 0.85, 0.95, 1.05, 1.2};
    // The column picks the kind and the row picks the roll, while tier cycles through 0, 1, 2 and
    // level climbs by 4. For i = 12 that gives a glove of level 49, tier 0, roll 0.95; the last, i
    // = 24, is a cloth of level 97, tier 0, roll 1.2.
    for (int i = 0; i < 25; ++i)
        sc.in_cell(*kinds()[static_cast<size_t>(i % 5)], i, 1 + 4 * i, i % 3, rolls[i / 5]);
}

TEST(SdlEquipment, OpenBagWithGlowsAndTooltips) {
    Scene sc;
    ASSERT_TRUE(sc.w);
    sc.open_bag();
    fill_bag(sc);
    for (int i = 0; i < 40; ++i) sc.w->tick();
    // The pointer resting on a cell of the left column: the tooltip opens to the right.
    const O_ui_bag* left = sc.cells()[10];
    sc.w->pointer_move(left->x, left->y);
    Shot a(sc.render("equipment_bag_tooltip_right.png"));
    ASSERT_TRUE(a.ok());
    // The box lies up and to the right of the cell, 130 by 160 or about 20800 pixels, so 4000 asks
    // for roughly a fifth in the panel's colour and leaves room for text and borders.
    EXPECT_GT(a.count(static_cast<int>(left->x) + 30, static_cast<int>(left->y) - 190,
                      static_cast<int>(left->x) + 160, static_cast<int>(left->y) - 30, tooltip_dark, 14),
              4000);
    EXPECT_GT(a.count(230, 720, 520, 1000, parchment, 30), 2000);
    const O_ui_bag* right = sc.cells()[19];
    sc.w->pointer_move(right->x, right->y);
    Shot b(sc.render("equipment_bag_tooltip_left.png"));
    ASSERT_TRUE(b.ok());
    // The same size of box mirrored to the left: from the rightmost column the tooltip has to open
    // the other way.
    EXPECT_GT(b.count(static_cast<int>(right->x) - 150, static_cast<int>(right->y) - 190,
                      static_cast<int>(right->x) - 20, static_cast<int>(right->y) - 30, tooltip_dark, 14),
              4000);
}

TEST(SdlEquipment, ADragUnderWay) {
    Scene sc;
    ASSERT_TRUE(sc.w);
    sc.open_bag();
    fill_bag(sc);
    for (int i = 0; i < 10; ++i) sc.w->tick();
    const O_ui_bag* c = sc.cells()[12];
    // Copied now, because the later positions are all measured from where the drag began.
    const double x = c->x, y = c->y;
    sc.w->pointer_press(x, y);
    sc.w->tick();
    // One move per tick, so the piece follows in steps as under a real finger. The eighth step
    // ends at x - 120, y - 96, the very point where the pointer is released after the picture.
    for (int i = 1; i <= 8; ++i) {
        sc.w->pointer_move(x - 15 * i, y - 12 * i);
        sc.w->tick();
    }
    Shot s(sc.render("equipment_drag.png"));
    ASSERT_TRUE(s.ok());
    // The emptied cell shows its parchment where the piece was.
    EXPECT_GT(s.count(static_cast<int>(x) - 12, static_cast<int>(y) - 12, static_cast<int>(x) + 12,
                      static_cast<int>(y) + 12, parchment, 40),
              200);
    sc.w->pointer_release(x - 120, y - 96);
    sc.w->tick();
}

TEST(SdlEquipment, TheFiveSlotsAndTheAccessorySlot) {
    Scene sc;
    ASSERT_TRUE(sc.w);
    const int classes[] = {0, 1, 2, 3, 4};
    for (int row = 1; row <= 5; ++row) sc.hero(row, classes[row - 1]);
    for (int i = 0; i < 3; ++i) sc.w->tick();
    // Pieces on rows 1, 3 and 5; rows 2 and 4 show the kind they take.
    std::vector<O_ui_equip_father*> slots;
    // Slots are indexed from 0, so slots[0] belongs to row 1; the count is asserted first because
    // the indexing below relies on it.
    sc.w->each<O_ui_equip_father>([&](O_ui_equip_father& s) { slots.push_back(&s); });
    ASSERT_EQ(slots.size(), 5u);
    // These are slot indices, not the row numbers that hero() takes: 0, 2 and 4 stand for rows 1,
    // 3 and 5, and they receive a shield, a glove and a cloth.
    for (int row : {0, 2, 4}) {
        auto* e = &eng::as<O_equip_father>(
            *sc.w->create(*kinds()[static_cast<size_t>(row)], slots[row]->x, slots[row]->y));
        e->level = 35, e->equip_nandu = 2, e->can_drop = 0, e->can_destroy = 0;
        for (double* r : e->rolls()) *r = 1.1;
    }
    auto* slot = sc.w->first<O_ui_shipin>();
    auto* acc = sc.w->create<SHIPIN_gongji>(slot->x, slot->y);
    acc->can_tap = 1;
    for (int i = 0; i < 10; ++i) sc.w->tick();
    Shot s(sc.render("equipment_slots.png"));
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(slots[0]->can_equip, 1);
    // Row 2 has a hero of class 1 and no piece, so its slot shows the hint frame.
    EXPECT_EQ(slots[1]->image_index, 3);
    // The slot's brass rim beside each row.
    for (auto* sl : slots)
        EXPECT_GT(s.count(static_cast<int>(sl->x) - 30, static_cast<int>(sl->y) - 30,
                          static_cast<int>(sl->x) + 30, static_cast<int>(sl->y) + 30, Rgb{216, 176, 112}, 40),
                  40);
}

// Unlike in_cell, can_drop and can_destroy keep their defaults here, so the piece behaves as one
// lying loose in the room.
TEST(SdlEquipment, ALoosePieceWithItsSeconds) {
    Scene sc;
    ASSERT_TRUE(sc.w);
    auto* e = sc.w->create<O_equip_glove>(272, 420);
    e->level = 15, e->equip_nandu = 1;
    for (double* r : e->rolls()) *r = 0.92;
    for (int i = 0; i < 400; ++i) sc.w->tick();
    // The piece must outlast the 400 ticks, since the probe below is placed from its position at
    // that time and not from 272, 420.
    ASSERT_TRUE(e->alive());
    Shot s(sc.render("equipment_loose.png"));
    ASSERT_TRUE(s.ok());
    // White seconds under the piece.
    EXPECT_GT(s.count(static_cast<int>(e->x) - 6, static_cast<int>(e->y) + 14, static_cast<int>(e->x) + 12,
                      static_cast<int>(e->y) + 28, Rgb{255, 255, 255}, 40),
              5);
}

}  // namespace

namespace {

// A target that survives the test: with 1e9 hit points the procs don't kill it, and image_speed 0
// holds its sprite on one frame.
class t_equip_foe : public enemy_father {
    OBJECT(t_equip_foe, enemy_father)
public:
    void create() override {
        sprite_index = eng::spr("engine_slime");
        image_speed = 0;
        hp = max_hp = 1e9;
        image_xscale = image_yscale = 2;
    }
};

}  // namespace

REGISTER_OBJECT(t_equip_foe)

namespace {

TEST(SdlAccessories, TooltipsOfEachGradeOnEachSide) {
    Scene sc;
    ASSERT_TRUE(sc.w);
    sc.open_bag();
    const eng::ObjectType* kinds[3] = {&SHIPIN_zhiyu::static_type(), &SHIPIN_shandian::static_type(),
                                       &SHIPIN_gongsu::static_type()};
    for (int g = 1; g <= 3; ++g) {
        for (int side = 0; side < 2; ++side) {
            // Grade g takes both ends of one bag row: cells 10 and 14 for grade 1, 15 and 19 for
            // grade 2, 20 and 24 for grade 3. That leaves cells 0 to 6 free for the seven kinds.
            const O_ui_bag* c = sc.cells()[static_cast<size_t>(5 * (g + 1) + (side ? 4 : 0))];
            auto* a = &eng::as<SHIPIN_father>(*sc.w->create(*kinds[g - 1], c->x, c->y));
            a->level = 4 * g, a->pingzhi = g, a->can_tap = 1;
        }
    }
    // The seven kinds side by side in the top rows.
    const eng::ObjectType* all[7] = {&SHIPIN_zhiyu::static_type(),  &SHIPIN_shandian::static_type(),
                                     &SHIPIN_baoji::static_type(),  &SHIPIN_gongji::static_type(),
                                     &SHIPIN_gongsu::static_type(), &SHIPIN_jingyan::static_type(),
                                     &SHIPIN_jinqian::static_type()};
    for (size_t i = 0; i < 7; ++i) {
        const O_ui_bag* c = sc.cells()[i];
        eng::as<SHIPIN_father>(*sc.w->create(*all[i], c->x, c->y)).can_tap = 1;
    }
    for (int i = 0; i < 5; ++i) sc.w->tick();
    // Parked away from the cells so that no tooltip covers the picture of the seven kinds.
    sc.w->pointer_move(20, 300);
    ASSERT_TRUE(Shot(sc.render("accessory_seven_kinds.png")).ok());
    for (int g = 1; g <= 3; ++g) {
        for (int side = 0; side < 2; ++side) {
            const O_ui_bag* c = sc.cells()[static_cast<size_t>(5 * (g + 1) + (side ? 4 : 0))];
            sc.w->pointer_move(c->x, c->y);
            const std::string name = "accessory_tooltip_grade" + std::to_string(g) +
                                     (side ? "_opens_left.png" : "_opens_right.png");
            Shot s(sc.render(name));
            ASSERT_TRUE(s.ok());
            // The probe sits on the side where the tooltip should open: left of the cell for the
            // right column, right of it for the left column.
            const int x0 = side ? static_cast<int>(c->x) - 150 : static_cast<int>(c->x) + 30;
            EXPECT_GT(s.count(x0, static_cast<int>(c->y) - 170, x0 + 110, static_cast<int>(c->y) - 40,
                              Rgb{42, 34, 52}, 16),
                      1500)
                << name;
        }
    }
}

TEST(SdlAccessories, WornOnTheSlotWithBuffIconsAndALightningProc) {
    Scene sc;
    ASSERT_TRUE(sc.w);
    auto* hero = sc.w->create<player_zhanshi>(10, party_row_y(1));
    hero->date = 1;
    auto* hero2 = sc.w->create<player_fashi>(10, party_row_y(2));
    hero2->date = 2;
    Globals& gl = sc.w->g();
    // Before each frame the party is healed to full and both cooldowns are pushed far out, so the
    // heroes don't set off procs of their own and the buff count at the end comes from the
    // explicit shipin_attack calls. Use this instead of a plain tick throughout the test.
    auto tick = [&](int n) {
        for (int i = 0; i < n; ++i) {
            gl.player_hp = gl.player_max_hp;
            hero->shipin_cd = hero2->shipin_cd = 100000;  // the procs are the test's
            sc.w->tick();
        }
    };
    // A key run from the dungeon gate: the first room of the map.
    sc.w->each<BG_move>([](BG_move& b) { b.x += 544; });
    tick(3);
    O_key_father* key = key_of(*sc.w, 2);
    // tap() is called directly, without a pointer press, so the object under the pointer is set by
    // hand first.
    gl.mouse = key;
    key->tap();
    tick(25);
    ASSERT_EQ(gl.zhandou_restart, 1);
    auto* foe = sc.w->create<t_equip_foe>(272, 420);
    gl.target_enemy = foe;
    auto* slot = sc.w->first<O_ui_shipin>();
    // Swaps the worn accessory: the old one is destroyed before the new one is created on the
    // slot, so two never share it. shipin_jilv is written last, after the ticks, so that it is 100
    // when the caller attacks.
    auto wear = [&](const eng::ObjectType& kind) {
        sc.w->destroy_all<SHIPIN_father>();
        auto* a = &eng::as<SHIPIN_father>(*sc.w->create(kind, slot->x, slot->y));
        a->level = 8, a->pingzhi = 3, a->can_tap = 1;
        tick(3);
        gl.shipin_jilv = 100;
    };
    // One icon of each kind in row 1, and a second damage buff in row 2.
    wear(SHIPIN_gongji::static_type());
    shipin_attack(*hero);
    shipin_attack(*hero2);
    tick(20);
    wear(SHIPIN_baoji::static_type());
    shipin_attack(*hero);
    tick(20);
    wear(SHIPIN_gongsu::static_type());
    shipin_attack(*hero);
    wear(SHIPIN_shandian::static_type());
    tick(40);
    // Set again because 40 more ticks have passed since wear() wrote it.
    gl.shipin_jilv = 100;
    shipin_attack(*hero);
    // Kept short so that the lightning is still under way in the picture, which the check on
    // gl.shandian confirms.
    tick(4);
    sc.w->pointer_move(slot->x, slot->y);
    Shot s(sc.render("accessory_worn_buffs_lightning.png"));
    ASSERT_TRUE(s.ok());
    // Two from SHIPIN_gongji, one per hero, and one each from SHIPIN_baoji and SHIPIN_gongsu; the
    // lightning adds none. The buffs outlive the accessory that gave them, the first pair through
    // 93 ticks and several swaps.
    EXPECT_EQ(sc.w->count<accessory_buff_father>(), 4);
    EXPECT_EQ(gl.shandian, 1);
    EXPECT_GT(gl.player_hp, 0);
    // The icons of row 1 lined up right of the stop, with their seconds.
    sc.w->each<accessory_buff_father>([&](accessory_buff_father& i) {
        EXPECT_EQ(i.speed, 0);
        EXPECT_GE(i.x, 296) << "right of the row's stop";
    });
}

TEST(SdlReforge, TheForgeWithAPieceAtItsCap) {
    Scene sc;
    ASSERT_TRUE(sc.w);
    // The hub's scenery is slid sideways to bring the forge into view; the tick after it comes
    // before the stations' positions are used to place the pieces.
    sc.w->each<BG_move>([](BG_move& b) { b.x += 3 * 544; });
    sc.w->tick();
    auto* low = sc.w->first<NPC_chongzhu>();
    auto* high = sc.w->first<NPC_chongzhu2>();
    // Like in_cell, but laid on a station; level and tier are the same for both pieces, so the
    // roll is what sets them apart.
    auto piece = [&](const eng::ObjectType& kind, const eng::Instance& st, double roll) {
        auto* e = &eng::as<O_equip_father>(*sc.w->create(kind, st.x, st.y));
        e->level = 30, e->equip_nandu = 2, e->can_drop = 0;
        for (double* r : e->rolls()) *r = roll;
    };
    piece(O_equip_shield::static_type(), *low, 0.95);
    piece(O_equip_hat::static_type(), *high, 1.0);
    // The casts give both stones one common type, which the braced list needs. Green goes to cell
    // 0 and red to cell 1, three of each.
    for (auto* stone : {static_cast<item_father*>(sc.w->create<O_i_green>(0, 0)),
                        static_cast<item_father*>(sc.w->create<O_i_red>(0, 0))}) {
        const O_ui_bag* c = sc.cells()[stone->is_a<O_i_red>() ? 1 : 0];
        stone->x = c->x, stone->y = c->y, stone->path_position = 1, stone->can_bag = 1, stone->num = 3;
    }
    for (int i = 0; i < 3; ++i) sc.w->tick();
    // The finger below the high station lights it.
    sc.w->pointer_move(high->x, high->y + reforge_point_above);
    Shot s(sc.render("reforge_cap_and_highlight.png"));
    ASSERT_TRUE(s.ok());
    // A roll of 0.95 already counts as the cap at the low station, while 1.0 at the high one still
    // leaves room to improve.
    EXPECT_EQ(low->zuigao, 1);
    EXPECT_EQ(high->zuigao, 0);
    EXPECT_EQ(high->image_index, 1);
    // The orange words over the low station.
    EXPECT_GT(s.count(static_cast<int>(low->x) - 55, static_cast<int>(low->y) - 50,
                      static_cast<int>(low->x) + 40, static_cast<int>(low->y) - 30, Rgb{255, 160, 64}, 40),
              20);
}

TEST(SdlReforge, WithoutStonesTheToastStaysInFullViewWhileTheFingerRests) {
    Scene sc;
    ASSERT_TRUE(sc.w);
    sc.w->each<BG_move>([](BG_move& b) { b.x += 3 * 544; });
    sc.w->tick();
    auto* low = sc.w->first<NPC_chongzhu>();
    O_equip_father* e = sc.w->create<O_equip_shield>(low->x, low->y);
    e->level = 30, e->equip_nandu = 2, e->can_drop = 0;
    // Below the 0.95 that reaches the low station's cap in the test above, so the missing stones
    // are what stops the reforge.
    for (double* r : e->rolls()) *r = 0.8;
    sc.w->tick();
    // Long after a single toast would have faded to a fifth.
    sc.w->pointer_move(low->x, low->y + reforge_point_above);
    for (int i = 0; i < 80; ++i) sc.w->tick();
    Shot s(sc.render("reforge_no_stone_toast.png"));
    ASSERT_TRUE(s.ok());
    // The loop accounts for 80 toasts and one more comes from outside it. The exact count also
    // shows that none has gone yet, which is why the newest keeps the words bright.
    EXPECT_EQ(sc.w->count<O_tishikuang>(), 81) << "one a frame";
    // The toast's place follows from the room's size and not from the station, so the probe is
    // worked out the same way.
    const int tx = static_cast<int>(eng::room_width / 2.0 - 144),
              ty = static_cast<int>(eng::room_height / 3.0);
    EXPECT_GT(s.count(tx - 10, ty - 30, tx + 150, ty + 10, Rgb{255, 160, 64}, 40), 20) << "缺少材料, orange";
}

}  // namespace

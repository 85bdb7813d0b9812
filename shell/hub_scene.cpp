#include "shell/hub_scene.h"

#include "engine/sprites.h"
#include "engine/world.h"
#include "shell/clocks.h"
#include "shell/globals.h"
#include "shell/sound.h"

REGISTER_FAMILY(BG_move)
REGISTER_FAMILY(fbbg_father)
REGISTER_FAMILY(tzbg_father)
REGISTER_OBJECT(BG_shop)
REGISTER_OBJECT(BG_ui_1)
REGISTER_OBJECT(BG_ui_2)
REGISTER_OBJECT(BG_ui_3)
REGISTER_OBJECT(BG_ui_4)
REGISTER_OBJECT(BG_ui_5)
REGISTER_OBJECT(BG_ui_6)
REGISTER_OBJECT(tz_bg1)
REGISTER_OBJECT(tz_bg2)
REGISTER_OBJECT(tz_bg4)
REGISTER_OBJECT(dz_bg1)
REGISTER_OBJECT(zz_bg1)
REGISTER_OBJECT(shop_3)
REGISTER_OBJECT(O_yingdi_to_fuben)
REGISTER_OBJECT(O_fuben_to_yingd)
REGISTER_OBJECT(O_fuben_to_shop)
REGISTER_OBJECT(O_shop_to_fuben)
REGISTER_OBJECT(O_shop_to_dazao)

namespace {
// Painted backdrops lie behind everything else of the scene.
constexpr double backdrop_depth = 50;
}  // namespace

void BG_move::create() {
    if (eng::sprites().by_name(object_name())) sprite_index = eng::spr(object_name());
}

void BG_move::step() {
    // At rest before any scroll (0) and at the end of one (1); anything between is a scroll under way.
    g().BG_can_move = (path_position == 0 || path_position == 1) ? 1 : 0;
}

void hub_scroll(eng::World& w, const char* path) {
    sound_play(w, "ui_button_5");
    w.each<BG_move>([&](BG_move& b) { b.path_start(path, 60, eng::PathEnd::Stop, false); });
}

void tzbg_father::create() {
    BG_move::create();
    depth = g().show_bg + 1;
}

void tz_bg2::create() {
    tzbg_father::create();
    depth = backdrop_depth;
}

void dz_bg1::create() {
    BG_move::create();
    depth = backdrop_depth;
}

void zz_bg1::create() {
    BG_move::create();
    depth = backdrop_depth;
}

void BG_shop::create() {
    BG_move::create();
    depth = backdrop_depth;
}

void BG_ui_1::create() {
    BG_move::create();
    depth = g().show_bg;
}

void BG_ui_2::create() {
    BG_move::create();
    depth = 10;  // behind the portal and the pedestals
}

void tz_bg1::create() {
    tzbg_father::create();
    depth = 0;
    image_speed = 1;  // the fire flickers
}

void shop_3::create() {
    hint_npc::create();
    image_speed = 1;
}

const char* shop_3::tip(int n) const {
    static const char* const tips[] = {"提高钥匙的等级,获取更好的装备", "等级和品质,你选择哪个",
                                       "没钱?卖点钻石就有了",           "不要的装备也可以卖掉",
                                       "最完美的装备,来自副本里的奸商", "买完装备,还可以打造提升"};
    return n >= 1 && n <= 6 ? tips[n - 1] : "";
}

// ---- area arrows ----
namespace {

void arrow_create(eng::Instance& a) {
    a.depth = a.g().show_bg - 1;
}

// Mend: the arrows belong to the hub; during a run a scroll would leave the hub out of line with the
// bounds the swipe relies on, so they act only while the hub is shown.
void arrow_tap(eng::Instance& a, const char* path) {
    if (a.g().BG_can_move != 1 || a.g().zhandou_restart != 0) return;
    hub_scroll(a.world(), path);
}

void arrow_draw(eng::Instance& a, const char* arrow) {
    a.draw_self();
    const eng::SpriteInfo* s = eng::sprites().by_id(a.sprite_index);
    const double w = s ? s->w : 0;
    a.world().canvas().sprite(eng::spr(arrow), clock_frame<speed_6>(a.world()), a.x + w / 2.2, a.y - 5, 1.2,
                              1.2, 0, eng::c_white, 1);
}

}  // namespace

void O_yingdi_to_fuben::create() {
    tzbg_father::create();
    arrow_create(*this);
}
void O_yingdi_to_fuben::tap() {
    // The campfire's crackle stays behind in the camp.
    if (g().BG_can_move == 1 && g().zhandou_restart == 0) sound_stop(*this, "Fire_loop");
    arrow_tap(*this, "bg_move_right");
}
void O_yingdi_to_fuben::draw() {
    arrow_draw(*this, "S_moues_left");
}

void O_fuben_to_yingd::create() {
    BG_move::create();
    arrow_create(*this);
}
void O_fuben_to_yingd::tap() {
    if (g().BG_can_move == 1 && g().zhandou_restart == 0) sound_resume(*this, "Fire_loop");
    arrow_tap(*this, "bg_move_left");
}
void O_fuben_to_yingd::draw() {
    arrow_draw(*this, "S_moues_right");
}

void O_fuben_to_shop::create() {
    BG_move::create();
    arrow_create(*this);
}
void O_fuben_to_shop::tap() {
    arrow_tap(*this, "bg_move_right");
}
void O_fuben_to_shop::draw() {
    arrow_draw(*this, "S_moues_left");
}

void O_shop_to_fuben::create() {
    BG_move::create();
    arrow_create(*this);
}
void O_shop_to_fuben::tap() {
    arrow_tap(*this, "bg_move_left");
}
void O_shop_to_fuben::draw() {
    arrow_draw(*this, "S_moues_right");
}

void O_shop_to_dazao::create() {
    BG_move::create();
    arrow_create(*this);
}
void O_shop_to_dazao::tap() {
    arrow_tap(*this, "bg_move_right");
}
void O_shop_to_dazao::draw() {
    if (g().BG_can_move == 1) arrow_draw(*this, "S_moues_left");
}

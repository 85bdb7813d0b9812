#include "heroes/job_master.h"

#include <optional>

#include "engine/numbers.h"
#include "engine/sprites.h"
#include "heroes/class_table.h"
#include "heroes/party_rows.h"
#include "heroes/player_father.h"
#include "heroes/player_records.h"
#include "loot/items.h"
#include "shell/display.h"
#include "shell/globals.h"
#include "skills/skill_panel.h"

REGISTER_OBJECT(shop_1)
REGISTER_OBJECT(PLAYER_UI_zhuanzhi)

namespace {

// The job master's emblem of each class line 1..5.
const char* const emblems[5] = {"zhuanzhi_zhanshi", "zhuanzhi_sheshou", "zhuanzhi_cike", "zhuanzhi_fashi",
                                "zhuanzhi_mushi"};

// The line the job master shows, or none.
std::optional<ClassLine> line_shown(const Globals& g) {
    const double l = g.player_zhuanzhi;
    if (l < 1 || l > 5 || l != static_cast<int>(l)) return std::nullopt;
    return static_cast<ClassLine>(static_cast<int>(l));
}

struct Tip {
    const char* bubble;
    const char* text;
};
const Tip tips[6] = {
    {"S_ui_chat_2", "每次只能选择一个进阶路线"},   {"S_ui_chat_1", "进阶需要转职书"},
    {"S_ui_chat_2", "转职书只有副本才会掉落"},     {"S_ui_chat_2", "BOSS宝箱越高级，越容易掉落"},
    {"S_ui_chat_2", "副本宝箱也会随机掉落转职书"}, {"S_ui_chat_1", "只有满级20级才能进行转职"},
};

const Tip& tip(double text_num) {
    const int n = eng::to_whole<int>(text_num);
    return tips[n >= 1 && n <= 6 ? n - 1 : 0];
}

bool unlocked(int class_id, const RecordMap& rec) {
    return PLAYER_level_read(class_id, rec_level, rec) > 1;
}

// The class cards a job change lays out in the changing hero's row.
bool is_job_change_card(const Player_icon_father& c) {
    return c.from_job_change;
}

}  // namespace

const char* shop_1_tip(int text_num) {
    return tip(text_num).text;
}

// ---- the master ----

void shop_1::create() {
    BG_move::create();
    depth = g().show_bg;
    image_speed = 1;
    eng::Random& r = world().rng();
    speak_timer = static_cast<double>(r.irandom(500, 1000));
    text_num = static_cast<double>(r.irandom(1, 6));
    can_speak = 0;
}

void shop_1::step() {
    BG_move::step();
    if (speak_timer > 0) {
        speak_timer -= 1;
        if (speak_timer < 300) can_speak = 1;
    }
    if (speak_timer <= 0) {
        can_speak = 0;
        eng::Random& r = world().rng();
        text_num = static_cast<double>(r.irandom(1, 6));
        speak_timer = static_cast<double>(r.irandom(500, 1000));
    }
}

void shop_1::draw() {
    draw_self();
    eng::Canvas& c = world().canvas();
    if (const auto l = line_shown(g()))
        c.sprite(eng::spr(emblems[static_cast<int>(*l) - 1]), image_index, x, y - 70);
    if (can_speak != 1) return;
    const Tip& t = tip(text_num);
    c.sprite(eng::spr(t.bubble), 0, x + 25, y - 35);
    eng::TextStyle st;
    st.font = g().letter;
    st.line_sep = 20;
    st.wrap_width = 300;
    st.xscale = st.yscale = 0.6;
    st.color = 4235519;
    c.text(x + 35, y - 62, t.text, st);
}

// ---- the button ----

bool may_change_job(eng::World& w, const Player_father& hero) {
    if (hero.player_style != 1 || hero.level < 15 || !hero.player_value) return false;
    const int line = class_line(eng::to_whole<int>(hero.player_number));
    if (line == 0 || !zhuanzhi_book(w, line)) return false;  // a hero of no class has no line
    // With both advanced classes of the line unlocked in the row there is nothing to change into.
    const auto next = advanced_classes(static_cast<ClassLine>(line));
    return !unlocked(next[0]->number(), *hero.player_value) ||
           !unlocked(next[1]->number(), *hero.player_value);
}

bool job_change_waiting(eng::World& w) {
    bool waiting = false;
    w.each<Player_icon_father>([&](const Player_icon_father& c) { waiting |= is_job_change_card(c); });
    return waiting;
}

void PLAYER_UI_zhuanzhi::create() {
    BG_move::create();
    image_speed = 0;
    image_index = 0;
    depth = g().show_palyer_ui_icon;
    // Placed after the manager, so this stands over the manager's start value: no line is shown
    // until a base hero of level 15 is selected or the skill panel opens on a base hero.
    g().player_zhuanzhi = 0;
}

void PLAYER_UI_zhuanzhi::step() {
    BG_move::step();
    eng::World& w = world();
    const Player_father* hero = g().player_choice.get(w);
    if (!w.exists<Player_father>() || !hero) return;
    if (hero->can_zhuanzhi == 1)
        image_index = contains_point(w.input().x, w.input().y) ? 2 : 1;
    else
        image_index = 0;
}

void PLAYER_UI_zhuanzhi::draw() {
    draw_self();
    const auto l = line_shown(g());
    if (!l) return;
    const auto next = advanced_classes(*l);
    eng::Canvas& c = world().canvas();
    c.sprite(eng::spr(next[0]->card_sprite), 0, x + 60, y - 65);
    c.sprite(eng::spr(next[1]->card_sprite), 0, x + 60, y + 25);
}

void PLAYER_UI_zhuanzhi::tap() {
    eng::World& w = world();
    Globals& gl = g();
    Player_father* hero = gl.player_choice.get(w);
    const bool may = hero && w.exists<Player_father>() && !w.exists<Player_icon_father>() &&
                     hero->can_zhuanzhi == 1 && !w.exists<first_game_5>() && w.exists<O_equip_zhuanzhi>();
    // The line is the hero's own, whatever the skill panel last showed.
    const int line = hero ? class_line(eng::to_whole<int>(hero->player_number)) : 0;
    if (may && hero->player_value && hero->player_list && may_change_job(w, *hero)) {
        zhuanzhi_book(w, line)->spend();
        RecordMap& rec = *hero->player_value;
        const ObjectTable& icons = *hero->player_list;
        const int base = base_class(static_cast<ClassLine>(line)).number();
        const auto next = advanced_classes(static_cast<ClassLine>(line));
        const double hx = hero->x, hy = hero->y;
        for (int k = 0; k < 2; ++k) {
            const int advanced = next[static_cast<size_t>(k)]->number();
            if (unlocked(advanced, rec)) continue;
            auto it = icons.find(advanced);
            if (it == icons.end() || !it->second) continue;
            if (auto* card = eng::as<Player_icon_father>(w.create(*it->second, hx + 50 * k, hy))) {
                card->date = hero->date;
                card->from_job_change = true;
            }
            // The base class starts again from level 1; its experience stays.
            for (int f = rec_skill_1; f <= rec_skill_4; ++f) PLAYER_level_replace(base, f, 0, rec);
            PLAYER_level_replace(base, rec_level, 1, rec);
        }
        if (player_choice_2* back = w.nearest<player_choice_2>(hx, hy)) w.destroy(back);
        // Not sent back: no class picker. The hero takes its own skill button and entries along.
        w.destroy(hero);
        image_index = 0;
        w.create<shop_effect>(x, y + 20);
        skill_panel_close(w);
    }
    const Player_father* now = gl.player_choice.get(w);
    if (!now)
        UI_tishikuang(*this, "请点击您的职业角色");
    else if (now->can_zhuanzhi == 0)
        UI_tishikuang(*this, "未大于15级或未转职书");
}

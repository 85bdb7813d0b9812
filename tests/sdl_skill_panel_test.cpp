// The skill panel as the player sees it, rendered offscreen to PNG and probed by colour: the panel,
// its class icon, the points line, the entries and the chosen entry's description.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/files.h"
#include "engine/sdl/painter.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "heroes/party_rows.h"
#include "heroes/player_father.h"
#include "shell/globals.h"
#include "skills/skill_list.h"
#include "skills/skill_panel.h"
#include "skills/skill_table.h"
#include "tests/panel_hero.h"
#include "tests/sdl_screens.h"
#include "tests/sim.h"

namespace fs = std::filesystem;

namespace panel {
REGISTER_OBJECT(t_panel_hero)
}  // namespace panel

namespace {

using panel::t_panel_hero;
using screens::Rgb;
using screens::Shot;

const Rgb panel_blue{0, 104, 171};

struct Scene : screens::GameRoom {
    t_panel_hero* hero(int class_id, int row, double level) {
        return panel::make_hero(*w, class_id, row, level);
    }
};

// Probes shared by both shots: the parchment panel, the blue points line and description, the icon.
void expect_panel(const Shot& s, bool with_description) {
    // Parchment inside the panel, dusk outside it.
    EXPECT_GT(s.count(420, 560, 440, 600, Rgb{235, 215, 170}, 40), 300);
    EXPECT_GT(s.count(217, 336, 330, 352, panel_blue, 50), 15) << "the points line";
    const int blue_text = s.count(237, 370, 437, 530, panel_blue, 50);
    if (with_description)
        EXPECT_GT(blue_text, 80) << "the description";
    else
        EXPECT_LT(blue_text, 10);
    // The class icon differs from the parchment under it.
    EXPECT_LT(s.count(230, 190, 300, 260, Rgb{233, 207, 156}, 12), 3000);
}

TEST(SdlSkillPanel, AnAdvancedClassWithADescription) {
    Scene sc;
    ASSERT_TRUE(sc.w);
    auto* h = sc.hero(11, 1, 12);
    h->skill_1_level = 3, h->skill_2_level = 1, h->skill_3_level = 2, h->skill_4_level = 5;
    sc.w->tick();
    sc.tap(h->x + 30, h->y + 30);
    ASSERT_TRUE(skill_panel_open(*sc.w));
    const auto* e = static_cast<const eng::Instance*>(h->skill_4.get(*sc.w));
    ASSERT_NE(e, nullptr);
    sc.tap(e->x, e->y);
    Shot s(sc.render("skill_panel_advanced.png"));
    ASSERT_TRUE(s.ok());
    expect_panel(s, true);
}

TEST(SdlSkillPanel, ABaseClass) {
    Scene sc;
    ASSERT_TRUE(sc.w);
    auto* h = sc.hero(0, 2, 3);
    h->skill_1_level = 1;
    sc.w->tick();
    sc.tap(h->x + 30, h->y + 30);
    ASSERT_TRUE(skill_panel_open(*sc.w));
    Shot plain(sc.render("skill_panel_base.png"));
    ASSERT_TRUE(plain.ok());
    expect_panel(plain, false);
    const auto* e = static_cast<const eng::Instance*>(h->skill_2.get(*sc.w));
    ASSERT_NE(e, nullptr);
    sc.tap(e->x, e->y);
    Shot chosen(sc.render("skill_panel_base_chosen.png"));
    ASSERT_TRUE(chosen.ok());
    expect_panel(chosen, true);
}

}  // namespace

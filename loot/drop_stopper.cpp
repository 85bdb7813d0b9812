/*
 * Keeps fresh loot where it can be seen and reached: drop_stopper is the object that flying pieces
 * collide with, and drop_keep_in_room() pushes a piece's drawn picture back inside the sides and
 * above the floor line.
 */
#include "loot/drop_stopper.h"

#include <algorithm>

#include "engine/sprites.h"
#include "engine/world.h"

REGISTER_OBJECT(drop_stopper)

void drop_stopper::create() {
    sprite_index = eng::spr("s_drop_stopper");
    image_speed = 0;
}

bool drop_keep_in_room(eng::Instance& piece) {
    const eng::SpriteInfo* s = eng::sprites().by_id(piece.sprite_index);
    if (!s) return false;
    // The whole picture as drawn, not only the part a touch hits.
    const double ax = piece.x - s->xorig * piece.image_xscale;
    const double bx = piece.x + (s->w - s->xorig) * piece.image_xscale;
    const double ay = piece.y - s->yorig * piece.image_yscale;
    const double by = piece.y + (s->h - s->yorig) * piece.image_yscale;
    // A negative scale mirrors the picture and swaps its edges, hence min and max. With a width of
    // 32, origin 16, scale 1.5 and x = 10, the left edge is -14 and the piece moves to x = 24.
    const double left = std::min(ax, bx), right = std::max(ax, bx), bottom = std::max(ay, by);
    double dx = 0, dy = 0;
    if (left < 0)
        dx = -left;
    else if (right > eng::room_width)
        dx = eng::room_width - right;
    if (bottom > drop_floor_y) dy = drop_floor_y - bottom;
    if (dx == 0 && dy == 0) return false;
    piece.x += dx;
    piece.y += dy;
    return true;
}

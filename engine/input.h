#pragma once
// Pointer input and gesture thresholds.
#include <cstdint>
#include <deque>
#include <vector>

namespace eng {

// A press and release no further apart than this, within tap_max_frames, is a tap.
constexpr double tap_max_distance = 12.0;  // room pixels
constexpr int tap_max_frames = 30;         // half a second
// Moving further than this from the press point while pressed starts a drag (and rules out a tap).
constexpr double drag_start_distance = 12.0;  // room pixels

struct PointerEvent {
    enum Kind { Press, Move, Release } kind;
    double x, y;
};

class Input {
public:
    // The pointer as the game reads it at any time.
    double x = -1000, y = -1000;  // last known position (off screen before any input)
    bool down = false;
    bool pressed_this_frame = false;
    bool released_this_frame = false;
    bool tapped_this_frame = false;
    bool dragging = false;  // a drag is under way
    double press_x = 0, press_y = 0;
    int64_t press_frame = 0;

    void push(const PointerEvent& e) { queue_.push_back(e); }
    bool has_pending() const { return !queue_.empty(); }

private:
    friend class World;
    std::deque<PointerEvent> queue_;
    std::vector<int64_t> drag_targets_;  // ids that got drag_start
    bool moved_too_far_ = false;
};

}  // namespace eng

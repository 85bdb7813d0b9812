#pragma once
// The headless fixture: a world with null backends, a temporary data folder and a fixed seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/null_canvas.h"
#include "engine/report.h"
#include "engine/world.h"

namespace sim {

// A name the engine does not know fails the running test (NDEBUG may be set here, so no assert).
inline const bool unknown_names_fail = [] {
    eng::set_unknown_name_hook([](const std::string& m) { ADD_FAILURE() << m; });
    return true;
}();

// While one of these lives, reports are collected instead (a test that asks for a wrong name).
class ExpectUnknownNames {
public:
    ExpectUnknownNames() {
        prev_ = eng::set_unknown_name_hook([this](const std::string& m) { reports.push_back(m); });
    }
    ~ExpectUnknownNames() { eng::set_unknown_name_hook(std::move(prev_)); }
    ExpectUnknownNames(const ExpectUnknownNames&) = delete;
    ExpectUnknownNames& operator=(const ExpectUnknownNames&) = delete;
    std::vector<std::string> reports;
    // Some report holds `part`.
    bool said(const std::string& part) const {
        for (const std::string& m : reports)
            if (m.find(part) != std::string::npos) return true;
        return false;
    }

private:
    eng::UnknownNameHook prev_;
};

inline std::string temp_dir() {
    static std::mt19937_64 r(std::random_device{}());
    auto p = std::filesystem::temp_directory_path() / ("fiverows-test-" + std::to_string(r()));
    std::filesystem::create_directories(p);
    return p.string();
}

class Sim {
public:
    explicit Sim(uint64_t seed = 1, std::string data_dir = temp_dir())
        : dir(std::move(data_dir)), files(dir), world({&canvas, &audio, &files}, seed) {
        audio.record_calls = true;
    }
    ~Sim() {
        files.wait();  // the last save's writer is done with the folder before it goes
        std::error_code ec;
        if (owns_dir) std::filesystem::remove_all(dir, ec);
    }
    Sim(const Sim&) = delete;
    Sim& operator=(const Sim&) = delete;

    std::string dir;
    bool owns_dir = true;
    eng::NullCanvas canvas;
    eng::NullAudio audio;
    eng::Files files;
    eng::World world;

    void run(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.tick();
    }
    // Press this frame, release the next.
    void tap(double x, double y) {
        world.pointer_press(x, y);
        run();
        world.pointer_release(x, y);
        run();
    }
    void tap(const eng::Instance& i) {
        double l, t, r, b;
        if (i.box(l, t, r, b))
            tap((l + r) / 2, (t + b) / 2);
        else
            tap(i.x, i.y);
    }
    // Press, `steps` moves over `steps` frames, release one frame later.
    void drag(double x1, double y1, double x2, double y2, int steps = 10) {
        world.pointer_press(x1, y1);
        run();
        for (int i = 1; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            world.pointer_move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
            run();
        }
        world.pointer_release(x2, y2);
        run();
    }
    template <class T>
    T* first() {
        return world.first<T>();
    }
    template <class T>
    int count() {
        return world.count<T>();
    }
    // Texts drawn in the last frame.
    std::vector<eng::DrawOp> drawn(eng::DrawOp::Kind k) const {
        std::vector<eng::DrawOp> out;
        for (auto& op : *canvas.ops())
            if (op.kind == k) out.push_back(op);
        return out;
    }
};

}  // namespace sim

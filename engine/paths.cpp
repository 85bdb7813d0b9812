/*
 * Keeps named polylines in a table and answers how long one is and which point lies at a fraction
 * of its length. The first call to paths() fills the one shared table from JSON lists; code then
 * looks up an index by name and fetches the path by that index. Loading goes through add(), so a
 * later entry with a name already present replaces the earlier one.
 */
#include "engine/paths.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/asset_lists.h"
#include "engine/report.h"
#include "engine/sprites.h"

namespace eng {

double Path::length() const {
    double len = 0;
    const size_t n = points.size();
    for (size_t i = 1; i < n; ++i)
        len += std::hypot(points[i].first - points[i - 1].first, points[i].second - points[i - 1].second);
    if (closed && n > 1)
        len += std::hypot(points[0].first - points[n - 1].first, points[0].second - points[n - 1].second);
    return len;
}

// Walks the segments, using up the wanted distance. With points (0,0), (100,0), (100,50) and t
// 0.8, want is 120 of 150; the first segment leaves 20, and 20/50 of the second gives (100,20).
std::pair<double, double> Path::at(double t) const {
    if (points.empty()) return {0, 0};
    std::vector<std::pair<double, double>> pts = points;
    if (closed && pts.size() > 1) pts.push_back(pts.front());
    if (t <= 0) return pts.front();
    if (t >= 1) return pts.back();  // exactly the end point, no drift
    const double total = length();
    if (total <= 0) return pts.front();
    double want = t * total;
    for (size_t i = 1; i < pts.size(); ++i) {
        const double seg = std::hypot(pts[i].first - pts[i - 1].first, pts[i].second - pts[i - 1].second);
        // Repeated points make segments of length zero; skipping them avoids dividing by zero.
        if (want <= seg && seg > 0) {
            const double f = want / seg;
            return {pts[i - 1].first + (pts[i].first - pts[i - 1].first) * f,
                    pts[i - 1].second + (pts[i].second - pts[i - 1].second) * f};
        }
        want -= seg;
    }
    // Reached when rounding leaves a little distance over after the last segment.
    return pts.back();
}

// Replacing in place keeps indices already handed out valid.
int PathTable::add(Path p) {
    for (size_t i = 0; i < paths_.size(); ++i)
        if (paths_[i].name == p.name) {
            paths_[i] = std::move(p);
            return static_cast<int>(i);
        }
    paths_.push_back(std::move(p));
    return static_cast<int>(paths_.size() - 1);
}

int PathTable::index(const std::string& name) const {
    for (size_t i = 0; i < paths_.size(); ++i)
        if (paths_[i].name == name) return static_cast<int>(i);
    report_unknown("path", name);
    return -1;
}

// The pointer goes into the vector, so an add() that grows the table invalidates it.
const Path* PathTable::get(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= paths_.size()) return nullptr;
    return &paths_[static_cast<size_t>(index)];
}

void PathTable::load_dir(const std::string& dir) {
    for (auto& [file, j] : read_json_lists(dir, "paths")) {
        for (auto& e : j) {
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("points"))
                continue;
            Path p;
            p.name = e["name"];
            if (e.contains("closed") && e["closed"].is_boolean()) p.closed = e["closed"];
            if (!e["points"].is_array()) continue;
            for (auto& pt : e["points"])
                if (pt.is_array() && pt.size() >= 2 && pt[0].is_number() && pt[1].is_number())
                    p.points.emplace_back(pt[0].get<double>(), pt[1].get<double>());
            // An entry with no usable point is dropped.
            if (!p.points.empty()) add(std::move(p));
        }
    }
}

PathTable& paths() {
    static PathTable t;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        t.load_dir(assets_dir() + "/paths");
    }
    return t;
}

}  // namespace eng

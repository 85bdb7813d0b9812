#pragma once
// Paths: polylines read from assets/paths/*.json:
//   [{"name": "bg_move_left", "closed": false, "points": [[0, 0], [-544, 0]]}, ...]
#include <string>
#include <vector>

namespace eng {

struct Path {
    std::string name;
    bool closed = false;
    std::vector<std::pair<double, double>> points;
    double length() const;
    // Point at fraction t (0..1) of the length. t 1 is exactly the last point (or the first, closed).
    std::pair<double, double> at(double t) const;
};

class PathTable {
public:
    void load_dir(const std::string& dir);
    int add(Path p);                           // returns its index
    int index(const std::string& name) const;  // -1 (reported, see engine/report.h) when missing
    const Path* get(int index) const;

private:
    std::vector<Path> paths_;
};

PathTable& paths();  // process-wide, loaded from assets/paths the first time it is asked for

}  // namespace eng

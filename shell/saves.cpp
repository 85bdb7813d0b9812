// Save file storage and the one pattern every snapshot file follows.
#include "shell/saves.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

#include "engine/fields.h"
#include "engine/numbers.h"
#include "engine/object.h"
#include "engine/report.h"
#include "engine/sprites.h"
#include "heroes/party_rows.h"
#include "heroes/player_father.h"
#include "heroes/player_records.h"
#include "loot/accessories.h"
#include "loot/bag.h"
#include "loot/equipment.h"
#include "loot/items.h"
#include "shell/display.h"
#include "shell/globals.h"

using nlohmann::json;

namespace {

// A failed save is news the player must read: its toast stands three seconds before it fades.
constexpr int save_failed_toast_hold = 180;
// Far above any save the game makes (a full hub is some 20 KiB), far below what hurts to read.
constexpr uint64_t kMaxSaveBytes = 4u << 20;
// Damaged copies of one file kept side by side; past them a damaged file stays where it is.
constexpr int kMaxDamagedCopies = 1000;

// Whole numbers go out without a fraction so that they come back exact; doubles keep every digit
// they need to come back equal.
json number(double v) {
    if (v == std::trunc(v) && std::fabs(v) < 9007199254740992.0) return eng::to_whole<std::int64_t>(v);
    return v;
}

enum class Took { Missing, Skipped, Taken };

Took take(const json& el, const SaveKey& key, double& out) {
    auto it = el.find(key.key);
    if (it == el.end()) return Took::Missing;
    if (!it->is_number()) return Took::Skipped;
    out = it->get<double>();
    if (!std::isfinite(out) || !key.range.holds(out)) return Took::Skipped;
    if (key.check == SaveCheck::Sprite && eng::sprites().by_id(eng::to_whole<int>(out)) == nullptr)
        return Took::Skipped;
    return Took::Taken;
}

// A table's keys resolved once per call: the field or global each names, and, for the globals,
// where that global lives.
struct Resolved {
    const SaveKey* key;
    SaveTarget target;
    eng::FieldPtr global;
};

std::vector<Resolved> resolve(eng::World& w, const SnapshotTable& t) {
    std::vector<Resolved> out;
    out.reserve(t.keys.size());
    for (const SaveKey& k : t.keys) {
        Resolved r{&k, save_key_target(k.key), {}};
        if (r.target.global) r.global = eng::find_field(w.g(), r.target.name);
        out.push_back(std::move(r));
    }
    return out;
}

// Every field key of a table found on one instance in a single walk of its field list (the first
// field of a name wins, as for find_field).
struct FieldsOf : eng::FieldVisitor {
    const std::vector<Resolved>& keys;
    std::vector<eng::FieldPtr> found;
    FieldsOf(const std::vector<Resolved>& k, eng::Instance& inst) : keys(k), found(k.size()) {
        inst.fields(*this);
    }
    void put(const char* name, eng::FieldPtr::Kind kind, void* p) {
        // Most fields of an object are not saved: a cheap first-letter test skips them.
        for (size_t i = 0; i < keys.size(); ++i) {
            const std::string& want = keys[i].target.name;
            if (want.empty() || want[0] != name[0] || keys[i].target.global || found[i].p) continue;
            if (want == name) found[i] = {kind, p};
        }
    }
    void field(const char* n, double& v) override { put(n, eng::FieldPtr::Double, &v); }
    void field(const char* n, int& v) override { put(n, eng::FieldPtr::Int, &v); }
    void field(const char* n, bool& v) override { put(n, eng::FieldPtr::Bool, &v); }
    void field(const char* n, eng::InstanceRef& v) override { put(n, eng::FieldPtr::Ref, &v); }
    eng::FieldPtr at(size_t i) const { return keys[i].target.global ? keys[i].global : found[i]; }
};

// The value a field holds before any creation handler runs, taken from a fresh object of the same
// type that never joins the world: what a writer puts in place of a value that is no number.
double fresh_field(const eng::ObjectType& type, const std::string& name) {
    if (!type.make) return 0;
    std::unique_ptr<eng::Instance> fresh = type.make();
    eng::FieldPtr f = eng::find_field(*fresh, name);
    const double v = f ? f.get() : 0;
    return std::isfinite(v) ? v : 0;
}

double fresh_global(const std::string& name) {
    auto fresh = std::make_unique<Globals>();
    eng::FieldPtr f = eng::find_field(*fresh, name);
    const double v = f ? f.get() : 0;
    return std::isfinite(v) ? v : 0;
}

// A family parent stands for its members and is never an instance of its own, even where C++
// could make one.
std::vector<bool> parents() {
    std::vector<bool> out(eng::Registry::get().all().size());
    for (const eng::ObjectType* t : eng::Registry::get().all())
        if (t->parent && t->parent->index >= 0 && static_cast<size_t>(t->parent->index) < out.size())
            out[static_cast<size_t>(t->parent->index)] = true;
    return out;
}

}  // namespace

// A damaged file is moved aside before the next save can overwrite it, so that what is left of it
// can still be looked at or mended. A folder in a file's place goes aside the same way, or every
// later save would fail on it.
void report_damaged(eng::World& w, const std::string& name, const std::string& why) {
    // The first free name, so that every damaged copy of the file survives.
    std::string aside = name + ".damaged";
    for (int n = 2; w.files().kind(aside) != eng::Files::Kind::Missing && n <= kMaxDamagedCopies; ++n)
        aside = name + ".damaged." + std::to_string(n);
    std::string failed = "every name for a damaged copy is taken";
    std::cerr << "fiverows: save file \"" << name << "\" " << why << "; ";
    if (w.files().kind(aside) == eng::Files::Kind::Missing && w.files().rename(name, aside, &failed))
        std::cerr << "moved aside to " << eng::printable(w.files().dir()) << "/" << aside
                  << " and not read\n";
    else
        std::cerr << "not read (it could not be moved aside: " << failed << ")\n";
}

namespace {

// Our writers never put a key twice into one object, and which of the two was meant cannot be told.
// The value of a key said twice is replaced by a text, which no reader takes for a number; a list or
// an object under such a key leaves the whole file unusable.
struct KeysSaidTwice {
    std::vector<std::set<std::string>> open;  // the keys of each object (and list) being read
    bool mark_next = false;
    bool structured = false;
    bool operator()(int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                if (mark_next) structured = true;
                mark_next = false;
                open.emplace_back();
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                if (!open.empty()) open.pop_back();
                break;
            case json::parse_event_t::key:
                if (!open.empty() && parsed.is_string() &&
                    !open.back().insert(parsed.get<std::string>()).second)
                    mark_next = true;
                break;
            case json::parse_event_t::value:
                if (mark_next) parsed = "said twice";
                mark_next = false;
                break;
        }
        return true;
    }
};

const char* what_stands(eng::Files::Kind k) {
    switch (k) {
        case eng::Files::Kind::Folder:
            return "is a folder";
        case eng::Files::Kind::Pipe:
            return "is a pipe";
        case eng::Files::Kind::Link:
            return "is a link";
        default:
            return "is not a regular file";
    }
}

}  // namespace

bool json_save_file(eng::World& w, const std::string& name, const json& root) {
    std::string bytes = root.dump(-1, ' ', false, json::error_handler_t::replace);
    bytes.push_back('\0');
    return w.files().write(name, bytes);
}

std::optional<json> json_load_file(eng::World& w, const std::string& name) {
    // Only a regular file is read: a pipe would hold the start for good, and a link could lead out of
    // the data folder.
    if (const eng::Files::Kind k = w.files().kind(name); k != eng::Files::Kind::Regular) {
        if (k != eng::Files::Kind::Missing) report_damaged(w, name, what_stands(k));
        return std::nullopt;
    }
    if (const std::optional<uint64_t> n = w.files().size(name); n && *n > kMaxSaveBytes) {
        report_damaged(w, name, "is larger than any save (" + std::to_string(*n) + " bytes)");
        return std::nullopt;
    }
    std::optional<std::string> bytes = w.files().read(name);
    if (!bytes) {
        if (w.files().exists(name)) report_damaged(w, name, "cannot be read");
        return std::nullopt;
    }
    const size_t end = bytes->find('\0');
    if (end == std::string::npos) {
        report_damaged(w, name, "has no end mark");
        return std::nullopt;
    }
    KeysSaidTwice twice;
    json j = json::parse(
        bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(end),
        [&twice](int depth, json::parse_event_t event, json& parsed) { return twice(depth, event, parsed); },
        false);
    if (!j.is_object()) {
        report_damaged(w, name, "holds no JSON object");
        return std::nullopt;
    }
    if (twice.structured) {
        report_damaged(w, name, "holds a list or an object under a key that stands twice");
        return std::nullopt;
    }
    return j;
}

SaveTarget save_key_target(std::string_view key) {
    SaveTarget t;
    constexpr std::string_view prefix = "global.";
    if (key.substr(0, prefix.size()) == prefix) {
        t.global = true;
        key.remove_prefix(prefix.size());
    }
    if (!key.empty() && (key.back() == '=' || key.back() == ';')) key.remove_suffix(1);
    t.name = std::string(key);
    return t;
}

std::optional<double> saved_value(const SnapshotTable& t, const json& el, std::string_view key) {
    for (const SaveKey& k : t.keys) {
        if (k.key != key) continue;
        double v = 0;
        if (take(el, k, v) == Took::Taken) return v;
        return std::nullopt;
    }
    return std::nullopt;
}

int SavedCells::number_at(double x, double y) const {
    for (size_t i = 0; i < at.size(); ++i)
        if (at[i].first == x && at[i].second == y) return static_cast<int>(i);
    return -1;
}

SavedCells saved_cells(eng::World& w) {
    SavedCells out;
    const SnapshotTable* t = snapshot_table("smallbag_save");
    if (!t || w.files().kind(std::string(t->file)) != eng::Files::Kind::Regular) return out;
    std::optional<json> doc = json_load_file(w, std::string(t->file));
    if (!doc) return out;
    auto root = doc->find("root");
    if (root == doc->end() || !root->is_array() || root->size() > t->max_elements) return out;
    for (const json& el : *root) {
        if (!el.is_object()) continue;
        auto x = el.find("x"), y = el.find("y");
        if (x == el.end() || y == el.end() || !x->is_number() || !y->is_number()) {
            out.at.emplace_back(NAN, NAN);  // the cells after it keep their numbers
            continue;
        }
        out.at.emplace_back(x->get<double>(), y->get<double>());
    }
    return out;
}

namespace {

// A thing of the player's that cannot keep the place its file gives it: the place is taken, or it
// cannot be read.
struct Homeless {
    eng::InstanceRef thing;
    std::string file;
};

// While every file is read at the room start, what the files read so far have taken: a thing in a
// bag cell of "item_save" keeps that cell from one of "equip_save". Each place names the element
// that took it first, so that an exact copy is told from a second thing.
struct LoadClaims {
    std::map<std::string, json> taken;
    SavedCells cells;
    std::vector<Homeless> homeless;
};
LoadClaims* load_claims = nullptr;

// The things that cannot keep their place go to the first free bag cells in the order they were
// found, the rest beside the full bag; one line a file names what was moved where.
void find_homes(eng::World& w, const std::vector<Homeless>& homeless) {
    if (homeless.empty()) return;
    // A cell refused as taken by its saved flag must not send a thing beside the bag.
    bag_free_untouched_cells(w);
    std::vector<const O_ui_bag*> cells;
    w.each<O_ui_bag>([&](O_ui_bag& c) { cells.push_back(&c); });
    std::vector<std::pair<std::string, std::string>> told;  // file, what was moved where
    std::set<int64_t> done;
    int aside = 0;
    for (const Homeless& h : homeless) {
        eng::Instance* t = h.thing.get(w);
        if (!t || !done.insert(t->id()).second) continue;
        // Alone on a cell by now (a thing from a cell whose place was lost, laid out anew under it).
        if (bag_cell_at(w, t->x, t->y) && !bag_thing_at(w, t->x, t->y, t)) continue;
        std::string where;
        if (bag_put_or_lay_aside(w, *t, aside)) {
            const auto n = std::find(cells.begin(), cells.end(), bag_cell_at(w, t->x, t->y)) - cells.begin();
            where = " to cell " + std::to_string(n);
        } else {
            ++aside;
            where = " beside the full bag";
        }
        auto it = std::find_if(told.begin(), told.end(), [&](auto& f) { return f.first == h.file; });
        if (it == told.end())
            told.emplace_back(h.file, t->object_name() + where);
        else
            it->second += ", " + t->object_name() + where;
    }
    for (const auto& [file, what] : told)
        std::cerr << "fiverows: save file \"" << file
                  << "\": things of the player's that shared a bag cell or "
                  << "a slot with another or lay where no place can be read are moved, none is lost: " << what
                  << "\n";
}

}  // namespace

json snapshot_json(eng::World& w, const SnapshotTable& t) {
    const std::vector<Resolved> keys = resolve(w, t);
    json list = json::array();
    if (const eng::ObjectType* family = eng::Registry::get().find(std::string(t.family))) {
        w.each(*family, [&](eng::Instance& inst) {
            json el = json::object();
            el["obj"] = inst.object_name();
            const FieldsOf fields(keys, inst);
            for (size_t i = 0; i < keys.size(); ++i) {
                const eng::FieldPtr f = fields.at(i);
                if (!f) continue;  // a field the object does not declare: its reader keeps the creation value
                double v = f.get();
                if (!std::isfinite(v))
                    v = keys[i].target.global ? fresh_global(keys[i].target.name)
                                              : fresh_field(inst.type(), keys[i].target.name);
                el[std::string(keys[i].key->key)] = number(v);
            }
            list.push_back(std::move(el));
        });
    }
    json root = json::object();
    root["root"] = std::move(list);
    return root;
}

namespace {

// The keys of an element in the order the JSON encoder puts them (its objects are sorted maps),
// "obj" among them as the index -1.
const std::vector<int>& sorted_keys(const SnapshotTable& t) {
    static std::unordered_map<const SnapshotTable*, std::vector<int>> cache;
    auto [it, fresh] = cache.try_emplace(&t);
    if (fresh) {
        std::vector<int>& order = it->second;
        order.push_back(-1);
        for (size_t i = 0; i < t.keys.size(); ++i) order.push_back(static_cast<int>(i));
        auto name = [&](int i) {
            return i < 0 ? std::string_view("obj") : t.keys[static_cast<size_t>(i)].key;
        };
        std::sort(order.begin(), order.end(), [&](int a, int b) { return name(a) < name(b); });
    }
    return it->second;
}

// Where each field key of a table lies inside an instance of one object: a field is a member, so its
// place from the start of the instance is the same for every instance of that object.
struct FieldPlace {
    eng::FieldPtr::Kind kind = eng::FieldPtr::None;
    std::ptrdiff_t offset = 0;
};
const std::vector<FieldPlace>& field_places(const SnapshotTable& t, const std::vector<Resolved>& keys,
                                            eng::Instance& inst) {
    static std::map<std::pair<const SnapshotTable*, const eng::ObjectType*>, std::vector<FieldPlace>> cache;
    auto [it, fresh] = cache.try_emplace({&t, &inst.type()});
    if (fresh) {
        const FieldsOf fields(keys, inst);
        for (size_t i = 0; i < keys.size(); ++i) {
            const eng::FieldPtr f = keys[i].target.global ? eng::FieldPtr{} : fields.at(i);
            it->second.push_back(
                {f.kind, f ? static_cast<const char*>(f.p) - reinterpret_cast<const char*>(&inst) : 0});
        }
    }
    return it->second;
}

// A number exactly as the JSON encoder spells it: whole numbers as integers, the rest in the shortest
// form that reads back the same.
void put_number(std::string& out, double v) {
    char buf[64];
    char* end;
    if (v == std::trunc(v) && std::fabs(v) < 9007199254740992.0)
        end = std::to_chars(buf, buf + sizeof buf, eng::to_whole<std::int64_t>(v)).ptr;
    else
        end = nlohmann::detail::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
}

}  // namespace

// The bytes of a snapshot file, written straight from the instances: the same text as encoding
// snapshot_json, without building its maps on the tap's frame.
std::string snapshot_text(eng::World& w, const SnapshotTable& t) {
    const std::vector<Resolved> keys = resolve(w, t);
    const std::vector<int>& order = sorted_keys(t);
    std::string out = "{\"root\":[";
    bool first_el = true;
    if (const eng::ObjectType* family = eng::Registry::get().find(std::string(t.family))) {
        w.each(*family, [&](eng::Instance& inst) {
            const std::vector<FieldPlace>& places = field_places(t, keys, inst);
            out += first_el ? "{" : ",{";
            first_el = false;
            bool first = true;
            for (int k : order) {
                if (k < 0) {
                    out += first ? "\"obj\":\"" : ",\"obj\":\"";
                    out += inst.object_name();
                    out += '"';
                    first = false;
                    continue;
                }
                const size_t i = static_cast<size_t>(k);
                eng::FieldPtr f = keys[i].global;
                if (!keys[i].target.global && places[i].kind != eng::FieldPtr::None)
                    f = {places[i].kind, reinterpret_cast<char*>(&inst) + places[i].offset};
                if (!f) continue;
                double v = f.get();
                if (!std::isfinite(v))
                    v = keys[i].target.global ? fresh_global(keys[i].target.name)
                                              : fresh_field(inst.type(), keys[i].target.name);
                if (!first) out += ',';
                first = false;
                out += '"';
                out += keys[i].key->key;
                out += "\":";
                put_number(out, v);
            }
            out += '}';
        });
    }
    out += "]}";
    out.push_back('\0');
    return out;
}

void snapshot_save(eng::World& w, const SnapshotTable& t) {
    w.files().write(std::string(t.file), snapshot_text(w, t));
}

void snapshot_load(eng::World& w, const eng::Instance& at, const SnapshotTable& t) {
    const std::string file(t.file);
    std::optional<json> doc = json_load_file(w, file);
    if (!doc) return;
    auto root = doc->find("root");
    if (root == doc->end() || !root->is_array()) {
        report_damaged(w, file, "has no \"root\" list");
        return;
    }
    if (root->size() > t.max_elements) {
        report_damaged(w, file,
                       "holds " + std::to_string(root->size()) + " elements, more than any game makes");
        return;
    }
    const eng::ObjectType* family = eng::Registry::get().find(std::string(t.family));

    // Only elements that name an object of this family count: a save file never makes a manager,
    // a boss or a member of another family.
    const std::vector<bool> parent = parents();
    auto is_parent = [&](const eng::ObjectType& type) {
        return type.index >= 0 && static_cast<size_t>(type.index) < parent.size() &&
               parent[static_cast<size_t>(type.index)];
    };
    std::vector<std::pair<const json*, const eng::ObjectType*>> elements;
    for (const json& el : *root) {
        if (!family || !el.is_object()) continue;
        auto obj = el.find("obj");
        if (obj == el.end() || !obj->is_string()) continue;
        const eng::ObjectType* type = eng::Registry::get().lookup(obj->get_ref<const std::string&>());
        if (!type || type->abstract() || !type->is_a(*family) || is_parent(*type)) continue;
        const bool complete = std::all_of(t.keys.begin(), t.keys.end(), [&](const SaveKey& k) {
            double v = 0;
            return k.check != SaveCheck::Required || take(el, k, v) == Took::Taken;
        });
        if (!complete) continue;
        elements.emplace_back(&el, type);
    }
    const size_t skipped_elements = root->size() - elements.size();
    // Our writer never lists an element it could not read back, so a list with entries of which
    // none is usable is damage, not an empty family: the placed instances stay.
    if (elements.empty() && !root->empty()) {
        report_damaged(w, file, "names nothing of its family");
        return;
    }

    // Of what the game holds once, the first element stays: a list said twice, or a save written
    // while a row could take two heroes, must not double the counters, keys, shelves or heroes.
    size_t doubles = 0;
    std::set<size_t> to_move;  // elements of the player's things that cannot keep their place
    {
        std::map<const eng::ObjectType*, size_t> per_object;
        std::set<double> one_per;
        const SaveKey* one = nullptr;
        for (const SaveKey& k : t.keys)
            if (!t.one_per.empty() && save_key_target(k.key).name == t.one_per) one = &k;
        std::map<std::string, json> own_claims;
        std::optional<SavedCells> own_cells;
        if (t.claim && !load_claims) own_cells = saved_cells(w);
        std::map<std::string, json>& claims = load_claims ? load_claims->taken : own_claims;
        const SavedCells* cells = load_claims ? &load_claims->cells : own_cells ? &*own_cells : nullptr;
        std::vector<std::pair<const json*, const eng::ObjectType*>> kept_elements;
        for (const auto& e : elements) {
            bool twice = t.per_object && ++per_object[e.second] > t.per_object;
            double v = 0;
            if (!twice && one && take(*e.first, *one, v) == Took::Taken) twice = !one_per.insert(v).second;
            bool move = false;
            if (!twice && t.claim && cells) {
                const Claim c = t.claim(w, t, *e.first, *cells);
                if (!c.place.empty()) {
                    auto [first, fresh] = claims.try_emplace(c.place, *e.first);
                    // A second offer on one shelf, or a copy of the very element, is no second thing;
                    // a second thing of the player's on a taken place is, and it is never dropped.
                    if (!fresh) (c.offer || first->second == *e.first ? twice : move) = true;
                }
                if (!c.offer && (!saved_value(t, *e.first, "x") || !saved_value(t, *e.first, "y")))
                    move = true;
            }
            if (twice) {
                ++doubles;
            } else {
                kept_elements.push_back(e);
                if (move) to_move.insert(kept_elements.size() - 1);
            }
        }
        elements.swap(kept_elements);
    }

    const double cx = at.x, cy = at.y;  // taken first: the caller could be one of those destroyed
    size_t kept = 0;
    if (family) {
        // A placed object comes back only as often as the file brings it; the rest keep their
        // placed form, so that one bad element never takes a key or the money counter for good.
        std::vector<std::pair<const eng::ObjectType*, size_t>> brought;
        if (t.placed)
            for (const auto& e : elements) {
                auto it = std::find_if(brought.begin(), brought.end(),
                                       [&](auto& b) { return b.first == e.second; });
                if (it == brought.end())
                    brought.emplace_back(e.second, 1);
                else
                    ++it->second;
            }
        w.each(*family, [&](eng::Instance& inst) {
            if (t.placed) {
                auto it = std::find_if(brought.begin(), brought.end(),
                                       [&](auto& b) { return b.first == &inst.type(); });
                if (it == brought.end() || it->second == 0) {
                    ++kept;
                    return;
                }
                --it->second;
            }
            w.destroy(&inst);
        });
    }

    const std::vector<Resolved> keys = resolve(w, t);
    size_t skipped_values = 0, missing_values = 0;
    std::vector<Homeless> homeless;
    for (size_t n = 0; n < elements.size(); ++n) {
        const auto& [el, type] = elements[n];
        eng::Instance* inst = w.create(*type, cx, cy);
        if (!inst) continue;
        const FieldsOf fields(keys, *inst);
        for (size_t i = 0; i < keys.size(); ++i) {
            double v;
            const Took took = take(*el, *keys[i].key, v);
            if (took == Took::Skipped) ++skipped_values;
            // Our writer puts every key whose field the object has: one that is not there was lost.
            if (took == Took::Missing && fields.at(i)) ++missing_values;
            if (took != Took::Taken) {
                if (const eng::FieldPtr f = fields.at(i); f && keys[i].key->check == SaveCheck::Owned)
                    f.set(1);
                continue;
            }
            // A value the field cannot hold is refused there, and the creation value stays.
            if (const eng::FieldPtr f = fields.at(i); f && !f.set(v)) ++skipped_values;
        }
        if (to_move.count(n)) homeless.push_back({eng::InstanceRef(inst), file});
    }
    if (load_claims)
        load_claims->homeless.insert(load_claims->homeless.end(), homeless.begin(), homeless.end());
    else
        find_homes(w, homeless);
    if (skipped_values || missing_values || skipped_elements || kept) {
        std::cerr << "fiverows: save file \"" << file << "\": skipped " << skipped_values
                  << " values of the wrong type or out of range, " << missing_values
                  << " values missing from their element and " << skipped_elements
                  << " elements naming nothing of its family or lacking a value it needs";
        if (kept)
            std::cerr << "; " << kept << " placed objects it does not bring back keep their placed form";
        std::cerr << "\n";
    }
    if (doubles)
        std::cerr << "fiverows: save file \"" << file << "\" holds " << doubles
                  << (doubles == 1 ? " element" : " elements")
                  << " doubling what the game has only once (a counter, a key, a shelf, the bag, a "
                     "cell, a hero's row or slot, an offer); the first of each is kept\n";
}

void save_all(eng::World& w) {
    w.files().begin_batch();
    for (const SaveRow& r : save_rows()) r.save(w);
    if (!w.files().commit_batch()) {
        std::cerr << "fiverows: the save could not be handed to the disk\n";
        UI_tishikuang_held(w, "存档失败", save_failed_toast_hold);
    }
}

namespace {

// A file lost among the others is told: its part starts anew at the next save. A first start has
// none of them.
void tell_missing_files(eng::World& w) {
    bool any = false;
    for (const SaveRow& r : save_rows())
        for (std::string_view f : r.files)
            any = any || w.files().kind(std::string(f)) != eng::Files::Kind::Missing;
    if (!any) return;
    for (const SnapshotTable* t : snapshot_tables())
        if (w.files().kind(std::string(t->file)) == eng::Files::Kind::Missing)
            std::cerr << "fiverows: save file \"" << t->file << "\" is missing while other save files are "
                      << "there; what it held starts anew\n";
    // One of the five lost is told by the records' own reader; all five lost at once look like a first
    // start to it. An older game's save has none of them either: this is news, not a refusal.
    if (std::all_of(player_record_files.begin(), player_record_files.end(),
                    [&](const char* f) { return w.files().kind(f) == eng::Files::Kind::Missing; })) {
        std::cerr << "fiverows: the hero record files";
        for (const char* f : player_record_files) std::cerr << " \"" << f << "\"";
        std::cerr
            << " are missing while other save files are there; the heroes in the rows keep their levels, "
               "and every other class starts anew from its first level\n";
    }
}

// The file a thing of the bag's families is saved in.
std::string file_of(const eng::Instance& thing) {
    for (const SnapshotTable* t :
         {snapshot_table("equip_save"), snapshot_table("item_save"), snapshot_table("shipin_save")})
        if (const eng::ObjectType* f = eng::Registry::get().find(std::string(t->family)); f && thing.is_a(*f))
            return std::string(t->file);
    return {};
}

// The bag after its files: cells that the bag's next layout would not carry each with its own
// contents (one lost, one moved, a panel refused) are laid out anew before the first frame, and
// every thing that lay in a saved cell goes to the cell of that number. Each number takes one thing:
// one whose number is taken already, or that lay in the saved grid where no readable cell stood, has
// to find a free cell. A panel saved in its slide goes on with it.
void settle_bag(eng::World& w, const SavedCells& saved, std::vector<Homeless>& homeless) {
    O_bag* bag = w.first<O_bag>();
    if (!bag) return;
    bag_resume_slide(*bag);
    if (bag_cells_follow_the_bag(w)) return;
    // The reach of the saved grid: a thing inside it on no saved cell lay in a cell that was lost.
    double lo_x = INFINITY, hi_x = -INFINITY, lo_y = INFINITY, hi_y = -INFINITY;
    for (const auto& [cx, cy] : saved.at)
        if (std::isfinite(cx) && std::isfinite(cy))
            lo_x = std::min(lo_x, cx), hi_x = std::max(hi_x, cx), lo_y = std::min(lo_y, cy),
            hi_y = std::max(hi_y, cy);
    const double half = bag_cell_step / 2;
    std::vector<std::pair<eng::Instance*, int>> bagged;
    std::vector<eng::Instance*> lost;
    auto note = [&](eng::Instance& t) {
        if (const int n = saved.number_at(t.x, t.y); n >= 0)
            bagged.emplace_back(&t, n);
        else if (t.x >= lo_x - half && t.x <= hi_x + half && t.y >= lo_y - half && t.y <= hi_y + half)
            lost.push_back(&t);
    };
    w.each<item_father>(note);
    w.each<SHIPIN_father>(note);
    w.each<O_equip_father>(note);
    bag_lay_out_cells(w);
    std::vector<const O_ui_bag*> cells;
    w.each<O_ui_bag>([&](O_ui_bag& c) { cells.push_back(&c); });
    std::set<int> used;
    size_t back = 0;
    for (auto& [thing, n] : bagged) {
        if (static_cast<size_t>(n) < cells.size() && used.insert(n).second) {
            thing->x = cells[static_cast<size_t>(n)]->x, thing->y = cells[static_cast<size_t>(n)]->y;
            ++back;
        } else {
            lost.push_back(thing);
        }
    }
    for (eng::Instance* t : lost) homeless.push_back({eng::InstanceRef(t), file_of(*t)});
    if (!saved.at.empty())
        std::cerr << "fiverows: save file \"smallbag_save\": the bag cells do not stand in the bag's grid; "
                     "they are laid out anew, and "
                  << back << " bagged things go back to their cells\n";
}

// A hero whose place in the rows cannot be read: one off its row's height goes back to it (a hero
// saved at a height no row has would slide on past its stop and out of the room for good), and one
// whose row cannot be read takes the row its class's record names, else the first free row. With
// no free row it is not brought back, and its class keeps its record.
void settle_heroes(eng::World& w) {
    auto row_of = [](double date) {
        return date >= 1 && date <= 5 && date == std::trunc(date) ? eng::to_whole<int>(date) : 0;
    };
    // Outside the room's width a hero would slide on for good: it rests at its row's stop instead.
    auto rest_if_out = [](Player_father& h) {
        if (h.x >= 0 && h.x <= eng::room_width) return false;
        h.x = hero_rest_x;
        h.motion_set(180, 0);
        return true;
    };
    std::vector<Player_father*> heroes;
    w.each<Player_father>([&](Player_father& h) { heroes.push_back(&h); });
    size_t back = 0;
    std::vector<std::string> told;
    for (Player_father* h : heroes) {
        const int row = row_of(h->date);
        if (!row) continue;
        const bool off_row = h->y != party_row_y(row);
        if (off_row) h->y = party_row_y(row);
        const bool out = rest_if_out(*h);
        back += off_row || out ? 1 : 0;
    }
    Globals& g = w.g();
    for (Player_father* h : heroes) {
        if (row_of(h->date)) continue;
        const int cls = eng::to_whole<int>(h->player_number);
        int row = 0;
        const char* from = "its class's record";
        // The row whose record holds this very hero: its class there at its level and experience.
        for (int r = 1; r <= 5 && !row; ++r) {
            const RecordMap& rec = g.player_value(r);
            if (PLAYER_level_read(cls, rec_date, rec) == r &&
                PLAYER_level_read(cls, rec_level, rec) == h->level &&
                PLAYER_level_read(cls, rec_exp, rec) == h->Exp_min && !party_row_hero(w, r))
                row = r;
        }
        if (!row) from = "the first free row";
        for (int r = 1; r <= 5 && !row; ++r)
            if (!party_row_hero(w, r)) row = r;
        const std::string who = "a hero of " + h->object_name() + " at level " +
                                std::to_string(eng::to_whole<long long>(h->level));
        if (!row) {
            told.push_back(who + " finds no free row and is not brought back; its class keeps its record");
            w.destroy(h);
            continue;
        }
        h->date = row;
        h->y = party_row_y(row);
        rest_if_out(*h);
        told.push_back(who + " takes row " + std::to_string(row) + " (" + from + ")");
    }
    if (back)
        told.insert(told.begin(), std::to_string(back) + (back == 1 ? " hero" : " heroes") +
                                      " saved off their row's place go back to it");
    if (told.empty()) return;
    std::cerr << "fiverows: save file \"jiaose_save\": heroes whose place in the rows cannot be read: ";
    for (size_t i = 0; i < told.size(); ++i) std::cerr << (i ? "; " : "") << told[i];
    std::cerr << "\n";
}

}  // namespace

void load_all(eng::World& w, const eng::Instance& at) {
    tell_missing_files(w);
    LoadClaims claims;
    claims.cells = saved_cells(w);
    load_claims = &claims;
    for (const SaveRow* r : load_order()) r->load(w, at);
    load_claims = nullptr;
    settle_bag(w, claims.cells, claims.homeless);
    // Whatever still shares a cell or a slot (a bag cell laid out anew under two things) goes too.
    for (eng::Instance* t : bag_things_sharing_a_place(w))
        claims.homeless.push_back({eng::InstanceRef(t), file_of(*t)});
    find_homes(w, claims.homeless);
    settle_heroes(w);
}

void save_poll(eng::World& w) {
    eng::Files& files = w.files();
    // A full disk fails every save: its first failure is told with its reason, and the first save
    // that works again ends the run of them.
    int run = files.failures_in_a_row();
    for (const eng::Files::BatchResult& r : files.take_results()) {
        if (r.ok) {
            if (run > 0)
                std::cerr << "fiverows: saving in " << eng::printable(files.dir()) << " works again, after "
                          << run << (run == 1 ? " failed save\n" : " failed saves\n");
            run = 0;
            continue;
        }
        if (run++ > 0) continue;
        std::cerr << "fiverows: saving ";
        if (!r.file.empty()) std::cerr << "\"" << r.file << "\" ";
        std::cerr << "in " << eng::printable(files.dir()) << " failed: " << r.reason
                  << "; nothing of this save was kept, and the next saves try again (told once until one "
                     "works)\n";
        UI_tishikuang_held(w, "存档失败", save_failed_toast_hold);
    }
}

#pragma once
// Named numeric fields of objects and globals.
//
// Every object (and the globals struct) lists its named fields once, through FIELDS(...). The
// list is walked by a FieldVisitor: the dump, the save files and the tweens all find a field by its
// name that way, so a field is never listed twice by hand.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class World;
class Instance;

// A reference to an instance by id; resolves through the world each time it is used.
struct InstanceRef {
    int64_t id = -4;  // -4 is "no instance"
    InstanceRef() = default;
    explicit InstanceRef(int64_t i) : id(i) {}
    InstanceRef(const Instance* inst);  // NOLINT: a ref is made freely from an instance
    bool empty() const { return id < 0; }
    explicit operator bool() const { return !empty(); }
    void clear() { id = -4; }
    // Null when gone or deactivated.
    Instance* get(const World& w) const;
    // Also finds a deactivated instance (still null once destroyed).
    Instance* get_any(const World& w) const;
    bool operator==(const InstanceRef& o) const { return id == o.id; }
};

constexpr int64_t noone = -4;

template <class T>
class Ref;

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void field(const char* name, double& v) = 0;
    virtual void field(const char* name, int& v) = 0;
    virtual void field(const char* name, bool& v) = 0;
    virtual void field(const char* name, InstanceRef& v) = 0;
    virtual void field(const char* name, std::string& v) { (void)name, (void)v; }
    // A typed reference is saved, dumped and tweened as the plain reference it holds.
    template <class T>
    void field(const char* name, Ref<T>& v) {
        field(name, v.raw());
    }
    // Saves, the dump and the tweens carry only the kinds above: a field of any other type would
    // silently drop out of all three, so it does not compile.
    template <class T>
    void field(const char*, T&) {
        static_assert(
            sizeof(T) == 0,
            "a named field is a double, int, bool, eng::InstanceRef, eng::Ref<T> or std::string; keep others "
            "out of FIELDS(...)");
    }
};

// The game's globals derive from this (see World::g()).
struct GlobalsBase {
    virtual ~GlobalsBase() = default;
    virtual void fields(FieldVisitor& v) { (void)v; }
};

// A pointer to one named field of one object, found through its field list.
struct FieldPtr {
    enum Kind { None, Double, Int, Bool, Ref, String } kind = None;
    void* p = nullptr;
    explicit operator bool() const { return kind != None && kind != String; }
    double get() const;
    // Writes v; whole-number kinds take the value rounded toward zero. Non-finite values are refused.
    bool set(double v) const;
};

void report_unknown_field(std::string_view name, std::string_view owner);

// Walks any object that has a `void fields(FieldVisitor&)` member and finds `name`, without a
// report when it has none (for names read from data, and for code that asks whether it has one).
template <class T>
FieldPtr lookup_field(T& obj, std::string_view name) {
    struct Finder : FieldVisitor {
        std::string_view want;
        FieldPtr found;
        void field(const char* n, double& v) override {
            if (!found.p && want == n) found = {FieldPtr::Double, &v};
        }
        void field(const char* n, int& v) override {
            if (!found.p && want == n) found = {FieldPtr::Int, &v};
        }
        void field(const char* n, bool& v) override {
            if (!found.p && want == n) found = {FieldPtr::Bool, &v};
        }
        void field(const char* n, InstanceRef& v) override {
            if (!found.p && want == n) found = {FieldPtr::Ref, &v};
        }
        void field(const char* n, std::string& v) override {
            if (!found.p && want == n) found = {FieldPtr::String, &v};
        }
    } f;
    f.want = name;
    obj.fields(f);
    return f.found;
}

// The same, reporting a name the object does not declare (see engine/report.h).
template <class T>
FieldPtr find_field(T& obj, std::string_view name) {
    FieldPtr f = lookup_field(obj, name);
    if (!f.p) {
        if constexpr (requires { obj.object_name(); })
            report_unknown_field(name, obj.object_name());
        else
            report_unknown_field(name, "the globals");
    }
    return f;
}

}  // namespace eng

// ---- FIELDS(...) -------------------------------------------------------------------------
// Inside a class body: FIELDS(a, b, c) declares the class's own named fields. The parent's list
// is walked first (through OBJECT's `Parent` alias), so inherited fields come along.
#define ENG_PP_CAT_(a, b) a##b
#define ENG_PP_CAT(a, b) ENG_PP_CAT_(a, b)
#define ENG_PP_NARG(...) ENG_PP_NARG_(__VA_ARGS__, ENG_PP_RSEQ())
#define ENG_PP_NARG_(...) ENG_PP_ARG_N(__VA_ARGS__)
#define ENG_PP_ARG_N(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, \
                     _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36,  \
                     _37, _38, _39, _40, _41, _42, _43, _44, _45, _46, _47, _48, _49, _50, _51, _52, _53,  \
                     _54, _55, _56, _57, _58, _59, _60, _61, _62, _63, _64, N, ...)                        \
    N
#define ENG_PP_RSEQ()                                                                                       \
    64, 63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, \
        38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, \
        13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0
#define ENG_F(x) v_.field(#x, x);
#define ENG_FE_1(m, x) m(x)
#define ENG_FE_2(m, x, ...) m(x) ENG_FE_1(m, __VA_ARGS__)
#define ENG_FE_3(m, x, ...) m(x) ENG_FE_2(m, __VA_ARGS__)
#define ENG_FE_4(m, x, ...) m(x) ENG_FE_3(m, __VA_ARGS__)
#define ENG_FE_5(m, x, ...) m(x) ENG_FE_4(m, __VA_ARGS__)
#define ENG_FE_6(m, x, ...) m(x) ENG_FE_5(m, __VA_ARGS__)
#define ENG_FE_7(m, x, ...) m(x) ENG_FE_6(m, __VA_ARGS__)
#define ENG_FE_8(m, x, ...) m(x) ENG_FE_7(m, __VA_ARGS__)
#define ENG_FE_9(m, x, ...) m(x) ENG_FE_8(m, __VA_ARGS__)
#define ENG_FE_10(m, x, ...) m(x) ENG_FE_9(m, __VA_ARGS__)
#define ENG_FE_11(m, x, ...) m(x) ENG_FE_10(m, __VA_ARGS__)
#define ENG_FE_12(m, x, ...) m(x) ENG_FE_11(m, __VA_ARGS__)
#define ENG_FE_13(m, x, ...) m(x) ENG_FE_12(m, __VA_ARGS__)
#define ENG_FE_14(m, x, ...) m(x) ENG_FE_13(m, __VA_ARGS__)
#define ENG_FE_15(m, x, ...) m(x) ENG_FE_14(m, __VA_ARGS__)
#define ENG_FE_16(m, x, ...) m(x) ENG_FE_15(m, __VA_ARGS__)
#define ENG_FE_17(m, x, ...) m(x) ENG_FE_16(m, __VA_ARGS__)
#define ENG_FE_18(m, x, ...) m(x) ENG_FE_17(m, __VA_ARGS__)
#define ENG_FE_19(m, x, ...) m(x) ENG_FE_18(m, __VA_ARGS__)
#define ENG_FE_20(m, x, ...) m(x) ENG_FE_19(m, __VA_ARGS__)
#define ENG_FE_21(m, x, ...) m(x) ENG_FE_20(m, __VA_ARGS__)
#define ENG_FE_22(m, x, ...) m(x) ENG_FE_21(m, __VA_ARGS__)
#define ENG_FE_23(m, x, ...) m(x) ENG_FE_22(m, __VA_ARGS__)
#define ENG_FE_24(m, x, ...) m(x) ENG_FE_23(m, __VA_ARGS__)
#define ENG_FE_25(m, x, ...) m(x) ENG_FE_24(m, __VA_ARGS__)
#define ENG_FE_26(m, x, ...) m(x) ENG_FE_25(m, __VA_ARGS__)
#define ENG_FE_27(m, x, ...) m(x) ENG_FE_26(m, __VA_ARGS__)
#define ENG_FE_28(m, x, ...) m(x) ENG_FE_27(m, __VA_ARGS__)
#define ENG_FE_29(m, x, ...) m(x) ENG_FE_28(m, __VA_ARGS__)
#define ENG_FE_30(m, x, ...) m(x) ENG_FE_29(m, __VA_ARGS__)
#define ENG_FE_31(m, x, ...) m(x) ENG_FE_30(m, __VA_ARGS__)
#define ENG_FE_32(m, x, ...) m(x) ENG_FE_31(m, __VA_ARGS__)
#define ENG_FE_33(m, x, ...) m(x) ENG_FE_32(m, __VA_ARGS__)
#define ENG_FE_34(m, x, ...) m(x) ENG_FE_33(m, __VA_ARGS__)
#define ENG_FE_35(m, x, ...) m(x) ENG_FE_34(m, __VA_ARGS__)
#define ENG_FE_36(m, x, ...) m(x) ENG_FE_35(m, __VA_ARGS__)
#define ENG_FE_37(m, x, ...) m(x) ENG_FE_36(m, __VA_ARGS__)
#define ENG_FE_38(m, x, ...) m(x) ENG_FE_37(m, __VA_ARGS__)
#define ENG_FE_39(m, x, ...) m(x) ENG_FE_38(m, __VA_ARGS__)
#define ENG_FE_40(m, x, ...) m(x) ENG_FE_39(m, __VA_ARGS__)
#define ENG_FE_41(m, x, ...) m(x) ENG_FE_40(m, __VA_ARGS__)
#define ENG_FE_42(m, x, ...) m(x) ENG_FE_41(m, __VA_ARGS__)
#define ENG_FE_43(m, x, ...) m(x) ENG_FE_42(m, __VA_ARGS__)
#define ENG_FE_44(m, x, ...) m(x) ENG_FE_43(m, __VA_ARGS__)
#define ENG_FE_45(m, x, ...) m(x) ENG_FE_44(m, __VA_ARGS__)
#define ENG_FE_46(m, x, ...) m(x) ENG_FE_45(m, __VA_ARGS__)
#define ENG_FE_47(m, x, ...) m(x) ENG_FE_46(m, __VA_ARGS__)
#define ENG_FE_48(m, x, ...) m(x) ENG_FE_47(m, __VA_ARGS__)
#define ENG_FE_49(m, x, ...) m(x) ENG_FE_48(m, __VA_ARGS__)
#define ENG_FE_50(m, x, ...) m(x) ENG_FE_49(m, __VA_ARGS__)
#define ENG_FE_51(m, x, ...) m(x) ENG_FE_50(m, __VA_ARGS__)
#define ENG_FE_52(m, x, ...) m(x) ENG_FE_51(m, __VA_ARGS__)
#define ENG_FE_53(m, x, ...) m(x) ENG_FE_52(m, __VA_ARGS__)
#define ENG_FE_54(m, x, ...) m(x) ENG_FE_53(m, __VA_ARGS__)
#define ENG_FE_55(m, x, ...) m(x) ENG_FE_54(m, __VA_ARGS__)
#define ENG_FE_56(m, x, ...) m(x) ENG_FE_55(m, __VA_ARGS__)
#define ENG_FE_57(m, x, ...) m(x) ENG_FE_56(m, __VA_ARGS__)
#define ENG_FE_58(m, x, ...) m(x) ENG_FE_57(m, __VA_ARGS__)
#define ENG_FE_59(m, x, ...) m(x) ENG_FE_58(m, __VA_ARGS__)
#define ENG_FE_60(m, x, ...) m(x) ENG_FE_59(m, __VA_ARGS__)
#define ENG_FE_61(m, x, ...) m(x) ENG_FE_60(m, __VA_ARGS__)
#define ENG_FE_62(m, x, ...) m(x) ENG_FE_61(m, __VA_ARGS__)
#define ENG_FE_63(m, x, ...) m(x) ENG_FE_62(m, __VA_ARGS__)
#define ENG_FE_64(m, x, ...) m(x) ENG_FE_63(m, __VA_ARGS__)
#define ENG_FOR_EACH(m, ...) ENG_PP_CAT(ENG_FE_, ENG_PP_NARG(__VA_ARGS__))(m, __VA_ARGS__)

// In an object class (after OBJECT): the parent's fields, then these (up to 64 names). A class
// with more writes the override by hand:
//   void fields(eng::FieldVisitor& v_) override { Parent::fields(v_); MORE(a, b) MORE(c, d) }
#define FIELDS(...)                                 \
    void fields(::eng::FieldVisitor& v_) override { \
        Parent::fields(v_);                         \
        ENG_FOR_EACH(ENG_F, __VA_ARGS__)            \
    }
#define MORE(...) ENG_FOR_EACH(ENG_F, __VA_ARGS__)

// For plain structs (the globals of one subsystem): no parent.
#define STRUCT_FIELDS(...)                 \
    void fields(::eng::FieldVisitor& v_) { \
        ENG_FOR_EACH(ENG_F, __VA_ARGS__)   \
    }

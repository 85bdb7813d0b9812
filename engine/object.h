#pragma once
// Object types and the registry of objects by name.
//
// An object is a C++ class derived (directly or through its family parents) from eng::Instance,
// with OBJECT(Name, Parent) in its body and REGISTER_OBJECT(Name) in its .cpp:
//
//   class enemy_1 : public enemy_A_father {
//       OBJECT(enemy_1, enemy_A_father)
//   public:
//       double tier = 1;
//       FIELDS(tier)
//       void step() override;
//   };
//
// Families are the class hierarchy: is_a(family) is true for the object itself and each ancestor.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace eng {

class Instance;

// Which event handlers a type has (set from the class at registration).
enum EventBit : uint32_t {
    EV_BEGIN_STEP = 1u << 0,
    EV_STEP = 1u << 1,
    EV_END_STEP = 1u << 2,
    EV_ALARM = 1u << 3,
    EV_DRAW = 1u << 4,
    EV_ANIMATION_END = 1u << 5,
    EV_PATH_END = 1u << 6,
    EV_OUTSIDE_ROOM = 1u << 7,
    EV_COLLISION = 1u << 8,
    EV_POINTER = 1u << 9,  // any of the instance pointer events
    EV_GLOBAL_POINTER = 1u << 10,
};

struct ObjectType {
    std::string name;
    const ObjectType* parent = nullptr;
    int index = -1;  // position in the registry, fixed once the registry is finalized
    std::function<std::unique_ptr<Instance>()> make;
    uint32_t events = 0;
    // Families whose instances this type's collision handler wants to meet (own and inherited).
    std::vector<const ObjectType*> collides_own;
    std::vector<const ObjectType*> collides;
    std::vector<bool> ancestors;  // by index: the type itself and every parent

    bool is_a(const ObjectType& family) const {
        return family.index >= 0 && static_cast<size_t>(family.index) < ancestors.size() &&
               ancestors[static_cast<size_t>(family.index)];
    }
    bool abstract() const { return !make; }
};

class Registry {
public:
    static Registry& get();
    ObjectType& add(const std::string& name);
    // The object of that name; an unknown name is reported (see engine/report.h) and gives null.
    const ObjectType* find(const std::string& name) const;
    // The same without a report, for names read from data (room files, save files), which check
    // them where they are read.
    const ObjectType* lookup(const std::string& name) const;
    const std::vector<ObjectType*>& all() const { return types_; }
    // Fixes indexes, ancestor bits and inherited collision lists; called by every World on creation.
    void finalize();

private:
    std::vector<ObjectType*> types_;
    std::unordered_map<std::string, ObjectType*> by_name_;  // several handlers look objects up every frame
    bool final_ = false;
};

namespace detail {
template <class T>
uint32_t event_bits();
template <class T, class P>
ObjectType& register_type(const char* name);
}  // namespace detail

}  // namespace eng

// In the class body of every object (abstract family parents included).
#define OBJECT(Name, ParentT)                        \
public:                                              \
    using Parent = ParentT;                          \
    using Self = Name;                               \
    static ::eng::ObjectType& static_type();         \
    const ::eng::ObjectType& type() const override { \
        return Self::static_type();                  \
    }                                                \
                                                     \
private:

// In the object's .cpp. REGISTER_OBJECT for objects that are placed or created; REGISTER_FAMILY
// for parents that are never instances themselves (they still count for is_a and queries).
#define REGISTER_OBJECT(Name)                                                                  \
    ::eng::ObjectType& Name::static_type() {                                                   \
        static ::eng::ObjectType& t = ::eng::detail::register_type<Name, Name::Parent>(#Name); \
        return t;                                                                              \
    }                                                                                          \
    static const ::eng::ObjectType& ENG_PP_CAT(eng_reg_, Name) = Name::static_type();
#define REGISTER_FAMILY(Name) REGISTER_OBJECT(Name)

// In a .cpp: instances of Self get collision(other) for every overlapping instance of Family.
#define COLLIDES(Self, Family)                                                             \
    static const bool ENG_PP_CAT(eng_col_, ENG_PP_CAT(Self, ENG_PP_CAT(_, Family))) = [] { \
        Self::static_type().collides_own.push_back(&Family::static_type());                \
        Self::static_type().events |= ::eng::EV_COLLISION;                                 \
        return true;                                                                       \
    }();

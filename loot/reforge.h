#pragma once
// The forge's two reforge stations: a piece of equipment dropped on one is nudged up, one forging
// stone a release, in every stat roll still below the station's cap.
#include "engine/instance.h"
#include "shell/hub_scene.h"

class O_equip_father;

// What tells the two stations apart: the stone they spend, their cap and their sound.
struct ReforgeKind {
    eng::ObjectType& (*stone)();
    double cap;
    const char* sound;
};

class reforge_station : public BG_move {
    OBJECT(reforge_station, BG_move)
public:
    double zuigao = 0;      // 1 when the piece on it has no roll left below the cap
    double show_value = 0;  // 1 while a piece overlaps it
    FIELDS(zuigao, show_value)
    void create() override;
    void step() override;
    void end_step() override;
    void draw() override;
    void global_released() override;

    const ReforgeKind& kind() const { return kind_; }
    // The piece it works on: of those overlapping it and not in the hand, the nearest; or null.
    O_equip_father* piece() const;

protected:
    explicit reforge_station(const ReforgeKind& kind) : kind_(kind) {}

private:
    const ReforgeKind& kind_;
    void reforge(O_equip_father& piece);
};

class NPC_chongzhu : public reforge_station {  // the low station: green stones, up to 0.9
    OBJECT(NPC_chongzhu, reforge_station)
public:
    NPC_chongzhu();
};
class NPC_chongzhu2 : public reforge_station {  // the high station: red stones, up to 1.2
    OBJECT(NPC_chongzhu2, reforge_station)
public:
    NPC_chongzhu2();
};

// The point the stations test: 46 pixels above the finger, so that the finger does not hide it.
constexpr double reforge_point_above = 46;

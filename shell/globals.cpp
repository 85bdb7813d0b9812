#include "shell/globals.h"

namespace {
const bool installed = [] {
    eng::set_globals_factory([] { return std::make_unique<Globals>(); });
    return true;
}();
}  // namespace

Globals& eng::World::g() {
    return static_cast<Globals&>(globals());
}
Globals& eng::Instance::g() const {
    return world().g();
}

RecordMap& HeroGlobals::player_value(int row) {
    switch (row) {
        case 1:
            return player1_value;
        case 2:
            return player2_value;
        case 3:
            return player3_value;
        case 4:
            return player4_value;
        default:
            return player5_value;
    }
}
ObjectTable& HeroGlobals::player_list(int row) {
    switch (row) {
        case 1:
            return player1_list;
        case 2:
            return player2_list;
        case 3:
            return player3_list;
        case 4:
            return player4_list;
        default:
            return player5_list;
    }
}
ObjectTable& EnemyGlobals::enemy_table(EnemyGroup gr) {
    switch (gr) {
        case EnemyGroup::A:
            return enemy_A_list;
        case EnemyGroup::B:
            return enemy_B_list;
        case EnemyGroup::C:
            return enemy_C_list;
        case EnemyGroup::D:
            return enemy_D_list;
        case EnemyGroup::E:
            return enemy_E_list;
        default:
            return enemy_X_list;
    }
}
double& RunGlobals::key_num(int n) {
    double* v[] = {&key1_num, &key2_num, &key3_num, &key4_num, &key5_num};
    return *v[(n < 1 || n > 5) ? 0 : n - 1];
}
double& RunGlobals::key_timer(int n) {
    double* v[] = {&key1_timer, &key2_timer, &key3_timer, &key4_timer, &key5_timer};
    return *v[(n < 1 || n > 5) ? 0 : n - 1];
}
double& RunGlobals::key_second(int n) {
    double* v[] = {&key1_second, &key2_second, &key3_second, &key4_second, &key5_second};
    return *v[(n < 1 || n > 5) ? 0 : n - 1];
}
double& RunGlobals::key_buff_restart(int n) {
    double* v[] = {&key1_buff_restart, &key2_buff_restart, &key3_buff_restart, &key4_buff_restart,
                   &key5_buff_restart};
    return *v[(n < 1 || n > 5) ? 0 : n - 1];
}

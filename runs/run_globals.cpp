#include "runs/run_globals.h"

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

/*
 * Lets callers pick one of five numbered key fields by number; the order of each address list
 * fixes which field n selects, and the returned reference is the global itself, so assigning to
 * key_num(n) changes that key's charges.
 */
#include "runs/run_globals.h"

#include "shell/numbered.h"

double& RunGlobals::key_num(int n) {
    return numbered<double, 5>({&key1_num, &key2_num, &key3_num, &key4_num, &key5_num}, n, "key_num");
}
double& RunGlobals::key_timer(int n) {
    return numbered<double, 5>({&key1_timer, &key2_timer, &key3_timer, &key4_timer, &key5_timer}, n,
                               "key_timer");
}
double& RunGlobals::key_second(int n) {
    return numbered<double, 5>({&key1_second, &key2_second, &key3_second, &key4_second, &key5_second}, n,
                               "key_second");
}
double& RunGlobals::key_buff_restart(int n) {
    return numbered<double, 5>(
        {&key1_buff_restart, &key2_buff_restart, &key3_buff_restart, &key4_buff_restart, &key5_buff_restart},
        n, "key_buff_restart");
}

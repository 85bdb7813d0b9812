#pragma once
// The monster drop table: turns a dying common enemy's drop roll into its loot.
class enemy_xiaoguai_father;

// Runs on the dying enemy itself (its position and its drop_num).
void C_enemy_drop(enemy_xiaoguai_father& self);

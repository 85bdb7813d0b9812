#pragma once
// The shared tables' types. Tables are built once by their builders when the game room starts and
// never freed while the game runs.
#include <map>
#include <string>
#include <vector>

#include "engine/object.h"

// Key (a whole number) to an object type: enemy groups, skill rows, equipment kinds, chests.
using ObjectTable = std::map<int, const eng::ObjectType*>;
// An ordered list of object types: the room layout lists of a key run's map.
using ObjectList = std::vector<const eng::ObjectType*>;
// A hero progress record: record key ("00" .. "196") to a number.
using RecordMap = std::map<std::string, double>;

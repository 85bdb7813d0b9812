/*
 * Expands the class list once to register each hero's object type.
 */
#include "heroes/hero_classes.h"

#define HERO_CLASS_REGISTER(id, hero, swing, card) REGISTER_OBJECT(hero)
HERO_CLASSES(HERO_CLASS_REGISTER)
#undef HERO_CLASS_REGISTER

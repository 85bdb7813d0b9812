// Must not compile: a float field would drop out of the saves, the dump and the tweens.
#include "engine/instance.h"

class t_float_field : public eng::Instance {
    OBJECT(t_float_field, eng::Instance)
public:
    float speedup = 1;
    FIELDS(speedup)
};

// Blob, the ground hazard: it stands in a danger ring and explodes when it is removed.
#pragma once

#include "code/world/ant.h"

namespace sablecrest {

class State_Blob : public State_Base {
public:
    explicit State_Blob(Ant& actor) : State_Base(actor, "blob") {}
};

class Blob : public Ant {
public:
    Blob(ActorId id, double x, double y);

    Value hurtrate = Value::table();  // for the battle logic

private:
    void iionRender(double /*e*/) override { draw_mesh(); }
    void iiremove() override;
};

}  // namespace sablecrest

// Blob, the ground hazard: it stands in a danger ring and explodes when it is removed.
#pragma once

#include "code/world/ant.h"

namespace sablecrest {

class State_Blob : public State_Base {
public:
    explicit State_Blob(Ant& actor) : State_Base(actor, "blob") {}

    // The battle logic announces a skill; a hazard has no animation for it.
    void showTime(std::int64_t /*skillId*/) {}
};

class Blob : public Ant {
public:
    Blob(ActorId id, double x, double y);

    Value hurtrate = Value::table();  // for the battle logic

private:
    void iionRender(double /*e*/) override { draw_mesh(); }
    void iiremove() override;

    engine::SharedMatrix ring_;
};

}  // namespace sablecrest

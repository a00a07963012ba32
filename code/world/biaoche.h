// Biaoche, the escort cart, with a head board and an HP bar.
#pragma once

#include "code/world/ant.h"

namespace sablecrest {

class Biaoche : public Ant {
public:
    explicit Biaoche(double starting_hp);

    // `selected` is the colour, 1 to 3. Set `team` first: it decides the colour of the HP bar.
    void init(ActorId id, engine::SharedMatrix matrix, int selected);

private:
    void onAddMesh() override;
    void iiupdate(double e) override;
    void ionRender(double e) override;
};

}  // namespace sablecrest

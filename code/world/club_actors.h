// The fixed objects of the guild (club) territory: the bonfire and the artifact (shenqi).
#pragma once

#include "code/world/ant.h"

namespace sablecrest {

// Never culled, drawn in the standard light, and named by a board at a fixed height.
class ClubLandmark : public Ant {
protected:
    using Ant::Ant;

    // Without a model it shows nothing.
    void stand(engine::SharedMesh model, engine::SharedMatrix matrix, ValueView name);

private:
    void ionRender(double e) override;
};

class ClubFire : public ClubLandmark {
public:
    explicit ClubFire(bool lit) : ClubLandmark("clubfire"), isopen(lit) {}

    void init(engine::SharedMatrix matrix);

    const bool isopen;
};

class ClubShenqi : public ClubLandmark {
public:
    explicit ClubShenqi(std::int64_t relic) : ClubLandmark("clubshenqi"), id(relic) {}

    void init(engine::SharedMatrix matrix);

    const std::int64_t id;
};

}  // namespace sablecrest

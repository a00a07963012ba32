// Baoxiang, the treasure chest: it can be picked, opens with an animation, and is outlined while it is the target.
#pragma once

#include <map>

#include "code/world/ant.h"

namespace sablecrest {

class Baoxiang : public Ant {
public:
    Baoxiang();

    // `stem` is the model's path without an extension. Culling attaches the chest once it is in sight.
    void init(std::string stem, engine::SharedMatrix matrix);
    void playOpen(std::string_view name = "open");

    std::string modelid;
    unsigned pickFlag = 2;
    std::string pickWho = "baoxiang";
    std::optional<int> chest_caty;
    std::optional<std::int64_t> chestid;
    engine::SharedAnimation openAnima;
    // For the events of the open animation, each under "af_" and the event's name.
    std::map<std::string, std::function<void()>, std::less<>> handlers;

private:
    void iiupdate(double /*e*/) override { renderByDis(); }
    void onAddMesh() override;
    void iionRender(double e) override;

    bool handle(const std::string& event) const;
};

}  // namespace sablecrest

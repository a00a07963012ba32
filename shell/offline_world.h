// A flat city or guild territory with the own player in it, and its stack of dialogs.
#pragma once

#include <vector>

#include "shell/transcript.h"
#include "shell/ui/dialogs.h"

namespace sablecrest {

class OfflineWorld : public World {
public:
    OfflineWorld(const std::string& kind, const Transcript& transcript);

    // Places the own player, from `Sdata`, and has the camera follow it. This must be `currWorld` by then.
    void enter();
    // A press that no clip took: the own player walks there, and targets the chest under it, if any.
    void press_at(engine::Vec2 screen_point);
    ActorId next_bullet_id() { return ++bullets_; }

    // A dialog that is open already comes to the top, with the new data.
    void popDialog(std::string_view name, ValueView data, ValueView options, bool flag) override;
    Dialog* getDialog(std::string_view name) override;
    int getdialognum() const override { return static_cast<int>(dialogs_.size()); }
    void removeDialog() override;
    void removeAllDialog() override { dialogs_.clear(); }
    // Closes the top dialog, if any, and runs its action.
    void confirm_dialog();
    void refresh_dialogs();

private:
    const Transcript& transcript_;
    std::vector<std::unique_ptr<DialogBox>> dialogs_;
    ActorId bullets_ = 0;
};

}  // namespace sablecrest

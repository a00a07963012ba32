// `Udata` from a scenario.
#pragma once

#include "code/services/user_state.h"
#include "engine/local_storage.h"

namespace sablecrest {

// What features of their own would work out is read from the field of the same name: Udata = {isznqOpen = true}.
class OfflineUser : public UserState {
public:
    // The flags that outlast a restart are kept in the folder, if there is one.
    OfflineUser(ValueView fields, const std::string& folder);

    void set(ValueView name, ValueView value) override;

    double getItemNum(ValueView item_id) const override;
    int getMisstionStar(ValueView mission_id) const override;
    PeakLevel dianfenglv_getinfo() const override;
    std::string getChatContent(ValueView message, ValueView size) const override;
    void rideHorse() override;

    double getdafuwengt() const override { return get("getdafuwengt").number_or(); }
    bool isHolidayOpen() const override { return static_cast<bool>(get("isHolidayOpen")); }
    bool isznqOpen() const override { return static_cast<bool>(get("isznqOpen")); }
    double taskdone(ValueView task) const override { return get("taskdone")[task["id"]].number_or(); }
    Value hddata(ValueView activity) const override { return get("hddata")[activity]; }

private:
    void remind(std::string_view /*activity*/, int /*mode*/) override {}

    engine::LocalStorage kept_;
};

}  // namespace sablecrest

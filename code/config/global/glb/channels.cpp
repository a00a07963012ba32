// CCC: distribution channels (qudao), store pages and sharing. The ids and addresses come from the deployment settings.
#include "code/config/global/glb/families.h"
#include "code/config/settings.h"

namespace sablecrest::glb {
namespace {

// When the player is asked to visit the store page.
void add_store_prompt(ValueView constants) {
    constants.set("reviewtime", 182);
    constants.set("canceltime", 7);
    constants.set("dayrequire", 2);
    constants.set("onlinetime", HOUR);
    constants.set("opentimes", list({3, 600}));
}

}  // namespace

// Mind the keys: a channel id is a number in SHARE_OPID and appshop, and a text in SHARE_URL and QUDAO_NAME.
void add_channels(ValueView constants) {
    using namespace settings;

    const Value sharing = Value::table();
    for (const int channel : sharing_channels) sharing.set(channel, 1);
    const Value store_names = Value::table();
    for (const AppStore& store : app_stores) store_names.set(tostring(store.channel), __(store.name));

    constants.set("SHARE_OPID", sharing);
    constants.set("SHARE_URL", record({{tostring(own_channel), own_share_page}}));
    constants.set("appshop", record({{apple_channel, apple_store_page}, {google_channel, google_store_page}}));
    constants.set("QUDAO_NAME", store_names);
    constants.set("weixinnum", social_account);
    constants.set("VOTE_URL", vote_page);
    add_store_prompt(constants);
}

}  // namespace sablecrest::glb

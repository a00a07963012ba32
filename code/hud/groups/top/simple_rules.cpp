// The top group's rules that only ask a service. A button's other rules, if it has any, are in the files beside this.
#include "code/hud/groups/rules.h"
#include "code/hud/groups/top/top_rules.h"
#include "code/hud/reads.h"
#include "code/services/gating.h"
#include "code/services/requests.h"
#include "code/services/user_state.h"

namespace sablecrest {
namespace {

using namespace rule;

// A distribution channel that has events of its own.
constexpr int partner_channel = 2151;

// A feature and an activity of the same name.
Test unlocked_event(Literal name) {
    // Combines two tests into one that passes only while the feature gate and the activity both
    // hold. The single name is the key for both, so rows whose keys differ spell the pair out:
    // "bf_tgkh" joins the activity "tgkh" to the feature "groupbuy", and "jfkl" joins its own
    // feature to the activity "jifenkuanglan".
    return open(name) && running(name);
}

// Passes when `riches` holds a table under the activity's name; a missing record or a plain value
// fails. It does not tell whether the activity is on, so the rows "bbyl" and "qingrenjie" combine
// it with unlocked_event.
Test has_record(Literal activity) {
    // The lambda captures the name alone and looks in Sdata when it runs, so a record that arrives
    // after the rules were defined still counts.
    return Test([activity] { return Sdata["riches"][activity].is_table(); });
}

// Compares the player's level with the activity's own minimum, `lvlt`, and the minimum itself is
// enough: with 30, level 29 fails and level 30 passes.
Test has_level_for(Literal activity) {
    // A missing `lvlt` reads as 0, which sets no minimum. The test is therefore no proof that the
    // activity exists, and both rows that use it, "znqd" and "zsj", ask unlocked_event as well.
    return Test([activity] { return player("level") >= cfeastBy(activity)["lvlt"].integer_or(); });
}

// Drives the glow of "jingji", not its badge. The answer is compared with 1 exactly, so an answer
// of 0 or 2 leaves the glow off.
bool has_arena_challenge() {
    return JB->call("jjc") == 1;
}

// Decides whether "dafuweng" is shown at all, together with the feature "dfw": at 0 turns the
// button goes, rather than staying without a badge.
bool has_tycoon_turns() {
    return Udata->getdafuwengt() > 0;
}

// Stands alone as the `shown` test of "jrhd": neither a feature gate nor an activity is asked
// beside it, so the user state decides by itself.
bool is_holiday() {
    return Udata->isHolidayOpen();
}

// The same arrangement for "znq", whose visibility rests on this one answer.
bool is_anniversary() {
    return Udata->isznqOpen();
}

// A plain function, so that add_lower_row can wrap it in a Test and then combine or negate it like
// the other tests.
bool is_on_partner_channel() {
    return LoginMgr->channel_id() == partner_channel;
}

// clang-format off
void add_upper_row(CityButtonGroup& group) {
    // Each entry sets only the parts it needs, and the designated initialisers must keep the order
    // shown, badge, glow. A key need not match the button's name: "jchd" takes its badge from
    // "wonder_activity", and "xiaozhouka" is gated by the feature "cz". The badge of "newfeast"
    // repeats the event test, so it cannot be set once the event is over. The badge of "bssy" is
    // set as long as the flag "showbssytishi" is not, and after that only when the check of its
    // two keys passes.
    group.define({
        {"djl",            {.shown = open("djl")}},
        {"maoxian",        {.badge = check({"sl", "yssl", "tz", "sh", "jbfb", "jyfb", "jcfb", "htarget", "worldboss",
                                            "gjbz", "magicfield", "zzfb", "darklink"})}},
        {"hyzj",           {.shown = open("hyzj"),                  .badge = jb("hyzj")}},
        {"jingji",         {.glow = has_arena_challenge}},
        {"xiuxian",        {.badge = check({"dy", "dt", "jk", "cjkc", "taluo", "shangjin"})}},
        {"zhushou",        {.badge = jb("zhushou")}},
        {"daojushop",      {.badge = check({"zsshop", "shop", "rysc", "fusion", "shopyongheng", "shshop", "smsd",
                                            "shizhuang", "shopjbsc", "jierishop", "zuoqishop"})}},
        {"newfeast",       {.shown = unlocked_event("newfeast"),
                            .badge = unlocked_event("newfeast") && jb("newfeast"), .glow = always()}},
        {"shenshi",        {.shown = open("shenshi")}},
        {"xffl",           {.shown = join("xffl"),                  .badge = flag("xffl") || jb("xffl")}},
        {"jchd",           {.badge = jb("wonder_activity")}},
        {"fmsy",           {.shown = unlocked_event("fmsy"),        .badge = check({"whfm", "mezy"})}},
        {"bbyl",           {.shown = unlocked_event("bbyl") && has_record("bbyl")}},
        {"xiaozhouka",     {.shown = open("cz") && running("xiaozhouka"), .badge = jb("xiaozhouka")}},
        {"yuejijin",       {.shown = open("cz") && running("yuejijin"), .badge = jb("yuejijin")}},
        {"zhoujijin",      {.shown = join("zhoujijin"),             .badge = jb("zhoujijin")}},
        {"wjdc",           {.badge = jb("wjdc")}},
        {"ganen",          {.shown = join("ganen")}},
        {"bssy",           {.shown = join("bssy"),
                            .badge = !flag("showbssytishi") || check({"bssy_whfm", "bssy_mezy"})}},
    });
}

// Some of these buttons get the rest of their rules elsewhere. "leichong" has only its badge and
// glow here, while add_timed_rules assigns its `shown`, which also picks the icon and sets a
// timer. When changing such a button, look for its key under `group.rules` as well as in this
// table.
void add_lower_row(CityButtonGroup& group) {
    // Built once and shared by five rows, four that require the channel and one that excludes it.
    // On channel 2151 "xyyy" can be shown and "lyhl" cannot; on another channel it is the other
    // way round.
    const Test partner(is_on_partner_channel);
    // One test serves as both badge and glow of "mybz", so the two cannot disagree. A key added
    // here changes both.
    const Test treasures = check({"mybz", "nybz", "bsbz"});
    // The key of a test often differs from the button's own, so copying a row and renaming only
    // its first column is not enough: "dafuweng" is gated by "dfw", "tomorrow" takes its badge
    // from "mrlq", "fyjc" is shown for "jcjl", "dahuawang" joins "dhw", and "zydhall" needs its
    // own activity but the feature "zydh". The buttons "chaozhizk2" and "chaozhizk3" share the
    // first argument of jb and pass their own name as the second. "xiarikh" and "xiaofeimexzk" ask
    // for their activity again in the badge, so a flag left set cannot raise it afterwards.
    group.define({
        {"fxlp",           {.shown = running("fxlp")}},
        {"dafuweng",       {.shown = Test(has_tycoon_turns) && open("dfw"), .badge = jb("dafuweng"), .glow = always()}},
        {"lunpan",         {.badge = jb("lunpan"),                  .glow = always()}},
        {"mybz",           {.shown = open("mybz"),                  .badge = treasures, .glow = treasures}},
        {"leichong",       {.badge = jb("leichong"),                .glow = always()}},
        {"jijin",          {.shown = unlocked_event("jijin"),       .badge = jb("jijin"), .glow = always()}},
        {"tomorrow",       {.badge = jb("mrlq"),                    .glow = always()}},
        {"shouchong",      {.badge = check({"chongzhi"}),           .glow = always()}},
        {"bsth",           {.badge = jb("bsth")}},
        {"bskh",           {.shown = join("bskh"),                  .badge = jb("bskh")}},
        {"zshg",           {.badge = jb("zshg")}},
        {"czhl",           {.shown = join("czhl"),                  .badge = jb("czhl")}},
        {"xinfukuanghuan", {.shown = join("xinfukuanghuan"),        .badge = jb("xinfukuanghuan")}},
        {"qingrenjie",     {.shown = unlocked_event("qingrenjie") && has_record("qingrenjie"),
                            .badge = jb("qingrenjie")}},
        {"yurenjie",       {.shown = unlocked_event("yurenjie"),    .badge = jb("yurenjie")}},
        {"jrhd",           {.shown = Test(is_holiday),              .badge = jb("jrhd")}},
        {"activities",     {.shown = unlocked_event("activities"),  .badge = jb("activities")}},
        {"guimeng",        {.shown = join("guimeng"),               .badge = shared("guimeng")}},
        {"qixiqrj",        {.shown = join("qixiqrj"),               .badge = jb("qixiqrj")}},
        {"qingrenjhd",     {.shown = join("qingrenjhd"),            .badge = shared("qingrenjhd")}},
        {"shuangshikh",    {.shown = join("shuangshikh"),           .badge = shared("shuangshikh")}},
        {"shengdanj",      {.shown = join("shengdanj"),             .badge = shared("shengdanj")}},
        {"feiyiqd",        {.shown = join("feiyiqd"),               .badge = jb("feiyiqd")}},
        {"hlfb",           {.shown = unlocked_event("hlfb"),        .badge = jb("hlfb")}},
        {"znq",            {.shown = Test(is_anniversary),          .badge = jb("znq")}},
        {"jiaoshijie",     {.shown = join("jiaoshijie"),            .badge = shared("jiaoshijie")}},
        {"czfl",           {.shown = unlocked_event("czfl"),        .badge = jb("czfl")}},
        {"xfmd",           {.shown = unlocked_event("xfmd"),        .badge = jb("xfmd")}},
        {"yybfeast",       {.shown = partner && running("yybdenglu"), .badge = jb("yybfeast")}},
        {"yybqiandao",     {.shown = partner && running("yybqiandao"), .badge = jb("yybqiandao")}},
        {"yybxrhk",        {.shown = unlocked_event("yybxrhk") && partner, .badge = jb("yybxrhk")}},
        {"zydh",           {.shown = unlocked_event("zydh")}},
        {"zydhall",        {.shown = running("zydhall") && open("zydh"), .glow = always()}},
        {"zhekou",         {.shown = unlocked_event("zhekou"),      .badge = jb("zhekou")}},
        {"xyyy",           {.shown = partner && unlocked_event("xyyy"), .badge = jb("xyyy")}},
        {"lyhl",           {.shown = !partner && unlocked_event("lyhl"), .badge = jb("lyhl")}},
        {"hlg",            {.shown = running("hlg"),                .badge = jb("hlg")}},
        {"bf_tgkh",        {.shown = running("tgkh") && open("groupbuy"), .badge = flag("bf_tgkhtishi")}},
        {"lcdny",          {.shown = unlocked_event("lcdny")}},
        {"chaozhizk2",     {.shown = join("chaozhizk2"),            .badge = jb("chaozhizk", "chaozhizk2")}},
        {"chaozhizk3",     {.shown = join("chaozhizk3"),            .badge = jb("chaozhizk", "chaozhizk3")}},
        {"sdcj",           {.shown = unlocked_event("sdcj"),        .badge = jb("sdcj")}},
        {"zsfl",           {.badge = jb("zsfl")}},
        {"fyjc",           {.shown = unlocked_event("jcjl"),        .badge = jb("fyjc")}},
        {"xiarikh",        {.shown = unlocked_event("xiarikh"), .badge = running("xiarikh") && flag("xiarikhtishi")}},
        {"kuanghuansd",    {.shown = join("kuanghuansd"),           .badge = shared("kuanghuansd")}},
        {"bingxuej",       {.shown = join("bingxuej"),              .badge = shared("bingxuej")}},
        {"xiaofeimexzk",   {.shown = unlocked_event("xiaofeimexzk"),
                            .badge = running("xiaofeimexzk") && flag("xiaofeimexzktishi")}},
        {"rexuezr",        {.shown = join("rexuezr"),               .badge = jb("rexuezr")}},
        {"longchaofd",     {.shown = join("longchaofd"),            .badge = jb("longchaofd")}},
        {"blackfriday",    {.shown = unlocked_event("blackfriday"), .badge = jb("blackfriday")}},
        {"veskznq",        {.shown = join("veskznq"),               .badge = jb("veskznq", "veskznq")}},
        {"mjj",            {.shown = join("mjj"),                   .badge = jb("mjj")}},
        {"wanshengjie",    {.shown = join("wanshengjie"),           .badge = jb("wanshengjie", "wanshengjie")}},
        {"yuandanyw",      {.shown = join("yuandanyw"),             .badge = shared("yuandanyw", true)}},
        {"chunjiehd",      {.shown = join("chunjiehd"),             .badge = shared("chunjiehd")}},
        {"dahuawang",      {.shown = join("dhw"),                   .badge = jb("dahuawang")}},
        {"jfkl",           {.shown = open("jfkl") && running("jifenkuanglan")}},
        {"auction",        {.badge = flag("auctionHint")}},
        {"qmcz",           {.shown = join("qmcz"),                  .badge = jb("qmcz")}},
        {"smhk",           {.shown = join("smhk"),                  .badge = shared("smhk")}},
        {"acbuy",          {.badge = jb("acbuy")}},
        {"znqd",           {.shown = unlocked_event("znqd") && has_level_for("znqd"), .badge = jb("znqd")}},
        {"zsj",            {.shown = unlocked_event("zsj") && has_level_for("zsj"), .badge = jb("zsj")}},
        {"ronglu",         {.badge = jb("ronglu")}},
        {"luckystar",      {.shown = join("luckystar"),             .badge = check({"luckystar"})}},
        {"txz",            {.shown = join("txz"),                   .badge = jb("txz")}},
        {"xbvote",         {.shown = join("xbvote"),                .badge = always()}},
    });
}

// For buttons that the list of combined activities may add.
void add_unlisted(CityButtonGroup& group) {
    // Defining a rule here does not add a button; it only has the rule ready under that key.
    // "xszk" and "ydxb" need both running and join to pass, unlike the rows that ask join alone.
    // "wheel" and "wheelplus" are gated by features with other names, "luckywheel" and
    // "luckywheelplus". "huangjiadc" takes its badge from "hd_jieduan" and passes its own name
    // second.
    group.define({
        {"wheel",          {.shown = running("wheel") && open("luckywheel"), .badge = jb("wheel")}},
        {"wheelplus",      {.shown = running("wheelplus") && open("luckywheelplus"), .badge = jb("wheelplus")}},
        {"xylunpan",       {.shown = !always(),                     .badge = jb("xylunpan")}},
        {"xszk",           {.shown = running("xszk") && join("xszk"), .badge = jb("xszk")}},
        {"egg",            {.shown = running("egg"),                .badge = jb("egg")}},
        {"ttjs",           {.shown = join("ttjs"),                  .badge = jb("ttjs")}},
        {"xffhl",          {.shown = join("xffhl"),                 .badge = jb("xffhl")}},
        {"xyyyl",          {.shown = join("xyyyl"),                 .badge = jb("xyyyl", "xyyyl")}},
        {"ydxb",           {.shown = join("ydxb") && running("ydxb"),
                            .badge = check({"ydxb_free", "ydxb_jieudan", "ydxb_paihang", "ydxb_shop"})}},
        {"yuandan",        {.shown = join("yuandan"),               .badge = shared("yuandan")}},
        {"cwbs",           {.shown = join("cwbs"),                  .badge = jb("cwbs")}},
        {"blast",          {.shown = join("blast"),                 .badge = check({"blast"})}},
        {"worldcup",       {.shown = join("worldcup"),              .badge = jb("worldcup")}},
        {"xsys",           {.shown = join("xsys"),                  .badge = jb("xsys")}},
        {"duanzaods",      {.shown = join("duanzaods"),             .badge = jb("duanzaods")}},
        {"huangjiadc",     {.shown = join("huangjiadc"),            .badge = jb("hd_jieduan", "huangjiadc")}},
    });
}
// clang-format on

}  // namespace

// Fills the group from three tables. No key stands in more than one of them, so the order of the
// calls does not matter; keep it that way by giving a new button a row in just one table. Rules
// that need a timer, a text under the button or a computed entry do not fit these tables and are
// assigned to `group.rules` by the other add functions.
void add_simple_rules(CityButtonGroup& group) {
    add_upper_row(group);
    add_lower_row(group);
    add_unlisted(group);
}

}  // namespace sablecrest

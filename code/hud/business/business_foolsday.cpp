/*
 * Judges activity conditions by name, mostly through small stored expressions over the player's
 * state. `value` asks `judge` for the raw result and turns it into a number. The two functions at
 * the end fill a family's table with plain counters first and then with the conditions that need a
 * path of their own.
 */
#include "code/hud/business/business_foolsday.h"

#include "code/core/format.h"
#include "code/hud/reads.h"

namespace sablecrest {

double ExpressionJudges::value(std::string_view fname, ValueView vars) {
    // An error from a lookup, a function or an evaluation ends here, so one bad condition counts
    // as 0 and does not stop the caller.
    try {
        return condition_answer(judge(fname, vars));
    } catch (const Error&) {
        return 0;
    }
}

Value ExpressionJudges::judge(std::string_view fname, ValueView vars) {
    const Value entry = judges[fname];
    const Value data = activity_data(activity_);
    if (entry.is_function()) return entry(Sdata, vars, data);
    // An unknown name also ends here, since its absent entry is neither a function nor a text.
    if (!entry.is_text()) return nothing;
    auto cached = parsed_.find(fname);
    // A text that fails to parse is stored too, as an empty optional, so it costs one parse and
    // then keeps answering nothing.
    if (cached == parsed_.end()) cached = parsed_.emplace(fname, PathExpression::parse(entry.text())).first;
    const std::optional<PathExpression>& expression = cached->second;
    return expression ? expression->evaluate({{"sdata", Sdata}, {"vars", vars}, {data_input_, data}}) : Value();
}

void ExpressionJudges::add_counters(std::initializer_list<Literal> names) {
    // In the foolsday family `login` becomes the expression `foolsday_data.login`.
    for (const Literal name : names) judges.set(name, concat(data_input_, ".", name));
}

// clang-format off
ExpressionJudges festival_judges() {
    ExpressionJudges family("foolsday", "foolsday_data");
    family.add_counters({
        "charge_rmb", "cost", "costenergy", "cwbs_cost", "cykillboss", "czsc_sellout", "denglutwo", "dianliangxx_count",
        "jcjllibao", "jcjlqlyj", "jcjlxiaohao", "jfkljf", "jjctz", "lc_day", "ljlogin", "login", "max_active",
        "snowman_fight", "wansheng_award", "wheelplus_count", "xszksc_limit", "xxwb_open_3", "xzhy", "yntl_open",
        "yuandanlb", "znlb_buy_left", "znlb_buyrecharge",
    });
    // The index comes from the condition: with 7 as `vars[1]`, `czshop_buy` reads
    // `foolsday_data.czshop_buy[7]`.
    assign(family.judges, {
        {"czshop_buy",     "foolsday_data.czshop_buy[vars[1]]"},
        {"item_use",       "foolsday_data.item_use[vars[1]]"},
        {"horse",          "sdata.horses[vars[1]] and 1 or 0"},
        {"lightbar_level", "sdata.lightbar[vars[1]].level and 1 or 0"},
        {"ny_star",        "sdata.pnuyi[vars[1]].star and 1 or 0"},
        {"pet_star",       "sdata.pets[vars[1]].star and 1 or 0"},
    });
    return family;
}

ExpressionJudges hdtj_judges() {
    ExpressionJudges family("hdtj", "hdtjdata");
    family.add_counters({
        "bscostdiam", "chunjiebx_count", "costdiam", "costtl", "denglutwo", "dgqdnum", "dianliangxx_count",
        "duanzaods_count", "hd_cwbs", "lc_day", "ljcz", "longchaofd_star", "pickone_count", "pray", "sjcostdiam",
        "snowman_fight", "tianmiqrj_count", "wheelplus_count", "xssl_cost", "xszksc_limit", "xygs_times", "xyyyl_times",
        "ymsh_times", "yuandanlb", "znlb_buyrecharge", "zuanshihk_chou",
    });
    // `ny_star` and `pet_star` yield the star itself here, while the festival family tests its
    // presence: a star of 3 gives 3 here and 1 there.
    assign(family.judges, {
        {"bianshen", "sdata.bianshen[vars[1]].lv"},
        {"horse",    "sdata.horses[vars[1]] and 1 or 0"},
        {"ny_star",  "sdata.pnuyi[vars[1]].star"},
        {"pet_star", "sdata.pets[vars[1]].star"},
    });
    return family;
}
// clang-format on

}  // namespace sablecrest

// `BIZ`, the home of the business objects and the condition judges: client.provide<Business>(BIZ).
#pragma once

#include "code/hud/business/business_foolsday.h"
#include "code/hud/business/business_outfit.h"
#include "code/hud/business/business_shoplist.h"
#include "code/hud/sweep/business_xiaomishu.h"
#include "code/services/service.h"

namespace sablecrest {

// The two families share condition names, so they are kept as separate objects: `denglutwo` reads
// `foolsday_data.denglutwo` in one and `hdtjdata.denglutwo` in the other. Each also caches its
// parsed expressions for as long as this object lives.
struct Business {
    double foolsday_cond_value(std::string_view fname, ValueView vars) {
        return foolsday_cond_judges.value(fname, vars);
    }
    double hdtjy_cond_value(std::string_view fname, ValueView vars) { return hdtj_cond_judges.value(fname, vars); }

    ExpressionJudges foolsday_cond_judges = festival_judges();
    ExpressionJudges hdtj_cond_judges = hdtj_judges();
    SweepAssistant tinySEC;
};

inline constinit Service<Business> BIZ{"BIZ"};

}  // namespace sablecrest

// The feature gates, badges and activity calendar, as a scenario lists them.
#pragma once

#include "code/services/gating.h"
#include "shell/scenario/scenario.h"

namespace sablecrest {

class ScenarioGating : public Gating {
public:
    // The unlock level of a feature that the scenario does not list.
    static constexpr int never = 999;

    explicit ScenarioGating(const Scenario& scenario) : scenario_(scenario) {}

    bool isopen(std::string_view feature, std::optional<int> level) const override;
    bool isOpenAndTishi(std::string_view feature) const override;
    int getflv(std::string_view feature) const override;
    bool canjoin(std::string_view activity) const override;

    bool fires(std::string_view badge_key) const override { return scenario_.badges.has(badge_key); }
    bool tongyonghd(std::string_view activity, bool /*variant*/) const override { return fires(activity); }
    Value call(std::string_view function, Cells arguments) const override;

private:
    const Scenario& scenario_;
};

class ScenarioCalendar : public ActivityCalendar {
public:
    explicit ScenarioCalendar(const Scenario& scenario) : scenario_(scenario) {}

    Value running(std::string_view activity) const override { return scenario_.activities[activity]; }

private:
    const Scenario& scenario_;
};

}  // namespace sablecrest

// An actor's states: standing and running here, and whatever its kind adds.
#pragma once

#include <memory>
#include <string_view>

#include "engine/animation.h"

namespace sablecrest {

class Ant;

class State_Base {
public:
    State_Base(Ant& actor, std::string_view state_name) : name(state_name), ant(actor) {}
    virtual ~State_Base() = default;

    virtual void enter() {}
    virtual void update(double /*e*/) {}
    // Ends what it is doing. Culling quits a state that then stays the current one.
    virtual void quit() {}
    virtual void moveTo(double /*x*/, double /*y*/) {}
    // The actor's navigation agent has a new goal.
    virtual void runTo() {}

    const std::string_view name;

protected:
    Ant& ant;
};

// A state that plays the animation of its name, and from which the actor can set off.
class State_Free : public State_Base {
public:
    using State_Base::State_Base;

    void enter() override;
    void quit() override;
    void moveTo(double x, double y) override;
    void runTo() override;

private:
    engine::SharedAnimation animation_;
};

class State_Idle : public State_Free {
public:
    explicit State_Idle(Ant& actor) : State_Free(actor, "std") {}
};

// Follows the navigation agent. On arrival the actor stands and its `runOverFun` is called.
class State_Run : public State_Free {
public:
    explicit State_Run(Ant& actor) : State_Free(actor, "run") {}

    void enter() override;
    void update(double e) override;
    void quit() override;
    void runTo() override;

private:
    void face_goal();

    bool running_ = false;
};

class State_Machine {
public:
    // A state may be replaced during any of its own calls: it is kept until the next update.
    void changeState(std::unique_ptr<State_Base> next);
    void update(double e);
    State_Base* currentState() const { return current_.get(); }

private:
    std::unique_ptr<State_Base> current_;
    std::vector<std::unique_ptr<State_Base>> replaced_;
};

}  // namespace sablecrest

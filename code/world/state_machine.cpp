/*
 * Moves an actor between standing and running. A path found by the navigation agent starts a run,
 * each update walks a stretch of it, and arrival brings back the idle state. Changes go through
 * the state machine, which quits the old state before it enters the new one.
 */
#include "code/world/state_machine.h"

#include "code/services/world.h"
#include "code/world/anima.h"
#include "code/world/ant.h"

namespace sablecrest {

void State_Free::enter() {
    if (ant.getSkeleton()) animation_ = ant.playAnima(name);
}

void State_Free::quit() {
    stopAnima({animation_});
}

void State_Free::moveTo(double x, double y) {
    if (ant.navi && ant.navi->find_path(currWorld->pathFinder, {x, y})) runTo();
}

void State_Free::runTo() {
    if (ant.navi) ant.stateMachine.changeState(std::make_unique<State_Run>(ant));
}

void State_Run::enter() {
    running_ = true;
    State_Free::enter();
    face_goal();
}

void State_Run::update(double e) {
    // Read before changeState(), whose quit() clears running_. A run that was already quit goes
    // idle without the callback.
    const bool was_running = running_;
    if (running_ && ant.navi && ant.navi->goal()) {
        ant.step_to(ant.navi->walk(ant.speed * e / 1000));
        if (ant.navi->goal()) return;
    }
    ant.stateMachine.changeState(std::make_unique<State_Idle>(ant));
    if (was_running) ant.runOverFun();
}

void State_Run::quit() {
    running_ = false;
    State_Free::quit();
}

void State_Run::runTo() {
    // A run that was quit but stayed current starts again instead.
    if (running_) return face_goal();
    enter();
}

void State_Run::face_goal() {
    if (ant.navi && ant.navi->goal()) ant.faceToPos(ant.navi->goal()->x, ant.navi->goal()->y);
}

void State_Machine::changeState(std::unique_ptr<State_Base> next) {
    if (current_) current_->quit();
    // Swapped before enter(), which may itself ask for another change.
    std::swap(current_, next);
    if (next) replaced_.push_back(std::move(next));
    if (current_) current_->enter();
}

void State_Machine::update(double e) {
    replaced_.clear();
    if (current_) current_->update(e);
}

}  // namespace sablecrest

/*
 * Turns a compile-time Step into the record of the guide, under the same field names. Translation,
 * the colouring of key phrases and the wrapping of hooks happen here, so a Step itself holds only
 * plain text and a function pointer. The caller supplies the chain event of the sequence's end
 * step.
 */
#include "code/config/global/guide/step.h"

#include "code/config/global/marked_text.h"
#include "code/core/function.h"
#include "code/core/translate.h"

namespace sablecrest::guide {
namespace {

// The words decide whether there is a girl at all: without them, position, sound and time are
// dropped too. Brackets are coloured before translation, because the coloured text is the key.
Value girl_record(const Step& step) {
    const GirlLine& girl = step.girl;
    if (girl.words.empty()) return {};
    return record({
        {"pos", girl.pos},
        {"sound", girl.sound},
        {"t", girl.time},
        {"words", __(colour_brackets(girl.words, "#d200ff"))},
        {"dianji", when(step.caty == "changjing", true)},
    });
}

}  // namespace

// Empty names and words skip translation and give an empty value. `chain_event` matters only for a
// step that tells_next.
Value step_record(const Step& step, ValueView chain_event) {
    return record({
        {"caty", step.caty},
        {"from", step.from},
        {"scene", step.scene},
        {"x", step.x},
        {"y", step.y},
        {"dongdong", step.dongdong},
        {"fanzhuan", step.fanzhuan},
        {"btnname", step.btnname},
        {"menuState", step.menuState},
        {"issub", step.issub},
        {"ishand2", step.ishand2},
        {"btn", step.btn},
        {"indog", step.indog},
        {"dogT", step.dogT},
        {"dogL", step.dogL},
        {"delay", step.delay},
        {"t", step.t},
        {"content", step.image ? record({{"file", step.image}}) : Value()},
        {"girl", girl_record(step)},
        {"isend", step.isend},
        {"gotonext", step.gotonext},
        {"iconPath", step.iconPath},
        {"name", step.name.empty() ? Value() : __(step.name)},
        {"words", step.words.empty() ? Value() : __(step.words)},
        {"point", step.point},
        {"r", step.r},
        {"ignor_skill", step.ignor_skill},
        {"isnext", when(step.isnext, chain_event)},
        {"dealme", step.dealme ? function(step.dealme) : Value()},
        {"depth", step.depth},
    });
}

}  // namespace sablecrest::guide

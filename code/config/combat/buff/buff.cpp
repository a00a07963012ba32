/*
 * Turns a buff row and its kind into the record stored under the row's key. BuffTable::add builds
 * the fields with the helpers, lays the row's own extras over them and passes the result to
 * store(). repeat() goes through store() as well, so neither way can overwrite a buff.
 */
#include "code/config/combat/buff/buff.h"

namespace sablecrest {
namespace {

// These two kinds hold a map even when it is empty.
Value amounts_of(const Buff& buff) {
    const bool is_map = buff.es.size() > 0 || buff.kind.op == "attr" || buff.kind.op == "ink";
    return is_map ? record(buff.es) : Value(buff.kind.share);
}

Value slot_list(SkillSlots slots) {
    if (slots.first == 0) return {};
    // The ladder counts from 1, hence the shift: slots 3 to 5 run n from 1 to 3 and give 3, 4, 5.
    return ladder(1, slots.last - slots.first + 1, [&](int n) { return slots.first + n - 1; });
}

// A text without values may hold a lone "%", so it stays clear of the formatter.
Value shown(const BuffText& desc) {
    if (!desc.text) return {};
    if (!desc.first) return __(desc.text);
    return format(__(desc.text), desc.first, desc.second);
}

}  // namespace

void BuffTable::add(const Buff& buff) {
    const BuffKind& kind = buff.kind;
    const Value fields = record({
        {"id", buff.key},
        {"uid", buff.key},
        {"op", kind.op},
        {"t", buff.t},
        {"es", amounts_of(buff)},
        {"isnotp", kind.isnotp},
        {"attr", kind.attr},
        {"skill", slot_list(kind.skill)},
        {"isdebuff", kind.bearing.isdebuff},
        {"ret", kind.bearing.ret},
        {"isbs", kind.isbs},
        {"isjiansu", kind.isjiansu},
        {"isjingu", kind.isjingu},
        {"icon", kind.icon},
        {"pfx", kind.pfx},
        {"desc", shown(buff.desc)},
    });
    // Comes after the defaults so that a row can replace them: 500003 puts 1003 and 1300 where its
    // key stood as `id` and `uid`.
    assign(fields, buff.more);
    store(buff.key, fields);
}

void BuffTable::add_all(std::span<const Buff> buffs) {
    for (const Buff& buff : buffs) add(buff);
}

void BuffTable::repeat(int key, int original) {
    if (!table_.has(original)) fail_with("buff {#1} repeats the unknown buff {#2}", {key, original});
    store(key, table_[original]);
}

void BuffTable::store(ValueView key, ValueView buff) {
    if (table_.has(key)) fail_with("buff {#1} is defined twice", {key});
    table_.set(key, buff);
}

std::string lasting(std::string_view effect, int milliseconds) {
    return concat(effect, "，持续", seconds(milliseconds), "秒");
}

std::string invincible_for(int milliseconds) {
    return concat(seconds(milliseconds), "秒无敌！");
}

}  // namespace sablecrest

/*
 * Turns item descriptions into records of the `cfg_item` table. A catalogue carries defaults;
 * `family` returns a narrower one with some of them replaced, and `add` fills an item's gaps from
 * them, settles its `lv`, checks the fields and stores the record under its id. One table of
 * fields drives both methods, so inheritance and storage cover the same members. The helpers at
 * the end build turns and headed texts for the item pages.
 */
#include "code/config/item/catalogue.h"

#include <algorithm>

#include "code/config/item/running_numbers.h"

namespace sablecrest {
namespace {

// An absent field is an error under `required` and `shown` and is left out under `optional`;
// `shown` also passes the text through `translated`.
enum class Rule { required, optional, shown };

struct ItemField {
    Literal key;
    Value Item::*member;
    Rule rule = Rule::required;
};

// A new member of `Item` needs a row here, or it would be neither inherited nor stored.
constexpr ItemField item_fields[] = {
    {"id", &Item::id},
    {"name", &Item::name, Rule::shown},
    {"bln", &Item::bln, Rule::shown},
    {"desc", &Item::desc, Rule::shown},
    {"caty", &Item::caty},
    {"itemcaty", &Item::itemcaty},
    {"path", &Item::path},
    {"modelid", &Item::modelid, Rule::optional},
    {"quality", &Item::quality},
    {"quality2", &Item::quality2, Rule::optional},
    {"lv", &Item::lv},
    {"price", &Item::price},
    {"sort", &Item::sort},
    {"stack", &Item::stack},
    {"usable", &Item::usable},
    {"usecost", &Item::usecost},
    {"usecosttype", &Item::usecosttype},
    {"uselimitlv", &Item::uselimitlv, Rule::optional},
    {"usedf", &Item::usedf},
    {"param", &Item::param},
    {"turn", &Item::turn},
    {"whereget", &Item::whereget},
    {"recom", &Item::recom, Rule::optional},
};

std::int64_t store_count = 0;

// Empty texts and bare captions such as "Lv.3" are stored plain.
Value translated(const Value& shown) {
    const std::string_view text = shown.text();
    // ASCII bytes lie below 0x80, so one byte of a Chinese character is enough to ask for a
    // translation. The byte is taken as unsigned because a plain `char` may be negative.
    return std::any_of(text.begin(), text.end(), [](unsigned char byte) { return byte >= 0x80; }) ? __(shown) : shown;
}

// Doubles as the default sort and as the mark of a record with no sort in `running_number`.
constexpr int unsorted = 9999;

// A record of the sort of the run over its id takes the run's number and has none of its own. One of no sort takes
// it where it has none.
Value running_number(const Value& id, const Value& sort, const Value& own) {
    const Run* run = run_over(static_cast<int>(id.integer()));
    // An `lv` marked `omitted` counts as not given, so a run can still number the record.
    const bool given = !own.is_nothing() && own != omitted;
    if (run && run->sort == sort) {
        if (given) fail(concat("item ", id, " has an lv of its own in the run of sort ", sort, " from ", run->id));
        return number_in(*run, static_cast<int>(id.integer()));
    }
    if (given || !run || sort != unsorted) return own;
    return number_in(*run, static_cast<int>(id.integer()));
}

}  // namespace

Item::~Item() = default;

// Id, name, path, quality and `lv` have no default here: a family, the item or, for `lv`, a run
// must supply them.
Catalogue::Catalogue()
    : items_(cfg_item.get()),
      defaults_{.bln = "",
                .desc = "",
                .caty = "cailiao",
                .itemcaty = "daoju",
                .price = 0,
                .sort = unsorted,
                .stack = 9999,
                .usable = true,
                .usecost = 0,
                .usecosttype = "",
                .usedf = "",
                .param = EMPTY.get(),
                .turn = EMPTY.get(),
                .whereget = EMPTY.get()} {}

// Only the fields that are set replace a default, and the change is made in a copy, so sibling
// families don't affect each other.
Catalogue Catalogue::family(const Item& defaults) const {
    Catalogue narrower = *this;
    for (const ItemField& field : item_fields) {
        if (!(defaults.*field.member).is_nothing()) narrower.defaults_.*field.member = defaults.*field.member;
    }
    return narrower;
}

void Catalogue::add(const Item& item) const {
    // The extra place is for `usecondition`, which has no row in the field table.
    const Value stored = Value::table(0, std::size(item_fields) + 1);
    const auto field = [&](Value Item::*member) -> const Value& {
        return (item.*member).is_nothing() ? defaults_.*member : item.*member;
    };
    // Worked out before the loop, since it depends on the id and the sort as well as on `lv`
    // itself.
    const Value lv = running_number(field(&Item::id), field(&Item::sort), field(&Item::lv));
    for (const auto& [key, member, rule] : item_fields) {
        const Value& value = member == &Item::lv ? lv : field(member);
        if (value.is_nothing() || value == omitted) {
            if (rule != Rule::optional) fail(concat("item ", item.id, " lacks ", key));
        } else {
            stored.set(key, rule == Rule::shown ? translated(value) : value);
        }
    }
    // Has to follow the loop, which stores `whereget`; the sources then stand in for a missing
    // recommendation.
    if (!stored.has("recom")) stored.set("recom", stored["whereget"]);
    stored.set("usecondition", EMPTY.get());
    items_.set(stored["id"], stored);
    // Counts calls and not distinct ids, so storing an id twice adds two.
    ++store_count;
}

std::int64_t Catalogue::stores() {
    return store_count;
}

Value turn_to(ValueView dialog, ValueView tab1) {
    return record({{"isscene", false}, {"name", dialog}, {"tab1", tab1}});
}

std::string purpose(ValueView text) {
    return lines({purpose_heading, text});
}

std::string source(ValueView text) {
    return lines({source_heading, text});
}

}  // namespace sablecrest

/*
 * Fills item slots with icon, name, count and caption, and decides what a click or long press on
 * them does. A filler looks the record up, draws it, notes the reference in the clip's ItemSlot
 * and then hangs a SlotClick on it; that click keeps the record and count from filling but reads
 * the ItemSlot when it runs. Tip triggers draw nothing: they note a reference and a position, and
 * their handlers look the item up when pressed. Dialogs go through currWorld, tips through UiTop.
 */
#include "code/common/item_slots.h"

#include <cmath>

#include "code/common/html.h"
#include "code/common/images.h"
#include "code/common/items.h"
#include "code/config/builders.h"
#include "code/config/settings.h"
#include "code/config/standin/grades.h"
#include "code/core/number_texts.h"
#include "code/services/gating.h"
#include "code/services/main_ui.h"
#include "code/services/player_state.h"
#include "code/services/ui_movie.h"
#include "code/services/world.h"
#include "engine/platform.h"

namespace sablecrest {
namespace {

using engine::Clip;

enum class SlotKind { plain, activity, list_button };

// A slot's click: the preview that the record's `spop` names, else the equipment tip, else the item dialog.
struct SlotClick {
    SlotKind kind;
    engine::ClipRef slot;
    Value item;
    Value count;  // as given when the slot was filled
    bool no_equip = false;

    void operator()(Clip&) const {
        if (!slot || !currWorld) return;
        const ItemSlot shown = slot->data<ItemSlot>();
        const Value preview = item["param"]["spop"];
        // With game_master set, a shift-click sends a "getitem" request instead of opening
        // anything. Tested first, it wins over preview, equipment tip and dialog.
        if (settings::game_master && engine::platform().input.shift && has_shortcut(preview)) {
            currWorld->sendCS("getitem", record({{"id", shown.itemid}, {"num", shortcut_amount(shown, preview)}}));
        } else if (preview) {
            open_preview(shown, preview);
        } else if (item["caty"] == "equip" && !no_equip) {
            open_equipment(shown);
        } else if (is_in_town() || currWorld->iiname == "courtyard") {
            // Equipment gets here too when no_equip is set. Outside the town and the courtyard the
            // click does nothing and makes no sound.
            play_click_sound();
            currWorld->popDialog("item", record({{"itemid", shown.itemid}, {"nonewjob", when(shown.nonewjob, true)}}));
        }
    }

    static bool is_in_town() { return currWorld->iname == "city" || currWorld->iname == "jiehuang"; }

    bool has_shortcut(ValueView preview) const {
        return kind != SlotKind::list_button || !preview || preview["caty"] == "bianshen";
    }

    // Coin and diamond have fixed amounts. Without a preview the number is read back from the
    // slot's "num" text, so a slot showing 25 asks for 25. With one, the count from filling is
    // used, except that an activity slot asks for 100.
    std::int64_t shortcut_amount(const ItemSlot& shown, ValueView preview) const {
        constexpr int fallback = 100;
        if (shown.itemid == "coin") return 1'000'000;
        if (shown.itemid == "diamond") return 100'000;
        if (!preview) return Value(tonumber(slot->field("num").text())).integer_or(fallback);
        return kind == SlotKind::activity ? fallback : count.integer_or(fallback);
    }

    // A preview whose category fits no branch, or whose further condition fails, opens nothing:
    // the click doesn't go on to the equipment tip or the item dialog. JB is asked only once the
    // category fits.
    void open_preview(const ItemSlot& shown, ValueView preview) const {
        const Value caty = preview["caty"];
        if (caty == "wing" && JB->isOpenAndTishi("ny")) {
            currWorld->popDialog("wing", record({{"from", "wing_add"}, {"hidelist", true}, {"id", preview["id"]}}));
        } else if (caty == "pet" && JB->isOpenAndTishi("pet")) {
            currWorld->popDialog("pet_preview", record({{"petId", preview["id"]}}));
        } else if (caty == "bianshen" &&
                   (is_in_town() || (kind == SlotKind::list_button && currWorld->iiname == "godone"))) {
            play_click_sound();
            currWorld->popDialog("item", record({{"itemid", shown.itemid}}));
        } else if (caty == "bianshenequip" && kind != SlotKind::activity) {
            currWorld->popDialog("bianshenequip_en_tip_cx", record({{"itemId", shown.itemid}}));
        }
    }

    static void open_equipment(const ItemSlot& shown) {
        play_click_sound();
        const Value info = record({{"id", shown.itemid}});
        currWorld->popDialog("equiptip",
                             record({{"from", "backpack"}, {"ischat", true}, {"info", info}, {"sdata", Sdata}}),
                             record({{"mask_alpha", 50}}));
    }
};

void hide_tips(Clip&) {
    UiTop->hideTips();
}

void add_long_press(Clip& button, Clip& slot) {
    button.longClickStart = [slot = slot.ref()](Clip&) {
        if (slot) UiTop->itemtips_p(*slot);
    };
    button.longClickEnd = hide_tips;
}

// A record without a quality is drawn as 1, and "effect" follows "quality" unless the record has a
// quality2. The "itemName" child is optional, the "icon" field is not.
void draw_item(Clip& slot, ValueView item, ValueView job, bool hide_name) {
    const std::int64_t quality = item["quality"].integer_or(1);
    slot["quality"].gotoAndStop(quality);
    slot["effect"].gotoAndStop(item["quality2"].integer_or(quality));
    const ItemLook look = getItemPath(item, job.text());
    look.path.empty() ? slot.field("icon").set_text("") : UI::htmlImg(slot.field("icon"), look.path);
    if (!slot.child("itemName")) return;
    engine::TextField& name = slot.field("itemName");
    name.set_text(hide_name ? "" : look.name);
    name.set_textColor(quality_rgb(quality));
}

// An error record is treated like no_click: the slot gets the caller's handler, which may be
// empty, and no long-press tip.
void set_clicks(Clip& slot, const SlotClick& road, const SlotOptions& options) {
    const bool is_off = options.no_click || road.item["err"];
    slot.click = is_off ? options.click : road;
    if (!is_off && !slot.data<ItemSlot>().notpress) add_long_press(slot, slot);
}

// Up to 999999 the count is written in full, above that in units of ten thousand, rounded down:
// 1234567 gives floor(123.4567) = 123 and the unit sign. Zero or less gives an empty text.
std::string plain_count_text(double count) {
    if (count <= 0) return "";
    return count > 999999 ? concat(std::floor(count / 10000), __("万")) : tostring(count);
}

// The tip goes to the right if 340 units fit there before a margin of 20, else to the left, with
// its x 170 from the clip's edge. A clip 100 wide at x 200 needs 590 and gets its tip at 420. A
// clip 80 high at y 150 leaves 150 - 40 - 60 = 50 above, less than 60, so the tip goes below, to
// 290.
engine::Vec2 tip_position(const Clip& clip, engine::Vec2 at) {
    const double half_width = clip.width() / 2, half_height = clip.height() / 2;
    const bool fits_right = at.x + half_width + 340 <= uiWidth() - 20;
    const bool fits_above = at.y - half_height - 60 >= 60;
    return {fits_right ? at.x + half_width + 170 : at.x - half_width - 170,
            fits_above ? at.y - 80 : at.y + half_height + 100};
}

// Where a tip trigger stood when it was set up.
struct TipAnchor {
    engine::Vec2 position{0};
};

void show_tip_of_catalogue_item(Clip& clip) {
    const Value item = cfg_item[clip.data<ItemSlot>().itemid];
    if (item) show_item_tip(clip, clip.data<TipAnchor>().position, item);
}

void open_item_state(Clip& clip) {
    const Value item = cfg_item[clip.data<ItemSlot>().itemid];
    if (!item || !currWorld) return;
    play_click_sound();
    currWorld->popDialog(
        "item", record({{"exist", true}, {"status", "itemstate"}, {"withgetfrom", true}, {"itemid", item["id"]}}));
}

}  // namespace

Value initItemMc(Clip& slot, ValueView reference, ValueView count, const SlotOptions& options) {
    const Value item = getItemConfigExt(reference);
    if (!item) fail(format("[_G.initItemMc] no item where itemid = %s", reference));
    slot.field("num").set_text(plain_count_text(count.number_or()));
    slot.field("LBName").set_text(options.no_caption ? "" : item["bln"].text_or());
    draw_item(slot, item, sjob(options.nonewjob), options.hide_name);
    slot.data<ItemSlot>().itemid = reference;
    slot.data<ItemSlot>().nonewjob = options.nonewjob;
    set_clicks(slot, {SlotKind::plain, slot.ref(), item, count, options.no_equip}, options);
    return item;
}

Value initItemMcExt(Clip& slot, ValueView reference, ValueView count, const SlotOptions& options) {
    const Value known = getItemConfigExt(reference, "gtzb");
    // Whatever isn't a table becomes the stub, whose err flag makes set_clicks leave out the
    // dialog and the tip.
    const Value item = known.is_table() ? known : item_stub();
    slot.field("num").set_text(count.number_or() > 0 ? formatNumText(count.integer()) : "");
    slot.field("LBName").set_text(item["bln"].text_or());
    draw_item(slot, item, sjob(), options.hide_name);
    slot.data<ItemSlot>().itemid = reference;
    set_clicks(slot, {SlotKind::activity, slot.ref(), item, count, options.no_equip}, options);
    return item;
}

// Filling gives the slot a click and a tip of its own. The list's button then gets the same tip,
// and either the caller's click or one whose record comes straight from cfg_item.
Clip& initItemMcForList(ButtonList& list, Clip& slot, ValueView item_id, ValueView count, Clip::Handler click) {
    initItemMc(slot, item_id, count);
    Clip& button = list.addButton(slot);
    button.click = click ? std::move(click) : SlotClick{SlotKind::list_button, slot.ref(), cfg_item[item_id], count};
    add_long_press(button, slot);
    return button;
}

void show_item_tip(const Clip& clip, engine::Vec2 at, ValueView item) {
    const engine::Vec2 tip = tip_position(clip, at);
    UiTop->showTips(formatToHtml(item["name"].text_or(), {.color = quality_html(item["quality"].integer_or(1))}),
                    item["desc"].text_or(), tip.x, tip.y);
}

void addTipsBtn(Clip& clip, ValueView item_id) {
    clip.data<TipAnchor>().position = clip.global_position();
    // Written on every call, while the handlers below are set only where none exist. They read the
    // ItemSlot when they run, so another call with a new id switches the item without replacing
    // them.
    clip.data<ItemSlot>().itemid = item_id;
    if (!clip.click) clip.click = open_item_state;
    if (!clip.longClickStart) clip.longClickStart = show_tip_of_catalogue_item;
    if (!clip.longClickEnd) clip.longClickEnd = hide_tips;
}

}  // namespace sablecrest

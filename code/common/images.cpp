/*
 * Shows images in clips and in text fields. In a clip, the old content is unloaded and a new
 * holder made, which is then shifted against the clip's origin to align the image. In a text
 * field, the image is an `img` tag that names an icon file. Images from the network go through
 * local storage: a download is written there first and then shown by the same path as one stored
 * earlier.
 */
#include "code/common/images.h"

#include "code/config/names.h"
#include "code/core/format.h"
#include "code/services/user_state.h"
#include "code/services/world.h"
#include "engine/platform.h"

namespace sablecrest {
namespace {

using engine::Align;
using engine::Clip;
using engine::Image;

constexpr double diamond_size = 25;

struct RememberedSize {
    std::optional<engine::Vec2> size;
};

Image load_icon(std::string_view file) {
    return engine::load_image(concat("res/icon/", file));
}

Clip& replace_content(Clip& clip, std::string holder_name) {
    clip.unload();
    return clip.create_empty(std::move(holder_name), 0);
}

void show_aligned(Clip& holder, Image image, std::string_view align) {
    // "r" wins over "l" and "t" over "b", and a direction without a letter is centred. An image of
    // 40 by 20 with "r" is put at x -40 and y -10.
    const auto has = [&](char edge) { return align.find(edge) != align.npos; };
    holder.x = has('r') ? -image.width : has('l') ? 0 : -image.width / 2;
    holder.y = has('t') ? 0 : has('b') ? -image.height : -image.height / 2;
    // Comes last, because the lines above still need the size of the image that is moved away
    // here.
    holder.set_image(std::move(image));
}

void show_stored(Clip& holder, const std::string& name, const UrlImageOptions& options) {
    Image image = engine::load_stored_image(name);
    image.width = options.width.value_or(image.width);
    image.height = options.height.value_or(image.height);
    show_aligned(holder, std::move(image), options.align);
    Udata->set("loadOver", true);
}

std::string digit_file(char character, std::string_view font) {
    // These two have files of their own, whatever the font. Other characters follow it: "7" in
    // font "num_3" is "num_3_7.png".
    if (character == 'z') return "z.png";
    if (character == 'p') return "num_3_z1.png";
    return concat(font, "_", std::string_view(&character, 1), ".png");
}

Image digit_image(const std::string& file, const NumberOptions& options) {
    if (currWorld && !currWorld->numberimgcache.contains(file)) currWorld->numberimgcache[file] = load_icon(file);
    // Works on a copy, so the grey and the tint set below don't reach the cached image, which
    // other numbers share.
    Image image = currWorld ? currWorld->numberimgcache[file] : load_icon(file);
    img2gray(image, options.grey);
    if (!options.grey) image.tint = options.tint;
    return image;
}

std::string icon_tag(std::string_view icon) {
    return format("<img src='img://res/icon/%s.png'>", engine::escape_html(icon));
}

}  // namespace

Clip* UI_LoadImg(Clip& clip, std::string_view file, const ImageOptions& options) {
    // An empty name leaves the clip's present content in place.
    if (file.empty()) return nullptr;
    Clip& holder = replace_content(clip, "img");
    if (file == diamond_movie) {
        holder.attach(diamond_movie, "movie", 0);
        // The diamond is a movie of fixed size, so it is centred by hand at -12.5 and the options
        // have no effect on it. The null result means that there is no image holder to work on.
        holder.x = holder.y = -diamond_size / 2;
        return nullptr;
    }
    Image image = load_icon(file);
    // A scale takes precedence over a square size when both are given.
    if (options.scale) {
        image.width *= *options.scale;
        image.height *= *options.scale;
    } else if (options.square_size) {
        image.width = image.height = *options.square_size;
    }
    show_aligned(holder, std::move(image), options.align);
    return &holder;
}

void UI_LoadUrlImg(Clip& clip, const std::string& address, const UrlImageOptions& options) {
    engine::Platform& platform = engine::platform();
    // The part after the last slash serves as the name in storage, so it has to pass as a file
    // name before anything is read or written.
    const std::string name = address.substr(address.rfind('/') + 1);
    if (!address.starts_with("http://") || !engine::LocalStorage::is_file_name(name)) {
        return platform.console.print("formal error!!");
    }
    Clip& holder = replace_content(clip, "urlImg");
    if (platform.storage.exists(name)) return show_stored(holder, name, options);
    // The holder goes when the clip is removed or given another image, and then a late download shows nothing.
    platform.network->download(address, [name, options, waiting = holder.ref()](std::optional<std::string> body) {
        // A missing or empty body, or a failed write, ends it here with the holder left empty. The
        // write comes before the test of the holder, so even a download that arrives too late is
        // there for the next call.
        if (!body || body->empty() || !engine::platform().storage.write(name, *body)) return;
        if (waiting) show_stored(*waiting, name, options);
    });
}

void img2gray(Image& image, bool grey) {
    // Only ever turns grey on: passing false leaves an image that is already grey as it was.
    if (grey) image.grey = true;
}

void setBgImg(Clip& clip, std::string_view name, bool no_scale) {
    UI_LoadImg(clip, concat(name, ".png"));
    // A name without an entry keeps the image's own size.
    const Value size = dialog_size[name];
    if (no_scale || !size) return;
    clip.set_width(size["w"].number());
    clip.set_height(size["h"].number());
}

void setFlagIcon(engine::TextField& field, ValueView flag_id) {
    // Flag 0 stands for the configured default.
    const std::int64_t id = flag_id == 0 ? CCC["flagid0"].integer_or() : flag_id.integer_or();
    // The id holds two indices: 3012 is flag 12 of group 3.
    const Value icon = cfg_national[id / 1000]["flags"][id % 1000];
    icon ? UI::htmlImg(field, icon.text()) : field.set_text("");
}

void UI_Number(ValueView number, Clip& clip, std::string_view font, const NumberOptions& options) {
    constexpr double word_x = -18, word_advance = 46;  // "z" and "p" are words that lead the digits
    Clip& holder = replace_content(clip, "numbers");
    double pen = 0;
    int position = 0;
    for (const char character : tostring(number)) {
        ++position;
        // The position is also the depth, which keeps the digits' depths distinct.
        Clip& digit = holder.create_empty(concat("mc", position), position);
        if (character == 'd') {
            digit.attach(diamond_movie, "movie", 0);
        } else {
            digit.set_image(digit_image(digit_file(character, font), options));
        }
        const bool is_word = character == 'z' || character == 'p';
        // A word has a fixed place and moves the pen by a fixed step. For "z12" with digits 20
        // wide, the word stands at -18 and the digits at 46 and 66, and the pen ends at 86.
        digit.x = is_word ? word_x : pen;
        digit.y = -digit.height() / 2;
        pen += is_word ? word_advance : digit.width();
    }
    // Only after the loop is the full width known that the alignment needs.
    holder.x = -engine::aligned_offset(options.align, pen);
}

namespace UI {

void htmlImg(engine::TextField& field, std::string_view icon) {
    std::optional<engine::Vec2>& size = field.data<RememberedSize>().size;
    // Remembered at the first call, because the automatic sizing below changes the field, and a
    // later icon would otherwise take its size from the one before.
    if (!size) size = {field.width(), field.height()};
    field.set_htmlText(format("<img src='img://res/icon/%s.png' width='%d' height='%d'>", engine::escape_html(icon),
                              size->x, size->y));
    field.set_autoSize(Align::left);
}

void htmlImgs(engine::TextField& field, ValueView icons) {
    std::string html;
    for (const Value& icon : icons.items()) html += icon_tag(tostring(icon));
    field.set_htmlText(html);
    field.set_autoSize(Align::center);
}

void htmlNumber(engine::TextField& field, ValueView digits, std::string_view font) {
    std::string html;
    for (const Value& digit : digits.items()) html += icon_tag(concat(font, "_", digit));
    field.set_htmlText(html);
    field.set_autoSize(Align::left);
}

std::string formatNum2Img(ValueView number, std::string_view prefix) {
    // With the prefix "red", 42 becomes the icons "red_4" and "red_2". Without one, the character
    // alone is the icon's name.
    const std::string stem = prefix.empty() ? "" : concat(prefix, "_");
    std::string html;
    for (const char character : tostring(number)) html += icon_tag(stem + character);
    return html;
}

}  // namespace UI
}  // namespace sablecrest

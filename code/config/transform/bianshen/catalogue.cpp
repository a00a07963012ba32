// The twenty transformations: their forms, skills and pictures.
#include "code/config/transform/bianshen/families.h"

namespace sablecrest {
namespace {

// A preview scene of the form's own, and the marker at which its model stands in it. The camera is always "bsxt".
struct Stage {
    Literal backdrop;  // yuanicon; empty for none
    Literal scene;     // empty for no scene of its own
    Literal marker;
};

constexpr Stage collectors_stage = {"ui_bg_bianshen_2", "ui_bianshenxitong_guangxiao_1.sen", "marker_bsxt_guaiwu"};
constexpr Stage ancient_god_stage = {{}, "ui_bianshenxitong.sen", "marker_hyjw"};

// The turret and the tank are lent out in the crystal battle, and start invincible.
constexpr GameTime far_off = 878102400;  // 2027-10-29

// Filled when announced, with the names of the server, the player and the transformation.
constexpr Literal ancient_god_announcement = "来自%s服务器的%s激活了六星变身%s，在神的面前颤抖吧凡人！";

struct Form {
    int model;
    int faction;
    int star;
    int order;
    int speed;
    int seconds;
    ValueView scale;
    double scale2;
    ValueView scene_scale;
    int exclusive_skill;
    int common_skill;
    int pg_skill;
    int pet_skill;
    // What only some forms have, named as the fields of the record.
    struct Own {
        Literal staricon = "star_2";
        bool icon = true;            // `icon`, which repeats `headicon2`
        int tsskillid = 0;           // an extra exclusive skill
        bool isguangbo = false;      // the activation is announced
        Stage stage = {};            // yuanicon, scene, camera and marker
        GameTime showtime = 0;       // shown from then on
        int addbuffs = 0;            // a buff that comes with taking the form
        Literal quanfuguangbo = {};  // the whole-server announcement of the activation
    } own = {};
};

// clang-format off
constexpr Form forms[transformation_count] = {
    //        model faction star order speed seconds scale scale2 scene exclusive common  pg      pet
    /*  1 */ {33,   2,      3,   102,  60,   20,     {},   1.5,   {},   88000,    88004,  87000,  88100},
    /*  2 */ {47,   3,      3,   103,  60,   20,     {},   0.5,   0.7,  88001,    88005,  87001,  88101},
    /*  3 */ {15,   1,      3,   104,  60,   20,     {},   0.6,   {},   88002,    88006,  87002,  88102},
    /*  4 */ {85,   4,      4,   101,  60,   20,     {},   0.6,   {},   88003,    88007,  87003,  88103},
    /*  5 */ {133,  2,      2,   97,   75,   20,     {},   1,     {},   88012,    89012,  87008,  88105},
    /*  6 */ {203,  6,      3,   110,  60,   20,     {},   0.7,   {},   88014,    89014,  87010,  88101,
              {.isguangbo = true}},
    /*  7 */ {204,  6,      3,   402,  60,   20,     1.5,  0.7,   {},   88016,    89016,  87012,  88101,
              {.isguangbo = true, .stage = collectors_stage, .showtime = 578102400}},  // 2018-04-27
    /*  8 */ {12,   1,      3,   104,  60,   20,     {},   0.7,   {},   88013,    89013,  87009,  88101,
              {.staricon = "star_2_r"}},
    /*  9 */ {90,   5,      4,   302,  75,   20,     {},   0.8,   {},   88009,    89009,  87005,  88105},
    /* 10 */ {208,  4,      4,   302,  0,    60,     {},   0.8,   1.2,  100012,   100012, 100011, 88105,
              {.showtime = far_off, .addbuffs = 70011}},
    /* 11 */ {209,  4,      4,   302,  98,   120,    {},   0.8,   0.6,  100002,   100002, 100001, 88105,
              {.showtime = far_off, .addbuffs = 70013}},
    /* 12 */ {205,  6,      3,   403,  60,   20,     1.6,  0.5,   {},   88018,    89018,  87014,  88101,
              {.icon = false, .stage = collectors_stage, .showtime = 582854400}},  // 2018-06-21
    /* 13 */ {29,   2,      3,   202,  60,   20,     {},   0.5,   {},   88010,    89010,  87006,  88105},
    /* 14 */ {71,   4,      4,   301,  60,   20,     0.8,  0.5,   0.8,  88008,    89008,  87004,  88104},
    /* 15 */ {220,  4,      5,   401,  60,   20,     1,    1,     1,    88020,    89020,  87016,  88104,
              {.tsskillid = 89201}},
    /* 16 */ {77,   1,      5,   402,  75,   20,     0.4,  0.4,   0.4,  88021,    89021,  87015,  88104},
    /* 17 */ {130,  1,      5,   403,  75,   20,     0.6,  0.5,   0.7,  88017,    89017,  87013,  88105},
    /* 18 */ {14,   1,      4,   404,  75,   20,     {},   0.8,   {},   88015,    89015,  87011,  88105},
    /* 19 */ {28,   3,      5,   405,  75,   20,     0.6,  0.5,   0.7,  88011,    89011,  87007,  88105},
    /* 20 */ {81,   7,      6,   202,  80,   20,     {},   0.5,   0.8,  88022,    89022,  87018,  88105,
              {.icon = false, .tsskillid = 88023, .stage = ancient_god_stage,
               .quanfuguangbo = ancient_god_announcement}},
};
// clang-format on

Value transformation_record(int id) {
    const Form& form = forms[id - 1];
    const Form::Own& own = form.own;
    const Stage& stage = own.stage;
    const bool collectors = form.faction == collectors_faction;
    const bool staged = !stage.scene.empty();
    const Literal stem = transformation_name(id).stem;
    const Value icon = concat("bianshen_tj_", stem);
    return record({
        {"name", __(transformation_name(id).name)},
        {"zhenying", form.faction},
        {"star", form.star},
        {"staricon", own.staricon},
        {"order", form.order},
        {"modelid", form.model},
        {"speed", form.speed},
        {"bstime", form.seconds},
        {"petbstime", 20},
        {"petbscd", 99},
        {"skillid", form.exclusive_skill},
        {"ggskillid", form.common_skill},
        {"pgskillid", form.pg_skill},
        {"petskillid", form.pet_skill},
        {"bianshenicon", concat("skill_bianshen_a_", stem)},
        {"headicon", concat("face_bianshen_", stem)},
        {"headicon2", icon},
        {"icon", when(own.icon, icon)},
        {"mainpic", concat("bianshen_", stem)},
        {"tujianpic", concat("bianshen_tujian_", stem)},
        {"scale", form.scale},
        {"scale2", form.scale2},
        {"scenescale", form.scene_scale},
        {"upgrade", transformation_levels(id)},
        {"tiyanattr", trial_bonus(collectors)},
        {"zj", talent_tree(id)},
        {"tsskillid", when(own.tsskillid != 0, own.tsskillid)},
        // The badge of the collectors' faction.
        {"diancangicon", when(collectors, "ui_bianshen_dc")},
        {"diancangdesc", collectors ? __("典藏") : Value()},
        {"isguangbo", when(own.isguangbo, true)},
        {"yuanicon", when(!stage.backdrop.empty(), stage.backdrop)},
        {"scene", when(staged, stage.scene)},
        {"camera", when(staged, "bsxt")},
        {"marker", when(staged, stage.marker)},
        {"showtime", when(own.showtime != 0, own.showtime)},
        {"addbuffs", own.addbuffs != 0 ? list({own.addbuffs}) : Value()},
        {"quanfuguangbo", own.quanfuguangbo.empty() ? Value() : __(own.quanfuguangbo)},
    });
}

}  // namespace

Value transformation_catalogue() {
    return ladder(1, transformation_count, transformation_record);
}

}  // namespace sablecrest

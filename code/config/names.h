// The published names that code outside one module reads, each declared once, so that a misspelt one fails to
// compile. A table with rules of its own is declared in its module's header (`mount/cfg_horse.h`) instead; the few
// that the core reads are declared there (`upper_nums`, `cfg_string`, `IS_TRACE`, `EMPTY`). A name that only its own
// module writes is named where it is published.
#pragma once

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global CCC{"CCC"};            // the constants
inline constexpr Global VD{"VD"};              // currencies in the shape of items
inline constexpr Global cfg_item{"cfg_item"};  // the item catalogue
inline constexpr Global cfg_attr{"cfg_attr"};  // the attribute catalogue

// Namespaces that several modules fill.
inline constexpr Global CF{"CF"};
inline constexpr Global LB{"LB"};
inline constexpr Global ZB{"ZB"};

// Global tables and constants.
inline constexpr Global VIP_MAX_ENERGY{"VIP_MAX_ENERGY"};
inline constexpr Global VIPSKILLP{"VIPSKILLP"};
inline constexpr Global FUBEN_TIMES{"FUBEN_TIMES"};
inline constexpr Global SHILIAN_VIP_RESET{"SHILIAN_VIP_RESET"};
inline constexpr Global SHILIAN_RESET_PRICE{"SHILIAN_RESET_PRICE"};
inline constexpr Global SHILIANS_VIP_RESET{"SHILIANS_VIP_RESET"};
inline constexpr Global SHILIANS_RESET_PRICE{"SHILIANS_RESET_PRICE"};
inline constexpr Global TIAOZHAN_TIMES{"TIAOZHAN_TIMES"};
inline constexpr Global ITEM_IDS{"ITEM_IDS"};
inline constexpr Global RELIC{"RELIC"};
inline constexpr Global LIUGUANG_LIGHT{"LIUGUANG_LIGHT"};
inline constexpr Global STAR_EFFECT{"STAR_EFFECT"};
inline constexpr Global CLOTH_QUALITY{"CLOTH_QUALITY"};
inline constexpr Global cfg_device{"cfg_device"};
inline constexpr Global cfg_exp{"cfg_exp"};
inline constexpr Global cfg_guangbo{"cfg_guangbo"};

// Combat.
inline constexpr Global cfg_bullet{"cfg_bullet"};

// Wings.
inline constexpr Global cfg_change{"cfg_change"};
inline constexpr Global cfg_nuyi_bx{"cfg_nuyi_bx"};
inline constexpr Global cfg_flywing{"cfg_flywing"};
inline constexpr Global cfg_flyquest{"cfg_flyquest"};

// Equipment growth.
inline constexpr Global SHENGXING_ADDITION{"SHENGXING_ADDITION"};
inline constexpr Global QIANGHUA_ADDITION{"QIANGHUA_ADDITION"};
inline constexpr Global DUANZAO_ADDITION{"DUANZAO_ADDITION"};
inline constexpr Global FUMO_ADDITION{"FUMO_ADDITION"};
inline constexpr Global SKILL_EFFECT{"SKILL_EFFECT"};
inline constexpr Global cfg_darkfm{"cfg_darkfm"};
inline constexpr Global cfg_darksuit{"cfg_darksuit"};
inline constexpr Global cfg_divine_weapon{"cfg_divine_weapon"};
inline constexpr Global cfg_equipshow{"cfg_equipshow"};

// Guilds.
inline constexpr Global cfg_clubshenqi{"cfg_clubshenqi"};

// Progression.
inline constexpr Global cfg_chapter{"cfg_chapter"};
inline constexpr Global cfg_jingying{"cfg_jingying"};
inline constexpr Global JINGYING_TIMES{"JINGYING_TIMES"};

// Stand-in tables: models and looks.
inline constexpr Global EQUIP_PART{"EQUIP_PART"};
inline constexpr Global PART_I{"PART_I"};
inline constexpr Global PART_MASH{"PART_MASH"};
inline constexpr Global MASH_H_TO_L{"MASH_H_TO_L"};
inline constexpr Global JOB_TO_I{"JOB_TO_I"};
inline constexpr Global ModelNames{"ModelNames"};
inline constexpr Global LoadRule{"LoadRule"};
inline constexpr Global LIUGUANG_SPEED{"LIUGUANG_SPEED"};
inline constexpr Global cfg_model{"cfg_model"};
inline constexpr Global cfg_transform{"cfg_transform"};
inline constexpr Global BIZ_config{"BIZ"};  // what the business layer (the service BIZ) reads of the outfits
inline constexpr Global cfg_pet{"cfg_pet"};
inline constexpr Global cfg_lightbar{"cfg_lightbar"};
inline constexpr Global cfg_skilltag{"cfg_skilltag"};
inline constexpr Global cfg_zb{"cfg_zb"};
inline constexpr Global cfg_zbjx{"cfg_zbjx"};
inline constexpr Global JINJIE_LEVELS{"JINJIE_LEVELS"};
inline constexpr Global CLUB_PLACE{"CLUB_PLACE"};

// Stand-in tables: growth, panels and the world.
inline constexpr Global cfg_tower_jiagu{"cfg_tower_jiagu"};
inline constexpr Global TOWER_JIAGU_ADDITION{"TOWER_JIAGU_ADDITION"};
inline constexpr Global cfg_tower_level{"cfg_tower_level"};
inline constexpr Global TOWER_SHENGJI_ADDITION{"TOWER_SHENGJI_ADDITION"};
inline constexpr Global cfg_tower_mohua{"cfg_tower_mohua"};
inline constexpr Global TOWER_MOHUA_ADDITION{"TOWER_MOHUA_ADDITION"};
inline constexpr Global cfg_taluo{"cfg_taluo"};
inline constexpr Global cfg_totem{"cfg_totem"};
inline constexpr Global cfg_mission{"cfg_mission"};
inline constexpr Global cfg_shengling{"cfg_shengling"};
inline constexpr Global cfg_petzz{"cfg_petzz"};
inline constexpr Global caty2sdata{"caty2sdata"};
inline constexpr Global cfg_itemfrom{"cfg_itemfrom"};
inline constexpr Global cfg_national{"cfg_national"};
inline constexpr Global dialog_size{"dialog_size"};
inline constexpr Global cfg_skill{"cfg_skill"};
inline constexpr Global cfg_husong{"cfg_husong"};
inline constexpr Global TT{"TT"};

// Stand-in tables: adventures and events.
inline constexpr Global cfg_shilian{"cfg_shilian"};
inline constexpr Global cfg_shilians{"cfg_shilians"};
inline constexpr Global cfg_zzfb{"cfg_zzfb"};
inline constexpr Global ZZFB_RESET_PRICE{"ZZFB_RESET_PRICE"};
inline constexpr Global cfg_jcfb{"cfg_jcfb"};
inline constexpr Global cfg_tiaozhan{"cfg_tiaozhan"};
inline constexpr Global cfg_yssl{"cfg_yssl"};
inline constexpr Global cfg_hy{"cfg_hy"};
inline constexpr Global cfg_ylzc{"cfg_ylzc"};
inline constexpr Global cfg_zuhehuodong{"cfg_zuhehuodong"};
inline constexpr Global cfg_moku{"cfg_moku"};
inline constexpr Global cfg_shenshi{"cfg_shenshi"};
inline constexpr Global cfg_zshg{"cfg_zshg"};
inline constexpr Global cfg_jbkf{"cfg_jbkf"};
inline constexpr Global cfg_jiebai{"cfg_jiebai"};
inline constexpr Global cfg_seven_new{"cfg_seven_new"};
inline constexpr Global cfg_sevenbuy_new{"cfg_sevenbuy_new"};

}  // namespace sablecrest

// What an operator sets for a deployment: addresses, channel and account ids, and publication details.
// The values here are placeholders that lead nowhere.
// Provisional: every address, channel id, account id and publication detail.
#pragma once

#include "code/core/value.h"

namespace sablecrest::settings {

// Lets a Shift-click on an item slot ask the server for the item. For game masters' builds only.
inline constinit bool game_master = false;

inline constexpr Literal vote_page = "https://vote.example.com/sablecrest";
inline constexpr Literal social_account = "sablecrest-example";
inline constexpr Literal chat_group = "000000000";  // where prize vouchers are redeemed

// Channel ids have four digits and are assigned by the distribution platform.
inline constexpr int apple_channel = 9101;
inline constexpr int google_channel = 9102;
inline constexpr int own_channel = 9103;

inline constexpr Literal apple_store_page = "https://apple-store.example.com/app/sablecrest";
inline constexpr Literal google_store_page = "https://google-store.example.com/app/sablecrest";

inline constexpr int sharing_channels[] = {apple_channel, google_channel, own_channel};
inline constexpr Literal own_share_page = "www.example.com/sablecrest/share";  // without a scheme

struct AppStore {
    int channel;
    Literal name;
};

// clang-format off
inline constexpr AppStore app_stores[] = {
    {9001, "应用宝"},         {9002, "九游游戏中心"},   {9003, "360手机助手"},    {9004, "小米应用商店"},
    {9005, "百度手机助手"},   {9006, "魅族游戏中心"},   {9007, "OPPO游戏中心"},   {9008, "酷派游戏中心"},
    {9009, "VIVO游戏中心"},   {9010, "联想乐商店"},     {9011, "豌豆荚"},         {9012, "安智市场"},
    {9013, "金立游戏大厅"},   {9014, "华为游戏中心"},   {9015, "乐视应用商店"},   {9016, "PPTV游戏中心"},
    {9017, "靠谱助手"},       {9018, "啪啪游戏厅"},     {9019, "麟游"},           {9020, "当乐游戏中心"},
    {9021, "爱奇艺游戏中心"}, {9022, "朋友玩"},         {9023, "4399游戏盒子"},   {9024, "快用"},
    {9025, "海马苹果助手"},   {9026, "爱思助手"},       {9027, "同步推"},         {9028, "PP助手"},
    {9029, "XY助手"},
};
// clang-format on

// Shown on the help page `chuban` (publication).
inline constexpr Literal rights_holder = "示例网络科技有限公司";
inline constexpr Literal publishing_company = "示例数字出版有限公司";
inline constexpr Literal approval_number = "示例批文[0000]0000号";
inline constexpr Literal publication_number = "ISBN 000-0-0000-0000-0";

}  // namespace sablecrest::settings

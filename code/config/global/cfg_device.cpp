// Known devices in three tiers, from weakest to strongest, and the render preset of each platform and level.
#include "code/config/builders.h"
#include "code/core/function.h"
#include "engine/renderer.h"

namespace sablecrest {
namespace {

// Names are matched exactly as devices report them. An Android device is its maker followed directly by its model.
// clang-format off
constexpr Cells low_end_devices = {
    "LenovoLenovo S968t", "ZTEZTE N880E", "HisenseHS-EG939", "HuaweiHUAWEI P6-C00", "LenovoLenovo S880",
    "HuaweiH30-T10", "htccn_chs_cuHTC T328w", "CoolpadCoolpad8750", "LenovoLenovo s968t",
};

// Published beside the device names under "androidLowB". None of these names recurs in the tiers
// of `android_cpus`, so a processor has one classification; keep it so when adding one.
constexpr Cells low_end_cpus = {
    "atlas40", "HISENSE EG909C", "k3v2oem1", "MT6575", "MT6582", "primods", "PXA1088", "MT6589",
};

// The position of a group is its tier, so groups must not be reordered. Exact names matter because
// near twins differ in tier: "XiaomiMI 3" is in tier 1 and "XiaomiMI 3W" in tier 2, "MeizuMX4" in
// tier 1 and "MeizuMX4 Pro" in tier 3.
constexpr Cells android_devices[] = {
    {  // tier 1
        "Xiaomi2013022", "XiaomiMI 2S", "Xiaomi2014501", "OPPOR8007", "samsungGT-I8552", "vivovivo Y11i",
        "Meizum1 note", "HuaweiHUAWEI G750-T01", "HonorChe1-CL20", "googleGalaxy Nexus", "OPPOR831S",
        "HisenseHS-EG939", "HuaweiHUAWEI G750-T20", "Xiaomi2014821", "HuaweiHUAWEI P6-COO", "samsungGT-I9100",
        "XiaomiHM 2A", "HonorHONOR H30-L01", "vivovivo Y23L", "OPPO1107", "LenovoLenovo A788t", "OPPOR2107",
        "vivovivo Y27", "OPPOR7007", "XiaomiHM NOTE 1S", "XiaomiMI 3", "samsungGT-I9502", "MeizuM356", "OPPOR819T",
        "MeizuMX4",
    },
    {  // tier 2
        "samsungSM-A7000", "samsungGT-I9508V", "samsungGT-N7102", "LetvLetv X500", "XiaomiRedmi Note 2",
        "HuaweiHUAWEI MT7-TL00", "XiaomiMI NOTE LTE", "XiaomiMI 4LTE", "HuaweiH60-L01", "samsungSM-N7506V",
        "XiaomiMI 3W", "XiaomiMI 3C", "XiaomiRedmi Note3", "XiaomiMI 4W", "OPPOX909T", "nubiaNX507J",
        "samsungGT-N7100", "samsungGT-N7108", "samsungGT-N7105",
    },
    {  // tier 3
        "OPPOR8207", "OPPOX9007", "MeizuMX4 Pro", "MeizuMX5", "XiaomiMI 5", "samsungSM-G9300", "samsungSM-G9280",
        "samsungSM-G9200",
    },
};

// One chip can appear under several spellings, and each needs its own entry: "Qualcomm MSM8974"
// and "Qualcomm MSM 8974 (Flattened Device Tree)" are both in tier 2. Spaces and letter case count
// too, as in "kirin925" and "Kirin920".
constexpr Cells android_cpus[] = {
    {  // tier 1
        "MIONE", "pisces", "fuji", "QCT MSM8X60 FFA", "prototd", "QRD8930 SGLTE EVT", "oboea", "MSM8x25 C8833D BOARD",
        "QRD MSM8625 Y320C", "QCT MSM8930 QRD8X30", "shooter_ct", "primotd", "Qualcomm MSM 8610",
        "Qualcomm MSM 8610 (Flattened Device Tree)", "QRD MSM8625Q SKUD", "QCT MSM8625 FFA", "QCT MSM7x27a FFA",
        "MSM7627a AE760", "mogami", "glacier", "hawaii_ss_kyleve", "MSM7x27a U8815 BOARD", "mahimahi", "MT6517",
        "MT6577", "MT6572", "mapphone_DUALMODE", "T1 Samsung board", "OMAP4460", "mapphone_UMTS", "Swordfish",
        "vangogh", "ventana", "PXA910-based TTC_DKB Development Platform", "PXA988", "Leadcore Innopower", "comip",
        "CAPRI_SS_BAFFIN", "SAMSUNG CODINA", "sc8810i", "Espresso", "sc8825c",
        "Qualcomm MSM 8226 (Flattened Device Tree)", "UNIVERSAL5410", "Qualcomm MSM 8x1x (Flattened Device Tree)",
        "Qualcomm Technologies, Inc MSM8916", "SMDKC210", "MeizuM356", "MT6595",
    },
    {  // tier 2
        "Qualcomm MSM8946", "Qualcomm MSM8956", "Qualcomm MSM8953", "Qualcomm MSM8992", "Qualcomm APQ8084",
        "Qualcomm MSM8974", "Qualcomm MSM8x74AC", "Qualcomm MSM8x74AB", "Qualcomm MSM8x74AA", "SAMSUNG Exynos5433",
        "SAMSUNG Exynos5430", "SAMSUNG Exynos7870", "SAMSUNG Exynos7580", "M675x", "MT6795", "MT6755", "MT6752/M",
        "kirin935", "kirin925", "kirin930", "QCT APQ8064 MTP", "Qualcomm MSM8974PRO-AA", "Qualcomm MSM8974PRO-AB",
        "Qualcomm MSM8974PRO-AC", "hi6620oem", "Kirin920", "Qualcomm MSM 8974 (Flattened Device Tree)",
    },
    {  // tier 3
        "Qualcomm MSM 8996", "Qualcomm MSM 8994", "SAMSUNG Exynos8890", "SAMSUNG Exynos7420", "MT679x", "MT6797T",
        "MT6797", "Kirin955", "Kirin950",
    },
};

// These are Apple's machine identifiers, whose numbers do not follow the names on the box:
// "iPhone7,2" is the iPhone 6. Place a new entry by its identifier, not by the product name.
constexpr Cells ios_machines[] = {
    {  // tier 1
        "iPad1,1", "iPad2,1", "iPad2,2", "iPad2,3", "iPad2,4", "iPad2,5", "iPad2,6", "iPad2,7", "iPad3,1", "iPad3,2",
        "iPad3,3", "iPad3,4", "iPad3,5", "iPad3,6", "iPhone3,1", "iPhone3,2", "iPhone3,3", "iPhone4,1", "iPod3,1",
        "iPod4,1", "iPhone1,1", "iPhone1,2", "iPhone2,1", "iPhone5,1", "iPhone5,2", "iPhone5,3", "iPhone5,4",
        "iPod1,1", "iPod2,1", "iPod5,1",
    },
    {  // tier 2
        "iPhone6,1", "iPhone6,2", "iPad4,1", "iPad4,2", "iPad4,3", "iPad4,4", "iPad4,5", "iPad4,6", "iPad4,7",
        "iPad4,8", "iPad4,9",
    },
    {  // tier 3
        "iPhone7,1", "iPhone7,2", "iPhone8,1", "iPhone8,2", "iPhone8,4", "iPad5,3", "iPad5,4", "iPhone9,1",
        "iPhone9,2", "iPhone9,3", "iPhone9,4",
    },
};

using engine::RenderSwitches;
using engine::standard_glow_factor;

//                                         no MSAA  glow                  distortion  no outline  no shadows
constexpr RenderSwitches bare           = {true,    0,                    0,          true,       true};
// The flag columns are negative, so true switches a feature off. This preset differs from `bare`
// in the last column alone: shadows are drawn, while glow, distortion, outline and MSAA stay off.
constexpr RenderSwitches shadows_only   = {true,    0,                    0,          true,       false};
// Adds the standard glow and the outline to the shadows, but keeps MSAA off and distortion at 0.
constexpr RenderSwitches strong_android = {true,    standard_glow_factor, 0,          false,      false};
// The only preset with MSAA and with distortion. It is used for the top iOS level and for no
// Android level.
constexpr RenderSwitches everything     = {false,   standard_glow_factor, 0.05,       false,      false};
// clang-format on

Value preset(const RenderSwitches& switches) {
    // The switches are captured by value because the function runs later, when the reference
    // passed to preset() may no longer be good.
    return function([switches](Arguments) {
        // Assigns the whole set at once, so nothing of a preset chosen earlier remains. A setting
        // changed by hand in the switches is lost as well.
        engine::renderer().switches = switches;
        return Value();
    });
}

}  // namespace

// Returns the table instead of publishing it, so the caller decides where it goes. Each tier table
// becomes a list of three lists, in tier order. The presets are functions under a platform name
// and a level: building the table changes no render setting, calling an entry does.
Value load_cfg_device() {
    // Levels 1 to 3 on Android share this one function and so look the same. Only "android0" turns
    // on more. To set the levels apart, give each its own preset() call.
    const Value any_android = preset(bare);
    return record({
        {"androidLowB", record({{"device", list(low_end_devices)}, {"cpu", list(low_end_cpus)}})},
        {"androidDeviceLevel", list_of(android_devices, list)},
        {"androidCPULevel", list_of(android_cpus, list)},
        {"iosDeviceLevel", list_of(ios_machines, list)},
        {"ios1", preset(bare)},
        {"ios2", preset(shadows_only)},
        {"ios3", preset(everything)},
        {"android0", preset(strong_android)},  // level 3 on a device of render quality 3
        {"android1", any_android},
        {"android2", any_android},
        {"android3", any_android},
    });
}

}  // namespace sablecrest

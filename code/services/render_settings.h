// How much the device is asked to draw: the local settings `LSETTING`, their store, and the device's tier.
#pragma once

#include <string>

#include "code/services/service.h"

namespace sablecrest {

struct RenderSettings {
    int renderLevel = 2;        // 1 to 3
    bool issetlevel = false;    // the player chose the level
    bool isLowB = false;        // a low-end device
    std::string currWorldName;  // empty where a low-end device saves detail
    bool DRAW_CIRCLE = false;   // shows the bullets' radii
};

inline RenderSettings LSETTING;

// This plain one keeps the level in the platform's key-value store.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual void save();
};

// This plain one takes every device for a middling one.
class DeviceTier {
public:
    virtual ~DeviceTier() = default;

    // Both from 1, the weakest, to 3.
    virtual int getRenderQuality() const { return 2; }
    virtual int renderl() const { return getRenderQuality(); }
};

inline constinit Service<SettingsStore> Localconfig{"Localconfig"};
inline constinit Service<DeviceTier> DeviceType{"DeviceType"};

}  // namespace sablecrest

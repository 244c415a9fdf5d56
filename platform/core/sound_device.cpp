/*
 * Keeps one sound device shared among its holders. AcquireSoundDevice hands out the live device if
 * there is one, and otherwise calls the installed opener and remembers a failure.
 */
#include "platform/core/sound_device.h"

#include <utility>

namespace platform {

namespace {

struct DeviceRegistry {
    SoundDeviceOpener opener;
    // Weak, so the registry does not itself keep the device open after the last holder lets go.
    std::weak_ptr<SoundDevice> device;
    bool openFailed = false;
};

DeviceRegistry& Registry() {
    static DeviceRegistry registry;
    return registry;
}

}  // namespace

void SetSoundDeviceOpener(SoundDeviceOpener opener) {
    DeviceRegistry& registry = Registry();
    // A device already open stays in use; the new opener serves the next open.
    registry.opener = std::move(opener);
    registry.openFailed = false;
}

std::shared_ptr<SoundDevice> AcquireSoundDevice() {
    DeviceRegistry& registry = Registry();
    if (auto device = registry.device.lock()) {
        return device;
    }
    if (registry.openFailed || !registry.opener) {
        return nullptr;
    }
    std::unique_ptr<SoundDevice> opened = registry.opener();
    if (!opened) {
        registry.openFailed = true;
        return nullptr;
    }
    std::shared_ptr<SoundDevice> device(std::move(opened));
    registry.device = device;
    return device;
}

}  // namespace platform

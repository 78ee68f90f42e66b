// CWexlorManager: cascade platforms, their CGU links and area moves.
#include "WexlorManager.h"

#include "CascadePlatformMathod.h"
#include "DeviceMathod.h"
#include "DeviceTree.h"
#include "NodeRelationMathod.h"
#include "TypeCheck.h"

#include <vector>

namespace {

std::vector<_GUID> devicesOf(const _GUID& platform) {
    std::vector<_GUID> out;
    for (CCascadePlatformDeviceIterator it(platform); it.HasNext();) out.push_back(it.GetNext()->GetGUID());
    return out;
}

// Whether one link item for each device of the platform, and one more,
// fits into the package.
bool roomForDeviceLinks(CWexlor* pack, const std::vector<_GUID>& devices) {
    return PackageLimit::Room(pack, ConfigMathod::ItemNeed<NodeLinkRecord>(devices.size() + 1));
}

bool linkToCGU(CWexlor* pack, const _GUID& platform, const _GUID& cgu) {
    const std::vector<_GUID> devices = devicesOf(platform);
    if (!roomForDeviceLinks(pack, devices)) return false;
    for (const _GUID& device : devices)
        NodeRelationMathod::AddToServer(pack, cgu, CTypeCheck::NODE_CGU_SERVER, device,
                                        CTypeCheck::NODE_DEVICE);
    NodeRelationMathod::AddToServer(pack, cgu, CTypeCheck::NODE_CGU_SERVER, platform,
                                    CTypeCheck::NODE_CASCADE_PLATFORM);
    return true;
}

// Whether the devices of the platform may move to `area`: the platform is
// in the tree, the area exists and every device's record can be read.
bool canMoveToArea(CWexlor* pack, const _GUID& platform, const _GUID& area) {
    if (CCascadePlatformIterator(platform).At() == nullptr || !NodeRelationMathod::AreaExists(pack, area))
        return false;
    DeviceRecord stored;
    for (const _GUID& device : devicesOf(platform))
        if (!DeviceMathod::kFamily.ReadStored(device, &stored)) return false;
    return true;
}

}  // namespace

_GUID CWexlorManager::CreateCascadePlatform(const char* name, u32 platformType, const char* gb28181ID,
                                            const _GUID& cgu, const _GUID& area) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    const _GUID platform = Created(CascadePlatformMathod::Create(pack, name, platformType, gb28181ID,
                                                                 m_property.GetLocalServerGUID(), area));
    if (platform != GUID_NULL && cgu != GUID_NULL)
        NodeRelationMathod::AddToServer(pack, cgu, CTypeCheck::NODE_CGU_SERVER, platform,
                                        CTypeCheck::NODE_CASCADE_PLATFORM);
    return platform;
}

bool CWexlorManager::SetCascadePlatformName(const _GUID& platform, const char* name) {
    return Build(&CascadePlatformMathod::SetName, platform, name);
}

bool CWexlorManager::SetCascadePlatformCGU(const _GUID& platform, const _GUID& cgu) {
    return Build(&linkToCGU, platform, cgu);
}

bool CWexlorManager::SetCascadePlatformIPPort(const _GUID& platform, const char* ip, u16 port) {
    return BuildNewOrStored(&CascadePlatformMathod::SetIPPortInPack, &CascadePlatformMathod::SetIPPort,
                            platform, ip, port);
}

// Checked before anything is appended; then each device moves as
// ModifyDeviceArea moves it. The platform's own area field stays.
bool CWexlorManager::ModifyCascadePlatformArea(const _GUID& platform, const _GUID& area) {
    if (!Build(&canMoveToArea, platform, area)) return false;
    const std::vector<_GUID> devices = devicesOf(platform);
    if (!roomForDeviceLinks(CheckPack(), devices)) return false;
    for (const _GUID& device : devices) ModifyDeviceArea(device, area);
    return true;
}

bool CWexlorManager::ModifyCascadePlatformCGU(const _GUID& platform, const _GUID& cgu) {
    if (CheckPack() == nullptr) return false;
    const std::vector<_GUID> devices = devicesOf(platform);
    if (!roomForDeviceLinks(CheckPack(), devices)) return false;
    for (const _GUID& device : devices) ModifyDevicCGU(device, cgu);
    return Build(&NodeRelationMathod::MoveToServer, cgu, platform);
}

bool CWexlorManager::ModifyCascadePlatformGB28181ID(const _GUID& platform, const char* gb28181ID) {
    CWexlor* pack = CheckPack(kLinePlatformGB28181IdWithoutPackage);
    return pack != nullptr && CascadePlatformMathod::SetGB28181ID(pack, platform, gb28181ID);
}

bool CWexlorManager::DeleteCascadePlatform(const _GUID& platform) {
    return Build(&CascadePlatformMathod::Delete, platform);
}

#include "CascadePlatformMathod.h"

#include "DeviceMathod.h"
#include "DeviceTree.h"
#include "NodeRelationMathod.h"
#include "SystemCall.h"
#include "TypeCheck.h"

using CascadePlatformMathod::kFamily;
using ConfigMathod::FieldValue;
using ConfigMathod::RequiredText;

namespace {

auto Address(const char* ip, u16 port) {
    return ConfigMathod::IPPort(&CascadePlatformRecord::ip, &CascadePlatformRecord::port, ip, port);
}

auto Account(const char* userName, const char* password) {
    return ConfigMathod::Account(&CascadePlatformRecord::userName, &CascadePlatformRecord::password, userName,
                                 password);
}

}  // namespace

_GUID CascadePlatformMathod::Create(CWexlor* pack, const char* name, u32 platformType, const char* gb28181ID,
                                    const _GUID& localServer, const _GUID& area) {
    return kFamily.Create(pack, CreateTimeGUID, [&](CascadePlatformRecord& r) {
        ConfigMathod::NameOrDefault<CCascadePlatformIterator>(
            r.name, name, "CascadePlatform_%u", g_defaultNameCounter, ConfigMathod::EmptyName::Default);
        r.platformType = platformType;
        ConfigMathod::CopyText(r.gb28181ID, gb28181ID);
        r.localServerGUID = localServer;
        r.areaGUID = area;
    });
}

bool CascadePlatformMathod::SetIPPort(CWexlor* pack, const _GUID& platform, const char* ip, u16 port) {
    return kFamily.Stored(pack, platform, CascadePlatformFieldMask::kAddress, Address(ip, port));
}

bool CascadePlatformMathod::SetIPPortInPack(CWexlor* pack, const _GUID& platform, const char* ip, u16 port) {
    return kFamily.InPack(pack, platform, Address(ip, port));
}

bool CascadePlatformMathod::SetUserPassword(CWexlor* pack, const _GUID& platform, const char* userName,
                                            const char* password) {
    return kFamily.Stored(pack, platform, CascadePlatformFieldMask::kAccount, Account(userName, password));
}

bool CascadePlatformMathod::SetUserPasswordInPack(CWexlor* pack, const _GUID& platform, const char* userName,
                                                  const char* password) {
    return kFamily.InPack(pack, platform, Account(userName, password));
}

bool CascadePlatformMathod::SetName(CWexlor* pack, const _GUID& platform, const char* name) {
    return kFamily.Stored(pack, platform, CascadePlatformFieldMask::kName,
                          RequiredText(&CascadePlatformRecord::name, name));
}

bool CascadePlatformMathod::SetGB28181ID(CWexlor* pack, const _GUID& platform, const char* id) {
    return kFamily.Stored(pack, platform, CascadePlatformFieldMask::kGB28181ID,
                          RequiredText(&CascadePlatformRecord::gb28181ID, id));
}

bool CascadePlatformMathod::SetPlatformType(CWexlor* pack, const _GUID& platform, u32 platformType) {
    if (!CTypeCheck::IsCascadePlatformType(platformType)) return false;
    return kFamily.Stored(pack, platform, CascadePlatformFieldMask::kType,
                          FieldValue(&CascadePlatformRecord::platformType, platformType));
}

bool CascadePlatformMathod::SetArea(CWexlor* pack, const _GUID& platform, const _GUID& area) {
    return kFamily.Stored(pack, platform, CascadePlatformFieldMask::kArea,
                          FieldValue(&CascadePlatformRecord::areaGUID, area));
}

bool CascadePlatformMathod::Delete(CWexlor* pack, const _GUID& platform) {
    return kFamily.DeleteGuid(pack, platform, [&](CLocalNode* node) {
        NodeRelationMathod::RemoveScheduleLinks(pack, node);
        for (CCascadePlatformDeviceIterator it(platform); it.HasNext();)
            DeviceMathod::Delete(pack, it.GetNext()->GetGUID());
        NodeRelationMathod::RemoveParentServerLinks(pack, node);
    });
}

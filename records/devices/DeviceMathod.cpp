#include "DeviceMathod.h"

#include "AlarmOutMathod.h"
#include "AlarmTriggerMathod.h"
#include "ChannelMathod.h"
#include "CombinationAlarmMathod.h"
#include "ConfigMathod.h"
#include "DateTime.h"
#include "DeviceTree.h"
#include "EMapMathod.h"
#include "NodeRelationMathod.h"
#include "SensorMathod.h"
#include "SystemCall.h"
#include "TypeCheck.h"
#include "UserRightMathod.h"

#include <cstdio>
#include <initializer_list>

u32 g_defaultNameCounter = 1;

namespace {

using ConfigMathod::CopyText;
using ConfigMathod::FieldValue;
using ConfigMathod::RequiredText;
using ConfigMathod::RequiredTexts;
using ConfigMathod::Text;
using DeviceMathod::kFamily;

auto Counts(u16 channels, u16 sensors, u16 alarmOuts, DeviceRecord* old) {
    return [=](DeviceRecord& r) {
        if (old != nullptr) *old = r;
        r.channelCount = channels;
        r.sensorCount = sensors;
        r.alarmOutCount = alarmOuts;
        return true;
    };
}

auto Address(const char* ipAddress, u16 port, const char* secondAddress) {
    return ConfigMathod::Address(&DeviceRecord::ipAddress, &DeviceRecord::port, &DeviceRecord::secondAddress,
                                 ipAddress, port, secondAddress);
}

auto Account(const char* userName, const char* password) {
    return ConfigMathod::Account(&DeviceRecord::userName, &DeviceRecord::password, userName, password);
}

auto ModelVersion(const char* model, const char* version) {
    return RequiredTexts(Text(&DeviceRecord::model, model), Text(&DeviceRecord::version, version));
}

// The GB28181 group; gat1400Id only when given (the in-package variant).
auto GB28181Info(const char* gb28181Id, const char* upperGB28181Id, const char* upperGAT1400Id,
                 const char* gb28181Text, const _GUID& gb28181GUID) {
    auto texts = RequiredTexts(
        Text(&DeviceRecord::gb28181Id, gb28181Id), Text(&DeviceRecord::upperGB28181Id, upperGB28181Id),
        Text(&DeviceRecord::upperGAT1400Id, upperGAT1400Id), Text(&DeviceRecord::gb28181Text, gb28181Text));
    return [=](DeviceRecord& r) {
        if (!texts(r)) return false;
        r.gb28181GUID = gb28181GUID;
        return true;
    };
}

}  // namespace

_GUID DeviceMathod::Create(CWexlor* pack, const char* name, u32 deviceType, const _GUID& area,
                           const _GUID& server, const _GUID& sop) {
    return kFamily.Create(pack, CreateTimeGUID, [&](DeviceRecord& r) {
        ConfigMathod::NameOrDefault<CPUIterator>(r.name, name, "Device_%u", g_defaultNameCounter,
                                                 ConfigMathod::EmptyName::Default);
        r.deviceType = deviceType;
        r.areaGUID = area;
        r.serverGUID = server;
        r.sopGUID = sop;
        const CDateTime now;
        std::snprintf(r.createTime, sizeof(r.createTime), "%04d-%02d-%02d %02d:%02d:%02d", now.GetUTCYear(),
                      now.GetUTCMonth(), now.GetUTCDay(), now.GetUTCHour(), now.GetUTCMinute(),
                      now.GetUTCSecond());
    });
}

bool DeviceMathod::SetProperty(CWexlor* pack, const _GUID& device, u16 channels, u16 sensors, u16 alarmOuts,
                               DeviceRecord* old) {
    return kFamily.Stored(pack, device, DeviceFieldMask::kCounts, Counts(channels, sensors, alarmOuts, old));
}

bool DeviceMathod::SetPropertyInPack(CWexlor* pack, const _GUID& device, u16 channels, u16 sensors,
                                     u16 alarmOuts, DeviceRecord* old) {
    return kFamily.InPack(pack, device, Counts(channels, sensors, alarmOuts, old));
}

bool DeviceMathod::SetIPPort(CWexlor* pack, const _GUID& device, const char* ipAddress, u16 port,
                             const char* secondAddress) {
    return kFamily.Stored(pack, device, DeviceFieldMask::kAddress, Address(ipAddress, port, secondAddress));
}

bool DeviceMathod::SetIPPortInPack(CWexlor* pack, const _GUID& device, const char* ipAddress, u16 port,
                                   const char* secondAddress) {
    return kFamily.InPack(pack, device, Address(ipAddress, port, secondAddress));
}

bool DeviceMathod::SetUserPassword(CWexlor* pack, const _GUID& device, const char* userName,
                                   const char* password) {
    return kFamily.Stored(pack, device, DeviceFieldMask::kAccount, Account(userName, password));
}

bool DeviceMathod::SetUserPasswordInPack(CWexlor* pack, const _GUID& device, const char* userName,
                                         const char* password) {
    return kFamily.InPack(pack, device, Account(userName, password));
}

bool DeviceMathod::SetManufacturer(CWexlor* pack, const _GUID& device, u32 manufacturer) {
    return kFamily.Stored(pack, device, DeviceFieldMask::kManufacturer,
                          FieldValue(&DeviceRecord::manufacturer, manufacturer));
}

bool DeviceMathod::SetManufacturerInPack(CWexlor* pack, const _GUID& device, u32 manufacturer) {
    return kFamily.InPack(pack, device, FieldValue(&DeviceRecord::manufacturer, manufacturer));
}

bool DeviceMathod::SetHighestLiveStream(CWexlor* pack, const _GUID& device, u32 streamType) {
    return kFamily.Stored(pack, device, DeviceFieldMask::kLiveStream,
                          FieldValue(&DeviceRecord::highestLiveStream, streamType));
}

bool DeviceMathod::SetHighestLiveStreamInPack(CWexlor* pack, const _GUID& device, u32 streamType) {
    return kFamily.InPack(pack, device, FieldValue(&DeviceRecord::highestLiveStream, streamType));
}

bool DeviceMathod::SetModelVersion(CWexlor* pack, const _GUID& device, const char* model,
                                   const char* version) {
    return kFamily.Stored(pack, device, DeviceFieldMask::kModelVersion, ModelVersion(model, version));
}

bool DeviceMathod::SetModelVersionInPack(CWexlor* pack, const _GUID& device, const char* model,
                                         const char* version) {
    return kFamily.InPack(pack, device, ModelVersion(model, version));
}

bool DeviceMathod::SetGB28181Info(CWexlor* pack, const _GUID& device, const char* gb28181Id,
                                  const char* upperGB28181Id, const char* upperGAT1400Id,
                                  const char* gb28181Text, const _GUID& gb28181GUID) {
    return kFamily.Stored(pack, device, DeviceFieldMask::kGB28181Info,
                          GB28181Info(gb28181Id, upperGB28181Id, upperGAT1400Id, gb28181Text, gb28181GUID));
}

bool DeviceMathod::SetGB28181InfoInPack(CWexlor* pack, const _GUID& device, const char* gb28181Id,
                                        const char* gat1400Id, const char* upperGB28181Id,
                                        const char* upperGAT1400Id, const char* gb28181Text,
                                        const _GUID& gb28181GUID) {
    auto info = GB28181Info(gb28181Id, upperGB28181Id, upperGAT1400Id, gb28181Text, gb28181GUID);
    return kFamily.InPack(pack, device, [&](DeviceRecord& r) {
        if (gat1400Id == nullptr || !info(r)) return false;
        CopyText(r.gat1400Id, gat1400Id);
        return true;
    });
}

bool DeviceMathod::SetAppendInfo(CWexlor* pack, const _GUID& device, const char* text) {
    return kFamily.Stored(pack, device, DeviceFieldMask::kAppendInfo,
                          RequiredText(&DeviceRecord::appendInfo, text));
}

bool DeviceMathod::SetAppendInfoInPack(CWexlor* pack, const _GUID& device, const char* text) {
    return kFamily.InPack(pack, device, RequiredText(&DeviceRecord::appendInfo, text));
}

bool DeviceMathod::SetName(CWexlor* pack, const _GUID& device, const char* name) {
    return kFamily.Stored(pack, device, DeviceFieldMask::kName, RequiredText(&DeviceRecord::name, name));
}

bool DeviceMathod::SetType(CWexlor* pack, const _GUID& device, u32 deviceType) {
    if (!CTypeCheck::IsDeviceType(deviceType)) return false;
    return kFamily.Stored(pack, device, DeviceFieldMask::kType,
                          FieldValue(&DeviceRecord::deviceType, deviceType));
}

bool DeviceMathod::SetArea(CWexlor* pack, const _GUID& device, const _GUID& area) {
    return kFamily.Stored(pack, device, DeviceFieldMask::kArea, FieldValue(&DeviceRecord::areaGUID, area));
}

bool DeviceMathod::SetSop(CWexlor* pack, const _GUID& device, const _GUID& sop) {
    return kFamily.Stored(pack, device, DeviceFieldMask::kSop, FieldValue(&DeviceRecord::sopGUID, sop));
}

bool DeviceMathod::SetUpperGB28181Id(CWexlor* pack, const _GUID& device, const char* text) {
    return kFamily.Stored(pack, device, DeviceFieldMask::kUpperGB28181Id,
                          RequiredText(&DeviceRecord::upperGB28181Id, text));
}

bool DeviceMathod::SetUpperGAT1400Id(CWexlor* pack, const _GUID& device, const char* text) {
    return kFamily.Stored(pack, device, DeviceFieldMask::kUpperGAT1400Id,
                          RequiredText(&DeviceRecord::upperGAT1400Id, text));
}

bool DeviceMathod::SetGAT1400Id(CWexlor* pack, const _GUID& device, const char* text) {
    return kFamily.Stored(pack, device, DeviceFieldMask::kGAT1400Id,
                          RequiredText(&DeviceRecord::gat1400Id, text));
}

bool DeviceMathod::Delete(CWexlor* pack, const _GUID& device) {
    return kFamily.DeleteGuid(pack, device, [pack](CLocalNode* node) {
        const _GUID guid = node->GetGUID();
        NodeRelationMathod::RemoveScheduleLinks(pack, node);
        AlarmTriggerMathod::DeleteNodeAlarmsAndTriggers(pack, guid);
        UserRightMathod::RemoveNodeRights(pack, guid);
        CEMapMathod::DeleteTargetHotSpots(pack, guid);
        // The delete of each child, with the open package.
        auto deleteWith = [pack](bool (*remove)(CWexlor*, CLocalNode*)) {
            return [pack, remove](CLocalNode* child) { remove(pack, child); };
        };
        ConfigMathod::ForEachNode<CDevCHIterator>(guid, deleteWith(CChannelMathod::Delete));
        ConfigMathod::ForEachNode<CDevSensorIterator>(guid, deleteWith(CSensorMathod::Delete));
        ConfigMathod::ForEachNode<CDevCombinationAlarmIterator>(guid,
                                                                deleteWith(CCombinationAlarmMathod::Delete));
        ConfigMathod::ForEachNode<CDevAlarmOutIterator>(guid, deleteWith(CAlarmOutMathod::Delete));
        NodeRelationMathod::RemoveParentServerLinks(pack, node);
        NodeRelationMathod::RemoveFromArea(pack, node);
    });
}

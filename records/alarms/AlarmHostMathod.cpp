#include "AlarmHostMathod.h"

#include "AlarmOutMathod.h"
#include "AlarmTriggerMathod.h"
#include "DeviceMathod.h"
#include "EMapMathod.h"
#include "NodeRelationMathod.h"
#include "SubSystemZoneMathod.h"
#include "SystemCall.h"
#include "TypeCheck.h"

namespace {

using AlarmHostMathod::kFamily;
using ConfigMathod::FieldValue;
using ConfigMathod::OptionalText;
using ConfigMathod::PutField;
using ConfigMathod::RequiredText;

auto Counts(i32 subSystems, i32 zones, i32 alarmOuts, AlarmHostRecord* old) {
    return [=](AlarmHostRecord& r) {
        if (old != nullptr) *old = r;
        if (subSystems >= 0) PutField(r, &AlarmHostRecord::subSystemCount, subSystems);
        if (zones >= 0) PutField(r, &AlarmHostRecord::zoneCount, zones);
        if (alarmOuts >= 0) PutField(r, &AlarmHostRecord::alarmOutCount, alarmOuts);
        return true;
    };
}

auto Address(const char* ip, u16 port) {
    return ConfigMathod::IPPort(&AlarmHostRecord::ip, &AlarmHostRecord::port, ip, port);
}

auto Account(const char* user, const char* password) {
    return ConfigMathod::Account(&AlarmHostRecord::userName, &AlarmHostRecord::password, user, password);
}

}  // namespace

_GUID AlarmHostMathod::Create(CWexlor* pack, const char* name, u32 protocolType, u32 model,
                              const char* resource, const _GUID& area, const _GUID& localServer) {
    return kFamily.Create(pack, CreateTimeGUID, [&](AlarmHostRecord& r) {
        ConfigMathod::NameOrDefault<CAlarmHostIterator>(r.name, name, "AlarmHost_%u", g_defaultNameCounter,
                                                        ConfigMathod::EmptyName::Kept);
        r.protocolType = protocolType;
        r.model = model;
        ConfigMathod::CopyText(r.resource, resource);
        r.areaGUID = area;
        r.localServerGUID = localServer;
    });
}

bool AlarmHostMathod::SetProperty(CWexlor* pack, const _GUID& host, i32 subSystemCount, i32 zoneCount,
                                  i32 alarmOutCount, AlarmHostRecord* old) {
    return kFamily.Stored(pack, host, AlarmHostFieldMask::kCounts,
                          Counts(subSystemCount, zoneCount, alarmOutCount, old));
}

bool AlarmHostMathod::SetPropertyInPack(CWexlor* pack, const _GUID& host, i32 subSystemCount, i32 zoneCount,
                                        i32 alarmOutCount, AlarmHostRecord* old) {
    return kFamily.InPack(pack, host, Counts(subSystemCount, zoneCount, alarmOutCount, old));
}

bool AlarmHostMathod::SetSerial(CWexlor* pack, const _GUID& host, const char* serial) {
    return kFamily.Stored(pack, host, AlarmHostFieldMask::kSerial,
                          OptionalText(&AlarmHostRecord::serialNo, serial));
}

bool AlarmHostMathod::SetSerialInPack(CWexlor* pack, const _GUID& host, const char* serial) {
    return kFamily.InPack(pack, host, OptionalText(&AlarmHostRecord::serialNo, serial));
}

bool AlarmHostMathod::SetIPPort(CWexlor* pack, const _GUID& host, const char* ip, u16 port) {
    return kFamily.Stored(pack, host, AlarmHostFieldMask::kAddress, Address(ip, port));
}

bool AlarmHostMathod::SetIPPortInPack(CWexlor* pack, const _GUID& host, const char* ip, u16 port) {
    return kFamily.InPack(pack, host, Address(ip, port));
}

bool AlarmHostMathod::SetUserPassword(CWexlor* pack, const _GUID& host, const char* user,
                                      const char* password) {
    return kFamily.Stored(pack, host, AlarmHostFieldMask::kAccount, Account(user, password));
}

bool AlarmHostMathod::SetUserPasswordInPack(CWexlor* pack, const _GUID& host, const char* user,
                                            const char* password) {
    return kFamily.InPack(pack, host, Account(user, password));
}

bool AlarmHostMathod::SetProtocolType(CWexlor* pack, const _GUID& host, u32 protocolType) {
    if (!CTypeCheck::IsAlarmHostType(protocolType)) return false;
    return kFamily.Stored(pack, host, AlarmHostFieldMask::kProtocolType,
                          FieldValue(&AlarmHostRecord::protocolType, protocolType));
}

bool AlarmHostMathod::SetModel(CWexlor* pack, const _GUID& host, u32 model) {
    return kFamily.Stored(pack, host, AlarmHostFieldMask::kModel, FieldValue(&AlarmHostRecord::model, model));
}

bool AlarmHostMathod::SetName(CWexlor* pack, const _GUID& host, const char* name) {
    return kFamily.Stored(pack, host, AlarmHostFieldMask::kName, RequiredText(&AlarmHostRecord::name, name));
}

bool AlarmHostMathod::SetResource(CWexlor* pack, const _GUID& host, const char* resource) {
    return kFamily.Stored(pack, host, AlarmHostFieldMask::kResource,
                          RequiredText(&AlarmHostRecord::resource, resource));
}

bool AlarmHostMathod::SetArea(CWexlor* pack, const _GUID& host, const _GUID& area) {
    return kFamily.Stored(pack, host, AlarmHostFieldMask::kArea,
                          FieldValue(&AlarmHostRecord::areaGUID, area));
}

bool AlarmHostMathod::Delete(CWexlor* pack, const _GUID& host) {
    return kFamily.DeleteGuid(pack, host, [pack](CLocalNode* node) {
        const _GUID guid = node->GetGUID();
        NodeRelationMathod::RemoveScheduleLinks(pack, node);
        AlarmTriggerMathod::DeleteNodeAlarmsAndTriggers(pack, guid);
        CEMapMathod::DeleteTargetHotSpots(pack, guid);
        ConfigMathod::DeleteChildren<CAlmHostZoneIterator>(pack, guid, CZoneMathod::Delete);
        ConfigMathod::DeleteChildren<CAlmHostSubSystemIterator>(pack, guid, CSubSystemMathod::Delete);
        ConfigMathod::DeleteChildren<CDevAlarmOutIterator>(pack, guid, CAlarmOutMathod::DeleteInArea);
        NodeRelationMathod::RemoveParentServerLinks(pack, node);
        NodeRelationMathod::RemoveFromArea(pack, node);
    });
}

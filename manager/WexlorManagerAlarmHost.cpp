// CWexlorManager: alarm hosts, their subsystems, zones and alarm outputs.
#include "WexlorManager.h"

#include "AlarmHostMathod.h"
#include "AlarmOutMathod.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "NodeRelationMathod.h"
#include "SubSystemZoneMathod.h"
#include "TypeCheck.h"

#include <cstdio>
#include <map>

namespace {

constexpr u32 kOwnerServerType = CTypeCheck::NODE_JSU_SERVER;
// The host type whose subsystems and zones have a fixed layout.
const u32 kFixedLayoutHostType = CTypeCodeSet2::GetType504();
constexpr int kFixedBlocks = 2;
constexpr int kSubSystemsPerBlock = 128;
constexpr int kZonesPerSubSystem = 8;
constexpr u32 kCreatedZoneType = 1;

using ConfigMathod::ForEachNode;

template <class Iterator>
int countOf(const _GUID& host) {
    return static_cast<int>(Iterator(host).Size());
}

// One SetAlarmHostProperty call once the host's counts are written: the
// links of every child it creates and the children by count.
struct HostChildren {
    CWexlor* pack;
    const _GUID& host;
    u32 hostType;
    const _GUID& owner;  // the owner server of every new child, or null
    const _GUID& area;   // as passed: the area of the deletes
    _GUID linkArea;      // the area of every new child, or null
    std::map<int, _GUID> subSystemOfNumber;
    _GUID firstSubSystem = GUID_NULL;

    void Link(const _GUID& child, u32 nodeType) const {
        if (linkArea != GUID_NULL) NodeRelationMathod::AddToArea(pack, linkArea, child, nodeType);
        if (owner != GUID_NULL)
            NodeRelationMathod::AddToServer(pack, owner, kOwnerServerType, child, nodeType);
    }

    void SubSystems(int count) {
        int n = countOf<CAlmHostSubSystemIterator>(host);
        if (hostType == kFixedLayoutHostType) {
            for (int i = 1; i <= kFixedBlocks; ++i)
                for (int j = 0; j < kSubSystemsPerBlock; ++j) {
                    const int number = i * kSubSystemsPerBlock + j - (kSubSystemsPerBlock - 1);
                    char name[32];
                    std::snprintf(name, sizeof(name), "SubSystem_%01d_%03d", i, j);
                    const _GUID guid =
                        CSubSystemMathod::Create(pack, name, "", host, static_cast<u32>(number));
                    subSystemOfNumber[number] = guid;
                    if (n == 0) firstSubSystem = guid;
                    Link(guid, CTypeCheck::NODE_SUBSYSTEM);
                }
        } else {
            for (; n < count; ++n) {
                const _GUID guid = CSubSystemMathod::Create(pack, nullptr, "", host, static_cast<u32>(n + 1));
                if (n + 1 == 1) firstSubSystem = guid;
                Link(guid, CTypeCheck::NODE_SUBSYSTEM);
            }
        }
        if (count < n)
            ForEachNode<CAlmHostSubSystemIterator>(host, [&](CLocalNode* node) {
                if (node->GetSubSystemNo() > static_cast<u32>(count))
                    CSubSystemMathod::Delete(pack, node, area);
            });
    }

    void Zones(int count) {
        int m = countOf<CAlmHostZoneIterator>(host);
        if (firstSubSystem == GUID_NULL) {
            CAlmHostSubSystemIterator first(host, 1);
            if (first.At() != nullptr) firstSubSystem = first.At()->GetGUID();
        }
        if (hostType == kFixedLayoutHostType) {
            for (int i = 1; i <= kFixedBlocks; ++i)
                for (int j = 0; j < kSubSystemsPerBlock; ++j)
                    for (int k = 1; k <= kZonesPerSubSystem; ++k) {
                        char text[16];
                        std::snprintf(text, sizeof(text), "%d%03d%02d", i, j, k);
                        char name[32];
                        std::snprintf(name, sizeof(name), "Zone_%s", text);
                        const int number =
                            (i - 1) * kSubSystemsPerBlock * kZonesPerSubSystem + kZonesPerSubSystem * j + k;
                        auto found =
                            subSystemOfNumber.find(i * kSubSystemsPerBlock + j - (kSubSystemsPerBlock - 1));
                        const _GUID subSystem = found == subSystemOfNumber.end() ? GUID_NULL : found->second;
                        Link(CZoneMathod::Create(pack, name, kCreatedZoneType, "", host, subSystem,
                                                 static_cast<u32>(number)),
                             CTypeCheck::NODE_ZONE);
                    }
        } else {
            for (; m < count; ++m)
                Link(CZoneMathod::Create(pack, nullptr, kCreatedZoneType, "", host, firstSubSystem,
                                         static_cast<u32>(m + 1)),
                     CTypeCheck::NODE_ZONE);
        }
        if (count < m)
            ForEachNode<CAlmHostZoneIterator>(host, [&](CLocalNode* node) {
                if (node->GetZoneNo() > static_cast<u32>(count)) CZoneMathod::Delete(pack, node, area);
            });
    }

    void AlarmOuts(int count, CConfigProperty& property) {
        int p = countOf<CDevAlarmOutIterator>(host);
        for (; p < count; ++p) {
            const _GUID output =
                CAlarmOutMathod::Create(pack, host, CTypeCheck::NODE_ALARM_OUT, static_cast<u16>(p));
            if (property.LinkAlarmOutToArea())
                NodeRelationMathod::AddToArea(pack, linkArea, output, CTypeCheck::NODE_ALARM_OUT);
        }
        if (count < p)
            ForEachNode<CDevAlarmOutIterator>(host, [&](CLocalNode* node) {
                if (node->GetAlarmOutNo() < static_cast<u32>(count)) return;
                if (area == GUID_NULL)
                    CAlarmOutMathod::Delete(pack, node);
                else
                    CAlarmOutMathod::DeleteInArea(pack, node, area);
            });
    }
};

// The bytes of what one property call creates (each new subsystem, zone
// and output with the links written for it), checked before anything is
// appended. The counts item is not counted: it replaces a record in the
// package or adds one host record.
PackageLimit::Need newChildrenNeed(CWexlor* pack, const _GUID& host, bool hostIsNew, u32 hostType,
                                   int subSystems, int zones, int outs, const _GUID& area, const _GUID& owner,
                                   bool outsInArea) {
    _GUID linkArea = area;
    if (linkArea == GUID_NULL && hostIsNew) {
        if (const AlarmHostRecord* inPack = AlarmHostMathod::kFamily.FindInPack(pack, host))
            linkArea = inPack->areaGUID;
    } else if (linkArea == GUID_NULL) {
        if (CAlarmHostIterator stored(host); stored.At() != nullptr) stored.At()->GetAreaGUID(&linkArea);
    }
    const bool fixed = hostType == kFixedLayoutHostType;
    const auto beyond = [](int want, int have) { return want > have ? static_cast<u64>(want - have) : 0; };
    const u64 subs = subSystems <= 0 ? 0
                     : fixed         ? kFixedBlocks * kSubSystemsPerBlock
                                     : beyond(subSystems, countOf<CAlmHostSubSystemIterator>(host));
    const u64 zoneCount = zones < 0 ? 0
                          : fixed   ? kFixedBlocks * kSubSystemsPerBlock * kZonesPerSubSystem
                                    : beyond(zones, countOf<CAlmHostZoneIterator>(host));
    const u64 outCount = outs < 0 ? 0 : beyond(outs, countOf<CDevAlarmOutIterator>(host));
    const u64 links = (linkArea != GUID_NULL ? 1 : 0) + (owner != GUID_NULL ? 1 : 0);
    using ConfigMathod::ItemNeed;
    return ItemNeed<SubSystemRecord>(subs) + ItemNeed<ZoneRecord>(zoneCount) +
           ItemNeed<NodeLinkRecord>((subs + zoneCount) * links) + ItemNeed<AlarmOutRecord>(outCount) +
           ItemNeed<NodeLinkRecord>(outsInArea ? outCount : 0);
}

// A subsystem or zone created one by one: only for a host of the open
// package; for any other host nothing, and a report when the tree does not
// hold it either.
template <class Create>
_GUID childOfNewHost(bool hostIsNew, const _GUID& host, int notFoundLine, Create create) {
    if (hostIsNew) return create();
    AlarmHostRecord stored;
    if (!AlarmHostMathod::kFamily.ReadStored(host, &stored))
        ReportSite{"WexlorManager", notFoundLine}.Report();
    return GUID_NULL;
}

bool setHostJSU(CWexlor* pack, const _GUID& host, const _GUID& jsu) {
    ForEachNode<CAlmHostSubSystemIterator>(host, [&](CLocalNode* node) {
        NodeRelationMathod::AddToServer(pack, jsu, kOwnerServerType, node->GetGUID(),
                                        CTypeCheck::NODE_SUBSYSTEM);
    });
    NodeRelationMathod::AddToServer(pack, jsu, kOwnerServerType, host, CTypeCheck::NODE_ALARM_HOST);
    return true;
}

bool moveHostToServer(CWexlor* pack, const _GUID& host, const _GUID& jsu) {
    auto move = [&](CLocalNode* node) { NodeRelationMathod::MoveToServer(pack, jsu, node->GetGUID()); };
    ForEachNode<CAlmHostSubSystemIterator>(host, move);
    ForEachNode<CAlmHostZoneIterator>(host, move);
    return NodeRelationMathod::MoveToServer(pack, jsu, host);
}

bool moveHostToArea(CWexlor* pack, const _GUID& host, const _GUID& area) {
    // Host and target are checked before anything is appended.
    AlarmHostRecord stored;
    if (!AlarmHostMathod::kFamily.ReadStored(host, &stored) || !NodeRelationMathod::AreaExists(pack, area))
        return false;
    auto move = [&](CLocalNode* node) { NodeRelationMathod::MoveNodeToArea(pack, node, area); };
    ForEachNode<CAlmHostSubSystemIterator>(host, move);
    ForEachNode<CAlmHostZoneIterator>(host, move);
    ForEachNode<CDevAlarmOutIterator>(host, move);
    return AlarmHostMathod::SetArea(pack, host, area);
}

// A subsystem or zone of the tree deleted with its own area link.
bool deleteSubSystem(CWexlor* pack, const _GUID& subSystem) {
    return ConfigMathod::DeleteInOwnArea(pack, CSubSystemIterator(subSystem).At(), CSubSystemMathod::Delete);
}

bool deleteZone(CWexlor* pack, const _GUID& zone) {
    return ConfigMathod::DeleteInOwnArea(pack, CZoneIterator(zone).At(), CZoneMathod::Delete);
}

}  // namespace

_GUID CWexlorManager::CreateAlarmHost(const char* name, u32 protocolType, u32 model, const char* resource,
                                      const _GUID& area, const _GUID& jsu) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    const _GUID server = m_property.GetLocalServerGUID();
    const _GUID host =
        Created(AlarmHostMathod::Create(pack, name, protocolType, model, resource, area, server));
    if (host != GUID_NULL && jsu != GUID_NULL)
        NodeRelationMathod::AddToServer(pack, jsu, kOwnerServerType, host, CTypeCheck::NODE_ALARM_HOST);
    return host;
}

bool CWexlorManager::SetAlarmHostProperty(const _GUID& host, u32 alarmHostType, int subSystemCount,
                                          int zoneCount, int alarmOutCount, const _GUID& jsu,
                                          const _GUID& area) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return false;
    _GUID owner = jsu;
    CAlarmHostIterator stored(host);
    if (stored.At() != nullptr && jsu == GUID_NULL) owner = stored.At()->GetJSUGUID();
    if (!PackageLimit::Room(pack, newChildrenNeed(pack, host, IsNewNode(host), alarmHostType, subSystemCount,
                                                  zoneCount, alarmOutCount, area, owner,
                                                  m_property.LinkAlarmOutToArea())))
        return false;
    AlarmHostRecord old = ConfigMathod::MakeRecord<AlarmHostRecord>([](AlarmHostRecord&) {});
    const bool counted =
        IsNewNode(host)
            ? AlarmHostMathod::SetPropertyInPack(pack, host, subSystemCount, zoneCount, alarmOutCount, &old)
            : AlarmHostMathod::SetProperty(pack, host, subSystemCount, zoneCount, alarmOutCount, &old);
    if (!counted) return false;
    const _GUID storedArea = old.areaGUID;
    HostChildren children{pack, host, alarmHostType, owner, area, area != GUID_NULL ? area : storedArea, {}};
    if (subSystemCount > 0) children.SubSystems(subSystemCount);
    if (zoneCount >= 0) children.Zones(zoneCount);
    if (alarmOutCount >= 0) children.AlarmOuts(alarmOutCount, m_property);
    return true;
}

bool CWexlorManager::SetAlarmHostIPPort(const _GUID& host, const char* ip, u16 port) {
    return BuildNewOrStored(&AlarmHostMathod::SetIPPortInPack, &AlarmHostMathod::SetIPPort, host, ip, port);
}

bool CWexlorManager::SetAlarmHostUserNamePSW(const _GUID& host, const char* user, const char* password) {
    return BuildNewOrStored(&AlarmHostMathod::SetUserPasswordInPack, &AlarmHostMathod::SetUserPassword, host,
                            user, password);
}

bool CWexlorManager::SetAlarmHostSerial(const _GUID& host, const char* serial) {
    return BuildNewOrStored(&AlarmHostMathod::SetSerialInPack, &AlarmHostMathod::SetSerial, host, serial);
}

bool CWexlorManager::SetAlarmHostProtocalType(const _GUID& host, u32 type) {
    return Build(&AlarmHostMathod::SetProtocolType, host, type);
}

bool CWexlorManager::SetAlarmHostModel(const _GUID& host, u32 model) {
    return Build(&AlarmHostMathod::SetModel, host, model);
}

bool CWexlorManager::SetAlarmHostName(const _GUID& host, const char* name) {
    return Build(&AlarmHostMathod::SetName, host, name);
}

bool CWexlorManager::SetAlarmHostJSU(const _GUID& host, const _GUID& jsu) {
    return Build(&setHostJSU, host, jsu);
}

bool CWexlorManager::ModifyAlarmHostJSU(const _GUID& host, const _GUID& jsu) {
    return Build(&moveHostToServer, host, jsu);
}

bool CWexlorManager::ModifyAlarmHostArea(const _GUID& host, const _GUID& area) {
    return Build(&moveHostToArea, host, area);
}

bool CWexlorManager::ModifyAlarmHostRes(const _GUID& host, const char* resource) {
    return Build(&AlarmHostMathod::SetResource, host, resource);
}

bool CWexlorManager::DeleteAlarmHost(const _GUID& host) { return Build(&AlarmHostMathod::Delete, host); }

_GUID CWexlorManager::CreateSubSystem(const char* name, const char* resource, const _GUID& host, u8 number) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    return Created(childOfNewHost(IsNewNode(host), host, kLineSubSystemHostNotFound, [&] {
        return CSubSystemMathod::Create(pack, name, resource, host, number);
    }));
}

bool CWexlorManager::SetSubSystemName(const _GUID& subSystem, const char* name) {
    return Build(&CSubSystemMathod::SetName, subSystem, name);
}

bool CWexlorManager::SetSubSystemNo(const _GUID& subSystem, u8 number) {
    return Build(&CSubSystemMathod::SetNumber, subSystem, number);
}

bool CWexlorManager::ModifySubSystemRes(const _GUID& subSystem, const char* resource) {
    return Build(&CSubSystemMathod::SetResource, subSystem, resource);
}

bool CWexlorManager::DeleteSubSystem(const _GUID& subSystem) { return Build(&deleteSubSystem, subSystem); }

_GUID CWexlorManager::CreateZone(const char* name, u32 zoneType, const char* resource, const _GUID& host,
                                 const _GUID& subSystem, u8 number) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    return Created(childOfNewHost(IsNewNode(host), host, kLineZoneHostNotFound, [&] {
        return CZoneMathod::Create(pack, name, zoneType, resource, host, subSystem, number);
    }));
}

bool CWexlorManager::SetZoneName(const _GUID& zone, const char* name) {
    return Build(&CZoneMathod::SetName, zone, name);
}

bool CWexlorManager::SetZoneNo(const _GUID& zone, u8 number) {
    return Build(&CZoneMathod::SetNumber, zone, number);
}

bool CWexlorManager::ModifyZoneSubSystem(const _GUID& zone, const _GUID& subSystem) {
    return Build(&CZoneMathod::SetSubSystem, zone, subSystem);
}

bool CWexlorManager::ModifyZoneRes(const _GUID& zone, const char* resource) {
    return Build(&CZoneMathod::SetResource, zone, resource);
}

bool CWexlorManager::ModifyZoneType(const _GUID& zone, u8 zoneType) {
    return Build(&CZoneMathod::SetType, zone, zoneType);
}

bool CWexlorManager::ModifyZoneImageType(const _GUID& zone, u8 imageType) {
    return Build(&CZoneMathod::SetImageType, zone, imageType);
}

bool CWexlorManager::DeleteZone(const _GUID& zone) { return Build(&deleteZone, zone); }

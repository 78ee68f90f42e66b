#include "SubSystemZoneMathod.h"

#include "AlarmTriggerMathod.h"
#include "EMapMathod.h"
#include "NodeRelationMathod.h"

#include <cstdio>

namespace {

using ConfigMathod::CopyText;
using ConfigMathod::FieldValue;
using ConfigMathod::RequiredText;

// What a subsystem and a zone have alike: the descriptor, the default-name
// format and the report of a delete without node.
template <class Record, class Iterator>
struct HostChild {
    const ConfigMathod::Family<Record, Iterator>& family;
    const char* nameFormat;
    ReportSite deleteNullNode;

    // The GUID from host and number, then the shared fields; `fill` adds
    // the kind's own.
    template <class Fill>
    _GUID Create(CWexlor* pack, const char* name, const char* resource, const _GUID& host, u32 number,
                 Fill fill) const {
        return family.CreateChild(pack, host, static_cast<u16>(number), [&](Record& r) {
            if (name != nullptr)
                CopyText(r.name, name);
            else
                std::snprintf(r.name, sizeof(r.name), nameFormat, static_cast<int>(number));
            r.hostGUID = host;
            r.number = number;
            CopyText(r.resource, resource);
            fill(r);
        });
    }

    bool SetName(CWexlor* pack, const _GUID& guid, const char* name) const {
        return family.Stored(pack, guid, SubSystemFieldMask::kName, RequiredText(&Record::name, name));
    }
    bool SetNumber(CWexlor* pack, const _GUID& guid, u32 number) const {
        return family.Stored(pack, guid, SubSystemFieldMask::kNumber, FieldValue(&Record::number, number));
    }
    bool SetResource(CWexlor* pack, const _GUID& guid, const char* resource) const {
        return family.Stored(pack, guid, SubSystemFieldMask::kResource,
                             RequiredText(&Record::resource, resource));
    }

    bool Delete(CWexlor* pack, CLocalNode* node, const _GUID& area) const {
        return family.Delete(
            pack, node,
            [pack, &area](CLocalNode* child) {
                const _GUID guid = child->GetGUID();
                NodeRelationMathod::RemoveScheduleLinks(pack, child);
                CEMapMathod::DeleteTargetHotSpots(pack, guid);
                AlarmTriggerMathod::DeleteNodeAlarms(pack, guid);
                if (area != GUID_NULL)
                    NodeRelationMathod::RemoveFromGivenArea(pack, child, area);
                else
                    NodeRelationMathod::RemoveFromArea(pack, child);
                NodeRelationMathod::RemoveParentServerLinks(pack, child);
            },
            deleteNullNode);
    }
};

static_assert(SubSystemFieldMask::kName == ZoneFieldMask::kName &&
                  SubSystemFieldMask::kNumber == ZoneFieldMask::kNumber &&
                  SubSystemFieldMask::kResource == ZoneFieldMask::kResource,
              "the shared setters set the same bits");

const HostChild<SubSystemRecord, CSubSystemIterator> kSubSystem{
    CSubSystemMathod::kFamily, "SubSystem_%03d",
    ReportSite{"SubSystemMathod", CSubSystemMathod::kLineDeleteNullNode}};
const HostChild<ZoneRecord, CZoneIterator> kZone{CZoneMathod::kFamily, "Zone_%03d",
                                                 ReportSite{"ZoneMathod", CZoneMathod::kLineDeleteNullNode}};

}  // namespace

namespace CSubSystemMathod {

_GUID Create(CWexlor* pack, const char* name, const char* resource, const _GUID& host, u32 number) {
    return kSubSystem.Create(pack, name, resource, host, number, [](SubSystemRecord&) {});
}

bool SetName(CWexlor* pack, const _GUID& subSystem, const char* name) {
    return kSubSystem.SetName(pack, subSystem, name);
}

bool SetNumber(CWexlor* pack, const _GUID& subSystem, u32 number) {
    return kSubSystem.SetNumber(pack, subSystem, number);
}

bool SetResource(CWexlor* pack, const _GUID& subSystem, const char* resource) {
    return kSubSystem.SetResource(pack, subSystem, resource);
}

bool Delete(CWexlor* pack, CLocalNode* subSystem, const _GUID& area) {
    return kSubSystem.Delete(pack, subSystem, area);
}

}  // namespace CSubSystemMathod

namespace CZoneMathod {

_GUID Create(CWexlor* pack, const char* name, u32 zoneType, const char* resource, const _GUID& host,
             const _GUID& subSystem, u32 number) {
    return kZone.Create(pack, name, resource, host, number, [&](ZoneRecord& r) {
        r.subSystemGUID = subSystem;
        r.zoneType = zoneType;
    });
}

bool SetName(CWexlor* pack, const _GUID& zone, const char* name) { return kZone.SetName(pack, zone, name); }

bool SetNumber(CWexlor* pack, const _GUID& zone, u32 number) { return kZone.SetNumber(pack, zone, number); }

bool SetType(CWexlor* pack, const _GUID& zone, u32 zoneType) {
    return kFamily.Stored(pack, zone, ZoneFieldMask::kZoneType, FieldValue(&ZoneRecord::zoneType, zoneType));
}

bool SetImageType(CWexlor* pack, const _GUID& zone, u32 imageType) {
    return kFamily.Stored(pack, zone, ZoneFieldMask::kImageType,
                          FieldValue(&ZoneRecord::imageType, imageType));
}

bool SetResource(CWexlor* pack, const _GUID& zone, const char* resource) {
    return kZone.SetResource(pack, zone, resource);
}

bool SetSubSystem(CWexlor* pack, const _GUID& zone, const _GUID& subSystem) {
    return kFamily.Stored(pack, zone, ZoneFieldMask::kSubSystem,
                          FieldValue(&ZoneRecord::subSystemGUID, subSystem));
}

bool Delete(CWexlor* pack, CLocalNode* zone, const _GUID& area) { return kZone.Delete(pack, zone, area); }

}  // namespace CZoneMathod

#include "ZoneGroupMathod.h"

#include "DeviceTree.h"
#include "MemberItems.h"
#include "NodeRelationMathod.h"
#include "SystemCall.h"

#include <cstring>
#include <list>

using ConfigMathod::RequiredText;
using CZoneGroupMathod::kFamily;

namespace {

// One member item; `text` is the member's whole 64-byte text.
bool appendMember(CWexlor* pack, u32 op, const _GUID& zone, const _GUID& group,
                  const char (&text)[sizeof(ZoneGroupMemberRecord::memberText)]) {
    return ConfigMathod::AppendNew<ZoneGroupMemberRecord>(pack, ITEM_TYPE_ZONE_GROUP_MEMBER, op,
                                                          [&](ZoneGroupMemberRecord& r) {
                                                              r.zoneGUID = zone;
                                                              r.groupGUID = group;
                                                              std::memcpy(r.memberText, text, sizeof(text));
                                                          });
}

// The removals of the group's entries of `zone` (every entry for null), in
// list order, each with the entry's text.
void removeEntries(CWexlor* pack, CLocalNode* group, const _GUID* zone) {
    std::list<ZoneGroupMember> entries;
    group->GetZoneGroupMembers(entries);
    const _GUID groupGuid = group->GetGUID();
    for (const ZoneGroupMember& entry : entries)
        if (zone == nullptr || entry.zone == *zone)
            appendMember(pack, ITEM_OP_DELETE, entry.zone, groupGuid, entry.text);
}

}  // namespace

_GUID CZoneGroupMathod::Create(CWexlor* pack, const char* name, const char* description,
                               const char* resource) {
    return kFamily.Create(pack, CreateTimeGUID, [&](ZoneGroupRecord& r) {
        ConfigMathod::NameOrDefault<CZoneGroupIterator>(r.name, name, "ZoneGroup_%u");
        ConfigMathod::CopyText(r.description, description);
        ConfigMathod::CopyText(r.resource, resource);
    });
}

bool CZoneGroupMathod::SetName(CWexlor* pack, const _GUID& group, const char* name) {
    return kFamily.Stored(pack, group, ZoneGroupFieldMask::kName, RequiredText(&ZoneGroupRecord::name, name));
}

bool CZoneGroupMathod::SetDescription(CWexlor* pack, const _GUID& group, const char* description) {
    return kFamily.Stored(pack, group, ZoneGroupFieldMask::kDescription,
                          RequiredText(&ZoneGroupRecord::description, description));
}

bool CZoneGroupMathod::SetResource(CWexlor* pack, const _GUID& group, const char* resource) {
    return kFamily.Stored(pack, group, ZoneGroupFieldMask::kResource,
                          RequiredText(&ZoneGroupRecord::resource, resource));
}

bool CZoneGroupMathod::AddZone(CWexlor* pack, const _GUID& group, const _GUID& zone, const char* text) {
    CZoneIterator it(zone);
    if (it.At() == nullptr) return false;
    char memberText[sizeof(ZoneGroupMemberRecord::memberText)];
    ConfigMathod::CopyText(memberText, text);
    return appendMember(pack, ITEM_OP_CREATE, zone, group, memberText);
}

bool CZoneGroupMathod::RemoveZone(CWexlor* pack, const _GUID& group, const _GUID& zone) {
    CZoneGroupIterator it(group);
    if (pack == nullptr || it.At() == nullptr) return false;
    removeEntries(pack, it.At(), &zone);
    return true;
}

bool CZoneGroupMathod::Delete(CWexlor* pack, const _GUID& group) {
    return kFamily.DeleteGuid(pack, group, [&](CLocalNode* node) {
        NodeRelationMathod::RemoveScheduleLinks(pack, node);
        removeEntries(pack, node, nullptr);
    });
}

#include "AlarmOutGroupMathod.h"

#include "DeviceTree.h"
#include "GroupMathod.h"
#include "NodeRelationMathod.h"

using CAlarmOutGroupMathod::kFamily;

namespace {

// Alarm outputs are found by IteratorTByType<1026u> (types 0x401 to 0x4FE).
constexpr GroupMathod::GroupKind<AlarmOutGroupRecord, CAlarmOutGroupIterator, IteratorTByType<1026u>> kKind{
    kFamily,
    "AlarmOutGroup_%u",
    {ITEM_TYPE_ALARM_OUT_GROUP_MEMBER, &CLocalNode::GetAlarmOutGroupMembers, GroupMathod::FillMember},
    NodeRelationMathod::RemoveAlarmOutGroupParent};

void noFields(AlarmOutGroupRecord&) {}

}  // namespace

_GUID CAlarmOutGroupMathod::Create(CWexlor* pack, const char* name, const char* description,
                                   const _GUID* localServer) {
    return kKind.Create(pack, name, description, localServer, noFields);
}

bool CAlarmOutGroupMathod::SetName(CWexlor* pack, const _GUID& group, const char* text) {
    return kKind.SetName(pack, group, text);
}

bool CAlarmOutGroupMathod::SetDescription(CWexlor* pack, const _GUID& group, const char* text) {
    return kKind.SetDescription(pack, group, text);
}

bool CAlarmOutGroupMathod::Delete(CWexlor* pack, const _GUID& group) { return kKind.Delete(pack, group); }

bool CAlarmOutGroupMathod::AddMember(CWexlor* pack, const _GUID& group, const _GUID& alarmOut, u32 value) {
    return kKind.AddMember(pack, group, alarmOut, value);
}

bool CAlarmOutGroupMathod::RemoveMember(CWexlor* pack, const _GUID& group, const _GUID& alarmOut) {
    return kKind.RemoveMember(pack, group, alarmOut);
}

#include "ChannelGroupMathod.h"

#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "GroupMathod.h"
#include "NodeRelationMathod.h"

using CChannelGroupMathod::kFamily;
using ConfigMathod::FieldValue;

namespace {

constexpr GroupMathod::GroupKind<ChannelGroupRecord, CChannelGroupIterator, CChannelIterator> kKind{
    kFamily,
    "ChannelGroup_%u",
    {ITEM_TYPE_CHANNEL_GROUP_MEMBER, &CLocalNode::GetChannelGroupMembers, GroupMathod::FillMember},
    NodeRelationMathod::RemoveChannelGroupParent};

}  // namespace

_GUID CChannelGroupMathod::Create(CWexlor* pack, const char* name, const char* description, u32 keyboardIndex,
                                  u32 dwellTime, const _GUID* localServer, u8 flag) {
    return kKind.Create(pack, name, description, localServer, [&](ChannelGroupRecord& r) {
        r.keyboardIndex = keyboardIndex;
        r.dwellTime = dwellTime;
        r.flag = flag;
    });
}

bool CChannelGroupMathod::SetName(CWexlor* pack, const _GUID& group, const char* text) {
    return kKind.SetName(pack, group, text);
}

bool CChannelGroupMathod::SetDescription(CWexlor* pack, const _GUID& group, const char* text) {
    return kKind.SetDescription(pack, group, text);
}

bool CChannelGroupMathod::SetKeyboardIndex(CWexlor* pack, const _GUID& group, u32 value) {
    return kFamily.Stored(pack, group, ChannelGroupFieldMask::kKeyboardIndex,
                          FieldValue(&ChannelGroupRecord::keyboardIndex, value));
}

bool CChannelGroupMathod::SetDwellTime(CWexlor* pack, const _GUID& group, u32 value) {
    return kFamily.Stored(pack, group, ChannelGroupFieldMask::kDwellTime,
                          FieldValue(&ChannelGroupRecord::dwellTime, value));
}

bool CChannelGroupMathod::Delete(CWexlor* pack, const _GUID& group) { return kKind.Delete(pack, group); }

bool CChannelGroupMathod::AddChannel(CWexlor* pack, const _GUID& group, const _GUID& channel, u32 value) {
    return kKind.AddMember(pack, group, channel, value);
}

bool CChannelGroupMathod::RemoveChannel(CWexlor* pack, const _GUID& group, const _GUID& channel) {
    return kKind.RemoveMember(pack, group, channel);
}

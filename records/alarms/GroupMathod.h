// Channel groups and alarm-output groups: one family told twice. A group is
// a node with a name, a description and the local server it was made on,
// keeps its members as member items {member, group, value} (531 and 567)
// and hangs under a parent group by a node link. The alarm-output group is
// the channel group without keyboard index, dwell time and flag; what the
// two kinds differ in is the data of a GroupKind.
#ifndef WEXLOR_GROUP_MATHOD_H
#define WEXLOR_GROUP_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "MemberItems.h"
#include "NodeRelationMathod.h"
#include "SystemCall.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Items 531 and 567, ops 2 (add) and 3 (remove).
struct GroupMemberRecord {
    _GUID memberGUID;  // the channel, or the alarm output
    _GUID groupGUID;
    u32 memberValue;  // given when added; the stored one when removed
    u8 reserved[8];
};
#pragma pack(pop)

typedef GroupMemberRecord ChannelGroupMemberRecord;
typedef GroupMemberRecord AlarmOutGroupMemberRecord;

WEXLOR_RECORD_SIZE(GroupMemberRecord, ITEM_TYPE_CHANNEL_GROUP_MEMBER);
WEXLOR_RECORD_SIZE(GroupMemberRecord, ITEM_TYPE_ALARM_OUT_GROUP_MEMBER);
WEXLOR_FIELD_AT(GroupMemberRecord, memberGUID, 0);
WEXLOR_FIELD_AT(GroupMemberRecord, groupGUID, 16);
WEXLOR_FIELD_AT(GroupMemberRecord, memberValue, 32);
WEXLOR_FIELD_AT(GroupMemberRecord, reserved, 36);

// Field groups of both group records' masks; a create item carries 0.
namespace GroupFieldMask {
constexpr u32 kName = 0x1;
constexpr u32 kDescription = 0x400;
}  // namespace GroupFieldMask

namespace GroupMathod {

inline void FillMember(GroupMemberRecord& r, const _GUID& member, const _GUID& group, u32 value) {
    r.memberGUID = member;
    r.groupGUID = group;
    r.memberValue = value;
}

// One group kind. Record has `name`, `description` and `localServerGUID`;
// Iterator finds the kind's groups by GUID and by name; MemberIterator
// finds the nodes that may be added.
template <class Record, class Iterator, class MemberIterator>
struct GroupKind {
    ConfigMathod::Family<Record, Iterator> family;
    const char* defaultName;  // "..._%u", counting from 1 in every create
    MemberItems::Members<GroupMemberRecord> members;
    bool (*removeParent)(CWexlor* pack, const _GUID& group);

    // The record's common fields; `fill` adds the kind's own.
    template <class Fill>
    _GUID Create(CWexlor* pack, const char* name, const char* description, const _GUID* localServer,
                 Fill fill) const {
        return family.Create(pack, CreateTimeGUID, [&](Record& r) {
            ConfigMathod::NameOrDefault<Iterator>(r.name, name, defaultName);
            ConfigMathod::CopyText(r.description, description);
            r.localServerGUID = MemberItems::GuidOrNull(localServer);
            fill(r);
        });
    }

    // A null text is empty.
    bool SetName(CWexlor* pack, const _GUID& group, const char* text) const {
        return family.Stored(pack, group, GroupFieldMask::kName,
                             ConfigMathod::TextOrEmpty(&Record::name, text));
    }
    bool SetDescription(CWexlor* pack, const _GUID& group, const char* text) const {
        return family.Stored(pack, group, GroupFieldMask::kDescription,
                             ConfigMathod::TextOrEmpty(&Record::description, text));
    }

    // Schedule links, member removals in list order, the parent link, the
    // group itself; sub-groups and members are not touched.
    bool Delete(CWexlor* pack, const _GUID& group) const {
        return family.DeleteGuid(pack, group, [&](CLocalNode* node) {
            NodeRelationMathod::RemoveScheduleLinks(pack, node);
            members.RemoveEntries(pack, node, nullptr);
            removeParent(pack, node->GetGUID());
        });
    }

    bool AddMember(CWexlor* pack, const _GUID& group, const _GUID& member, u32 value) const {
        return members.template Add<MemberIterator>(pack, group, member, value);
    }
    bool RemoveMember(CWexlor* pack, const _GUID& group, const _GUID& member) const {
        return members.template Remove<Iterator>(pack, group, member);
    }
};

}  // namespace GroupMathod

#endif

// What channel groups, alarm-output groups and alarm tasks share: member
// items {member, owner[, value]} added and removed against the owner's
// member list in the tree, and GUID arguments given by pointer.
#ifndef WEXLOR_MEMBER_ITEMS_H
#define WEXLOR_MEMBER_ITEMS_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "NodeStore.h"
#include "WexlorTypes.h"

#include <cstddef>
#include <list>

class CWexlor;

namespace MemberItems {

// The GUID a pointer argument gives; a null pointer gives the null GUID.
inline _GUID GuidOrNull(const _GUID* guid) { return guid != nullptr ? *guid : GUID_NULL; }

// The member items of one owner kind: their item type, the owner's member
// list in the tree, and how one record is filled.
template <class Record>
struct Members {
    ConfigItemType itemType;
    void (CLocalNode::*list)(std::list<NodeMember>&) const;
    void (*fill)(Record& r, const _GUID& member, const _GUID& owner, u32 value);

    bool Append(CWexlor* pack, u32 op, const _GUID& member, const _GUID& owner, u32 value) const {
        return ConfigMathod::AppendNew<Record>(pack, itemType, op,
                                               [&](Record& r) { fill(r, member, owner, value); });
    }

    // One removal item per entry of the owner's member list whose GUID is
    // *member (every entry when member is null), in list order, with the
    // entry's value.
    void RemoveEntries(CWexlor* pack, CLocalNode* owner, const _GUID* member) const {
        std::list<NodeMember> entries;
        (owner->*list)(entries);
        const _GUID ownerGuid = owner->GetGUID();
        for (const NodeMember& entry : entries)
            if (member == nullptr || entry.guid == *member)
                Append(pack, ITEM_OP_DELETE, entry.guid, ownerGuid, entry.value);
    }

    // Adds `member` when MemberIterator finds it in the tree; the owner and
    // the current membership are not looked at.
    template <class MemberIterator>
    bool Add(CWexlor* pack, const _GUID& owner, const _GUID& member, u32 value) const {
        MemberIterator it(member);
        return it.At() != nullptr && Append(pack, ITEM_OP_CREATE, member, owner, value);
    }

    // Removes every entry of `member` from the owner that OwnerIterator
    // finds; true also when it is no member.
    template <class OwnerIterator>
    bool Remove(CWexlor* pack, const _GUID& owner, const _GUID& member) const {
        OwnerIterator it(owner);
        if (pack == nullptr || it.At() == nullptr) return false;
        RemoveEntries(pack, it.At(), &member);
        return true;
    }
};

}  // namespace MemberItems

#endif

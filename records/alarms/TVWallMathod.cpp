#include "TVWallMathod.h"

#include "AlarmTriggerMathod.h"
#include "MemberItems.h"
#include "NodeRelationMathod.h"
#include "SystemCall.h"
#include "UserRightMathod.h"

using ConfigMathod::TextOrEmpty;
using TVWallMathod::kFamily;

_GUID TVWallMathod::Create(CWexlor* pack, const char* name, const char* description, u32 keyboardIndex,
                           const _GUID* localServer, _GUID wanted) {
    auto makeGuid = [&](_GUID* guid) {
        if (wanted == GUID_NULL) return CreateTimeGUID(guid);
        *guid = wanted;
        return true;
    };
    return kFamily.Create(pack, makeGuid, [&](TVWallRecord& r) {
        ConfigMathod::NameOrDefault<CTVWallIterator>(r.name, name, "TVWall_%u");
        ConfigMathod::CopyText(r.description, description);
        r.keyboardIndex = keyboardIndex;
        r.localServerGUID = MemberItems::GuidOrNull(localServer);
    });
}

bool TVWallMathod::SetName(CWexlor* pack, const _GUID& wall, const char* name) {
    return kFamily.Stored(pack, wall, TVWallFieldMask::kName, TextOrEmpty(&TVWallRecord::name, name));
}

bool TVWallMathod::SetDescription(CWexlor* pack, const _GUID& wall, const char* description) {
    return kFamily.Stored(pack, wall, TVWallFieldMask::kDescription,
                          TextOrEmpty(&TVWallRecord::description, description));
}

bool TVWallMathod::SetKeyboardIndex(CWexlor* pack, const _GUID& wall, u32 keyboardIndex) {
    return kFamily.Stored(pack, wall, TVWallFieldMask::kKeyboardIndex,
                          ConfigMathod::FieldValue(&TVWallRecord::keyboardIndex, keyboardIndex));
}

bool TVWallMathod::Delete(CWexlor* pack, const _GUID& wall) {
    const bool deleted = kFamily.DeleteGuid(pack, wall, [pack](CLocalNode* node) {
        const _GUID guid = node->GetGUID();
        NodeRelationMathod::RemoveScheduleLinks(pack, node);
        NodeRelationMathod::RemoveParentServerLinks(pack, node);
        ConfigMathod::ForEachNode<CServerChildIterator>(guid, [&](CLocalNode* child) {
            NodeRelationMathod::DeleteServerRelation(pack, guid, child->GetGUID());
        });
        AlarmTriggerMathod::DeleteNodeTriggers(pack, guid);
    });
    // The rights go after the wall's own item.
    if (deleted) UserRightMathod::RemoveNodeRights(pack, wall);
    return deleted;
}

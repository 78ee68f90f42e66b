/*
 * Appends the package items that create, change and delete alarm outputs. Each function goes
 * through kFamily, passing it a lambda or field helper with just the part that differs. Create
 * fills a child record of the given parent, the setters change one field, and both deletes share a
 * routine that undoes what refers to the output before its own delete item.
 */
#include "AlarmOutMathod.h"

#include "AlarmOutGroupMathod.h"
#include "AlarmTriggerMathod.h"
#include "ConfigMathod.h"
#include "NodeRelationMathod.h"

#include <cstdio>

namespace CAlarmOutMathod {

namespace {

// Both deletes: they differ only in the report of a null node and in the
// area link they remove.
bool deleteOutput(CWexlor* pack, CLocalNode* output, const _GUID& area, int nullNodeLine) {
    return kFamily.Delete(
        pack, output,
        [pack, &area](CLocalNode* node) {
            NodeRelationMathod::RemoveScheduleLinks(pack, node);
            // No lookup tells which groups hold the output, so each alarm-output group of the tree
            // is asked to drop it.
            ConfigMathod::ForEachNode<CAlarmOutGroupIterator>([&](CLocalNode* group) {
                CAlarmOutGroupMathod::RemoveMember(pack, group->GetGUID(), node->GetGUID());
            });
            NodeRelationMathod::RemoveFromGivenArea(pack, node, area);
            NodeRelationMathod::RemoveParentServerLinks(pack, node);
            AlarmTriggerMathod::DeleteNodeTriggers(pack, node->GetGUID());
        },
        ReportSite{"AlarmOutMathod", nullNodeLine});
}

}  // namespace

_GUID Create(CWexlor* pack, const _GUID& parent, u32 nodeType, u16 index) {
    return kFamily.CreateChild(pack, parent, index, [&](AlarmOutRecord& r) {
        // Index 0 gives "AlarmOut1"; the stored index stays 0.
        std::snprintf(r.name, sizeof(r.name), "AlarmOut%d", index + 1);
        r.parentGUID = parent;
        r.nodeType = nodeType;
        r.index = index;
    });
}

bool SetName(CWexlor* pack, const _GUID& output, const char* name) {
    // The mask is 0 because these records have no mask field.
    return kFamily.Stored(pack, output, 0, ConfigMathod::RequiredText(&AlarmOutRecord::name, name));
}

bool SetHoldingTime(CWexlor* pack, const _GUID& output, u32 holdingTime) {
    return kFamily.Stored(pack, output, 0,
                          ConfigMathod::FieldValue(&AlarmOutRecord::holdingTime, holdingTime));
}

bool SetHoldingTimeInPack(CWexlor* pack, const _GUID& output, u32 holdingTime) {
    return kFamily.InPack(pack, output, ConfigMathod::FieldValue(&AlarmOutRecord::holdingTime, holdingTime));
}

bool Delete(CWexlor* pack, CLocalNode* output) {
    // GUID_NULL names no particular area, unlike DeleteInArea.
    return deleteOutput(pack, output, GUID_NULL, kLineDeleteNullNode);
}

bool DeleteInArea(CWexlor* pack, CLocalNode* output, _GUID area) {
    return deleteOutput(pack, output, area, kLineDeleteInAreaNullNode);
}

}  // namespace CAlarmOutMathod

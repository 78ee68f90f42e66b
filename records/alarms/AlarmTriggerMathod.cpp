#include "AlarmTriggerMathod.h"

#include "Linkage.h"
#include "SystemCall.h"

namespace AlarmTriggerMathod {

namespace {

// Every item of `items` writes its delete item.
bool DeleteEach(CWexlor* pack, CAlarmTriggerIteratorBase& items) {
    if (pack == nullptr) return false;
    ConfigMathod::ForEachNext(items, [pack](auto* item) { item->SerializeToPack(pack, ITEM_OP_DELETE); });
    return true;
}

}  // namespace

_GUID Create(CWexlor* pack, const _GUID& firstNode, u32 firstValue, u32 secondValue, const _GUID& secondNode,
             const char* text) {
    return kFamily.Create(pack, CreateTimeGUID, [&](AlarmTriggerRecord& r) {
        r.firstNodeGUID = firstNode;
        r.firstValue = firstValue;
        r.secondNodeGUID = secondNode;
        r.secondValue = secondValue;
        ConfigMathod::CopyTextAtMost(r.text, kTextMaxChars, text);
    });
}

bool Delete(CWexlor* pack, const _GUID& trigger) {
    return kFamily.DeleteGuid(pack, trigger, [](CLocalNode*) {});
}

bool DeleteNodeTriggers(CWexlor* pack, const _GUID& node) {
    CTriggerIterator triggers(node);
    return DeleteEach(pack, triggers);
}

bool DeleteNodeAlarms(CWexlor* pack, const _GUID& node) {
    CAlarmIterator alarms(node);
    return DeleteEach(pack, alarms);
}

bool DeleteNodeAlarmsAndTriggers(CWexlor* pack, const _GUID& node) {
    return DeleteNodeAlarms(pack, node) && DeleteNodeTriggers(pack, node);
}

}  // namespace AlarmTriggerMathod

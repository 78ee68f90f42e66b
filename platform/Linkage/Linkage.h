// libLinkage: alarm triggers and alarms, as CLinkageItem objects. Nodes and
// the iterator protocol are those of NodeStore.h.
//
//  CAlarmTriggerIterator(guid)  the trigger or alarm of a GUID
//  CTriggerIterator(node)       the triggers of a node
//  CAlarmIterator(node)         the alarms of a node
// All three are read through CAlarmTriggerIteratorBase: HasNext() and
// GetNext() -> CLinkageItem*.
//
// Choices of the stand-in:
//  - A trigger or an alarm belongs to a node because it is listed for the
//    node (NODESTORE_AddNodeTrigger, NODESTORE_AddNodeAlarm); the GUIDs in
//    its record are not read. A node's triggers and alarms come in listing
//    order; the node itself need not be in the tree.
//  - A linkage item writes itself as every stored node does: with op 3 one
//    item {its stored item type (1537 for a trigger), count 1, op 3,
//    GUID_NULL} holding its stored record, or its 16-byte GUID when it has
//    no record.
#ifndef LINKAGE_H
#define LINKAGE_H

#include "NodeStore.h"

#include <vector>

#define LINKAGE_API __attribute__((visibility("default")))

// Version text of the stand-in.
LINKAGE_API const char* LINKAGE_Version();

// An alarm trigger or an alarm.
class LINKAGE_API CLinkageItem : public CLocalNode {
public:
    using CLocalNode::CLocalNode;
    ~CLinkageItem() override;
    void SerializeToPack(CWexlor* pack, u32 op) override;
};

class LINKAGE_API CAlarmTriggerIteratorBase : public CIteratorBase {
public:
    ~CAlarmTriggerIteratorBase() override;
    CLinkageItem* GetNext();
    CLinkageItem* At() const;

protected:
    explicit CAlarmTriggerIteratorBase(std::vector<CLocalNode*> items);
};

// An iterator of linkage items built from one GUID.
#define LINKAGE_ITERATOR(Name)                                                                               \
    class LINKAGE_API Name : public CAlarmTriggerIteratorBase {                                              \
    public:                                                                                                  \
        explicit Name(const _GUID& guid);                                                                    \
        ~Name() override;                                                                                    \
    }

LINKAGE_ITERATOR(CAlarmTriggerIterator);  // by trigger GUID
LINKAGE_ITERATOR(CTriggerIterator);       // by node GUID
LINKAGE_ITERATOR(CAlarmIterator);         // by node GUID

#endif

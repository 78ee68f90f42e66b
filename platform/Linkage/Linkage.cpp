#include "Linkage.h"

#include "NodeStoreStandIn.h"

#include <utility>

namespace {
const nodestore::KindRegistration<CLinkageItem> kLinkageItems{NodeKind::Linkage};
}  // namespace

const char* LINKAGE_Version() { return "stand-in 1.0"; }

CLinkageItem::~CLinkageItem() = default;
void CLinkageItem::SerializeToPack(CWexlor* pack, u32 op) { CLocalNode::SerializeToPack(pack, op); }

CAlarmTriggerIteratorBase::CAlarmTriggerIteratorBase(std::vector<CLocalNode*> items)
    : CIteratorBase(std::move(items)) {}
CAlarmTriggerIteratorBase::~CAlarmTriggerIteratorBase() = default;
CLinkageItem* CAlarmTriggerIteratorBase::GetNext() {
    return static_cast<CLinkageItem*>(CIteratorBase::GetNext());
}
CLinkageItem* CAlarmTriggerIteratorBase::At() const {
    return static_cast<CLinkageItem*>(CIteratorBase::At());
}

CAlarmTriggerIterator::CAlarmTriggerIterator(const _GUID& trigger)
    : CAlarmTriggerIteratorBase(nodestore::ByGuidOfKind(trigger, {NodeKind::Linkage})) {}
CAlarmTriggerIterator::~CAlarmTriggerIterator() = default;

CTriggerIterator::CTriggerIterator(const _GUID& node)
    : CAlarmTriggerIteratorBase(nodestore::LinkageOf(LinkageRole::Trigger, node)) {}
CTriggerIterator::~CTriggerIterator() = default;

CAlarmIterator::CAlarmIterator(const _GUID& node)
    : CAlarmTriggerIteratorBase(nodestore::LinkageOf(LinkageRole::Alarm, node)) {}
CAlarmIterator::~CAlarmIterator() = default;

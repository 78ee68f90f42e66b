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

#define DEFINE_LINKAGE_ITERATOR(Name, items)                                                                 \
    Name::Name(const _GUID& guid) : CAlarmTriggerIteratorBase(items) {}                                      \
    Name::~Name() = default

DEFINE_LINKAGE_ITERATOR(CAlarmTriggerIterator, nodestore::ByGuidOfKind(guid, {NodeKind::Linkage}));
DEFINE_LINKAGE_ITERATOR(CTriggerIterator, nodestore::LinkageOf(LinkageRole::Trigger, guid));
DEFINE_LINKAGE_ITERATOR(CAlarmIterator, nodestore::LinkageOf(LinkageRole::Alarm, guid));

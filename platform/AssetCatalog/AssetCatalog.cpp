#include "AssetCatalog.h"

#include "NodeStoreStandIn.h"

namespace {
const nodestore::KindRegistration<CVoiceBroadcastItem> kVoiceFiles{NodeKind::VoiceBroadcast};
}  // namespace

const char* ASSETCATALOG_Version() { return "stand-in 1.0"; }

CVoiceBroadcastItem::~CVoiceBroadcastItem() = default;
// Files are read with op 4; op 2 writes nothing.
void CVoiceBroadcastItem::SerializeToPack(CWexlor* pack, u32 op) {
    if (op == ITEM_OP_DELETE || op == ITEM_OP_MODIFY) CLocalNode::SerializeToPack(pack, op);
}

CVoiceBroadcastItemIterator::CVoiceBroadcastItemIterator(const _GUID& file)
    : CIteratorBase(nodestore::ByGuidOfKind(file, {NodeKind::VoiceBroadcast})) {}
CVoiceBroadcastItemIterator::~CVoiceBroadcastItemIterator() = default;
CVoiceBroadcastItem* CVoiceBroadcastItemIterator::GetNext() {
    return static_cast<CVoiceBroadcastItem*>(CIteratorBase::GetNext());
}
CVoiceBroadcastItem* CVoiceBroadcastItemIterator::At() const {
    return static_cast<CVoiceBroadcastItem*>(CIteratorBase::At());
}

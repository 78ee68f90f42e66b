#include "AccountStore.h"

#include "NodeStoreStandIn.h"

#include <cstring>
#include <utility>

namespace {
const std::initializer_list<NodeKind> kAccountKinds = {NodeKind::User, NodeKind::UserGroup};
const nodestore::KindRegistration<CUserNode> kAccountNodes(kAccountKinds);
}  // namespace

// ---- CUserNode ----

CUserNode::~CUserNode() = default;
bool CUserNode::IsGroup() const { return nodestore::KindOf(*this) == NodeKind::UserGroup; }
bool CUserNode::AcceptsSchedule() const {
    return nodestore::Number(*this, nodekeys::kAcceptsSchedule, 1) != 0;
}
bool CUserNode::AcceptsSourceArea() const {
    return nodestore::Number(*this, nodekeys::kAcceptsSourceArea, 1) != 0;
}
bool CUserNode::HasSchedule() const { return nodestore::Guid(*this, nodekeys::kSchedule, nullptr); }
bool CUserNode::GetScheduleGUID(_GUID* out) const { return nodestore::Guid(*this, nodekeys::kSchedule, out); }
bool CUserNode::HasSourceArea() const { return nodestore::Guid(*this, nodekeys::kSourceArea, nullptr); }
bool CUserNode::GetSourceAreaGUID(_GUID* out) const {
    return nodestore::Guid(*this, nodekeys::kSourceArea, out);
}
std::map<_GUID, u64> CUserNode::GetRightMap() const { return nodestore::DataOf(*this).rights; }

void CUserNode::SerializeRightsToPack(CWexlor* pack, u32 op) {
    const std::map<_GUID, u64>& rights = nodestore::DataOf(*this).rights;
    if (pack == nullptr || rights.empty()) return;
    std::vector<std::pair<_GUID, u64>> list(rights.begin(), rights.end());
    const u16 count = list.size() > 0xFFFF ? 0xFFFF : static_cast<u16>(list.size());
    const _GUID user = GetGUID();
    nodestore::AppendItem(pack, ITEM_TYPE_USER_RIGHT, op, count, 40, [&](u8* record, u16 i) {
        std::memcpy(record, &user, 16);
        std::memcpy(record + 16, &list[i].first, 16);
        std::memcpy(record + 32, &list[i].second, 8);
    });
}

// ---- iterators ----

CUserIteratorBase::CUserIteratorBase(std::vector<CLocalNode*> nodes) : CIteratorBase(std::move(nodes)) {}
CUserIteratorBase::~CUserIteratorBase() = default;
bool CUserIteratorBase::HasUser() const { return HasNext(); }
CUserNode* CUserIteratorBase::GetNext() { return static_cast<CUserNode*>(CIteratorBase::GetNext()); }
CUserNode* CUserIteratorBase::At() const { return static_cast<CUserNode*>(CIteratorBase::At()); }
CUserNode* CUserIteratorBase::operator->() const { return At(); }

CUserIterator::CUserIterator(const _GUID& guid)
    : CUserIteratorBase(nodestore::ByGuidOfKind(guid, kAccountKinds)) {}
CUserIterator::~CUserIterator() = default;

CAllUserIterator::CAllUserIterator() : CUserIteratorBase(nodestore::OfKind(NodeKind::User)) {}
CAllUserIterator::~CAllUserIterator() = default;

CAllUserGroupIterator::CAllUserGroupIterator() : CUserIteratorBase(nodestore::OfKind(NodeKind::UserGroup)) {}
CAllUserGroupIterator::~CAllUserGroupIterator() = default;

#include "DeviceTree.h"

#include "NodeStoreStandIn.h"

#include <cstring>
#include <set>
#include <unordered_set>

namespace {
bool isDevice(u32 t) { return t > 0x100 && t < 0x1FF; }
bool isChannel(u32 t) { return t == 129; }
bool isSensor(u32 t) { return t > 0x300 && t < 0x3FF; }
bool isAlarmOut(u32 t) { return t > 0x400 && t < 0x4FF; }
bool isArea(u32 t) { return t == 131; }
bool isChannelGroup(u32 t) { return t == 133; }
bool isAlarmOutGroup(u32 t) { return t == 161; }
bool isAlarmTask(u32 t) { return t == 155; }
bool isLane(u32 t) { return t == kLaneNodeType; }

constexpr u32 kChannelGroupType = 133;
constexpr u32 kAlarmOutGroupType = 161;
constexpr u32 kAlarmTaskType = 155;

// The node types of IteratorTByType<N>.
template <u32 N>
NodeTypeFilter blockOf();
template <>
NodeTypeFilter blockOf<770u>() {
    return isSensor;
}
template <>
NodeTypeFilter blockOf<1026u>() {
    return isAlarmOut;
}

void membersOf(const CLocalNode& node, std::list<NodeMember>& out) {
    const std::vector<NodeMember>& members = nodestore::DataOf(node).members;
    out.insert(out.end(), members.begin(), members.end());
}
}  // namespace

COneTypeIterator::COneTypeIterator(u32 nodeType) : CIteratorBase(nodestore::ByType(nodeType, nullptr)) {}
COneTypeIterator::COneTypeIterator(u32 nodeType, const _GUID& parent)
    : CIteratorBase(nodestore::ByType(nodeType, &parent)) {}
COneTypeIterator::COneTypeIterator(std::vector<CLocalNode*> nodes) : CIteratorBase(std::move(nodes)) {}
COneTypeIterator::~COneTypeIterator() = default;

COneNodeIterator::COneNodeIterator(const _GUID& guid)
    : CIteratorBase(nodestore::ByGuidOfKind(guid, {NodeKind::Tree})) {}
COneNodeIterator::~COneNodeIterator() = default;

NODESTORE_DEFINE_FAMILY_ITERATOR(CAreaIterator, isArea);
#define DEFINE_FAMILY_ITERATOR_WITH_ALL(Name, filter, nodeType)                                              \
    Name::Name() : CIteratorBase(nodestore::ByType(nodeType, nullptr)) {}                                    \
    NODESTORE_DEFINE_FAMILY_ITERATOR(Name, filter)

DEFINE_FAMILY_ITERATOR_WITH_ALL(CChannelGroupIterator, isChannelGroup, kChannelGroupType);
DEFINE_FAMILY_ITERATOR_WITH_ALL(CAlarmOutGroupIterator, isAlarmOutGroup, kAlarmOutGroupType);
DEFINE_FAMILY_ITERATOR_WITH_ALL(CAlarmTaskIterator, isAlarmTask, kAlarmTaskType);
DEFINE_FAMILY_ITERATOR_WITH_ALL(CPmsLaneIterator, isLane, kLaneNodeType);

// ---- the other parking nodes ----

namespace {
bool isVehicleGroup(u32 t) { return t == kVehicleGroupNodeType; }
bool isGateway(u32 t) { return t == kGatewayNodeType; }
bool isLed(u32 t) { return t == kLedNodeType; }

// A field of the node's stored record, when the node is of `nodeType` and
// its record reaches that far; `fallback` otherwise.
template <class Field>
Field recordField(const CLocalNode& node, u32 nodeType, size_t offset, Field fallback) {
    const nodestore::NodeData& data = nodestore::DataOf(node);
    if (data.nodeType != nodeType || data.record.size() < offset + sizeof(Field)) return fallback;
    Field value;
    std::memcpy(&value, data.record.data() + offset, sizeof(value));
    return value;
}

std::vector<CLocalNode*> configNodes(u32 configType) {
    std::vector<CLocalNode*> out;
    for (CLocalNode* node : nodestore::ByType(kConfigNodeType, nullptr))
        if (nodestore::Number(*node, nodekeys::kConfigType) == configType) out.push_back(node);
    return out;
}
}  // namespace

DEFINE_FAMILY_ITERATOR_WITH_ALL(CPmsVehicleGroupIterator, isVehicleGroup, kVehicleGroupNodeType);
DEFINE_FAMILY_ITERATOR_WITH_ALL(CPmsGatewayIterator, isGateway, kGatewayNodeType);
NODESTORE_DEFINE_FAMILY_ITERATOR(CPmsLedIterator, isLed);
CConfigIterator::CConfigIterator(u32 configType) : CIteratorBase(configNodes(configType)) {}
CConfigIterator::~CConfigIterator() = default;

_GUID CLocalNode::GetVehicleGroupParkGUID() const {
    return recordField(*this, kVehicleGroupNodeType, 292, GUID_NULL);
}
u32 CLocalNode::GetVehicleGroupType() const { return recordField(*this, kVehicleGroupNodeType, 272, 0u); }
_GUID CLocalNode::GetParkGUID() const { return recordField(*this, kGatewayNodeType, 80, GUID_NULL); }

void CLocalNode::GetText(char* buffer, u32 size) const {
    if (buffer == nullptr || size == 0) return;
    const std::string text = nodestore::Text(*this, nodekeys::kConfigText);
    const size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

template <u32 N>
IteratorTByType<N>::IteratorTByType(const _GUID& guid)
    : COneTypeIterator(nodestore::ByGuid(guid, blockOf<N>())) {}
template <u32 N>
IteratorTByType<N>::~IteratorTByType() = default;
template class IteratorTByType<770u>;
template class IteratorTByType<1026u>;

void CLocalNode::GetChannelGroupMembers(std::list<NodeMember>& out) const { membersOf(*this, out); }
void CLocalNode::GetAlarmOutGroupMembers(std::list<NodeMember>& out) const { membersOf(*this, out); }
void CLocalNode::GetAlarmTaskMembers(std::list<NodeMember>& out) const { membersOf(*this, out); }
void CLocalNode::GetLaneDevices(std::list<_GUID>& out) const {
    for (const NodeMember& m : nodestore::DataOf(*this).members) out.push_back(m.guid);
}

#define DEFINE_CHILD_ITERATOR(Name, filter)                                                                  \
    Name::Name(const _GUID& parent) : CIteratorBase(nodestore::Children(parent, filter)) {}                  \
    Name::~Name() = default

DEFINE_CHILD_ITERATOR(CDevCHIterator, isChannel);
DEFINE_CHILD_ITERATOR(CDevSensorIterator, isSensor);
DEFINE_CHILD_ITERATOR(CDevAlarmOutIterator, isAlarmOut);

CChannelIterator::CChannelIterator() : CIteratorBase(nodestore::ByType(129, nullptr)) {}
CChannelIterator::CChannelIterator(const _GUID& guid) : CIteratorBase(nodestore::ByGuid(guid, isChannel)) {}
CChannelIterator::CChannelIterator(const char* name) : CIteratorBase(nodestore::ByName(name, isChannel)) {}
CChannelIterator::~CChannelIterator() = default;

CAllChannelIterator::CAllChannelIterator(const _GUID& guid)
    : CIteratorBase(nodestore::ByGuid(guid, nullptr)) {}
CAllChannelIterator::~CAllChannelIterator() = default;

CParentServerIterator::CParentServerIterator(const _GUID& node)
    : CIteratorBase(nodestore::Related(node, nodekeys::kOwnerServers, nullptr)) {}
CParentServerIterator::~CParentServerIterator() = default;

namespace {
bool isCombinationAlarm(u32 t) { return t == 166; }
}  // namespace

NODESTORE_DEFINE_FAMILY_ITERATOR(CCombinationAlarmIterator, isCombinationAlarm);
DEFINE_CHILD_ITERATOR(CDevCombinationAlarmIterator, isCombinationAlarm);

namespace {
bool isServer(u32 t) {
    return (t >= 0x20 && t <= 0x2D) || t == 0x1201 || t == 0x1250 || t == 0x1301 || t == 0x1302 ||
           t == 0x1401;
}
}  // namespace

NODESTORE_DEFINE_FAMILY_ITERATOR(CServerIterator, isServer);

// ---- areas, alarm hosts and cascade platforms ----

namespace {
bool isAlarmHost(u32 t) { return t > 0x500 && t < 0x5FF; }
bool isCascadePlatform(u32 t) { return t > 0x900 && t < 0x92F; }
bool isChannelKind(u32 t) { return t == 129 || t == 130; }

// Where the stored record of a device, alarm host or cascade platform
// holds its area.
struct RecordArea {
    NodeTypeFilter family;
    size_t offset;
};
constexpr RecordArea kRecordAreas[] = {{isDevice, 4584}, {isAlarmHost, 548}, {isCascadePlatform, 552}};

// What an area walk through `Filter` reads: the areas it descends into and
// the nodes it yields.
template <NodeTypeFilter Filter>
bool areaOr(u32 t) {
    return isArea(t) || Filter(t);
}

// The subtree of `area`, children before their area, through `filter`,
// and the area itself last when there is no filter. An area met a second
// time (a loop of area links) is left out. `read` gives the nodes of an
// area that the walk needs (null: all).
std::vector<CLocalNode*> areaTree(const _GUID& area, NodeTypeFilter filter, NodeTypeFilter read) {
    std::vector<CLocalNode*> out;
    std::vector<CLocalNode*> top = nodestore::ByGuid(area, isArea);
    if (top.empty()) return out;
    // The areas being walked, outermost first, each with its nodes and
    // the next one to take.
    struct Open {
        CLocalNode* area;
        std::vector<CLocalNode*> nodes;
        size_t next;
    };
    std::vector<Open> open;
    open.push_back({top.front(), nodestore::InArea(area, read), 0});
    std::unordered_set<_GUID, nodestore::GuidHash> walked{area};
    while (!open.empty()) {
        Open& current = open.back();
        if (current.next == current.nodes.size()) {
            CLocalNode* done = current.area;
            open.pop_back();
            if (open.empty() ? filter == nullptr : filter == nullptr || filter(done->GetNodeType()))
                out.push_back(done);
            continue;
        }
        CLocalNode* node = current.nodes[current.next++];
        if (isArea(node->GetNodeType())) {
            if (walked.insert(node->GetGUID()).second)
                open.push_back({node, nodestore::InArea(node->GetGUID(), read), 0});
            continue;
        }
        if (filter == nullptr || filter(node->GetNodeType())) out.push_back(node);
    }
    return out;
}
}  // namespace

NODESTORE_DEFINE_FAMILY_ITERATOR(CPUIterator, isDevice);
CPUIterator::CPUIterator() : CIteratorBase(nodestore::AllOf(isDevice)) {}
NODESTORE_DEFINE_FAMILY_ITERATOR(CAlarmHostIterator, isAlarmHost);
CAlarmHostIterator::CAlarmHostIterator() : CIteratorBase(nodestore::AllOf(isAlarmHost)) {}
NODESTORE_DEFINE_FAMILY_ITERATOR(CCascadePlatformIterator, isCascadePlatform);
CCascadePlatformIterator::CCascadePlatformIterator() : CIteratorBase(nodestore::AllOf(isCascadePlatform)) {}

CAreaTreeLRNIterator::CAreaTreeLRNIterator(const _GUID& area)
    : CIteratorBase(areaTree(area, nullptr, nullptr)) {}
CAreaTreeLRNIterator::~CAreaTreeLRNIterator() = default;
CSensorAreaTreeLRNIterator::CSensorAreaTreeLRNIterator(const _GUID& area)
    : CIteratorBase(areaTree(area, isSensor, areaOr<isSensor>)) {}
CSensorAreaTreeLRNIterator::~CSensorAreaTreeLRNIterator() = default;
CAlarmOutAreaTreeLRNIterator::CAlarmOutAreaTreeLRNIterator(const _GUID& area)
    : CIteratorBase(areaTree(area, isAlarmOut, areaOr<isAlarmOut>)) {}
CAlarmOutAreaTreeLRNIterator::~CAlarmOutAreaTreeLRNIterator() = default;

_GUID CLocalNode::GetNodeAreaGUID() const {
    const u32 type = GetNodeType();
    _GUID area = GUID_NULL;
    for (const RecordArea& at : kRecordAreas) {
        if (!at.family(type)) continue;
        const std::vector<u8>& record = nodestore::DataOf(*this).record;
        if (record.size() >= at.offset + sizeof(area))
            std::memcpy(&area, record.data() + at.offset, sizeof(area));
        return area;
    }
    GetAreaGUID(&area);
    return area;
}

_GUID CLocalNode::GetDeviceGUID() const {
    const u32 type = GetNodeType();
    return isChannelKind(type) || isSensor(type) || isAlarmOut(type) ? GetParentGUID() : GUID_NULL;
}

_GUID CLocalNode::GetScheduleGUID() const {
    _GUID schedule = GUID_NULL;
    nodestore::Guid(*this, nodekeys::kSchedule, &schedule);
    return schedule;
}

namespace {
bool isEmailRecipient(u32 t) { return t == 162; }
}  // namespace

NODESTORE_DEFINE_FAMILY_ITERATOR(CEmailIterator, isEmailRecipient);

CAllNodeIterator::CAllNodeIterator() : CIteratorBase(nodestore::OfKind(NodeKind::Tree)) {}
CAllNodeIterator::~CAllNodeIterator() = default;

// ---- zone groups and cascade platforms ----

namespace {
bool isZoneGroup(u32 t) { return t == 163; }
bool isZone(u32 t) { return t == 136; }
}  // namespace

NODESTORE_DEFINE_FAMILY_ITERATOR(CZoneGroupIterator, isZoneGroup);
NODESTORE_DEFINE_FAMILY_ITERATOR(CZoneIterator, isZone);
DEFINE_CHILD_ITERATOR(CCascadePlatformDeviceIterator, isDevice);

void CLocalNode::GetZoneGroupMembers(std::list<ZoneGroupMember>& out) const {
    const std::vector<ZoneGroupMember>& members = nodestore::DataOf(*this).zoneGroupMembers;
    out.insert(out.end(), members.begin(), members.end());
}

// ---- access control ----

namespace {
bool isAcsSystem(u32 t) { return t > 0x800 && t < 0x8FF; }
bool isAcsDevice(u32 t) { return t == 141; }
bool isAcsDoor(u32 t) { return t == 142; }
bool isAcsReader(u32 t) { return t == 143; }
constexpr u32 kJSUServerType = 40;

// The children through `filter` of each of `parents`, parent by parent.
std::vector<CLocalNode*> childrenOfEach(const std::vector<CLocalNode*>& parents, NodeTypeFilter filter) {
    std::vector<CLocalNode*> out;
    for (CLocalNode* parent : parents) {
        std::vector<CLocalNode*> children = nodestore::Children(parent->GetGUID(), filter);
        out.insert(out.end(), children.begin(), children.end());
    }
    return out;
}

std::vector<CLocalNode*> systemDoors(const _GUID& system) {
    return childrenOfEach(nodestore::Children(system, isAcsDevice), isAcsDoor);
}
}  // namespace

NODESTORE_DEFINE_FAMILY_ITERATOR(CAcsSystemIterator, isAcsSystem);
NODESTORE_DEFINE_FAMILY_ITERATOR(CAcsDeviceIterator, isAcsDevice);
NODESTORE_DEFINE_FAMILY_ITERATOR(CAcsDoorIterator, isAcsDoor);
NODESTORE_DEFINE_FAMILY_ITERATOR(CAcsReaderIterator, isAcsReader);
DEFINE_CHILD_ITERATOR(CAcsSystemAcsDeviceIterator, isAcsDevice);
DEFINE_CHILD_ITERATOR(CAcsDeviceAcsDoorIterator, isAcsDoor);
DEFINE_CHILD_ITERATOR(CAcsDoorAcsReaderIterator, isAcsReader);
CAcsSystemAcsDoorIterator::CAcsSystemAcsDoorIterator(const _GUID& system)
    : CIteratorBase(systemDoors(system)) {}
CAcsSystemAcsDoorIterator::~CAcsSystemAcsDoorIterator() = default;
CAcsSystemAcsReaderIterator::CAcsSystemAcsReaderIterator(const _GUID& system)
    : CIteratorBase(childrenOfEach(systemDoors(system), isAcsReader)) {}
CAcsSystemAcsReaderIterator::~CAcsSystemAcsReaderIterator() = default;

_GUID CLocalNode::GetJSUGUID() const {
    for (CLocalNode* server : nodestore::Related(GetGUID(), nodekeys::kOwnerServers, nullptr))
        if (server->GetNodeType() == kJSUServerType) return server->GetGUID();
    return GUID_NULL;
}

// ---- alarm-host children ----

namespace {
bool isSubSystem(u32 t) { return t == 135; }

// Where the stored record of a subsystem or a zone holds its number.
constexpr size_t kSubSystemNumberAt = 288;
constexpr size_t kZoneNumberAt = 308;

u32 recordNumber(const CLocalNode& node, NodeTypeFilter family, size_t offset) {
    u32 number = 0;
    const std::vector<u8>& record = nodestore::DataOf(node).record;
    if (family(node.GetNodeType()) && record.size() >= offset + sizeof(number))
        std::memcpy(&number, record.data() + offset, sizeof(number));
    return number;
}

std::vector<CLocalNode*> subSystemsNumbered(const _GUID& host, u32 number) {
    std::vector<CLocalNode*> out;
    for (CLocalNode* node : nodestore::Children(host, isSubSystem))
        if (node->GetSubSystemNo() == number) out.push_back(node);
    return out;
}
}  // namespace

NODESTORE_DEFINE_FAMILY_ITERATOR(CSubSystemIterator, isSubSystem);
CAlmHostSubSystemIterator::CAlmHostSubSystemIterator(const _GUID& host)
    : CIteratorBase(nodestore::Children(host, isSubSystem)) {}
CAlmHostSubSystemIterator::CAlmHostSubSystemIterator(const _GUID& host, u32 number)
    : CIteratorBase(subSystemsNumbered(host, number)) {}
CAlmHostSubSystemIterator::~CAlmHostSubSystemIterator() = default;
DEFINE_CHILD_ITERATOR(CAlmHostZoneIterator, isZone);

u32 CLocalNode::GetSubSystemNo() const { return recordNumber(*this, isSubSystem, kSubSystemNumberAt); }
u32 CLocalNode::GetZoneNo() const { return recordNumber(*this, isZone, kZoneNumberAt); }

// ---- albums ----

namespace {
bool isAlbum(u32 t) { return t == 160; }
}  // namespace

NODESTORE_DEFINE_FAMILY_ITERATOR(CRsuAlbumIterator, isAlbum);

// ---- decoders, TV walls and SOPs ----

namespace {
bool isDecoder(u32 t) { return t > 0x200 && t < 0x2F0; }
bool isTVWall(u32 t) { return t == 132; }
bool isSop(u32 t) { return t == 145; }

// Where a device's stored record holds its SOP.
constexpr size_t kDeviceSopAt = 6032;
}  // namespace

NODESTORE_DEFINE_FAMILY_ITERATOR(CDecoderIterator, isDecoder);
NODESTORE_DEFINE_FAMILY_ITERATOR(CTVWallIterator, isTVWall);
NODESTORE_DEFINE_FAMILY_ITERATOR(CSopIterator, isSop);
CServerChildIterator::CServerChildIterator(const _GUID& server) : CIteratorBase(nodestore::OwnedBy(server)) {}
CServerChildIterator::~CServerChildIterator() = default;

void CLocalNode::GetSopActions(std::list<SopAction>& out) const {
    const std::vector<SopAction>& actions = nodestore::DataOf(*this).sopActions;
    out.insert(out.end(), actions.begin(), actions.end());
}

bool CLocalNode::GetSopGUID(_GUID* out) const {
    const std::vector<u8>& record = nodestore::DataOf(*this).record;
    _GUID sop = GUID_NULL;
    if (!isDevice(GetNodeType()) || record.size() < kDeviceSopAt + sizeof(sop)) return false;
    std::memcpy(&sop, record.data() + kDeviceSopAt, sizeof(sop));
    if (sop == GUID_NULL) return false;
    if (out != nullptr) *out = sop;
    return true;
}

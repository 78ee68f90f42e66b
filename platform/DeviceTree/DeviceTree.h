// libDeviceTree: the tree of servers, devices, channels, areas and the
// other tree nodes, as CLocalNode objects, and the tree's iterator classes.
//
//  COneTypeIterator(type[, parent])  all nodes of one node-type code, in
//                                    insertion order, optionally under a parent
//  COneNodeIterator(guid)            the one node of a GUID in the device
//                                    tree, whatever its type; not the e-map
//                                    nodes (libFloorPlans), the accounts
//                                    (libAccountStore) or the linkage items,
//                                    as with the real libraries: a hot
//                                    spot's target is found here, a hot
//                                    area's among the map nodes
//  CPUIterator(guid | name)          encoding devices (types 0x101 to 0x1FE);
//                                    () all of them
//  CDevCHIterator(device)            the device's analogue channels (129)
//  CDevSensorIterator(device)        its alarm inputs (0x301 to 0x3FE)
//  CDevAlarmOutIterator(device)      its alarm outputs (0x401 to 0x4FE)
//  CAreaIterator(guid | name)        areas (131)
//  CChannelGroupIterator(guid | name) channel groups (133); () all of them
//  CAlarmOutGroupIterator(guid | name) alarm-output groups (161); () all
//  CAlarmTaskIterator(guid | name)   alarm tasks (155); () all of them
//  CPmsLaneIterator(guid | name)     parking lanes (kLaneNodeType); () all
//  IteratorTByType<N>(guid)          the node of a GUID when its type lies
//                                    in N's block: 0x301 to 0x3FE for 770
//                                    (alarm inputs), 0x401 to 0x4FE for 1026
//                                    (alarm outputs)
//  CParentServerIterator(node)       the servers that own the node
//  CChannelIterator(guid | name)     analogue channels (129); () all of them
//  CAllChannelIterator(guid)         the node of a GUID among every channel
//                                    kind; the stand-in does not filter by type
//  CPmsVehicleGroupIterator(guid | name), CPmsGatewayIterator(guid | name)
//                                    parking vehicle groups and gateways; ()
//                                    all of them (see the parking block below)
//  CPmsLedIterator(guid | name)      parking LED screens (754)
//  CConfigIterator(configType)       configuration nodes of a config type
// A device's children are the nodes whose parent is the device. The "all"
// forms give the nodes in insertion order. Member lists
// (CLocalNode::GetChannelGroupMembers and the like) are the node's seeded
// list, whichever of the getters asks.
#ifndef DEVICETREE_H
#define DEVICETREE_H

#include "NodeStore.h"

#define DEVICETREE_API __attribute__((visibility("default")))

class DEVICETREE_API COneTypeIterator : public CIteratorBase {
public:
    explicit COneTypeIterator(u32 nodeType);
    COneTypeIterator(u32 nodeType, const _GUID& parent);
    ~COneTypeIterator() override;

protected:
    // The one-type iterators by GUID (IteratorTByType).
    explicit COneTypeIterator(std::vector<CLocalNode*> nodes);
};

class DEVICETREE_API COneNodeIterator : public CIteratorBase {
public:
    explicit COneNodeIterator(const _GUID& guid);
    ~COneNodeIterator() override;
};

// Children of a node that are of one family.
#define DEVICETREE_CHILD_ITERATOR(Name)                                                                      \
    class DEVICETREE_API Name : public CIteratorBase {                                                       \
    public:                                                                                                  \
        explicit Name(const _GUID& parent);                                                                  \
        ~Name() override;                                                                                    \
    }

// A family iterator that also walks all nodes of its family.
#define DEVICETREE_FAMILY_ITERATOR_WITH_ALL(Name)                                                            \
    class DEVICETREE_API Name : public CIteratorBase {                                                       \
    public:                                                                                                  \
        Name();                                                                                              \
        explicit Name(const _GUID& guid);                                                                    \
        explicit Name(const char* name);                                                                     \
        ~Name() override;                                                                                    \
    }

DEVICETREE_FAMILY_ITERATOR_WITH_ALL(CPUIterator);

NODESTORE_DECLARE_FAMILY_ITERATOR(DEVICETREE_API, CAreaIterator);
DEVICETREE_FAMILY_ITERATOR_WITH_ALL(CChannelGroupIterator);
DEVICETREE_FAMILY_ITERATOR_WITH_ALL(CAlarmOutGroupIterator);
DEVICETREE_FAMILY_ITERATOR_WITH_ALL(CAlarmTaskIterator);
// Parking lanes. The node-type numbering gives lanes no code: the stand-in
// stores them as node type 0xAA (kLaneNodeType). A lane's bound devices
// (CLocalNode::GetLaneDevices) are its member list's GUIDs.
constexpr u32 kLaneNodeType = 0xAA;
DEVICETREE_FAMILY_ITERATOR_WITH_ALL(CPmsLaneIterator);
// The other parking nodes. The numbering gives parks, gateways, vehicle
// groups and configuration nodes no code either: the stand-in stores them
// with the node types below. A vehicle group's park and type
// (CLocalNode::GetVehicleGroupParkGUID, GetVehicleGroupType) and a
// gateway's park (CLocalNode::GetParkGUID) are those its stored record
// holds (+292, +272; +80), null or 0 without one. LED screens have the
// parking lane device type 754.
constexpr u32 kParkNodeType = 0xAB;
constexpr u32 kGatewayNodeType = 0xAC;
constexpr u32 kVehicleGroupNodeType = 0xAD;
constexpr u32 kConfigNodeType = 0xAE;
constexpr u32 kLedNodeType = 754;
DEVICETREE_FAMILY_ITERATOR_WITH_ALL(CPmsVehicleGroupIterator);
DEVICETREE_FAMILY_ITERATOR_WITH_ALL(CPmsGatewayIterator);
NODESTORE_DECLARE_FAMILY_ITERATOR(DEVICETREE_API, CPmsLedIterator);
// Configuration nodes (kConfigNodeType) whose number attribute
// nodekeys::kConfigType equals `configType`, in insertion order. Their
// text (CLocalNode::GetText) is the text attribute nodekeys::kConfigText.
class DEVICETREE_API CConfigIterator : public CIteratorBase {
public:
    explicit CConfigIterator(u32 configType);
    ~CConfigIterator() override;
};
DEVICETREE_CHILD_ITERATOR(CDevCHIterator);
DEVICETREE_CHILD_ITERATOR(CDevSensorIterator);
DEVICETREE_CHILD_ITERATOR(CDevAlarmOutIterator);

class DEVICETREE_API CChannelIterator : public CIteratorBase {
public:
    CChannelIterator();
    explicit CChannelIterator(const _GUID& guid);
    explicit CChannelIterator(const char* name);
    ~CChannelIterator() override;
};

class DEVICETREE_API CAllChannelIterator : public CIteratorBase {
public:
    explicit CAllChannelIterator(const _GUID& guid);
    ~CAllChannelIterator() override;
};

template <u32 N>
class DEVICETREE_API IteratorTByType : public COneTypeIterator {
public:
    explicit IteratorTByType(const _GUID& guid);
    ~IteratorTByType() override;
};
extern template class IteratorTByType<770u>;
extern template class IteratorTByType<1026u>;

class DEVICETREE_API CParentServerIterator : public CIteratorBase {
public:
    explicit CParentServerIterator(const _GUID& node);
    ~CParentServerIterator() override;
};

// Combination alarms (node type 166), children of their device:
//  CCombinationAlarmIterator(guid | name)   combination alarms
//  CDevCombinationAlarmIterator(device)     the device's combination alarms
NODESTORE_DECLARE_FAMILY_ITERATOR(DEVICETREE_API, CCombinationAlarmIterator);
DEVICETREE_CHILD_ITERATOR(CDevCombinationAlarmIterator);

// Servers: CServerIterator(guid | name) gives the server of a GUID, or the
// servers of a name. A server is a node whose type lies in the server block
// 0x20 to 0x2D (system type 0x20, transfer, storage, TV-wall, JSU, CGU and
// the other server kinds) or is one of the system types 0x1201, 0x1250,
// 0x1301, 0x1302, 0x1401 (the local system node).
NODESTORE_DECLARE_FAMILY_ITERATOR(DEVICETREE_API, CServerIterator);

// Areas, alarm hosts and cascade platforms.
//  CAlarmHostIterator(guid | name)         alarm hosts (0x501 to 0x5FE); () all
//  CCascadePlatformIterator(guid | name)   cascade platforms (0x901 to 0x92E);
//                                          () all of them
//  CAreaTreeLRNIterator(area)              the area's subtree, children first:
//      for each node whose area link (CLocalNode::GetAreaGUID) names the
//      area, in the order it was put there, the subtree of that node first
//      when it is an area (node type 131), then the node itself; the area
//      last. An area reached again (a loop of area links) is not walked
//      twice.
//  CSensorAreaTreeLRNIterator(area)        the alarm inputs (0x301 to 0x3FE)
//                                          of that walk, in its order
//  CAlarmOutAreaTreeLRNIterator(area)      its alarm outputs (0x401 to 0x4FE)
// An area that is not in the tree has an empty walk.
DEVICETREE_FAMILY_ITERATOR_WITH_ALL(CAlarmHostIterator);
DEVICETREE_FAMILY_ITERATOR_WITH_ALL(CCascadePlatformIterator);
DEVICETREE_CHILD_ITERATOR(CAreaTreeLRNIterator);
DEVICETREE_CHILD_ITERATOR(CSensorAreaTreeLRNIterator);
DEVICETREE_CHILD_ITERATOR(CAlarmOutAreaTreeLRNIterator);

// E-mail recipients and the whole tree:
//  CEmailIterator(guid | name)   e-mail recipients (162)
//  CAllNodeIterator()            every node of the device tree, whatever
//                                its type, in insertion order (not the
//                                accounts, e-map nodes or linkage items)
NODESTORE_DECLARE_FAMILY_ITERATOR(DEVICETREE_API, CEmailIterator);

class DEVICETREE_API CAllNodeIterator : public CIteratorBase {
public:
    CAllNodeIterator();
    ~CAllNodeIterator() override;
};

// Zone groups and cascade platforms.
//  CZoneGroupIterator(guid | name)           zone groups (163)
//  CZoneIterator(guid | name)                alarm-host zones (136)
//  CCascadePlatformDeviceIterator(platform)  the platform's devices: the
//      encoding devices (0x101 to 0x1FE) whose parent is the platform, in
//      insertion order
// A zone group's members (CLocalNode::GetZoneGroupMembers) are its seeded
// zone-group member list. A node's JSU server (CLocalNode::GetJSUGUID) is
// the first of its owner servers (CParentServerIterator) of node type 40.
NODESTORE_DECLARE_FAMILY_ITERATOR(DEVICETREE_API, CZoneGroupIterator);
NODESTORE_DECLARE_FAMILY_ITERATOR(DEVICETREE_API, CZoneIterator);
DEVICETREE_CHILD_ITERATOR(CCascadePlatformDeviceIterator);

// Access control: systems (0x801 to 0x8FE) hold devices (141), a device
// holds doors (142), a door holds readers (143); a node is the child of the
// node its parent names (seeded parent), in insertion order.
//  CAcsSystemIterator(guid | name)       access-control systems
//  CAcsDeviceIterator(guid | name)       access-control devices
//  CAcsDoorIterator(guid | name)         doors
//  CAcsReaderIterator(guid | name)       readers
//  CAcsSystemAcsDeviceIterator(system)   the system's devices
//  CAcsDeviceAcsDoorIterator(device)     the device's doors
//  CAcsDoorAcsReaderIterator(door)       the door's readers
//  CAcsSystemAcsDoorIterator(system)     the doors of the system's devices:
//                                        device by device, in the order of
//                                        CAcsSystemAcsDeviceIterator
//  CAcsSystemAcsReaderIterator(system)   the readers of those doors, door
//                                        by door in the order of
//                                        CAcsSystemAcsDoorIterator
NODESTORE_DECLARE_FAMILY_ITERATOR(DEVICETREE_API, CAcsSystemIterator);
NODESTORE_DECLARE_FAMILY_ITERATOR(DEVICETREE_API, CAcsDeviceIterator);
NODESTORE_DECLARE_FAMILY_ITERATOR(DEVICETREE_API, CAcsDoorIterator);
NODESTORE_DECLARE_FAMILY_ITERATOR(DEVICETREE_API, CAcsReaderIterator);
DEVICETREE_CHILD_ITERATOR(CAcsSystemAcsDeviceIterator);
DEVICETREE_CHILD_ITERATOR(CAcsDeviceAcsDoorIterator);
DEVICETREE_CHILD_ITERATOR(CAcsDoorAcsReaderIterator);
DEVICETREE_CHILD_ITERATOR(CAcsSystemAcsDoorIterator);
DEVICETREE_CHILD_ITERATOR(CAcsSystemAcsReaderIterator);

// Alarm-host children (libDeviceTree). A subsystem (node type 135), a zone
// (136) or an alarm output (0x401 to 0x4FE) is a child of the alarm host
// that is its parent node (NodeSeed::parent), as a device's channels are.
//  CSubSystemIterator(guid | name)         subsystems
//  CAlmHostSubSystemIterator(host)         the host's subsystems, in
//                                          insertion order
//  CAlmHostSubSystemIterator(host, number) those whose number
//                                          (CLocalNode::GetSubSystemNo) is
//                                          `number`
//  CAlmHostZoneIterator(host)              the host's zones
//  CDevAlarmOutIterator(host)              the host's alarm outputs
// Zones by GUID and name: CZoneIterator. The number of a subsystem or a
// zone is the one its stored record holds.
NODESTORE_DECLARE_FAMILY_ITERATOR(DEVICETREE_API, CSubSystemIterator);
class DEVICETREE_API CAlmHostSubSystemIterator : public CIteratorBase {
public:
    explicit CAlmHostSubSystemIterator(const _GUID& host);
    CAlmHostSubSystemIterator(const _GUID& host, u32 number);
    ~CAlmHostSubSystemIterator() override;
};
DEVICETREE_CHILD_ITERATOR(CAlmHostZoneIterator);

// Albums (node type 160): CRsuAlbumIterator(guid | name).
NODESTORE_DECLARE_FAMILY_ITERATOR(DEVICETREE_API, CRsuAlbumIterator);

// Decoders, TV walls and SOPs.
//  CDecoderIterator(guid | name)   decoders (0x201 to 0x2EF)
//  CTVWallIterator(guid | name)    TV walls (132)
//  CSopIterator(guid | name)       SOPs (145)
//  CServerChildIterator(server)    the nodes whose owner servers
//                                  (NODESTORE_AddRelation with
//                                  nodekeys::kOwnerServers) name the server,
//                                  in the order they were given it: the
//                                  decoders on a TV wall
// An SOP's actions (CLocalNode::GetSopActions) are its seeded action list
// (NODESTORE_AddSopAction). A device's SOP (CLocalNode::GetSopGUID) is the
// GUID its stored record holds at +6032, when not null. Each of these
// nodes writes its stored record as its delete item (op 3).
NODESTORE_DECLARE_FAMILY_ITERATOR(DEVICETREE_API, CDecoderIterator);
NODESTORE_DECLARE_FAMILY_ITERATOR(DEVICETREE_API, CTVWallIterator);
NODESTORE_DECLARE_FAMILY_ITERATOR(DEVICETREE_API, CSopIterator);
DEVICETREE_CHILD_ITERATOR(CServerChildIterator);

#endif

// libDeviceTree: the tree of servers, devices, channels, areas and the
// other tree nodes. Nodes, the iterator protocol and the store are those of
// NodeStore.h; this library adds the tree's iterator classes.
//
//  COneTypeIterator(type[, parent])  all nodes of one node-type code, in
//                                    insertion order, optionally under a parent
//  COneNodeIterator(guid)            the one node of a GUID, whatever its type
//  CPUIterator(guid | name)          encoding devices (types 0x101 to 0x1FE)
//  CDevCHIterator(device)            the device's analogue channels (129)
//  CDevSensorIterator(device)        its alarm inputs (0x301 to 0x3FE)
//  CDevAlarmOutIterator(device)      its alarm outputs (0x401 to 0x4FE)
//  CAreaIterator(guid | name)        areas (131)
//  CChannelGroupIterator(guid)       channel groups (133)
//  CAlarmOutGroupIterator(guid)      alarm-output groups (161)
//  CParentServerIterator(node)       the servers that own the node (the
//                                    node's "ownerServers" relation)
//  CChannelIterator(guid | name)     analogue channels (129); () all of them
//  CAllChannelIterator(guid)         the node of a GUID among every channel
//                                    kind; the stand-in does not filter by type
// A device's children are the nodes whose parent is the device.
#ifndef DEVICETREE_H
#define DEVICETREE_H

#include "NodeStore.h"

#define DEVICETREE_API __attribute__((visibility("default")))

namespace devicetree {
inline bool IsDevice(u32 t) { return t > 0x100 && t < 0x1FF; }
inline bool IsChannel(u32 t) { return t == 129; }
inline bool IsSensor(u32 t) { return t > 0x300 && t < 0x3FF; }
inline bool IsAlarmOut(u32 t) { return t > 0x400 && t < 0x4FF; }
inline bool IsArea(u32 t) { return t == 131; }
inline bool IsChannelGroup(u32 t) { return t == 133; }
inline bool IsAlarmOutGroup(u32 t) { return t == 161; }
}  // namespace devicetree

class DEVICETREE_API COneTypeIterator : public CIteratorBase {
public:
    explicit COneTypeIterator(u32 nodeType);
    COneTypeIterator(u32 nodeType, const _GUID& parent);
};

class DEVICETREE_API COneNodeIterator : public CIteratorBase {
public:
    explicit COneNodeIterator(const _GUID& guid);
};

// Children of a node that pass a type filter.
#define DEVICETREE_CHILD_ITERATOR(Name, filter)                                     \
    class Name : public CIteratorBase {                                            \
    public:                                                                         \
        explicit Name(const _GUID& parent) : CIteratorBase(Children(parent, filter)) {} \
    }

NODESTORE_FAMILY_ITERATOR(CPUIterator, devicetree::IsDevice);
NODESTORE_FAMILY_ITERATOR(CAreaIterator, devicetree::IsArea);
NODESTORE_FAMILY_ITERATOR(CChannelGroupIterator, devicetree::IsChannelGroup);
NODESTORE_FAMILY_ITERATOR(CAlarmOutGroupIterator, devicetree::IsAlarmOutGroup);
DEVICETREE_CHILD_ITERATOR(CDevCHIterator, devicetree::IsChannel);
DEVICETREE_CHILD_ITERATOR(CDevSensorIterator, devicetree::IsSensor);
DEVICETREE_CHILD_ITERATOR(CDevAlarmOutIterator, devicetree::IsAlarmOut);

class DEVICETREE_API CChannelIterator : public CIteratorBase {
public:
    CChannelIterator() : CIteratorBase(ByType(129, nullptr)) {}
    explicit CChannelIterator(const _GUID& guid) : CIteratorBase(ByGuid(guid, devicetree::IsChannel)) {}
    explicit CChannelIterator(const char* name) : CIteratorBase(ByName(name, devicetree::IsChannel)) {}
};

class DEVICETREE_API CAllChannelIterator : public CIteratorBase {
public:
    explicit CAllChannelIterator(const _GUID& guid) : CIteratorBase(ByGuid(guid, nullptr)) {}
};

class DEVICETREE_API CParentServerIterator : public CIteratorBase {
public:
    explicit CParentServerIterator(const _GUID& node)
        : CIteratorBase(Related(node, nodekeys::kOwnerServers, nullptr)) {}
};

#endif

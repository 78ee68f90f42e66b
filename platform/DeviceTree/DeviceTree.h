// libDeviceTree: the tree of servers, devices, channels, areas and the
// other tree nodes. Nodes, the iterator protocol and the store are those of
// NodeStore.h; this library adds the tree's iterator classes.
//
// COneTypeIterator: all nodes of one node-type code, in insertion order,
// optionally only those under a parent GUID.
// COneNodeIterator: the one node of a GUID, whatever its type.
#ifndef DEVICETREE_H
#define DEVICETREE_H

#include "NodeStore.h"

#define DEVICETREE_API __attribute__((visibility("default")))

class DEVICETREE_API COneTypeIterator : public CIteratorBase {
public:
    explicit COneTypeIterator(u32 nodeType);
    COneTypeIterator(u32 nodeType, const _GUID& parent);
};

class DEVICETREE_API COneNodeIterator : public CIteratorBase {
public:
    explicit COneNodeIterator(const _GUID& guid);
};

#endif

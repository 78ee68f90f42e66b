// libFloorPlans: e-maps, hot spots and hot areas, as CEMapNode objects; a
// hot spot's or sub-map's parent is its e-map.
//
//  CEMapOneNodeIterator(guid)  the e-map, hot spot or hot area of a GUID
//  CEMapTreeLRNIterator(map)   the e-map and every e-map below it, children
//                              before their parents, the given map last
//  CEMapHotAreaAndSpotIterator(map)  the hot spots and hot areas on a map
//  CRHotAreaIterator(map)      the hot areas, on any map, that point at it
//  CRHotSpotIterator(node)     the hot spots that point at a node of the
//                              device tree
// All of them give CEMapNode* (GetNext, At, operator->).
#ifndef FLOORPLANS_H
#define FLOORPLANS_H

#include "NodeStore.h"

#define FLOORPLANS_API __attribute__((visibility("default")))

// An e-map, hot spot or hot area of the floor plans; its parent is the
// e-map that holds it (GetParentGUID).
class FLOORPLANS_API CEMapNode : public CLocalNode {
public:
    using CLocalNode::CLocalNode;
    ~CEMapNode() override;
    bool IsEMap() const;
    bool IsHotSpot() const;
};

class FLOORPLANS_API CEMapIteratorBase : public CIteratorBase {
public:
    ~CEMapIteratorBase() override;
    CEMapNode* GetNext();
    CEMapNode* At() const;
    CEMapNode* operator->() const;

protected:
    explicit CEMapIteratorBase(std::vector<CLocalNode*> nodes);
};

// The floor-plan iterators built from one GUID.
#define FLOORPLANS_ITERATOR(Name)                                                                            \
    class FLOORPLANS_API Name : public CEMapIteratorBase {                                                   \
    public:                                                                                                  \
        explicit Name(const _GUID& guid);                                                                    \
        ~Name() override;                                                                                    \
    }

FLOORPLANS_ITERATOR(CEMapOneNodeIterator);
FLOORPLANS_ITERATOR(CEMapTreeLRNIterator);
FLOORPLANS_ITERATOR(CEMapHotAreaAndSpotIterator);
FLOORPLANS_ITERATOR(CRHotAreaIterator);
FLOORPLANS_ITERATOR(CRHotSpotIterator);

#endif

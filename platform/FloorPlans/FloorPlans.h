// libFloorPlans: e-maps, hot spots and hot areas, as CEMapNode objects; a
// hot spot's or sub-map's parent is its e-map.
//
//  CEMapOneNodeIterator(guid)  the e-map, hot spot or hot area of a GUID;
//                              GetNext() -> CEMapNode*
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

class FLOORPLANS_API CEMapOneNodeIterator : public CEMapIteratorBase {
public:
    explicit CEMapOneNodeIterator(const _GUID& guid);
    ~CEMapOneNodeIterator() override;
};

#endif

// libFloorPlans: e-maps, hot spots and hot areas. Nodes are the CEMapNode
// objects of NodeStore.h; a hot spot's or sub-map's parent is its e-map.
//
//  CEMapOneNodeIterator(guid)  the e-map, hot spot or hot area of a GUID;
//                              GetNext() -> CEMapNode*
#ifndef FLOORPLANS_H
#define FLOORPLANS_H

#include "NodeStore.h"

#define FLOORPLANS_API __attribute__((visibility("default")))

class FLOORPLANS_API CEMapIteratorBase : public CIteratorBase {
public:
    CEMapNode* GetNext() { return static_cast<CEMapNode*>(CIteratorBase::GetNext()); }
    CEMapNode* At() const { return static_cast<CEMapNode*>(CIteratorBase::At()); }
    CEMapNode* operator->() const { return At(); }

protected:
    explicit CEMapIteratorBase(std::vector<CLocalNode*> nodes) : CIteratorBase(std::move(nodes)) {}
};

class FLOORPLANS_API CEMapOneNodeIterator : public CEMapIteratorBase {
public:
    explicit CEMapOneNodeIterator(const _GUID& guid);
};

#endif

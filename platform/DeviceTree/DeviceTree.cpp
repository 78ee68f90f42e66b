#include "DeviceTree.h"

COneTypeIterator::COneTypeIterator(u32 nodeType) : CIteratorBase(ByType(nodeType, nullptr)) {}

COneTypeIterator::COneTypeIterator(u32 nodeType, const _GUID& parent)
    : CIteratorBase(ByType(nodeType, &parent)) {}

COneNodeIterator::COneNodeIterator(const _GUID& guid) : CIteratorBase(ByGuid(guid, nullptr)) {}

#include "AreaMathod.h"

#include "ConfigMathod.h"
#include "NodeRelationMathod.h"
#include "SystemCall.h"
#include "TypeCheck.h"
#include "UserRightMathod.h"

#include <set>

namespace {

using AreaMathod::kFamily;
using ConfigMathod::FieldValue;
using ConfigMathod::RequiredText;

// A change that only an area of type 2 takes.
template <class Change>
auto OnGBArea(Change change) {
    return [change](AreaRecord& r) { return r.areaType == AreaMathod::kGBType && change(r); };
}

auto GB28181Info(const _GUID& gbGUID, const char* id) {
    auto text = RequiredText(&AreaRecord::gb28181ID, id);
    return [=](AreaRecord& r) {
        if (!text(r)) return false;
        ConfigMathod::PutField(r, &AreaRecord::gbGUID, gbGUID);
        return true;
    };
}

bool isSubArea(const CLocalNode* node, const _GUID& top) {
    return node->GetGUID() != top && node->GetLinkNodeType() == CTypeCheck::NODE_AREA;
}

// The area and every area of its subtree.
std::set<_GUID> areasFrom(const _GUID& top) {
    std::set<_GUID> areas{top};
    ConfigMathod::ForEachNode<CAreaTreeLRNIterator>(top, [&](CLocalNode* node) {
        if (isSubArea(node, top)) areas.insert(node->GetGUID());
    });
    return areas;
}

// Whether a node of `Iterator` (over all) names one of `areas` as its area.
template <class Iterator>
bool anyNamesOneOf(const std::set<_GUID>& areas) {
    Iterator all;
    while (all.HasNext())
        if (areas.count(all.GetNext()->GetNodeAreaGUID()) != 0) return true;
    return false;
}

bool namedByAHolder(const std::set<_GUID>& areas) {
    return anyNamesOneOf<CPUIterator>(areas) || anyNamesOneOf<CAlarmHostIterator>(areas) ||
           anyNamesOneOf<CCascadePlatformIterator>(areas);
}

// What one area delete has written so far: the areas deleted and the
// alarm inputs and outputs moved.
struct Written {
    std::set<_GUID> areas;
    std::set<_GUID> moved;
};

// Moves the nodes of `Iterator` (a subtree walk) to the top level, each once.
template <class Iterator>
void moveToTopOnce(CWexlor* pack, const _GUID& area, Written& written) {
    ConfigMathod::ForEachNode<Iterator>(area, [&](CLocalNode* node) {
        if (written.moved.insert(node->GetGUID()).second)
            NodeRelationMathod::MoveNodeToArea(pack, node, GUID_NULL);
    });
}

// The writing of an area delete whose checks have passed: the areas below
// first, in the walk's order, each once.
void writeAreaDelete(CWexlor* pack, CLocalNode* area, Written& written) {
    const _GUID guid = area->GetGUID();
    written.areas.insert(guid);
    NodeRelationMathod::RemoveScheduleLinks(pack, area);
    ConfigMathod::ForEachNode<CAreaTreeLRNIterator>(guid, [&](CLocalNode* node) {
        if (isSubArea(node, guid) && written.areas.count(node->GetGUID()) == 0)
            writeAreaDelete(pack, node, written);
    });
    moveToTopOnce<CSensorAreaTreeLRNIterator>(pack, guid, written);
    moveToTopOnce<CAlarmOutAreaTreeLRNIterator>(pack, guid, written);
    UserRightMathod::RemoveNodeRights(pack, guid);
    NodeRelationMathod::RemoveFromArea(pack, area);
    area->SerializeToPack(pack, ITEM_OP_DELETE);
}

}  // namespace

_GUID AreaMathod::Create(CWexlor* pack, const char* name) {
    return kFamily.Create(pack, CreateTimeGUID, [&](AreaRecord& r) {
        ConfigMathod::CopyText(r.name, name);
        r.areaType = kCreatedType;
    });
}

bool AreaMathod::Delete(CWexlor* pack, const _GUID& area) {
    if (pack == nullptr) return false;
    CAreaIterator it(area);
    CLocalNode* node = it.At();
    if (node == nullptr || namedByAHolder(areasFrom(area))) return false;
    Written written;
    writeAreaDelete(pack, node, written);
    return true;
}

bool AreaMathod::SetName(CWexlor* pack, const _GUID& area, const char* name) {
    return kFamily.Stored(pack, area, AreaFieldMask::kName, RequiredText(&AreaRecord::name, name));
}

bool AreaMathod::SetType(CWexlor* pack, const _GUID& area, u32 areaType) {
    return kFamily.Stored(pack, area, AreaFieldMask::kType, FieldValue(&AreaRecord::areaType, areaType));
}

bool AreaMathod::SetGBid(CWexlor* pack, const _GUID& area, const _GUID& gbGUID) {
    return kFamily.Stored(pack, area, AreaFieldMask::kGBidOrGB28181Id,
                          OnGBArea(FieldValue(&AreaRecord::gbGUID, gbGUID)));
}

bool AreaMathod::SetGB28181Id(CWexlor* pack, const _GUID& area, const char* id) {
    return kFamily.Stored(pack, area, AreaFieldMask::kGBidOrGB28181Id,
                          OnGBArea(RequiredText(&AreaRecord::gb28181ID, id)));
}

bool AreaMathod::SetUpperGB28181Id(CWexlor* pack, const _GUID& area, const char* id) {
    return kFamily.Stored(pack, area, AreaFieldMask::kUpperGB28181Id,
                          RequiredText(&AreaRecord::upperGB28181ID, id));
}

bool AreaMathod::SetUpperGAT1400Id(CWexlor* pack, const _GUID& area, const char* id) {
    return kFamily.Stored(pack, area, AreaFieldMask::kUpperGAT1400Id,
                          RequiredText(&AreaRecord::upperGAT1400ID, id));
}

bool AreaMathod::SetGB28181Info(CWexlor* pack, const _GUID& area, _GUID gbGUID, const char* id) {
    return kFamily.Stored(pack, area, AreaFieldMask::kGB28181Info, GB28181Info(gbGUID, id));
}

bool AreaMathod::SetTypeInPack(CWexlor* pack, const _GUID& area, u32 areaType) {
    return kFamily.InPack(pack, area, [areaType](AreaRecord& r) {
        ConfigMathod::PutField(r, &AreaRecord::areaType, areaType);
        ConfigMathod::PutField(r, &AreaRecord::fieldMask, AreaFieldMask::kType);
        return true;
    });
}

bool AreaMathod::SetGBidInPack(CWexlor* pack, const _GUID& area, const _GUID& gbGUID) {
    return kFamily.InPack(pack, area, OnGBArea(FieldValue(&AreaRecord::gbGUID, gbGUID)));
}

bool AreaMathod::SetGB28181IdInPack(CWexlor* pack, const _GUID& area, const char* id) {
    return kFamily.InPack(pack, area, OnGBArea(RequiredText(&AreaRecord::gb28181ID, id)));
}

bool AreaMathod::SetUpperGB28181IdInPack(CWexlor* pack, const _GUID& area, const char* id) {
    return kFamily.InPack(pack, area, RequiredText(&AreaRecord::upperGB28181ID, id));
}

bool AreaMathod::SetUpperGAT1400IdInPack(CWexlor* pack, const _GUID& area, const char* id) {
    return kFamily.InPack(pack, area, RequiredText(&AreaRecord::upperGAT1400ID, id));
}

bool AreaMathod::SetGB28181InfoInPack(CWexlor* pack, const _GUID& area, _GUID gbGUID, const char* id) {
    return kFamily.InPack(pack, area, GB28181Info(gbGUID, id));
}

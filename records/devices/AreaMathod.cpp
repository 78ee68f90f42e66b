#include "AreaMathod.h"

#include "ConfigMathod.h"
#include "NodeRelationMathod.h"
#include "SystemCall.h"
#include "TypeCheck.h"
#include "UserRightMathod.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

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

// What an area delete removes and moves, from one walk of the subtree and
// one of its alarm inputs and of its alarm outputs.
struct Subtree {
    explicit Subtree(CLocalNode* area);

    CLocalNode* top;
    // The areas below the top, children before parents, each once.
    std::vector<CLocalNode*> below;
    // The top and `below`.
    std::set<_GUID> areas;
    // The alarm inputs, then the alarm outputs, that each area moves to the
    // top level: those whose nearest area in `areas` it is.
    std::map<_GUID, std::vector<CLocalNode*>> moves;
};

Subtree::Subtree(CLocalNode* area) : top(area), areas{area->GetGUID()} {
    const _GUID guid = area->GetGUID();
    // The areas of the walk below the top, and whether each is deleted.
    std::vector<std::pair<CLocalNode*, bool>> walkedAreas;
    ConfigMathod::ForEachNode<CAreaTreeLRNIterator>(guid, [&](CLocalNode* node) {
        const bool deleted = isSubArea(node, guid);
        if (deleted && !areas.insert(node->GetGUID()).second) return;
        if (deleted) below.push_back(node);
        if (deleted || (node->GetNodeType() == CTypeCheck::NODE_AREA && node->GetGUID() != guid))
            walkedAreas.emplace_back(node, deleted);
    });
    // The area of `areas` that takes the nodes of each walked area: the
    // area itself, else the one that takes its own area's nodes. An area
    // comes after its nodes in the walk, so the walk backwards meets it
    // first.
    std::map<_GUID, _GUID> taker{{guid, guid}};
    auto takerOf = [&](const CLocalNode* node) {
        _GUID in = GUID_NULL;
        auto found = node->GetAreaGUID(&in) ? taker.find(in) : taker.end();
        return found == taker.end() ? guid : found->second;
    };
    for (auto it = walkedAreas.rbegin(); it != walkedAreas.rend(); ++it)
        taker[it->first->GetGUID()] = it->second ? it->first->GetGUID() : takerOf(it->first);
    auto collect = [&](CLocalNode* node) { moves[takerOf(node)].push_back(node); };
    ConfigMathod::ForEachNode<CSensorAreaTreeLRNIterator>(guid, collect);
    ConfigMathod::ForEachNode<CAlarmOutAreaTreeLRNIterator>(guid, collect);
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

// The rest of one area's delete, after its schedule links: its alarm
// inputs and outputs to the top level, the rights on it, its own link and
// its delete item.
void finishAreaDelete(CWexlor* pack, CLocalNode* area, const Subtree& subtree) {
    const _GUID guid = area->GetGUID();
    auto moved = subtree.moves.find(guid);
    if (moved != subtree.moves.end())
        for (CLocalNode* node : moved->second) NodeRelationMathod::MoveNodeToArea(pack, node, GUID_NULL);
    UserRightMathod::RemoveNodeRights(pack, guid);
    NodeRelationMathod::RemoveFromArea(pack, area);
    area->SerializeToPack(pack, ITEM_OP_DELETE);
}

// The writing of an area delete whose checks have passed: the top's
// schedule links, then each area below, children first, then the rest of
// the top. Each area and each moved node is written once.
void writeAreaDelete(CWexlor* pack, const Subtree& subtree) {
    NodeRelationMathod::RemoveScheduleLinks(pack, subtree.top);
    for (CLocalNode* area : subtree.below) {
        NodeRelationMathod::RemoveScheduleLinks(pack, area);
        finishAreaDelete(pack, area, subtree);
    }
    finishAreaDelete(pack, subtree.top, subtree);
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
    if (node == nullptr) return false;
    const Subtree subtree(node);
    if (namedByAHolder(subtree.areas)) return false;
    writeAreaDelete(pack, subtree);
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

#include "EMapMathod.h"

#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "FloorPlans.h"
#include "NodeRelationMathod.h"
#include "ReportSite.h"
#include "SystemCall.h"
#include "TypeCheck.h"

#include <set>

namespace CEMapMathod {

namespace {

using ConfigMathod::CopyFixed;
using ConfigMathod::CopyText;
using ConfigMathod::PutField;
using ConfigMathod::TextOrEmpty;

// A hot area's target among the map nodes is not an e-map (goes on).
constexpr ReportSite kHotAreaTargetNotEMap{"EMapMathod", 169};
// A hot-spot read of an e-map (refused).
constexpr ReportSite kHotSpotReadOfEMap{"EMapMathod", 235};
// An event removal on a map node that is not a hot spot (goes on).
constexpr ReportSite kEventOfNoHotSpot{"EMapMathod", 280};

// What a hot spot or hot area points at, and its kind in the map link.
struct Target {
    _GUID guid;
    u32 nodeType;
    u32 kind;
};

// A node of the device tree makes a hot spot, a map node a hot area.
bool findTarget(const _GUID& guid, Target* out) {
    COneNodeIterator node(guid);
    if (node.At() != nullptr) {
        *out = Target{node->GetGUID(), node->GetNodeType(), CTypeCheck::NODE_HOT_SPOT};
        return true;
    }
    CEMapOneNodeIterator mapNode(guid);
    if (mapNode.At() == nullptr) return false;
    if (!mapNode->IsEMap()) kHotAreaTargetNotEMap.Report();
    *out = Target{mapNode->GetGUID(), CTypeCheck::NODE_EMAP, CTypeCheck::NODE_HOT_AREA};
    return true;
}

// Hot-spot reads refuse an e-map, with its report.
bool notAnEMap(const _GUID& item) {
    CEMapOneNodeIterator it(item);
    if (it.At() == nullptr || !it->IsEMap()) return true;
    kHotSpotReadOfEMap.Report();
    return false;
}

auto eMapProperty(const char* secondText, const char* thirdText, u32 secondValue) {
    return [=](EMapRecord& r) {
        CopyText(r.secondText, secondText);
        CopyText(r.thirdText, thirdText);
        PutField(r, &EMapRecord::secondValue, secondValue);
        return true;
    };
}

auto hotSpotProperty(const char* thirdText, u8 propertyByte, const char* firstText, const char* secondText,
                     u32 propertyValue) {
    return [=](HotSpotRecord& r) {
        PutField(r, &HotSpotRecord::propertyByte, propertyByte);
        CopyFixed(r.firstPropertyText, firstText);
        CopyFixed(r.secondPropertyText, secondText);
        CopyFixed(r.thirdPropertyText, thirdText);
        PutField(r, &HotSpotRecord::propertyValue, propertyValue);
        return true;
    };
}

bool appendEvent(CWexlor* pack, const _GUID& hotSpot, u32 eventType, u32 op) {
    return ConfigMathod::AppendNew<HotSpotEventRecord>(
        pack, ITEM_TYPE_HOTSPOT_EVENT, op, [&](HotSpotEventRecord& r) {
            r.hotSpotGUID = hotSpot;
            PutField(r, &HotSpotEventRecord::eventType, eventType);
        });
}

}  // namespace

// ---- e-maps ----

_GUID CreateEMap(CWexlor* pack, const char* name, u32 firstValue, const char* firstText,
                 const char* secondText, const char* thirdText, u32 secondValue, u32 thirdValue,
                 const void* picture, u32 pictureLength) {
    return kEMapFamily.CreateWithData(
        pack, CreateTimeGUID,
        [&](EMapRecord& r) {
            CopyText(r.name, name);
            PutField(r, &EMapRecord::firstValue, firstValue);
            CopyText(r.firstText, firstText);
            CopyText(r.secondText, secondText);
            CopyText(r.thirdText, thirdText);
            PutField(r, &EMapRecord::secondValue, secondValue);
            PutField(r, &EMapRecord::thirdValue, thirdValue);
        },
        picture, pictureLength);
}

bool SetEMapName(CWexlor* pack, const _GUID& map, const char* name) {
    return kEMapFamily.Stored(pack, map, EMapFieldMask::kName, TextOrEmpty(&EMapRecord::name, name));
}

bool SetEMapProperty(CWexlor* pack, const _GUID& map, const char* secondText, const char* thirdText,
                     u32 secondValue) {
    return kEMapFamily.Stored(pack, map, EMapFieldMask::kProperty,
                              eMapProperty(secondText, thirdText, secondValue));
}

bool DeleteEMap(CWexlor* pack, const _GUID& map) {
    if (pack == nullptr) return false;
    std::set<_GUID> deleted;  // hot spots and areas already deleted here
    auto deleteOnce = [&](CEMapIteratorBase& items) {
        ConfigMathod::ForEachNext(items, [&](CEMapNode* item) {
            if (deleted.insert(item->GetGUID()).second) DeleteHotSpot(pack, item);
        });
    };
    ConfigMathod::ForEachNode<CEMapTreeLRNIterator>(map, [&](CEMapNode* eMap) {
        CEMapHotAreaAndSpotIterator onMap(eMap->GetGUID());
        deleteOnce(onMap);
        CRHotAreaIterator pointingHere(eMap->GetGUID());
        deleteOnce(pointingHere);
        kEMapFamily.Delete(pack, eMap,
                           [&](CLocalNode*) { NodeRelationMathod::RemoveParentEMap(pack, eMap); });
    });
    return true;
}

// ---- hot spots and hot areas ----

_GUID AddHotSpotOrArea(CWexlor* pack, const char* name, const _GUID& target, const _GUID& map) {
    Target found;
    if (pack == nullptr || !findTarget(target, &found)) return GUID_NULL;
    const _GUID guid = kHotSpotFamily.Create(pack, CreateTimeGUID, [&](HotSpotRecord& r) {
        CopyText(r.name, name);
        r.targetGUID = found.guid;
        PutField(r, &HotSpotRecord::targetNodeType, found.nodeType);
    });
    if (guid != GUID_NULL) NodeRelationMathod::AddHotSpotLink(pack, map, guid, found.kind);
    return guid;
}

bool SetHotSpotOrAreaName(CWexlor* pack, const _GUID& item, const char* name) {
    return pack != nullptr && notAnEMap(item) &&
           kHotSpotFamily.Stored(pack, item, HotSpotFieldMask::kName,
                                 TextOrEmpty(&HotSpotRecord::name, name));
}

bool SetHotSpotOrAreaProperty(CWexlor* pack, const _GUID& item, const char* thirdText, u8 propertyByte,
                              const char* firstText, const char* secondText, u32 propertyValue) {
    return pack != nullptr && notAnEMap(item) &&
           kHotSpotFamily.Stored(
               pack, item, HotSpotFieldMask::kProperty,
               hotSpotProperty(thirdText, propertyByte, firstText, secondText, propertyValue));
}

bool SetHotSpotOrAreaPropertyInPack(CWexlor* pack, const _GUID& item, const char* thirdText, u8 propertyByte,
                                    const char* firstText, const char* secondText, u32 propertyValue) {
    return kHotSpotFamily.InPack(
        pack, item, hotSpotProperty(thirdText, propertyByte, firstText, secondText, propertyValue));
}

bool DeleteHotSpot(CWexlor* pack, CEMapNode* item) {
    return kHotSpotFamily.Delete(pack, item,
                                 [&](CLocalNode*) { NodeRelationMathod::RemoveHotSpotLink(pack, item); });
}

void DeleteTargetHotSpots(CWexlor* pack, const _GUID& node) {
    ConfigMathod::ForEachNode<CRHotSpotIterator>(node,
                                                 [pack](CEMapNode* spot) { DeleteHotSpot(pack, spot); });
}

bool DeleteHotSpotOrArea(CWexlor* pack, const _GUID& item) {
    CEMapOneNodeIterator it(item);
    return it.At() != nullptr && DeleteHotSpot(pack, it.At());
}

bool GetExistingHotSpot(const _GUID& item, HotSpotRecord* out) {
    return notAnEMap(item) && kHotSpotFamily.ReadStored(item, out);
}

// ---- hot-spot events ----

bool AddHotSpotEvent(CWexlor* pack, const _GUID& hotSpot, u32 eventType) {
    return appendEvent(pack, hotSpot, eventType, ITEM_OP_CREATE);
}

bool DeleteHotSpotEvent(CWexlor* pack, const _GUID& hotSpot, u32 eventType) {
    CEMapOneNodeIterator it(hotSpot);
    if (pack == nullptr || it.At() == nullptr) return false;
    if (!it->IsHotSpot()) kEventOfNoHotSpot.Report();
    return appendEvent(pack, hotSpot, eventType, ITEM_OP_DELETE);
}

}  // namespace CEMapMathod

/*
 * Turns changes to user rights and to a user group's source area into records appended to the
 * caller's pack. AddRight, ModifyRight and DeleteRight meet in appendRight and differ in the
 * operation code they pass, while the source-area calls build their links with the group first and
 * the area second. Functions that need existing state first look the user or group up through an
 * iterator and return false when the lookup yields null. The default-right functions at the end
 * test the pack pointer and ignore their other arguments.
 */
#include "UserRightMathod.h"

#include "AccountStore.h"
#include "ConfigMathod.h"
#include "NodeRelationMathod.h"
#include "TypeCheck.h"

#include <list>
#include <utility>

namespace UserRightMathod {

namespace {

// Plain pointer and integer, so the tables below can be constexpr; the maps made from them are
// built at run time.
struct KeywordBit {
    const char* keyword;
    u64 bit;
};

constexpr KeywordBit kKeywords1[] = {
    {"ptz", 0x1},  {"lp", 0x2},  {"spr", 0x4},  {"bk", 0x8},    {"rec", 0x10},
    {"crc", 0x20}, {"dt", 0x40}, {"vdl", 0x80}, {"drc", 0x100}, {"sd", 0x200},
};
constexpr KeywordBit kKeywords2[] = {{"tvitem", 0x1}};
constexpr KeywordBit kKeywords3[] = {
    {"addtarget", 0x1}, {"edittarget", 0x2}, {"deltarget", 0x4}, {"querytarget", 0x8}};
constexpr KeywordBit kKeywords4[] = {{"query", 0x1}, {"operate", 0x2}};
constexpr KeywordBit kKeywords5[] = {{"query", 0x1}, {"operate", 0x2}};

// N is deduced from the array, so a row can be added to a table without keeping a count. emplace
// keeps the first entry when a keyword occurs twice, so a later duplicate would be dropped
// silently.
template <size_t N>
RightKeywords makeTable(const KeywordBit (&pairs)[N]) {
    RightKeywords table;
    for (const KeywordBit& p : pairs) table.emplace(p.keyword, p.bit);
    return table;
}

// Returns a callable that fills a record. It captures by value, so it stays valid after the
// caller's arguments are gone. User and node have the same type, so swapping them would still
// compile.
auto rightOf(const _GUID& user, const _GUID& node, u64 rights) {
    return [user, node, rights](UserRightRecord& r) {
        r.userGUID = user;
        r.nodeGUID = node;
        r.rights = rights;
    };
}

bool appendRight(CWexlor* pack, const _GUID& user, const _GUID& node, u64 rights, u32 op) {
    return ConfigMathod::AppendNew<UserRightRecord>(pack, ITEM_TYPE_USER_RIGHT, op,
                                                    rightOf(user, node, rights));
}

// The group with NODE_USER comes first and the area with NODE_AREA second. sourceAreaLink passes
// the same order, and the two must agree for a link built here to match one written there.
NodeLinkRecord sourceAreaLinkOf(const _GUID& group, const _GUID& area) {
    return NodeRelationMathod::MakeLink(group, CTypeCheck::NODE_USER, area, CTypeCheck::NODE_AREA);
}

bool sourceAreaLink(CWexlor* pack, const _GUID& group, const _GUID& area, u32 op) {
    return NodeRelationMathod::AppendLink(pack, ITEM_TYPE_LINK_OWNER, op, group, CTypeCheck::NODE_USER, area,
                                          CTypeCheck::NODE_AREA);
}

}  // namespace

// The constexpr arrays are ready before these maps are built, but initialisers of globals in other
// source files may run earlier and must not rely on the maps.
const RightKeywords g_rightKeywords1 = makeTable(kKeywords1);
const RightKeywords g_rightKeywords2 = makeTable(kKeywords2);
const RightKeywords g_rightKeywords3 = makeTable(kKeywords3);
const RightKeywords g_rightKeywords4 = makeTable(kKeywords4);
const RightKeywords g_rightKeywords5 = makeTable(kKeywords5);

bool AddRight(CWexlor* pack, const _GUID& user, const _GUID& node, const u64& rights) {
    return appendRight(pack, user, node, rights, ITEM_OP_CREATE);
}

bool ModifyRight(CWexlor* pack, const _GUID& user, const _GUID& node, const u64& rights) {
    return appendRight(pack, user, node, rights, ITEM_OP_MODIFY);
}

bool DeleteRight(CWexlor* pack, const _GUID& user, const _GUID& node) {
    if (pack == nullptr) return false;
    CUserIterator it(user);
    CUserNode* owner = it.At();
    u64 rights = 0;
    if (owner == nullptr || !GetRight(owner, node, &rights)) return false;
    return appendRight(pack, user, node, rights, ITEM_OP_DELETE);
}

bool GetRight(CUserNode*, const _GUID&, u64*) { return false; }

bool ClearRights(CWexlor* pack, const _GUID& user) {
    if (pack == nullptr) return false;
    CUserIterator it(user);
    CUserNode* owner = it.At();
    if (owner == nullptr) return false;
    owner->SerializeRightsToPack(pack, ITEM_OP_DELETE);
    return true;
}

// Collects one record per group that holds a right on the node and appends them together. With
// rights in two of five groups the list has two records; with none, nothing is appended and the
// result is false.
bool RemoveNodeRights(CWexlor* pack, const _GUID& node) {
    if (pack == nullptr) return false;
    std::list<UserRightRecord> removed;
    CAllUserGroupIterator groups;
    while (groups.HasUser()) {
        CUserNode* group = groups.GetNext();
        // The iterator below points into this local map, so the map has to live until the record
        // is built.
        const std::map<_GUID, u64> rights = group->GetRightMap();
        auto it = rights.find(node);
        if (it == rights.end()) continue;
        // The record carries the mask found in the group's map, not zero, so the delete item shows
        // which rights went away.
        removed.push_back(
            ConfigMathod::MakeRecord<UserRightRecord>(rightOf(group->GetGUID(), node, it->second)));
    }
    if (removed.empty()) return false;
    ConfigMathod::AppendList(pack, &removed, ITEM_TYPE_USER_RIGHT, ITEM_OP_DELETE);
    return true;
}

bool AddSourceArea(CWexlor* pack, const _GUID& group, _GUID area) {
    return sourceAreaLink(pack, group, area, ITEM_OP_CREATE);
}

bool RemoveSourceArea(CWexlor* pack, const _GUID& group, const _GUID& area) {
    return sourceAreaLink(pack, group, area, ITEM_OP_DELETE);
}

bool ModifySourceArea(CWexlor* pack, const _GUID& group, _GUID area) {
    if (pack == nullptr) return false;
    CUserIterator it(group);
    CUserNode* owner = it.At();
    if (owner == nullptr || !owner->AcceptsSourceArea()) return false;
    // Stays GUID_NULL when the group has no source area. The link built from it is then not used,
    // because hasOld selects nullptr below.
    _GUID stored = GUID_NULL;
    const bool hasOld = owner->HasSourceArea();
    if (hasOld) owner->GetSourceAreaGUID(&stored);
    const NodeLinkRecord old = sourceAreaLinkOf(group, stored);
    // The address of old is that of a local variable, so it is valid only during this call.
    return ConfigMathod::ReplaceLink(pack, ITEM_TYPE_LINK_OWNER, hasOld ? &old : nullptr,
                                     sourceAreaLinkOf(group, area));
}

bool SetDefaultRight(CWexlor* pack, const _GUID&, CWexlorManager*) { return pack != nullptr; }

bool SetDefaultRightInPack(CWexlor* pack, const _GUID&, bool, CWexlorManager*) { return pack != nullptr; }

bool AddNewDeviceRights(CWexlor* pack, const _GUID&, const _GUID&, CWexlorManager*) {
    return pack != nullptr;
}

bool AddNewChannelRights(CWexlor* pack, const _GUID&, const _GUID&, const _GUID&, CWexlorManager*) {
    return pack != nullptr;
}

bool AddNewAlarmInRights(CWexlor* pack, const _GUID&, const _GUID&, const _GUID&, u16, CWexlorManager*) {
    return pack != nullptr;
}

bool AddNewAlarmOutRights(CWexlor* pack, const _GUID&, const _GUID&, const _GUID&, u16, CWexlorManager*) {
    return pack != nullptr;
}

bool AddNewAreaRights(CWexlor* pack, const _GUID&, CWexlorManager*) { return pack != nullptr; }

bool AddNewDecoderRights(CWexlor* pack, const _GUID&, const _GUID&, CWexlorManager*) {
    return pack != nullptr;
}

}  // namespace UserRightMathod

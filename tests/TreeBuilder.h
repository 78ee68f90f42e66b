// Seeding the stand-in node tree by family: the family of a node names the
// kind of object the store makes, its node type, its link type and the item
// type of its stored record, so that a seed cannot leave a user invisible
// to the user iterator or store a device record under another item type.
// Only public and platform headers: the API tests use it too.
#ifndef WEXLOR_TREE_BUILDER_H
#define WEXLOR_TREE_BUILDER_H

#include "ConfigItem.h"
#include "NodeStoreSeed.h"
#include "WexlorTypes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace testsupport {

// What the node store is told about a node of one family.
struct NodeFamily {
    NodeKind kind;
    u32 nodeType;
    u32 linkNodeType;
    u32 itemType;  // of the stored record; 0: the family stores none

    // The same family with another node or link type (an IP channel, a
    // sub-map, a link type that differs from the node type).
    constexpr NodeFamily WithType(u32 type) const { return {kind, type, linkNodeType, itemType}; }
    constexpr NodeFamily WithLinkType(u32 type) const { return {kind, nodeType, type, itemType}; }
};

namespace node {
inline constexpr NodeFamily kDevice{NodeKind::Tree, 0x101, 257, 513u};
inline constexpr NodeFamily kChannel{NodeKind::Tree, 129, 129, 514u};
inline constexpr NodeFamily kIPChannel{NodeKind::Tree, 130, 130, 514u};
inline constexpr NodeFamily kAlarmIn{NodeKind::Tree, 0x301, 769, 521u};
inline constexpr NodeFamily kAlarmOut{NodeKind::Tree, 0x401, 1025, 520u};
inline constexpr NodeFamily kArea{NodeKind::Tree, 131, 131, 518u};
inline constexpr NodeFamily kChannelGroup{NodeKind::Tree, 133, 133, 530u};
inline constexpr NodeFamily kAlarmOutGroup{NodeKind::Tree, 161, 161, 566u};
inline constexpr NodeFamily kAlarmTask{NodeKind::Tree, 155, 155, 557u};
inline constexpr NodeFamily kCombinationAlarm{NodeKind::Tree, 166, 166, 581u};
inline constexpr NodeFamily kEmail{NodeKind::Tree, 162, 162, 568u};
inline constexpr NodeFamily kUser{NodeKind::User, 134, 134, 1281u};
inline constexpr NodeFamily kUserGroup{NodeKind::UserGroup, 134, 134, 1281u};
// Parking lanes, as the stand-in stores them (DeviceTree.h).
inline constexpr NodeFamily kLane{NodeKind::Tree, 0xAA, 0xAA, 0};
inline constexpr NodeFamily kEMap{NodeKind::EMap, 0x701, 1793, 1025u};
inline constexpr NodeFamily kHotSpot{NodeKind::HotSpot, 137, 137, 1026u};
inline constexpr NodeFamily kHotArea{NodeKind::HotArea, 138, 138, 1026u};
// Linkage items (a node's triggers and alarms) have no node type of their own.
inline constexpr NodeFamily kLinkage{NodeKind::Linkage, 0, 0, 1537u};

// Alarm hosts and cascade platforms hold their area in their record.
inline constexpr NodeFamily kAlarmHost{NodeKind::Tree, 0x501, 1281, 532u};
inline constexpr NodeFamily kCascadePlatform{NodeKind::Tree, 0x901, 2305, 551u};

// Schedules and time-section rates (libTimetable): read by GUID and name.
inline constexpr NodeFamily kSchedule{NodeKind::Schedule, 164, 164, 0};
inline constexpr NodeFamily kTimeSecRate{NodeKind::TimeSecRate, 0, 0, 0};

// Zone groups and the zones they collect.
inline constexpr NodeFamily kZoneGroup{NodeKind::Tree, 163, 163, 578u};
inline constexpr NodeFamily kZone{NodeKind::Tree, 136, 136, 534u};

// Access control: a device's parent is its system, a door's its device, a
// reader's its door.
inline constexpr NodeFamily kAcsSystem{NodeKind::Tree, 0x801, 2049, 535u};
inline constexpr NodeFamily kAcsDevice{NodeKind::Tree, 141, 141, 536u};
inline constexpr NodeFamily kAcsDoor{NodeKind::Tree, 142, 142, 537u};
inline constexpr NodeFamily kAcsReader{NodeKind::Tree, 143, 143, 538u};
// Subsystems: children of their alarm host (the seed's parent), as zones are.
inline constexpr NodeFamily kSubSystem{NodeKind::Tree, 135, 135, 533u};
// Decoders hang under TV walls, TV walls under TV-wall servers (37), by
// owner-server relations; SOPs stand alone.
inline constexpr NodeFamily kDecoder{NodeKind::Tree, 0x201, 513, 528u};
inline constexpr NodeFamily kTVWall{NodeKind::Tree, 132, 132, 529u};
inline constexpr NodeFamily kSop{NodeKind::Tree, 145, 145, 555u};
// Servers: transfer 33, storage 34, CGU 43, the local server of the
// host's system type.
constexpr NodeFamily Server(u32 type) { return {NodeKind::Tree, type, type, 0}; }
// A device-tree node of any type, storing no record (type blocks, codes no
// family has).
constexpr NodeFamily OfType(u32 type) { return {NodeKind::Tree, type, type, 0}; }
// Servers storing a record (item 519) of one node type.
constexpr NodeFamily StoredServer(u32 type) { return {NodeKind::Tree, type, type, 519u}; }
// Storage paths and partition groups (libVolumeSets).
inline constexpr NodeFamily kStoragePath{NodeKind::StoragePath, 140, 140, 0};
inline constexpr NodeFamily kPartitionGroup{NodeKind::PartitionGroup, 139, 139, 770u};
// Albums (device tree) and voice-broadcast files (libAssetCatalog).
inline constexpr NodeFamily kAlbum{NodeKind::Tree, 160, 160, 563u};
inline constexpr NodeFamily kVoiceFile{NodeKind::VoiceBroadcast, 0, 0, 0x40000u};
}  // namespace node

// The seed of a node of `family` without a stored record.
inline NodeSeed SeedOf(const NodeFamily& family, const _GUID& guid, const _GUID& parent = GUID_NULL,
                       const char* name = "") {
    NodeSeed s;
    s.kind = family.kind;
    s.guid = guid;
    s.nodeType = family.nodeType;
    s.linkNodeType = family.linkNodeType;
    s.parent = parent;
    s.name = name ? name : "";
    return s;
}

inline CLocalNode* SeedNode(const NodeFamily& family, const _GUID& guid, const _GUID& parent = GUID_NULL,
                            const char* name = "") {
    return NODESTORE_AddNode(SeedOf(family, guid, parent, name));
}

// A node of `family` storing `record` (raw bytes, as a host outside the
// library has them) under the family's item type.
inline CLocalNode* SeedStored(const NodeFamily& family, const _GUID& guid, std::vector<u8> record,
                              const char* name = "", const _GUID& parent = GUID_NULL) {
    EXPECT_NE(family.itemType, 0u) << "the family stores no record";
    NodeSeed s = SeedOf(family, guid, parent, name);
    s.itemType = family.itemType;
    s.record = std::move(record);
    return NODESTORE_AddNode(s);
}

// A node of `family` storing `record`, whose GUID is the record's first
// field; the record must be the one of the family's item type.
template <class Record>
CLocalNode* SeedStored(const NodeFamily& family, const Record& record, const char* name = "",
                       const _GUID& parent = GUID_NULL) {
    EXPECT_EQ(static_cast<u32>(RecordTraits<Record>::kItemType), family.itemType)
        << "a record of another family";
    _GUID guid;
    std::memcpy(&guid, &record, sizeof(guid));
    const u8* bytes = reinterpret_cast<const u8*>(&record);
    return SeedStored(family, guid, std::vector<u8>(bytes, bytes + sizeof(Record)), name, parent);
}

template <class Record>
CLocalNode* SeedDevice(const Record& record, const char* name = "Stored") {
    return SeedStored(node::kDevice, record, name);
}

// A channel of `device`; `family` is kChannel (analogue) or kIPChannel.
template <class Record>
CLocalNode* SeedChannel(const _GUID& device, const Record& record, const char* name = "Stored",
                        const NodeFamily& family = node::kChannel) {
    return SeedStored(family, record, name, device);
}

template <class Record>
CLocalNode* SeedUser(const Record& record, const char* name = "") {
    return SeedStored(node::kUser, record, name);
}

template <class Record>
CLocalNode* SeedUserGroup(const Record& record, const char* name = "") {
    return SeedStored(node::kUserGroup, record, name);
}

// The first GUID words of the nodes an iterator gives, in its order.
template <class Iterator>
std::vector<u32> Data1Of(Iterator&& it) {
    std::vector<u32> out;
    while (it.HasNext()) out.push_back(it.GetNext()->GetGUID().Data1);
    return out;
}

inline CLocalNode* SeedArea(const _GUID& area, const _GUID& parent = GUID_NULL) {
    return SeedNode(node::kArea, area, parent);
}

// Puts a seeded node into `area` through its area link (the top level for
// GUID_NULL).
inline void PutInArea(const _GUID& node, const _GUID& area) {
    EXPECT_TRUE(NODESTORE_SetGuid(node, nodekeys::kArea, area));
}

// A node of `family` (device, alarm host, cascade platform) whose stored
// record names `area` at `areaOffset`, every other byte patterned.
inline CLocalNode* SeedWithRecordArea(const NodeFamily& family, const _GUID& guid, size_t areaOffset,
                                      const _GUID& area) {
    std::vector<u8> record(ConfigItemRecordSize(static_cast<ConfigItemType>(family.itemType)), 0x5A);
    std::memcpy(record.data(), &guid, sizeof(guid));
    std::memcpy(record.data() + areaOffset, &area, sizeof(area));
    return SeedStored(family, guid, std::move(record));
}

inline CLocalNode* SeedServer(const _GUID& server, u32 type, const char* name = "") {
    return SeedNode(node::Server(type), server, GUID_NULL, name);
}

// A storage path of `server`, in `group` when that is not null.
inline CLocalNode* SeedStoragePath(const _GUID& path, const _GUID& server, const _GUID& group = GUID_NULL) {
    CLocalNode* node = SeedNode(node::kStoragePath, path, server);
    if (group != GUID_NULL) NODESTORE_SetGuid(path, nodekeys::kPartitionGroup, group);
    return node;
}

// A partition group of `server` storing `record`.
template <class Record>
CLocalNode* SeedPartitionGroup(const Record& record, const _GUID& server) {
    return SeedStored(node::kPartitionGroup, record, "", server);
}

inline CLocalNode* SeedSchedule(const _GUID& schedule, const char* name) {
    return SeedNode(node::kSchedule, schedule, GUID_NULL, name);
}

inline CLocalNode* SeedTimeSecRate(const _GUID& rate, const char* name) {
    return SeedNode(node::kTimeSecRate, rate, GUID_NULL, name);
}

}  // namespace testsupport

#endif

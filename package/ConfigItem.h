// Config items: the 32-byte item header, the op codes and the item-type
// codes with their record sizes. A wire format: every offset stays.
#ifndef WEXLOR_CONFIG_ITEM_H
#define WEXLOR_CONFIG_ITEM_H

#include "WexlorTypes.h"

#include <cstddef>
#include <type_traits>

#pragma pack(push, 1)
struct ConfigItemHeader {
    u32 type;        // +0  item type code
    u16 count;       // +4  records that follow
    u16 op;          // +6  ConfigItemOp
    u32 recordSize;  // +8  bytes of one record
    u32 dataLen;     // +12 bytes after the header
    _GUID guid;      // +16 GUID_NULL unless the item names a node
};
#pragma pack(pop)
static_assert(sizeof(ConfigItemHeader) == 32, "item header is 32 bytes");
static_assert(offsetof(ConfigItemHeader, dataLen) == 12, "dataLen at +12");
static_assert(offsetof(ConfigItemHeader, guid) == 16, "guid at +16");

// One item of a package: a new[] buffer holding header and payload.
// Invariant: nLen == 32 + header.dataLen.
struct ConfigItem {
    u8* pBuf;
    i32 nLen;
};

enum ConfigItemOp : u16 {
    ITEM_OP_CREATE = 2,
    ITEM_OP_DELETE = 3,
    ITEM_OP_MODIFY = 4,
};

// Item-type codes: a numbering of their own, distinct from the node-type
// codes of CTypeCheck (the two collide numerically at 513, 770, 1025, 1026
// and 1281, hence a type of its own).
enum ConfigItemType : u32 {
    ITEM_TYPE_DEVICE = 513,
    ITEM_TYPE_CHANNEL = 514,
    ITEM_TYPE_IPCHANNEL = 515,
    ITEM_TYPE_TIME_SECTION = 516,
    ITEM_TYPE_SCHEDULE = 517,
    ITEM_TYPE_AREA = 518,
    ITEM_TYPE_SERVER = 519,
    ITEM_TYPE_ALARM_OUT = 520,
    ITEM_TYPE_ALARM_IN = 521,
    ITEM_TYPE_LINK_CONTAIN = 522,
    ITEM_TYPE_LINK_OWNER = 524,
    ITEM_TYPE_LINK_STORAGE = 526,
    ITEM_TYPE_DECODER = 528,
    ITEM_TYPE_TVWALL = 529,
    ITEM_TYPE_CHANNEL_GROUP = 530,
    ITEM_TYPE_CHANNEL_GROUP_MEMBER = 531,
    ITEM_TYPE_ALARM_HOST = 532,
    ITEM_TYPE_SUBSYSTEM = 533,
    ITEM_TYPE_ZONE = 534,
    ITEM_TYPE_ACS_SYSTEM = 535,
    ITEM_TYPE_ACS_DEVICE = 536,
    ITEM_TYPE_ACS_DOOR = 537,
    ITEM_TYPE_ACS_READER = 538,
    ITEM_TYPE_LINK_TASK_SCHEDULE = 539,
    ITEM_TYPE_LINK_ALARM_SCHEDULE = 540,
    ITEM_TYPE_PMS_PERIOD_RULE = 545,
    ITEM_TYPE_PMS_LED = 549,
    ITEM_TYPE_PMS_LANE_DEVICE = 550,
    ITEM_TYPE_CASCADE_PLATFORM = 551,
    ITEM_TYPE_CONFIG_RES = 554,
    ITEM_TYPE_SOP = 555,
    ITEM_TYPE_SOP_ACTION = 556,
    ITEM_TYPE_ALARM_TASK = 557,
    ITEM_TYPE_ALARM_TASK_MEMBER = 558,
    ITEM_TYPE_CUSTOM_RES = 561,
    ITEM_TYPE_ALBUM = 563,
    ITEM_TYPE_ALARM_OUT_GROUP = 566,
    ITEM_TYPE_ALARM_OUT_GROUP_MEMBER = 567,
    ITEM_TYPE_EMAIL = 568,
    // Written by no builder; a package item of it is typed as an alarm output.
    ITEM_TYPE_ALARM_OUT_570 = 570,
    ITEM_TYPE_PMS_VEHICLE = 571,
    ITEM_TYPE_PMS_VEHICLE_GROUP = 572,
    ITEM_TYPE_PMS_GROUP_VEHICLE = 573,
    ITEM_TYPE_PMS_GROUP_RLANE = 574,
    ITEM_TYPE_PMS_PARK = 575,
    ITEM_TYPE_PMS_GATEWAY = 576,
    ITEM_TYPE_PMS_LANE = 577,
    ITEM_TYPE_ZONE_GROUP = 578,
    ITEM_TYPE_ZONE_GROUP_MEMBER = 579,
    ITEM_TYPE_PMS_TEMP_CHARGE_RULE = 580,
    ITEM_TYPE_COMBINATION_ALARM = 581,
    ITEM_TYPE_PMS_DEV_VEHICLE_GROUP = 583,
    ITEM_TYPE_ALGORITHM = 584,
    ITEM_TYPE_PARTITION_GROUP = 770,
    ITEM_TYPE_LINK_RECORD_SCHEDULE = 771,
    ITEM_TYPE_TIME_SECTION_RATE = 772,
    ITEM_TYPE_EMAP = 1025,
    ITEM_TYPE_HOTSPOT = 1026,
    ITEM_TYPE_HOTSPOT_EVENT = 1027,
    ITEM_TYPE_USER = 1281,
    ITEM_TYPE_USER_RIGHT = 1282,
    ITEM_TYPE_ALARM_TRIGGER = 1537,
    ITEM_TYPE_VOICE_FILE = 0x40000,
};

struct ConfigItemTypeInfo {
    ConfigItemType type;
    u32 recordSize;        // record size of create and modify items
    u32 deleteRecordSize;  // record size of delete items
    const char* name;      // what its records are
};

// The item-type table. Record structs are static_assert'ed against it.
inline constexpr ConfigItemTypeInfo kConfigItemTypes[] = {
    {ITEM_TYPE_DEVICE, 8976, 8976, "encoding device"},
    {ITEM_TYPE_CHANNEL, 4604, 4604, "analogue channel"},
    {ITEM_TYPE_IPCHANNEL, 4600, 4600, "IP channel"},
    {ITEM_TYPE_TIME_SECTION, 32, 32, "schedule time section (list item)"},
    {ITEM_TYPE_SCHEDULE, 340, 340, "schedule (area record layout)"},
    {ITEM_TYPE_AREA, 340, 340, "area"},
    {ITEM_TYPE_SERVER, 2208, 2208, "server"},
    {ITEM_TYPE_ALARM_OUT, 300, 300, "alarm output"},
    {ITEM_TYPE_ALARM_IN, 300, 300, "alarm input"},
    {ITEM_TYPE_LINK_CONTAIN, 40, 40, "node link: area or parent contains node, user has schedule"},
    {ITEM_TYPE_LINK_OWNER, 40, 40, "node link: owner server or partition group, user-group source area"},
    {ITEM_TYPE_LINK_STORAGE, 48, 48, "channel storage link (three GUIDs)"},
    {ITEM_TYPE_DECODER, 4596, 4596, "decoder"},
    {ITEM_TYPE_TVWALL, 556, 556, "TV wall"},
    {ITEM_TYPE_CHANNEL_GROUP, 560, 560, "channel group"},
    {ITEM_TYPE_CHANNEL_GROUP_MEMBER, 44, 44, "channel-group member"},
    {ITEM_TYPE_ALARM_HOST, 840, 840, "alarm host"},
    {ITEM_TYPE_SUBSYSTEM, 552, 552, "alarm-host subsystem"},
    {ITEM_TYPE_ZONE, 572, 572, "zone"},
    {ITEM_TYPE_ACS_SYSTEM, 748, 748, "access-control system"},
    {ITEM_TYPE_ACS_DEVICE, 1000, 1000, "access-control device"},
    {ITEM_TYPE_ACS_DOOR, 612, 612, "door"},
    {ITEM_TYPE_ACS_READER, 680, 680, "card reader"},
    {ITEM_TYPE_LINK_TASK_SCHEDULE, 44, 44, "task-type schedule link"},
    {ITEM_TYPE_LINK_ALARM_SCHEDULE, 44, 44, "alarm-type schedule link"},
    {ITEM_TYPE_PMS_PERIOD_RULE, 352, 352, "parking period rule"},
    {ITEM_TYPE_PMS_LED, 412, 412, "parking LED screen"},
    {ITEM_TYPE_PMS_LANE_DEVICE, 36, 36, "lane device"},
    {ITEM_TYPE_CASCADE_PLATFORM, 572, 572, "cascade platform"},
    {ITEM_TYPE_CONFIG_RES, 2068, 2068, "configuration resource"},
    {ITEM_TYPE_SOP, 280, 280, "SOP"},
    {ITEM_TYPE_SOP_ACTION, 300, 300, "SOP action link"},
    {ITEM_TYPE_ALARM_TASK, 568, 568, "alarm task"},
    {ITEM_TYPE_ALARM_TASK_MEMBER, 40, 40, "alarm-task member"},
    {ITEM_TYPE_CUSTOM_RES, 148, 148, "custom resource"},
    {ITEM_TYPE_ALBUM, 420, 420, "album"},
    {ITEM_TYPE_ALARM_OUT_GROUP, 552, 552, "alarm-output group"},
    {ITEM_TYPE_ALARM_OUT_GROUP_MEMBER, 44, 44, "alarm-output-group member"},
    {ITEM_TYPE_EMAIL, 664, 664, "e-mail recipient"},
    {ITEM_TYPE_PMS_VEHICLE, 988, 988, "vehicle"},
    {ITEM_TYPE_PMS_VEHICLE_GROUP, 1080, 1080, "vehicle group"},
    {ITEM_TYPE_PMS_GROUP_VEHICLE, 312, 312, "vehicle-group vehicle"},
    {ITEM_TYPE_PMS_GROUP_RLANE, 288, 288, "vehicle-group restricted lane"},
    {ITEM_TYPE_PMS_PARK, 972, 972, "park"},
    {ITEM_TYPE_PMS_GATEWAY, 612, 368, "gateway"},
    {ITEM_TYPE_PMS_LANE, 636, 376, "lane"},
    {ITEM_TYPE_ZONE_GROUP, 788, 788, "zone group"},
    {ITEM_TYPE_ZONE_GROUP_MEMBER, 100, 100, "zone-group member"},
    {ITEM_TYPE_PMS_TEMP_CHARGE_RULE, 4720, 4720, "temporary charge rule"},
    {ITEM_TYPE_COMBINATION_ALARM, 552, 552, "combination alarm"},
    {ITEM_TYPE_PMS_DEV_VEHICLE_GROUP, 344, 344, "device vehicle group"},
    {ITEM_TYPE_ALGORITHM, 37908, 37908, "algorithm"},
    {ITEM_TYPE_PARTITION_GROUP, 276, 276, "partition (storage) group"},
    {ITEM_TYPE_LINK_RECORD_SCHEDULE, 40, 40, "record-schedule link"},
    {ITEM_TYPE_TIME_SECTION_RATE, 1296, 1296, "time-section rate"},
    {ITEM_TYPE_EMAP, 1060, 1060, "e-map"},
    {ITEM_TYPE_HOTSPOT, 1080, 1080, "hot spot or hot area"},
    {ITEM_TYPE_HOTSPOT_EVENT, 20, 20, "hot-spot event"},
    {ITEM_TYPE_USER, 560, 560, "user or user group"},
    {ITEM_TYPE_USER_RIGHT, 40, 40, "user right"},
    {ITEM_TYPE_ALARM_TRIGGER, 312, 312, "alarm trigger"},
    {ITEM_TYPE_VOICE_FILE, 532, 532, "voice-broadcast file (record followed by the file data)"},
};

// Record size of an item type's create record; 0 for an unknown code.
constexpr u32 ConfigItemRecordSize(ConfigItemType type) {
    for (const ConfigItemTypeInfo& info : kConfigItemTypes)
        if (info.type == type) return info.recordSize;
    return 0;
}

constexpr u32 ConfigItemDeleteRecordSize(ConfigItemType type) {
    for (const ConfigItemTypeInfo& info : kConfigItemTypes)
        if (info.type == type) return info.deleteRecordSize;
    return 0;
}

// The name of an item type in the table; null for an unknown code.
constexpr const char* ConfigItemTypeName(u32 type) {
    for (const ConfigItemTypeInfo& info : kConfigItemTypes)
        if (info.type == type) return info.name;
    return nullptr;
}

// Ties a record struct to its row of the table (records that several item
// types carry, such as links, name each of them).
#define WEXLOR_RECORD_SIZE(Record, itemType)                                                                 \
    static_assert(sizeof(Record) == ConfigItemRecordSize(itemType),                                          \
                  #Record " does not match the item-type table");                                            \
    static_assert(std::is_trivially_copyable<Record>::value && std::is_standard_layout<Record>::value,       \
                  #Record " must be a plain record")

// The item type of a record that one item type carries: the record's
// family descriptor takes it from here.
template <class Record>
struct RecordTraits;

#define WEXLOR_RECORD(Record, itemType)                                                                      \
    template <>                                                                                              \
    struct RecordTraits<Record> {                                                                            \
        static constexpr ConfigItemType kItemType = itemType;                                                \
    };                                                                                                       \
    WEXLOR_RECORD_SIZE(Record, itemType)

// As WEXLOR_RECORD, for a record that only the delete items of the item
// type carry (checked against the table's delete size).
#define WEXLOR_DELETE_RECORD(Record, itemType)                                                               \
    template <>                                                                                              \
    struct RecordTraits<Record> {                                                                            \
        static constexpr ConfigItemType kItemType = itemType;                                                \
    };                                                                                                       \
    static_assert(sizeof(Record) == ConfigItemDeleteRecordSize(itemType),                                    \
                  #Record " does not match the delete size of the item-type table");                         \
    static_assert(std::is_trivially_copyable<Record>::value && std::is_standard_layout<Record>::value,       \
                  #Record " must be a plain record")

// One layout assert a named field.
#define WEXLOR_FIELD_AT(Record, field, offset)                                                               \
    static_assert(offsetof(Record, field) == (offset), #Record "::" #field " at +" #offset)

#endif

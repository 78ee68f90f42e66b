// The item-type codes, their record sizes and the op codes, as the
// package format numbers them.
#include "ConfigItem.h"

#include <gtest/gtest.h>

namespace {

struct TypeRow {
    ConfigItemType type;
    u32 code;
    u32 recordSize;
    u32 deleteRecordSize;
};

const TypeRow kTypes[] = {
    {ITEM_TYPE_DEVICE, 513, 8976, 8976},
    {ITEM_TYPE_CHANNEL, 514, 4604, 4604},
    {ITEM_TYPE_IPCHANNEL, 515, 4600, 4600},
    {ITEM_TYPE_TIME_SECTION, 516, 32, 32},
    {ITEM_TYPE_SCHEDULE, 517, 340, 340},
    {ITEM_TYPE_AREA, 518, 340, 340},
    {ITEM_TYPE_SERVER, 519, 2208, 2208},
    {ITEM_TYPE_ALARM_OUT, 520, 300, 300},
    {ITEM_TYPE_ALARM_IN, 521, 300, 300},
    {ITEM_TYPE_LINK_CONTAIN, 522, 40, 40},
    {ITEM_TYPE_LINK_OWNER, 524, 40, 40},
    {ITEM_TYPE_LINK_STORAGE, 526, 48, 48},
    {ITEM_TYPE_DECODER, 528, 4596, 4596},
    {ITEM_TYPE_TVWALL, 529, 556, 556},
    {ITEM_TYPE_CHANNEL_GROUP, 530, 560, 560},
    {ITEM_TYPE_CHANNEL_GROUP_MEMBER, 531, 44, 44},
    {ITEM_TYPE_ALARM_HOST, 532, 840, 840},
    {ITEM_TYPE_SUBSYSTEM, 533, 552, 552},
    {ITEM_TYPE_ZONE, 534, 572, 572},
    {ITEM_TYPE_ACS_SYSTEM, 535, 748, 748},
    {ITEM_TYPE_ACS_DEVICE, 536, 1000, 1000},
    {ITEM_TYPE_ACS_DOOR, 537, 612, 612},
    {ITEM_TYPE_ACS_READER, 538, 680, 680},
    {ITEM_TYPE_LINK_TASK_SCHEDULE, 539, 44, 44},
    {ITEM_TYPE_LINK_ALARM_SCHEDULE, 540, 44, 44},
    {ITEM_TYPE_PMS_PERIOD_RULE, 545, 352, 352},
    {ITEM_TYPE_PMS_LED, 549, 412, 412},
    {ITEM_TYPE_PMS_LANE_DEVICE, 550, 36, 36},
    {ITEM_TYPE_CASCADE_PLATFORM, 551, 572, 572},
    {ITEM_TYPE_CONFIG_RES, 554, 2068, 2068},
    {ITEM_TYPE_SOP, 555, 280, 280},
    {ITEM_TYPE_SOP_ACTION, 556, 300, 300},
    {ITEM_TYPE_ALARM_TASK, 557, 568, 568},
    {ITEM_TYPE_ALARM_TASK_MEMBER, 558, 40, 40},
    {ITEM_TYPE_CUSTOM_RES, 561, 148, 148},
    {ITEM_TYPE_ALBUM, 563, 420, 420},
    {ITEM_TYPE_ALARM_OUT_GROUP, 566, 552, 552},
    {ITEM_TYPE_ALARM_OUT_GROUP_MEMBER, 567, 44, 44},
    {ITEM_TYPE_EMAIL, 568, 664, 664},
    {ITEM_TYPE_PMS_VEHICLE, 571, 988, 988},
    {ITEM_TYPE_PMS_VEHICLE_GROUP, 572, 1080, 1080},
    {ITEM_TYPE_PMS_GROUP_VEHICLE, 573, 312, 312},
    {ITEM_TYPE_PMS_GROUP_RLANE, 574, 288, 288},
    {ITEM_TYPE_PMS_PARK, 575, 972, 972},
    {ITEM_TYPE_PMS_GATEWAY, 576, 612, 368},
    {ITEM_TYPE_PMS_LANE, 577, 636, 376},
    {ITEM_TYPE_ZONE_GROUP, 578, 788, 788},
    {ITEM_TYPE_ZONE_GROUP_MEMBER, 579, 100, 100},
    {ITEM_TYPE_PMS_TEMP_CHARGE_RULE, 580, 4720, 4720},
    {ITEM_TYPE_COMBINATION_ALARM, 581, 552, 552},
    {ITEM_TYPE_PMS_DEV_VEHICLE_GROUP, 583, 344, 344},
    {ITEM_TYPE_ALGORITHM, 584, 37908, 37908},
    {ITEM_TYPE_PARTITION_GROUP, 770, 276, 276},
    {ITEM_TYPE_LINK_RECORD_SCHEDULE, 771, 40, 40},
    {ITEM_TYPE_TIME_SECTION_RATE, 772, 1296, 1296},
    {ITEM_TYPE_EMAP, 1025, 1060, 1060},
    {ITEM_TYPE_HOTSPOT, 1026, 1080, 1080},
    {ITEM_TYPE_HOTSPOT_EVENT, 1027, 20, 20},
    {ITEM_TYPE_USER, 1281, 560, 560},
    {ITEM_TYPE_USER_RIGHT, 1282, 40, 40},
    {ITEM_TYPE_ALARM_TRIGGER, 1537, 312, 312},
    {ITEM_TYPE_VOICE_FILE, 0x40000, 532, 532},
    // Typed as an alarm output when read; no builder writes it.
    {ITEM_TYPE_ALARM_OUT_570, 570, 0, 0},
};

TEST(ConfigItemTest, ItemTypesCarryTheirCodesAndRecordSizes) {
    for (const TypeRow& row : kTypes) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(static_cast<u32>(row.type), row.code);
        EXPECT_EQ(ConfigItemRecordSize(row.type), row.recordSize);
        EXPECT_EQ(ConfigItemDeleteRecordSize(row.type), row.deleteRecordSize);
    }
}

// An item type added to kConfigItemTypes without its row above fails here.
TEST(ConfigItemTest, EveryTypeOfTheTableHasARow) {
    for (const ConfigItemTypeInfo& info : kConfigItemTypes) {
        bool found = false;
        for (const TypeRow& row : kTypes) found = found || row.type == info.type;
        EXPECT_TRUE(found) << "no row for item type " << info.type << " (" << info.name << ")";
    }
}

TEST(ConfigItemTest, OpsAreCreateTwoDeleteThreeModifyFour) {
    EXPECT_EQ(ITEM_OP_CREATE, 2);
    EXPECT_EQ(ITEM_OP_DELETE, 3);
    EXPECT_EQ(ITEM_OP_MODIFY, 4);
}

}  // namespace

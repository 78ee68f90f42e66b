// Host texts that go into fixed record fields are read at most as far as
// the field holds: each export below gets, in one text argument, a text
// without a terminating NUL that ends where an inaccessible page begins.
// Reading past the field's size faults, in every build. The texts the
// header says must end with a NUL are given with one.
#include "WexlorApi.h"

#include "ExportList.h"
#include "NodeStoreSeed.h"
#include "SessionFixtures.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::MakeGuid;
namespace node = testsupport::node;

// 32 KiB of 'x' (more than any text field holds) directly before a page
// that may not be read.
class UnterminatedText {
public:
    UnterminatedText() {
        page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        span = ((kLength + page - 1) / page) * page;
        void* at = mmap(nullptr, span + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (at == MAP_FAILED) return;
        base = static_cast<char*>(at);
        mprotect(base + span, page, PROT_NONE);
        text = base + span - kLength;
        std::memset(text, 'x', kLength);
    }
    ~UnterminatedText() {
        if (base != nullptr) munmap(base, span + page);
    }
    UnterminatedText(const UnterminatedText&) = delete;
    UnterminatedText& operator=(const UnterminatedText&) = delete;

    static constexpr size_t kLength = 32768;
    char* text = nullptr;

private:
    char* base = nullptr;
    size_t page = 0;
    size_t span = 0;
};

// Stored nodes of the tree, one of each family with text setters.
const _GUID kDevice = MakeGuid(0xD1), kChannel = MakeGuid(0xC1), kAlarmIn = MakeGuid(0x31),
            kAlarmOut = MakeGuid(0x41), kArea = MakeGuid(0xA1), kEmail = MakeGuid(0xE1),
            kUser = MakeGuid(0x61), kServer = MakeGuid(0x51), kSchedule = MakeGuid(0x5C),
            kRate = MakeGuid(0x5A), kHost = MakeGuid(0x501), kSubSystem = MakeGuid(0x502),
            kZone = MakeGuid(0x503), kZoneGroup = MakeGuid(0x504), kPlatform = MakeGuid(0x901),
            kAcsSystem = MakeGuid(0x801), kAcsDevice = MakeGuid(0x802), kAcsDoor = MakeGuid(0x803),
            kAcsReader = MakeGuid(0x804), kEMap = MakeGuid(0x701), kHotSpot = MakeGuid(0x702),
            kAlbum = MakeGuid(0xA7), kDecoder = MakeGuid(0x201), kTVWall = MakeGuid(0x84),
            kChannelGroup = MakeGuid(0x85), kAlarmOutGroup = MakeGuid(0xA1A1), kSop = MakeGuid(0x91),
            kSopAction = MakeGuid(0x92), kAlarmTask = MakeGuid(0x9B);

// Nodes created in the open package, for the setters that edit a create
// record.
struct NewNodes {
    _GUID device, ipChannel, user, host, acsSystem, decoder;
};

// A zero record but for its GUID and, when `offset` is not 0, a u16
// `value` there.
void seedStored(const testsupport::NodeFamily& family, const _GUID& guid, const _GUID& parent = GUID_NULL,
                size_t offset = 0, u16 value = 0) {
    std::vector<u8> record =
        testsupport::RecordBytes(guid, ConfigItemRecordSize(static_cast<ConfigItemType>(family.itemType)), 0);
    if (offset != 0) std::memcpy(record.data() + offset, &value, sizeof(value));
    testsupport::SeedStored(family, guid, std::move(record), "", parent);
}

struct TextCase {
    const char* name;
    // True when the call did what it was asked (so it read the text).
    bool (*call)(const char* text, const NewNodes& n);
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

bool made(const _GUID& guid) { return guid != GUID_NULL; }

const char kOk[] = "ok";

const TextCase kCases[] = {
    // devices
    {"CreateDevice_name",
     [](const char* t, const NewNodes&) { return made(WEXLOR_CreateDevice(t, 0x101, kArea)); }},
    {"CreateDevice_name_withLinks",
     [](const char* t, const NewNodes&) {
         return made(WEXLOR_CreateDevice(t, 0x101, kArea, GUID_NULL, GUID_NULL, GUID_NULL));
     }},
    {"SetDeviceIPPort_ip",
     [](const char* t, const NewNodes&) { return WEXLOR_SetDeviceIPPort(kDevice, t, 1, kOk); }},
    {"SetDeviceIPPort_second",
     [](const char* t, const NewNodes&) { return WEXLOR_SetDeviceIPPort(kDevice, kOk, 1, t); }},
    {"SetDeviceIPPort_new_ip",
     [](const char* t, const NewNodes& n) { return WEXLOR_SetDeviceIPPort(n.device, t, 1, t); }},
    {"SetDeviceUserNamePSW_user",
     [](const char* t, const NewNodes&) { return WEXLOR_SetDeviceUserNamePSW(kDevice, t, kOk); }},
    {"SetDeviceUserNamePSW_password",
     [](const char* t, const NewNodes&) { return WEXLOR_SetDeviceUserNamePSW(kDevice, kOk, t); }},
    {"SetDeviceUserNamePSW_new",
     [](const char* t, const NewNodes& n) { return WEXLOR_SetDeviceUserNamePSW(n.device, t, t); }},
    {"SetDeviceSN", [](const char* t, const NewNodes&) { return WEXLOR_SetDeviceSN(kDevice, t); }},
    {"SetDeviceName", [](const char* t, const NewNodes&) { return WEXLOR_SetDeviceName(kDevice, t); }},
    {"SetDeviceGB28181Info",
     [](const char* t, const NewNodes&) {
         return WEXLOR_SetDeviceGB28181Info(kDevice, t, t, t, t, t, GUID_NULL);
     }},
    {"SetDeviceGB28181Info_new",
     [](const char* t, const NewNodes& n) {
         return WEXLOR_SetDeviceGB28181Info(n.device, t, t, t, t, t, GUID_NULL);
     }},
    {"SetDeviceModelVersion",
     [](const char* t, const NewNodes&) { return WEXLOR_SetDeviceModelVersion(kDevice, t, t); }},
    {"ModifyDeviceUpperGB28181ID",
     [](const char* t, const NewNodes&) { return WEXLOR_ModifyDeviceUpperGB28181ID(kDevice, t); }},
    {"ModifyDeviceUpperGAT1400ID",
     [](const char* t, const NewNodes&) { return WEXLOR_ModifyDeviceUpperGAT1400ID(kDevice, t); }},
    {"ModifyDeviceGAT1400ID",
     [](const char* t, const NewNodes&) { return WEXLOR_ModifyDeviceGAT1400ID(kDevice, t); }},
    // channels and IP channels
    {"CreateChannel_name",
     [](const char* t, const NewNodes&) { return made(WEXLOR_CreateChannel(t, kDevice, 3)); }},
    {"CreateChannel_name_withGuid",
     [](const char* t, const NewNodes&) { return WEXLOR_CreateChannel(MakeGuid(0xC9), t, kDevice, 3); }},
    {"CreateIPChannel_name",
     [](const char* t, const NewNodes&) {
         return made(WEXLOR_CreateIPChannel(t, "1.2.3.4", 80, 0, 0, 0, false));
     }},
    {"SetIPChIPPort",
     [](const char* t, const NewNodes& n) { return WEXLOR_SetIPChIPPort(n.ipChannel, t, 1); }},
    {"SetIPChUserNamePSW",
     [](const char* t, const NewNodes& n) { return WEXLOR_SetIPChUserNamePSW(n.ipChannel, t, t); }},
    {"SetIPChName", [](const char* t, const NewNodes& n) { return WEXLOR_SetIPChName(n.ipChannel, t); }},
    {"SetChannelName", [](const char* t, const NewNodes&) { return WEXLOR_SetChannelName(kChannel, t); }},
    {"SetChannelGB28181id",
     [](const char* t, const NewNodes&) { return WEXLOR_SetChannelGB28181id(kChannel, t); }},
    {"SetChannelUpperGB28181id",
     [](const char* t, const NewNodes&) { return WEXLOR_SetChannelUpperGB28181id(kChannel, t); }},
    {"SetChannelUpperGAT1400id",
     [](const char* t, const NewNodes&) { return WEXLOR_SetChannelUpperGAT1400id(kChannel, t); }},
    {"ModifyChannelGAT1400ID",
     [](const char* t, const NewNodes&) { return WEXLOR_ModifyChannelGAT1400ID(kChannel, t); }},
    // users
    {"CreateOperatorUser",
     [](const char* t, const NewNodes&) { return made(WEXLOR_CreateOperatorUser(t, t)); }},
    {"CreateAdminUser", [](const char* t, const NewNodes&) { return made(WEXLOR_CreateAdminUser(t, t)); }},
    {"CreateSuperAdminUser",
     [](const char* t, const NewNodes&) { return made(WEXLOR_CreateSuperAdminUser(t, t)); }},
    {"CreateUserGroup",
     [](const char* t, const NewNodes&) { return made(WEXLOR_CreateUserGroup(t, false)); }},
    {"SetUserNamePSW_name",
     [](const char* t, const NewNodes&) { return WEXLOR_SetUserNamePSW(kUser, t, kOk, false); }},
    {"SetUserNamePSW_password",
     [](const char* t, const NewNodes&) { return WEXLOR_SetUserNamePSW(kUser, kOk, t, false); }},
    {"SetUserNamePSW_new",
     [](const char* t, const NewNodes& n) { return WEXLOR_SetUserNamePSW(n.user, t, t, false); }},
    {"SetUserPhone", [](const char* t, const NewNodes&) { return WEXLOR_SetUserPhone(kUser, t); }},
    {"SetUserEmail", [](const char* t, const NewNodes&) { return WEXLOR_SetUserEmail(kUser, t); }},
    {"SetUserDescription",
     [](const char* t, const NewNodes&) { return WEXLOR_SetUserDescription(kUser, t); }},
    // servers
    {"CreateServer",
     [](const char* t, const NewNodes&) { return made(WEXLOR_CreateServer(t, 0x21, 0, 0, 0, 0)); }},
    {"SetServerName", [](const char* t, const NewNodes&) { return WEXLOR_SetServerName(kServer, t); }},
    {"SetServerIPPort", [](const char* t, const NewNodes&) { return WEXLOR_SetServerIPPort(kServer, t, 1); }},
    {"SetServerUserNamePSW",
     [](const char* t, const NewNodes&) { return WEXLOR_SetServerUserNamePSW(kServer, t, t); }},
    {"SetGB28181Info", [](const char* t, const NewNodes&) { return WEXLOR_SetGB28181Info(kServer, t, t); }},
    {"SetServerMuti", [](const char* t, const NewNodes&) { return WEXLOR_SetServerMuti(kServer, t); }},
    {"CreatePartitionGroup",
     [](const char* t, const NewNodes&) { return made(WEXLOR_CreatePartitionGroup(kServer, t, false)); }},
    // areas
    {"CreateArea", [](const char* t, const NewNodes&) { return WEXLOR_CreateArea(t, kArea, false); }},
    {"CreateArea_Ex", [](const char* t, const NewNodes&) { return made(WEXLOR_CreateArea_Ex(t, kArea)); }},
    {"SetAreaName", [](const char* t, const NewNodes&) { return WEXLOR_SetAreaName(kArea, t); }},
    {"SetAreaGB28181id", [](const char* t, const NewNodes&) { return WEXLOR_SetAreaGB28181id(kArea, t); }},
    {"SetAreaUpperGB28181id",
     [](const char* t, const NewNodes&) { return WEXLOR_SetAreaUpperGB28181id(kArea, t); }},
    {"SetAreaUpperGAT1400id",
     [](const char* t, const NewNodes&) { return WEXLOR_SetAreaUpperGAT1400id(kArea, t); }},
    {"SetAreaGB28181Info",
     [](const char* t, const NewNodes&) { return WEXLOR_SetAreaGB28181Info(kArea, MakeGuid(0x6B), t); }},
    // schedules and rates
    {"CreateSchedule",
     [](const char* t, const NewNodes&) { return made(WEXLOR_CreateSchedule(t, nullptr, 0)); }},
    {"SetScheduleName", [](const char* t, const NewNodes&) { return WEXLOR_SetScheduleName(kSchedule, t); }},
    {"CreateTimeSecRate",
     [](const char* t, const NewNodes&) { return made(WEXLOR_CreateTimeSecRate(t, t)); }},
    {"ModifyTimeSecRate",
     [](const char* t, const NewNodes&) { return WEXLOR_ModifyTimeSecRate(kRate, t, t); }},
    // alarm inputs and outputs, e-mail
    {"SetSensorName", [](const char* t, const NewNodes&) { return WEXLOR_SetSensorName(kAlarmIn, t); }},
    {"SetAlarmOutName", [](const char* t, const NewNodes&) { return WEXLOR_SetAlarmOutName(kAlarmOut, t); }},
    {"CreateEmail", [](const char* t, const NewNodes&) { return made(WEXLOR_CreateEmail(t, t, t, 0)); }},
    {"SetEmailProperty",
     [](const char* t, const NewNodes&) { return WEXLOR_SetEmailProperty(kEmail, t, t, t); }},
    // zone groups
    {"CreateZoneGroup", [](const char* t, const NewNodes&) { return made(WEXLOR_CreateZoneGroup(t, t, t)); }},
    {"SetZoneGroupName",
     [](const char* t, const NewNodes&) { return WEXLOR_SetZoneGroupName(kZoneGroup, t); }},
    {"SetZoneGroupDescription",
     [](const char* t, const NewNodes&) { return WEXLOR_SetZoneGroupDescription(kZoneGroup, t); }},
    {"SetZoneGroupRes", [](const char* t, const NewNodes&) { return WEXLOR_SetZoneGroupRes(kZoneGroup, t); }},
    {"AddZoneToGroup",
     [](const char* t, const NewNodes&) { return WEXLOR_AddZoneToGroup(kZoneGroup, kZone, t); }},
    // cascade platforms
    {"CreateCascadePlatform",
     [](const char* t,
        const NewNodes&) { return made(WEXLOR_CreateCascadePlatform(t, 1, t, GUID_NULL, kArea)); }},
    {"SetCascadePlatformName",
     [](const char* t, const NewNodes&) { return WEXLOR_SetCascadePlatformName(kPlatform, t); }},
    {"SetCascadePlatformIPPort",
     [](const char* t, const NewNodes&) { return WEXLOR_SetCascadePlatformIPPort(kPlatform, t, 1); }},
    {"ModifyCascadePlatformGB28181ID",
     [](const char* t, const NewNodes&) { return WEXLOR_ModifyCascadePlatformGB28181ID(kPlatform, t); }},
    // access control
    {"CreateAcsSystem",
     [](const char* t, const NewNodes&) { return made(WEXLOR_CreateAcsSystem(t, 1, t, GUID_NULL)); }},
    {"SetAcsSystemIPPort",
     [](const char* t, const NewNodes&) { return WEXLOR_SetAcsSystemIPPort(kAcsSystem, t, 1); }},
    {"SetAcsSystemIPPort_new",
     [](const char* t, const NewNodes& n) { return WEXLOR_SetAcsSystemIPPort(n.acsSystem, t, 1); }},
    {"SetAcsSystemUserNamePSW",
     [](const char* t, const NewNodes&) { return WEXLOR_SetAcsSystemUserNamePSW(kAcsSystem, t, t, t); }},
    {"SetAcsSystemUserNamePSW_new",
     [](const char* t, const NewNodes& n) { return WEXLOR_SetAcsSystemUserNamePSW(n.acsSystem, t, t, t); }},
    {"SetAcsSystemName",
     [](const char* t, const NewNodes&) { return WEXLOR_SetAcsSystemName(kAcsSystem, t); }},
    {"ModifyAcsSystemRes",
     [](const char* t, const NewNodes&) { return WEXLOR_ModifyAcsSystemRes(kAcsSystem, t); }},
    {"CreateAcsDevice",
     [](const char* t,
        const NewNodes&) { return made(WEXLOR_CreateAcsDevice(t, 1, t, t, t, t, t, kAcsSystem, GUID_NULL)); }},
    {"ModifyAcsDeviceInfo",
     [](const char* t,
        const NewNodes&) { return WEXLOR_ModifyAcsDeviceInfo(kAcsDevice, t, 1, t, t, t, t, t, kAcsSystem); }},
    {"CreateAcsDoor",
     [](const char* t,
        const NewNodes&) { return made(WEXLOR_CreateAcsDoor(t, t, kAcsDevice, t, GUID_NULL)); }},
    {"ModifyAcsDoorInfo",
     [](const char* t, const NewNodes&) { return WEXLOR_ModifyAcsDoorInfo(kAcsDoor, t, t, kAcsDevice, t); }},
    {"CreateAcsReader",
     [](const char* t,
        const NewNodes&) { return made(WEXLOR_CreateAcsReader(t, t, t, 1, kAcsDoor, t, GUID_NULL)); }},
    {"ModifyAcsReaderInfo",
     [](const char* t,
        const NewNodes&) { return WEXLOR_ModifyAcsReaderInfo(kAcsReader, t, t, t, 1, kAcsDoor, t); }},
    // alarm hosts, subsystems and zones
    {"CreateAlarmHost",
     [](const char* t,
        const NewNodes&) { return made(WEXLOR_CreateAlarmHost(t, 1, 1, t, kArea, GUID_NULL)); }},
    {"SetAlarmHostIPPort",
     [](const char* t, const NewNodes&) { return WEXLOR_SetAlarmHostIPPort(kHost, t, 1); }},
    {"SetAlarmHostIPPort_new",
     [](const char* t, const NewNodes& n) { return WEXLOR_SetAlarmHostIPPort(n.host, t, 1); }},
    {"SetAlarmHostUserNamePSW",
     [](const char* t, const NewNodes&) { return WEXLOR_SetAlarmHostUserNamePSW(kHost, t, t); }},
    {"SetAlarmHostUserNamePSW_new",
     [](const char* t, const NewNodes& n) { return WEXLOR_SetAlarmHostUserNamePSW(n.host, t, t); }},
    {"SetAlarmHostSerial",
     [](const char* t, const NewNodes&) { return WEXLOR_SetAlarmHostSerial(kHost, t); }},
    {"SetAlarmHostSerial_new",
     [](const char* t, const NewNodes& n) { return WEXLOR_SetAlarmHostSerial(n.host, t); }},
    {"SetAlarmHostName", [](const char* t, const NewNodes&) { return WEXLOR_SetAlarmHostName(kHost, t); }},
    {"ModifyAlarmHostRes",
     [](const char* t, const NewNodes&) { return WEXLOR_ModifyAlarmHostRes(kHost, t); }},
    {"CreateSubSystem",
     [](const char* t, const NewNodes& n) { return made(WEXLOR_CreateSubSystem(t, t, n.host, 1)); }},
    {"SetSubSystemName",
     [](const char* t, const NewNodes&) { return WEXLOR_SetSubSystemName(kSubSystem, t); }},
    {"ModifySubSystemRes",
     [](const char* t, const NewNodes&) { return WEXLOR_ModifySubSystemRes(kSubSystem, t); }},
    {"CreateZone",
     [](const char* t, const NewNodes& n) { return made(WEXLOR_CreateZone(t, 1, t, n.host, GUID_NULL, 1)); }},
    {"SetZoneName", [](const char* t, const NewNodes&) { return WEXLOR_SetZoneName(kZone, t); }},
    {"ModifyZoneRes", [](const char* t, const NewNodes&) { return WEXLOR_ModifyZoneRes(kZone, t); }},
    // alarm triggers, e-maps and hot spots
    {"CreateAlarmTrigger",
     [](const char* t, const NewNodes&) { return WEXLOR_CreateAlarmTrigger(kChannel, 1, 2, kAlarmOut, t); }},
    {"CreateEMap",
     [](const char* t, const NewNodes&) {
         return made(WEXLOR_CreateEMap(t, 1, t, t, t, 2, 3, GUID_NULL, kOk, 2));
     }},
    {"SetEMapName", [](const char* t, const NewNodes&) { return WEXLOR_SetEMapName(kEMap, t); }},
    {"SetEMapProperty", [](const char* t, const NewNodes&) { return WEXLOR_SetEMapProperty(kEMap, t, t, 1); }},
    {"AddHotSpotOrArea",
     [](const char* t, const NewNodes&) { return made(WEXLOR_AddHotSpotOrArea(kEMap, t, kChannel)); }},
    {"SetHotSpotOrAreaProperty",
     [](const char* t, const NewNodes&) { return WEXLOR_SetHotSpotOrAreaProperty(kHotSpot, t, 1, t, t, 2); }},
    {"SetHotSpotOrAreaName",
     [](const char* t, const NewNodes&) { return WEXLOR_SetHotSpotOrAreaName(kHotSpot, t); }},
    // voice files, albums, resources, algorithms
    {"CreateVoiceBroadcastFile",
     [](const char* t, const NewNodes&) { return made(WEXLOR_CreateVoiceBroadcastFile(t, t, kOk, 2)); }},
    {"CreateAlbum",
     [](const char* t, const NewNodes&) {
         return made(WEXLOR_CreateAlbum(MakeGuid(0xA8), t, t, t, GUID_NULL, GUID_NULL));
     }},
    {"ModifyAlbum",
     [](const char* t, const NewNodes&) { return WEXLOR_ModifyAlbum(kAlbum, t, t, t, GUID_NULL, GUID_NULL); }},
    {"CreateConfig", [](const char* t, const NewNodes&) { return made(WEXLOR_CreateConfig(1, t)); }},
    {"ModifyConfig", [](const char* t, const NewNodes&) { return WEXLOR_ModifyConfig(MakeGuid(0xC0F), 1, t); }},
    {"CreateCustom", [](const char* t, const NewNodes&) { return made(WEXLOR_CreateCustom(1, t)); }},
    {"ModifyCustom", [](const char* t, const NewNodes&) { return WEXLOR_ModifyCustom(MakeGuid(0xC57), 1, t); }},
    {"CreateAlgorithm",
     [](const char* t, const NewNodes&) { return WEXLOR_CreateAlgorithm(MakeGuid(0xA19), 1, t, t, t); }},
    // decoders and TV walls
    {"CreateDecoder",
     [](const char* t, const NewNodes&) { return made(WEXLOR_CreateDecoder(t, 0x201, GUID_NULL)); }},
    {"SetDecoderName", [](const char* t, const NewNodes&) { return WEXLOR_SetDecoderName(kDecoder, t); }},
    {"SetDecoderIPPort_new",
     [](const char* t, const NewNodes& n) { return WEXLOR_SetDecoderIPPort(n.decoder, t, 1); }},
    {"SetDecoderUserNamePSW_new",
     [](const char* t, const NewNodes& n) { return WEXLOR_SetDecoderUserNamePSW(n.decoder, t, t); }},
    {"CreateTVWall",
     [](const char* t, const NewNodes&) { return made(WEXLOR_CreateTVWall(t, t, 1, kServer, GUID_NULL)); }},
    {"SetTVWallName", [](const char* t, const NewNodes&) { return WEXLOR_SetTVWallName(kTVWall, t); }},
    {"SetTVWallDescription",
     [](const char* t, const NewNodes&) { return WEXLOR_SetTVWallDescription(kTVWall, t); }},
    // channel groups, alarm-output groups, SOPs and alarm tasks
    {"CreateChannelGroupForKelmir",
     [](const char* t, const NewNodes&) {
         return made(WEXLOR_CreateChannelGroupForKelmir(t, t, 1, 2, GUID_NULL, 0));
     }},
    {"SetChannelGroupNameForKelmir",
     [](const char* t, const NewNodes&) { return WEXLOR_SetChannelGroupNameForKelmir(kChannelGroup, t); }},
    {"SetChannelGroupDescriptionForKelmir",
     [](const char* t, const NewNodes&) { return WEXLOR_SetChannelGroupDescriptionForKelmir(kChannelGroup, t); }},
    {"CreateAlarmOutGroupForKelmir",
     [](const char* t, const NewNodes&) { return made(WEXLOR_CreateAlarmOutGroupForKelmir(t, t, GUID_NULL)); }},
    {"SetAlarmOutGroupNameForKelmir",
     [](const char* t, const NewNodes&) { return WEXLOR_SetAlarmOutGroupNameForKelmir(kAlarmOutGroup, t); }},
    {"SetAlarmOutGroupDescriptionForKelmir",
     [](const char* t,
        const NewNodes&) { return WEXLOR_SetAlarmOutGroupDescriptionForKelmir(kAlarmOutGroup, t); }},
    {"CreateSop", [](const char* t, const NewNodes&) { return made(WEXLOR_CreateSop(t)); }},
    {"SetSopName", [](const char* t, const NewNodes&) { return WEXLOR_SetSopName(kSop, t); }},
    {"AddSopActionToSop",
     [](const char* t, const NewNodes&) { return WEXLOR_AddSopActionToSop(kSop, kSopAction, t, 1); }},
    {"CreateAlarmTask",
     [](const char* t, const NewNodes&) { return made(WEXLOR_CreateAlarmTask(t, t, 1, kSchedule, 2u)); }},
    {"CreateAlarmTask_maxCount",
     [](const char* t, const NewNodes&) { return made(WEXLOR_CreateAlarmTask(t, t, 1, kSchedule, 2u, 3)); }},
    {"SetAlarmTaskName", [](const char* t, const NewNodes&) { return WEXLOR_SetAlarmTaskName(kAlarmTask, t); }},
    {"SetAlarmTaskDescription",
     [](const char* t, const NewNodes&) { return WEXLOR_SetAlarmTaskDescription(kAlarmTask, t); }},
    // parking
    {"CreateNewPMSPark", [](const char* t, const NewNodes&) { return made(WEXLOR_CreateNewPMSPark(t, kArea)); }},
    {"CreateNewPMSGateway",
     [](const char* t, const NewNodes&) { return made(WEXLOR_CreateNewPMSGateway(t, MakeGuid(0xBA))); }},
    {"PmsAddLED", [](const char* t, const NewNodes&) { return WEXLOR_PmsAddLED(t, 1, t, 2, t, kServer); }},
    {"PmsSaveLED",
     [](const char* t, const NewNodes&) { return WEXLOR_PmsSaveLED(MakeGuid(0x1ED), t, 1, t, 2, t, kServer); }},
};

class HostTextTest : public testsupport::HostSession, public ::testing::WithParamInterface<TextCase> {
protected:
    void SetUp() override {
        HostSession::SetUp();
        seedStored(node::kArea, kArea, GUID_NULL, 272, 2);       // a GB area
        seedStored(node::kDevice, kDevice, GUID_NULL, 468, 80);  // its port
        seedStored(node::kChannel, kChannel, kDevice);
        seedStored(node::kAlarmIn, kAlarmIn, kDevice);
        seedStored(node::kAlarmOut, kAlarmOut, kDevice);
        seedStored(node::kEmail, kEmail);
        seedStored(node::kUser, kUser);
        seedStored(node::StoredServer(0x21), kServer);
        testsupport::SeedSchedule(kSchedule, "schedule");
        testsupport::SeedNode(node::kTimeSecRate, kRate);
        seedStored(node::kAlarmHost, kHost);
        seedStored(node::kSubSystem, kSubSystem, kHost);
        seedStored(node::kZone, kZone, kHost);
        seedStored(node::kZoneGroup, kZoneGroup);
        seedStored(node::kCascadePlatform, kPlatform);
        seedStored(node::kAcsSystem, kAcsSystem);
        seedStored(node::kAcsDevice, kAcsDevice, kAcsSystem);
        seedStored(node::kAcsDoor, kAcsDoor, kAcsDevice);
        seedStored(node::kAcsReader, kAcsReader, kAcsDoor);
        seedStored(node::kEMap, kEMap);
        seedStored(node::kHotSpot, kHotSpot, kEMap);
        seedStored(node::kAlbum, kAlbum);
        seedStored(node::kDecoder, kDecoder);
        seedStored(node::kTVWall, kTVWall, kServer);
        seedStored(node::kChannelGroup, kChannelGroup);
        seedStored(node::kAlarmOutGroup, kAlarmOutGroup);
        seedStored(node::kSop, kSop);
        seedStored(node::kAlarmTask, kAlarmTask);
        created.device = WEXLOR_CreateDevice("new", 0x101, kArea);
        created.ipChannel = WEXLOR_CreateIPChannel("new", "1.2.3.4", 80, 0, 0, 0, false);
        created.user = WEXLOR_CreateOperatorUser("new", "pw");
        created.host = WEXLOR_CreateAlarmHost("new", 1, 1, "", kArea, GUID_NULL);
        created.acsSystem = WEXLOR_CreateAcsSystem("new", 1, "", GUID_NULL);
        created.decoder = WEXLOR_CreateDecoder("new", 0x201, GUID_NULL);
    }

    NewNodes created;
    UnterminatedText text;
};

TEST_P(HostTextTest, ReadsAtMostTheField) {
    ASSERT_NE(text.text, nullptr);
    ASSERT_NE(created.device, GUID_NULL);
    ASSERT_NE(created.ipChannel, GUID_NULL);
    EXPECT_TRUE(GetParam().call(text.text, created));
    EXPECT_FALSE(TakeItems().empty());
}

INSTANTIATE_TEST_SUITE_P(Exports, HostTextTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// Every export with a text parameter ("char const*" in the export list)
// has a row above, but for these.
TEST(HostTextRows, EveryExportTakingATextHasARow) {
    const std::map<std::string, std::string> noFieldText = {
        {"End", "its parameter is the package buffer, not a text"},
        {"SetNodeAppendInfo", "its text is kept whole and must end with a NUL"},
        {"CreateSopAction", "the name is not read: an action is a GUID only"},
    };
    std::vector<std::string> rows;
    for (const TextCase& c : kCases) rows.push_back(c.name);
    testsupport::ExpectARowForEvery(rows, testsupport::TakesText, noFieldText);
}

}  // namespace

// Golden package of the device exports: creates, in-package edits, edits of
// a stored device, the device links, and the append info and counts of the
// stored device and of a new one.
#include "GoldenPackage.h"

#include "DeviceMathod.h"
#include "VolumeSets.h"

#include <chrono>
#include <ctime>

using testsupport::Lettered;
using testsupport::MakeGuid;
using testsupport::Put;
using testsupport::SeedArea;
using testsupport::SeedNode;
using testsupport::SeedServer;
namespace node = testsupport::node;

namespace {

const _GUID LOCAL = MakeGuid(0x1201), AREA1 = MakeGuid(0xA1), AREA2 = MakeGuid(0xA2),
            DEV = MakeGuid(0xD0, 0xD0, 0xD0, 0xD0), CH0 = MakeGuid(0xC0), CH1 = MakeGuid(0xC1),
            IN0 = MakeGuid(0x30), OUT0 = MakeGuid(0x40), TR = MakeGuid(0x33), TR2 = MakeGuid(0x330),
            SS = MakeGuid(0x34), SS2 = MakeGuid(0x340), CGU = MakeGuid(0x43), CGU2 = MakeGuid(0x430),
            DISKS = MakeGuid(0x139), STORE = MakeGuid(0x5707), SOP = MakeGuid(0x555), SOP2 = MakeGuid(0x556),
            GB = MakeGuid(0x28181);

constexpr u32 kCGUDeviceType = 268;

// The stored device: in area 1, owned by TR and SS, with a CGU, two
// channels (the first stored on STORE), an alarm input and an output.
void SeedTree() {
    SeedServer(LOCAL, 0x1201);
    for (const _GUID& area : {AREA1, AREA2}) SeedArea(area);
    for (const _GUID& server : {TR, TR2}) SeedServer(server, 33);
    for (const _GUID& server : {SS, SS2}) SeedServer(server, 34);
    for (const _GUID& server : {CGU, CGU2}) SeedServer(server, 43);
    NODESTORE_AddRelation(SS2, kRelationDefaultDiskGroup, DISKS);

    DeviceRecord stored = Lettered<DeviceRecord>(DEV);
    Put(stored.name, "stored camera");
    Put(stored.ipAddress, "10.0.0.5");
    // Without a link type: the links the session writes for it carry 0.
    testsupport::SeedStored(node::kDevice.WithLinkType(0), stored, "stored camera");
    NODESTORE_SetGuid(DEV, nodekeys::kArea, AREA1);
    NODESTORE_SetGuid(DEV, nodekeys::kTransferServer, TR);
    NODESTORE_SetGuid(DEV, nodekeys::kStorageServer, SS);
    NODESTORE_SetGuid(DEV, nodekeys::kCGU, CGU);
    NODESTORE_AddRelation(DEV, nodekeys::kOwnerServers, TR);
    NODESTORE_AddRelation(DEV, nodekeys::kOwnerServers, SS);
    for (const _GUID& channel : {CH0, CH1}) {
        SeedNode(node::kChannel, channel, DEV);
        NODESTORE_SetGuid(channel, nodekeys::kArea, AREA1);
        NODESTORE_AddRelation(channel, nodekeys::kOwnerServers, TR);
        NODESTORE_AddRelation(channel, nodekeys::kOwnerServers, SS);
    }
    NODESTORE_SetGuid(CH0, nodekeys::kStorage, STORE);
    SeedNode(node::kAlarmIn, IN0, DEV);
    SeedNode(node::kAlarmOut, OUT0, DEV);
}

// The UTC create time of created devices comes from the wall clock, not
// from the GUID clock. Checks that each is the "YYYY-MM-DD hh:mm:ss" text
// of a second in [from, to] followed by zeros, and puts the text of the
// fixed GUID clock in its place.
void PinCreateTimes(std::vector<u8>& package, time_t from, time_t to) {
    auto text = [](time_t t) {
        struct tm f;
        gmtime_r(&t, &f);
        char out[64] = {0};
        std::snprintf(out, sizeof(out), "%04d-%02d-%02d %02d:%02d:%02d", f.tm_year + 1900, f.tm_mon + 1,
                      f.tm_mday, f.tm_hour, f.tm_min, f.tm_sec);
        return std::string(out, sizeof(DeviceRecord::createTime));
    };
    const std::string fixed = text(testsupport::DeterministicGuids::kClockMs / 1000);
    const u32 count = testsupport::ReadU32(package.data() + 4);
    size_t payload = 12 + size_t{count} * 32;
    for (u32 i = 0; i < count; ++i) {
        const ConfigItemHeader h = testsupport::ReadHeader(package.data() + 12 + size_t{i} * 32);
        if (h.type == 513u && h.op == 2) {
            char* field =
                reinterpret_cast<char*>(package.data() + payload + offsetof(DeviceRecord, createTime));
            const std::string stamp(field, sizeof(DeviceRecord::createTime));
            bool known = false;
            for (time_t t = from; t <= to && !known; ++t) known = stamp == text(t);
            EXPECT_TRUE(known) << "create time of item " << i + 1 << ": " << stamp.c_str();
            std::memcpy(field, fixed.data(), fixed.size());
        }
        payload += h.dataLen;
    }
}

// Now, read as the builder reads it (time() may lag the clock by a tick).
time_t Now() { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

class DevicesGolden : public testsupport::GoldenHostSession {
protected:
    void SetUp() override {
        host.localServer = LOCAL;
        GoldenHostSession::SetUp();
        SeedTree();
    }
    testsupport::DefaultNamesFromOne names;
};

TEST_F(DevicesGolden, Session) {
    const time_t from = Now();

    // Two new devices: one linked to the local server, one named by the
    // counter with its CGU and storage server and a SOP.
    const _GUID lobby = WEXLOR_CreateDevice("lobby camera", 0x101, AREA1);
    const _GUID gate = WEXLOR_CreateDevice(nullptr, kCGUDeviceType, AREA2, CGU, SS, SOP);
    ASSERT_NE(lobby, GUID_NULL);
    ASSERT_NE(gate, GUID_NULL);

    // Edits of the new devices: their create records change, nothing is appended.
    EXPECT_TRUE(WEXLOR_SetDeviceIPPort(lobby, "192.168.1.20", 8000, "lobby.example"));
    EXPECT_TRUE(WEXLOR_SetDeviceUserNamePSW(lobby, "admin", "secret"));
    EXPECT_TRUE(WEXLOR_SetDeviceManufacturer(lobby, 7));
    EXPECT_TRUE(WEXLOR_SetDeviceHighestLiveStream(lobby, static_cast<DROVAK_DEFINE::PRAVET_STREAM_TYPE>(2)));
    EXPECT_TRUE(WEXLOR_SetDeviceModelVersion(lobby, "DS-2CD", "V5.7"));
    EXPECT_TRUE(WEXLOR_SetDeviceGB28181Info(lobby, "34020000001320000001", "34020000001190000001",
                                            "34020000002000000001", "34020000005030000001", "lobby", GB));
    EXPECT_TRUE(WEXLOR_SetDeviceSN(gate, "SN-0042"));
    EXPECT_FALSE(WEXLOR_SetDeviceName(lobby, "renamed"));  // stored devices only

    // Edits of the stored device: one modify item each, the stored record
    // with one field group changed.
    EXPECT_TRUE(WEXLOR_SetDeviceName(DEV, "hall camera"));
    EXPECT_TRUE(WEXLOR_SetDeviceType(DEV, 0x102));
    EXPECT_TRUE(WEXLOR_SetDeviceIPPort(DEV, "10.0.0.6", 8001, nullptr));
    EXPECT_TRUE(WEXLOR_SetDeviceUserNamePSW(DEV, "operator", nullptr));
    EXPECT_TRUE(WEXLOR_SetDeviceManufacturer(DEV, 3));
    EXPECT_TRUE(WEXLOR_SetDeviceHighestLiveStream(DEV, static_cast<DROVAK_DEFINE::PRAVET_STREAM_TYPE>(1)));
    EXPECT_TRUE(WEXLOR_SetDeviceModelVersion(DEV, "DS-7608", "V4.1"));
    EXPECT_TRUE(WEXLOR_SetDeviceGB28181Info(DEV, "34020000001320000009", "ignored", "34020000002000000009",
                                            "34020000005030000009", "hall", GB));
    EXPECT_TRUE(WEXLOR_ModifyDeviceUpperGB28181ID(DEV, "34020000002000000010"));
    EXPECT_TRUE(WEXLOR_ModifyDeviceUpperGAT1400ID(DEV, "34020000005030000010"));
    EXPECT_TRUE(WEXLOR_ModifyDeviceGAT1400ID(DEV, "34020000001190000010"));
    EXPECT_TRUE(WEXLOR_ModifyDeviceSop(DEV, SOP2));

    // Links of the stored device and its channels.
    EXPECT_TRUE(WEXLOR_ModifyDeviceArea(DEV, AREA2));
    EXPECT_TRUE(WEXLOR_SetDevicTransfer(DEV, TR2));
    EXPECT_TRUE(WEXLOR_ModifyDevicTransfer(DEV, TR2));
    EXPECT_TRUE(WEXLOR_ModifyDevicCGU(DEV, CGU2));
    EXPECT_TRUE(WEXLOR_ModifyDevicStorageServer(DEV, SS2));
    EXPECT_TRUE(WEXLOR_DeleteDevicStorageServer(DEV));
    EXPECT_TRUE(WEXLOR_DeleteDevicTransfer(DEV));
    EXPECT_TRUE(WEXLOR_DeleteDevicCGU(DEV));

    // Append info and counts, of the stored device and of a third new one.
    EXPECT_TRUE(WEXLOR_SetNodeAppendInfo(DEV, "<a>1</a>"));
    EXPECT_TRUE(WEXLOR_SetDeviceProperty(DEV, 2, 1, 1));
    const _GUID door = WEXLOR_CreateDevice("door camera", 0x101, AREA1);
    ASSERT_NE(door, GUID_NULL);
    EXPECT_TRUE(WEXLOR_SetNodeAppendInfo(door, "<b>2</b>"));
    EXPECT_TRUE(WEXLOR_SetDeviceProperty(door, 1, 0, 0));

    std::vector<u8> package = TakePackage();
    PinCreateTimes(package, from, Now());
    EXPECT_GOLDEN_PACKAGE("devices", package);
}

}  // namespace

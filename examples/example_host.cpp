// A small host of libWexlor: registers its callback object, opens a
// package, makes changes, takes the serialized package, writes it to a file
// (mode 0600) and lists its items as read back from the file.
//
//   wexlor_example_host [output-file]     (default: wexlor-package.bin)
#include "WexlorApi.h"

#include "NodeStoreSeed.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class ExampleHost : public CWexlorInfoHelp {
public:
    u32 GetSystemType() override { return 0x1201; }
    bool QueryFlag() override { return false; }
    _GUID GetLocalServerGUID() override {
        return _GUID{0x5F000001, 0x0001, 0x0001, {0, 0, 0, 0, 0, 0, 0, 1}};
    }
    // The IP-channel GUID file lies beside the output file.
    explicit ExampleHost(std::string guidFile) : m_guidFile(std::move(guidFile)) {}
    bool GetIPChannelFilePath(char* buffer, u32 size) override {
        std::snprintf(buffer, size + 1, "%s", m_guidFile.c_str());
        return true;
    }

private:
    std::string m_guidFile;
};

std::string guidText(const _GUID& g) {
    char text[40];
    std::snprintf(text, sizeof(text), "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2,
                  g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6],
                  g.Data4[7]);
    return text;
}

const _GUID kLocalServer = {0x5F000001, 0x0001, 0x0001, {0, 0, 0, 0, 0, 0, 0, 1}};
const _GUID kArea = {0x5F000002, 0x0002, 0x0002, {0, 0, 0, 0, 0, 0, 0, 2}};
const _GUID kStoredDevice = {0x5F000003, 0x0003, 0x0003, {0, 0, 0, 0, 0, 0, 0, 3}};

// Two channels of the stored device, numbered 0 and 1, their GUIDs
// carrying their index as derived channel GUIDs do.
void seedStoredDeviceChannels() {
    for (u16 index = 0; index < 2; ++index) {
        _GUID guid = kStoredDevice;
        guid.Data3 = index;
        guid.Data4[6] = 0xC0;
        std::vector<u8> record(4604, 0);  // the channel record: GUID, device, name
        std::memcpy(record.data(), &guid, sizeof(guid));
        std::memcpy(record.data() + 16, &kStoredDevice, sizeof(kStoredDevice));
        std::snprintf(reinterpret_cast<char*>(record.data() + 48), 256, "CAM%03u", index + 1u);
        NodeSeed channel;
        channel.guid = guid;
        channel.nodeType = 129;
        channel.linkNodeType = 129;
        channel.parent = kStoredDevice;
        channel.name = reinterpret_cast<const char*>(record.data() + 48);
        channel.itemType = 514;
        channel.record = record;
        NODESTORE_AddNode(channel);
        NODESTORE_SetNumber(guid, nodekeys::kChannelNo, index);
        NODESTORE_SetNumber(guid, nodekeys::kKeyboardIndex, index + 1u);
    }
}

// What the node tree holds before the package: the local server (a node of
// the host's system type) and one encoding device with its stored record.
void seedNodeTree() {
    NodeSeed server;
    server.guid = kLocalServer;
    server.nodeType = 0x1201;
    server.name = "local server";
    NODESTORE_AddNode(server);

    std::vector<u8> record(8976, 0);  // the device record: GUID, name, address
    std::memcpy(record.data(), &kStoredDevice, sizeof(kStoredDevice));
    std::snprintf(reinterpret_cast<char*>(record.data() + 16), 256, "%s", "Lobby camera");
    std::snprintf(reinterpret_cast<char*>(record.data() + 272), 64, "%s", "192.168.10.7");
    NodeSeed device;
    device.guid = kStoredDevice;
    device.nodeType = 0x101;
    device.name = "Lobby camera";
    device.itemType = 513;
    device.record = record;
    NODESTORE_AddNode(device);
    seedStoredDeviceChannels();
}

// The changes this host describes in its package.
void describeChanges() {
    const _GUID device = WEXLOR_CreateDevice(nullptr, 0x101, kArea);  // default name, owner link
    WEXLOR_SetDeviceIPPort(device, "192.168.10.21", 8000, nullptr);
    WEXLOR_SetDeviceUserNamePSW(device, "admin", "example");

    // An alarm input of the new device (this system type would link it to
    // an area, which is not known here: the input is reported, and made),
    // the device's append info, and a recipient for alarm mail.
    WEXLOR_CreateAlarmIn(device, 0);
    WEXLOR_SetNodeAppendInfo(device, "<model>IPC-2</model>");
    WEXLOR_CreateEmail("Night shift", "night@example.com", "Alarm at the lobby", 0);

    const _GUID group = WEXLOR_CreateUserGroup("Operators", false);
    const _GUID user = WEXLOR_CreateOperatorUser("alice", "example");
    WEXLOR_SetUserGroup(user, group);
    WEXLOR_AddUserRight(group, device, 0x1F);

    WEXLOR_SetDeviceName(kStoredDevice, "Lobby camera (north)");

    // Channels of the new device: one named by number from its address, one
    // with a GUID of the host's; an IP camera with two alarm inputs.
    WEXLOR_CreateChannel(nullptr, device, 0);
    const _GUID hostChannel = {0x5F000004, 0x0004, 0x0004, {0, 0, 0, 0, 0, 0, 0, 4}};
    WEXLOR_CreateChannel(hostChannel, "Entrance", device, 1);
    const _GUID camera = WEXLOR_CreateIPChannel("Parking camera", "192.168.10.30", 8000, 0, 0, 1, true);
    WEXLOR_SetIPChUserNamePSW(camera, "admin", "example");
    WEXLOR_SetIPChProperty(camera, 2, 0);

    // A storage server with a partition group.
    const _GUID storage = WEXLOR_CreateServer("Storage server", 0x22, 0, 0, 1, 1);
    WEXLOR_SetServerIPPort(storage, "192.168.10.5", 9000);
    WEXLOR_CreatePartitionGroup(storage, "Recordings", true);

    // An area with a sub-area; the sub-area takes GB28181 IDs once of type 2.
    const _GUID site = WEXLOR_CreateArea_Ex("Site", GUID_NULL);
    const _GUID hall = WEXLOR_CreateArea_Ex("Hall", site);
    WEXLOR_SetAreaType(hall, 2);
    WEXLOR_SetAreaGB28181id(hall, "34020000002160000001");

    // Office hours on weekdays as the record schedule of the channel with the host's GUID, and a rate.
    const SCHE_TIME_SECTION officeHours[] = {{1, 8 * 3600, 18 * 3600}};
    const _GUID schedule = WEXLOR_CreateSchedule("Office hours", officeHours, 1);
    WEXLOR_SetRecordSchedule(hostChannel, schedule);
    WEXLOR_CreateTimeSecRate("Peak", "08:00-18:00");

    // The stored device has four channels now: two more, with GB28181 and
    // GA/T 1400 codes and free keyboard indexes.
    WEXLOR_SetDeviceProperty(kStoredDevice, 4, 0, 0, GUID_NULL, kArea, GUID_NULL, std::set<_GUID>(), false);

    // A zone group, and a cascade platform in the site owned by a CGU server.
    WEXLOR_CreateZoneGroup("Perimeter", "fence zones", "");
    const _GUID cgu = WEXLOR_CreateServer("Cascade gateway", 0x2B, 0, 0, 0, 0);
    const _GUID platform =
        WEXLOR_CreateCascadePlatform("Upper platform", 0x901, "34020000002000000001", cgu, site);
    WEXLOR_SetCascadePlatformIPPort(platform, "192.168.10.40", 5060);

    // An access-control system with a controller, a door and a card reader
    // (no JSU owns them yet: GUID_NULL).
    const _GUID acs = WEXLOR_CreateAcsSystem("Access control", 0x801, "", GUID_NULL);
    WEXLOR_SetAcsSystemIPPort(acs, "192.168.10.40", 4370);
    WEXLOR_SetAcsSystemUserNamePSW(acs, "admin", "example", "");
    const _GUID controller = WEXLOR_CreateAcsDevice("Controller", 0, "", "", "1", "", "", acs, GUID_NULL);
    const _GUID door = WEXLOR_CreateAcsDoor("Main door", "1", controller, "", GUID_NULL);
    WEXLOR_CreateAcsReader("Entry reader", "1", "", 0, door, "", GUID_NULL);

    // An alarm host in the hall: its counts generate two subsystems, four
    // zones (of subsystem 1) and one output.
    const _GUID alarmHost = WEXLOR_CreateAlarmHost("Hall panel", 0x502, 1, "", hall, GUID_NULL);
    WEXLOR_SetAlarmHostIPPort(alarmHost, "192.168.10.41", 4001);
    WEXLOR_SetAlarmHostUserNamePSW(alarmHost, "installer", "example");
    WEXLOR_SetAlarmHostProperty(alarmHost, 0x502, 2, 4, 1, GUID_NULL, GUID_NULL);

    // A configuration resource, and a voice-broadcast file whose bytes
    // travel in its create item (data length 532 + the file's length).
    WEXLOR_CreateConfig(1, "<layout columns=\"4\"/>");
    std::vector<char> chime(320);
    for (size_t i = 0; i < chime.size(); ++i) chime[i] = static_cast<char>(i * 7);
    WEXLOR_CreateVoiceBroadcastFile("Chime", "Lobby announcement", chime.data(),
                                    static_cast<u32>(chime.size()));
    // A TV wall under a TV-wall server with a decoder on it, and an SOP
    // with one action.
    const _GUID wallServer = WEXLOR_CreateServer("TV-wall server", 0x25, 0, 0, 0, 0);
    const _GUID wall = WEXLOR_CreateTVWall("Control room", "front wall", 1, wallServer, GUID_NULL);
    const _GUID decoder = WEXLOR_CreateDecoder("Wall decoder", 0x201, wall);
    WEXLOR_SetDecoderIPPort(decoder, "192.168.10.50", 37777);
    WEXLOR_SetDecoderUserNamePSW(decoder, "admin", "example");
    const _GUID sop = WEXLOR_CreateSop("Intrusion");
    WEXLOR_AddSopActionToSop(sop, WEXLOR_CreateSopAction("Call the guard"), "Call the guard", 1);

    // A car park with its temporary and fixed vehicle groups and a gateway
    // with an entry and an exit lane, named from the language directory
    // beside this program; an LED screen owned by the local server.
    WEXLOR_CreateNewPMSPark("Visitor car park", GUID_NULL);
    WEXLOR_PmsAddLED("Gate screen", 1, "Welcome", 2, "Spaces free", kLocalServer);
}

// The GUID at the start of an item's first record; "-" for an item without
// a record that holds one.
std::string firstRecordGuid(const ConfigItem& item, const ConfigItemHeader& h) {
    if (h.count == 0 || h.recordSize < sizeof(_GUID) || h.dataLen < sizeof(_GUID)) return "-";
    _GUID guid;
    std::memcpy(&guid, item.pBuf + sizeof(h), sizeof(guid));
    return guidText(guid);
}

// Lists the items of a serialized package, read back with the package's
// own checked reader: the header's numbers and GUID, the GUID of the first
// record and the name of the item type.
int listItems(const std::vector<u8>& bytes) {
    CWexlor pack;
    if (!bytes.empty() && pack.LoadConfigData(bytes.data(), bytes.size()) != 0) {
        std::fprintf(stderr, "not a valid package\n");
        return 1;
    }
    std::list<ConfigItem> items;
    pack.GetItemList(items);
    std::printf("%zu bytes, %zu items\n", bytes.size(), items.size());
    std::printf("%5s %8s %3s %6s %8s %8s  %-38s  %-38s  %s\n", "index", "type", "op", "count", "recsize",
                "datalen", "header guid", "first record guid", "item type");
    int index = 0;
    for (const ConfigItem& item : items) {
        ConfigItemHeader h;
        std::memcpy(&h, item.pBuf, sizeof(h));
        const char* name = ConfigItemTypeName(h.type);
        std::printf("%5d %8u %3u %6u %8u %8u  %-38s  %-38s  %s\n", index++, h.type, h.op, h.count,
                    h.recordSize, h.dataLen, guidText(h.guid).c_str(), firstRecordGuid(item, h).c_str(),
                    name ? name : "?");
    }
    return 0;
}

// Writes the package to path readable by its owner only: it carries the
// devices' and users' passwords.
bool writePackage(const std::string& path, const char* data, int length) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, 0600) == 0;  // also for a file that was there
    for (int done = 0; ok && done < length;) {
        const ssize_t n = ::write(fd, data + done, static_cast<size_t>(length - done));
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<int>(n);
    }
    return ::close(fd) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "wexlor-package.bin";
    seedNodeTree();
    ExampleHost host(path + ".ipchannels.xml");
    WEXLOR_Initial(&host);
    WEXLOR_Begin();
    describeChanges();

    int length = 0;
    const char* data = WEXLOR_GetConfigData(length);
    if (!writePackage(path, data, length)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        WEXLOR_End(data);
        WEXLOR_Quit();
        return 1;
    }
    std::printf("wrote %s\n", path.c_str());
    WEXLOR_End(data);
    WEXLOR_Quit();

    std::ifstream in(path, std::ios::binary);
    std::vector<u8> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return listItems(bytes);
}

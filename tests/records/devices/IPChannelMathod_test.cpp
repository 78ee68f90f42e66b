// IP channels: the create record, the setters that edit it only while it is
// in the package, and the GUID allocation with the IP-channel GUID file.
#include "IPChannelMathod.h"
#include "ChannelMathod.h"
#include "ConfigProperty.h"
#include "GuidFileHost.h"
#include "GuidString.h"
#include "SetterCases.h"
#include "SysFile.h"
#include "TreeBuilder.h"
#include "XmlDoc.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testsupport::MakeGuid;
using testsupport::Put;
using testsupport::Reports;
using testsupport::SameBytes;
using testsupport::SetterCase;
namespace node = testsupport::node;

namespace {

const _GUID kChannel = MakeGuid(0x1C, 1, 2, 3);
const _GUID kListed = {0x0A1B2C3D, 0x4E5F, 0x6071, {0x82, 0x93, 0xA4, 0xB5, 0xC6, 0xD7, 0xE8, 0xF9}};

std::string itemXml(const std::string& ip, u16 port, const std::string& text) {
    return "<item ip=\"" + ip + "\" port=\"" + std::to_string(port) + "\">" + text + "</item>";
}

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string fileXml(const std::vector<std::string>& items) {
    std::string xml = kDeclaration + "<channelInfo>";
    for (const std::string& item : items) xml += item;
    return xml + "</channelInfo>\n";
}

// An item whose GUID is Data1 = n, for a run of addresses none of the tests
// asks for.
std::string filler(u32 n) { return itemXml("10.9.9.9", static_cast<u16>(n), GUIDToString(MakeGuid(n))); }

struct FileItem {
    std::string ip;
    std::string port;
    _GUID guid;
    std::string text;
};

// The items of the file, in order, with their attributes in order.
std::vector<FileItem> fileItems(const std::string& path) {
    CXmlDoc doc;
    std::vector<FileItem> out;
    if (!doc.LoadFile(path)) return out;
    CXmlDoc::XMLElement* root = doc.GetNode("channelInfo");
    if (root == nullptr) return out;
    for (auto* item = doc.GetChild(root, "item"); item != nullptr; item = doc.NextSibling(item, "item")) {
        const tinyxml2::XMLAttribute* first = item->FirstAttribute();
        EXPECT_TRUE(first != nullptr && std::string(first->Name()) == "ip" && first->Next() != nullptr &&
                    std::string(first->Next()->Name()) == "port");
        FileItem f{item->Attribute("ip") ? item->Attribute("ip") : "",
                   item->Attribute("port") ? item->Attribute("port") : "", GUID_NULL,
                   item->GetText() ? item->GetText() : ""};
        f.guid = StringToGUID(f.text.c_str());
        out.push_back(f);
    }
    return out;
}

class IPChannelTest : public testsupport::PackageFixture {
protected:
    void SetUp() override {
        PackageFixture::SetUp();
        property.Initial(&host);
    }
    void TearDown() override {
        property.Quit();
        PackageFixture::TearDown();
    }

    _GUID allocate(const char* ip, u16 port, bool packed = false, u16 index = 0) {
        return CIPChannelMathod::AllocateGUID(ip, port, index, packed, &created, &property);
    }

    testsupport::GuidFileHost host;
    CConfigProperty property;
    std::set<_GUID> created;
};

// ---- record ----

TEST_F(IPChannelTest, CreateWritesItsFieldsAndLeavesTheRestZero) {
    ASSERT_EQ(CIPChannelMathod::Create(&pack, kChannel, "gate", 0x11223344, 0x55667788, 7), kChannel);
    IPChannelRecord expected = testsupport::Zeroed<IPChannelRecord>();
    expected.guid = kChannel;
    Put(expected.name, "gate");
    expected.ipChannelArg1 = 0x11223344;
    expected.ipChannelArg2 = 0x55667788;
    expected.channelIndex = 7;
    const auto all = testsupport::CopyItems(items());
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(testsupport::IsOneRecord(all[0].h, 515, 2, 4600));
    EXPECT_TRUE(SameBytes(all[0].record<IPChannelRecord>(), expected));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(IPChannelTest, CreateCutsTheNameAndReportsANullOne) {
    const std::string longName(300, 'n');
    ASSERT_EQ(CIPChannelMathod::Create(&pack, kChannel, longName.c_str(), 0, 0, 0), kChannel);
    EXPECT_EQ(std::string(CIPChannelMathod::kFamily.FindInPack(&pack, kChannel)->name),
              longName.substr(0, 255));
    const _GUID other = MakeGuid(0x1D);
    ASSERT_EQ(CIPChannelMathod::Create(&pack, other, nullptr, 0, 0, 0), other);
    EXPECT_EQ(CIPChannelMathod::kFamily.FindInPack(&pack, other)->name[0], '\0');
    EXPECT_EQ(Reports(), (testsupport::ReportList{{"IPChannelMathod", 157}}));
}

TEST_F(IPChannelTest, CreateWithoutGuidOrPackageAndDeleteAppendNothing) {
    EXPECT_EQ(CIPChannelMathod::Create(&pack, GUID_NULL, "x", 0, 0, 0), GUID_NULL);
    EXPECT_EQ(CIPChannelMathod::Create(nullptr, kChannel, "x", 0, 0, 0), GUID_NULL);
    ASSERT_EQ(CIPChannelMathod::Create(&pack, kChannel, "x", 0, 0, 0), kChannel);
    const std::vector<u8> before = testsupport::Serialized(pack);
    EXPECT_FALSE(CIPChannelMathod::Delete(&pack, kChannel));
    EXPECT_EQ(testsupport::Serialized(pack), before);
}

// ---- setters ----

using IPSetter = bool (*)(CWexlor*, const _GUID&);

TEST_F(IPChannelTest, BothSetterVariantsEditTheCreateRecord) {
    ASSERT_EQ(CIPChannelMathod::Create(&pack, kChannel, "gate", 1, 2, 3), kChannel);
    const IPChannelRecord before = *CIPChannelMathod::kFamily.FindInPack(&pack, kChannel);
    const std::string longIp(100, '1');
    using namespace CIPChannelMathod;
    struct Pair {
        const char* what;
        IPSetter inPack;
        IPSetter tree;
        void (*edit)(IPChannelRecord&);
    };
    // clang-format off
    const std::vector<Pair> pairs = {
        {"address and port",
         [](CWexlor* p, const _GUID& g) { return SetIPPortInPack(p, g, "192.168.1.20", 8000); },
         [](CWexlor* p, const _GUID& g) { return SetIPPort(p, g, "192.168.1.20", 8000); },
         [](IPChannelRecord& r) { Put(r.ipAddress, "192.168.1.20"); r.port = 8000; }},
        {"null address keeps it, port written",
         [](CWexlor* p, const _GUID& g) { return SetIPPortInPack(p, g, nullptr, 81); },
         [](CWexlor* p, const _GUID& g) { return SetIPPort(p, g, nullptr, 81); },
         [](IPChannelRecord& r) { r.port = 81; }},
        {"user and password",
         [](CWexlor* p, const _GUID& g) { return SetUserPasswordInPack(p, g, "admin", "pw"); },
         [](CWexlor* p, const _GUID& g) { return SetUserPassword(p, g, "admin", "pw"); },
         [](IPChannelRecord& r) { Put(r.userName, "admin"); Put(r.password, "pw"); }},
        {"null user keeps it",
         [](CWexlor* p, const _GUID& g) { return SetUserPasswordInPack(p, g, nullptr, "pw"); },
         [](CWexlor* p, const _GUID& g) { return SetUserPassword(p, g, nullptr, "pw"); },
         [](IPChannelRecord& r) { Put(r.password, "pw"); }},
        {"highest live stream",
         [](CWexlor* p, const _GUID& g) { return SetHighestLiveStreamInPack(p, g, 2); },
         [](CWexlor* p, const _GUID& g) { return SetHighestLiveStream(p, g, 2); },
         [](IPChannelRecord& r) { r.highestLiveStream = 2; }},
        {"name",
         [](CWexlor* p, const _GUID& g) { return SetNameInPack(p, g, "hall"); },
         [](CWexlor* p, const _GUID& g) { return SetName(p, g, "hall"); },
         [](IPChannelRecord& r) { Put(r.name, "hall"); }},
        {"append info",
         [](CWexlor* p, const _GUID& g) { return SetAppendInfoInPack(p, g, "<model>M1</model>"); },
         [](CWexlor* p, const _GUID& g) { return SetAppendInfo(p, g, "<model>M1</model>"); },
         [](IPChannelRecord& r) {
             CChannelMathod::MergeAppendInfo(r.appendInfo, sizeof(r.appendInfo), "<model>M1</model>");
         }},
        {"second value",
         [](CWexlor* p, const _GUID& g) { return SetArg2InPack(p, g, 9); },
         [](CWexlor* p, const _GUID& g) { return SetArg2(p, g, 9); },
         [](IPChannelRecord& r) { r.ipChannelArg2 = 9; }},
        {"counts, low 8 bits",
         [](CWexlor* p, const _GUID& g) { return SetPropertyInPack(p, g, 0x102, 0xFFFF, nullptr); },
         [](CWexlor* p, const _GUID& g) { return SetProperty(p, g, 0x102, 0xFFFF, nullptr); },
         [](IPChannelRecord& r) { r.sensorCount = 2; r.alarmOutCount = 0xFF; }},
    };
    // clang-format on
    for (bool tree : {false, true}) {
        std::vector<SetterCase<IPChannelRecord>> cases;
        for (const Pair& p : pairs) cases.push_back({p.what, tree ? p.tree : p.inPack, p.edit});
        testsupport::RunInPackSetters(kFamily, pack, kChannel, before, cases);
    }
    // The address is cut to 63 characters.
    EXPECT_TRUE(SetIPPortInPack(&pack, kChannel, longIp.c_str(), 1));
    EXPECT_EQ(std::string(kFamily.FindInPack(&pack, kChannel)->ipAddress), longIp.substr(0, 63));
}

TEST_F(IPChannelTest, SetPropertyCopiesTheOldRecordOut) {
    ASSERT_EQ(CIPChannelMathod::Create(&pack, kChannel, "gate", 1, 2, 3), kChannel);
    ASSERT_TRUE(CIPChannelMathod::SetPropertyInPack(&pack, kChannel, 4, 5, nullptr));
    IPChannelRecord old = testsupport::Zeroed<IPChannelRecord>();
    ASSERT_TRUE(CIPChannelMathod::SetProperty(&pack, kChannel, 1, 0, &old));
    EXPECT_EQ(old.sensorCount, 4);
    EXPECT_EQ(old.alarmOutCount, 5);
    EXPECT_EQ(std::string(old.name), "gate");
}

TEST_F(IPChannelTest, SettersFailOutsideTheCreatingPackage) {
    // An IP channel of the tree, with a record, is never read from there.
    testsupport::SeedStored(node::kIPChannel, kChannel, testsupport::RecordBytes(kChannel, 4600), "stored");
    ASSERT_EQ(CIPChannelMathod::Create(&pack, MakeGuid(0x1E), "new", 0, 0, 0), MakeGuid(0x1E));
    using namespace CIPChannelMathod;
    IPChannelRecord out;
    EXPECT_FALSE(GetExisting(kChannel, &out));
    testsupport::RunRefusals(
        pack, {
                  {"name", [](CWexlor* p) { return SetName(p, kChannel, "x"); }},
                  {"address", [](CWexlor* p) { return SetIPPort(p, kChannel, "1.2.3.4", 1); }},
                  {"account", [](CWexlor* p) { return SetUserPassword(p, kChannel, "u", "p"); }},
                  {"stream", [](CWexlor* p) { return SetHighestLiveStream(p, kChannel, 1); }},
                  {"append info", [](CWexlor* p) { return SetAppendInfo(p, kChannel, "<a>1</a>"); }},
                  {"second value", [](CWexlor* p) { return SetArg2(p, kChannel, 1); }},
                  {"counts", [](CWexlor* p) { return SetProperty(p, kChannel, 1, 1, nullptr); }},
                  {"null name", [](CWexlor* p) { return SetName(p, MakeGuid(0x1E), nullptr); }},
                  {"null append info", [](CWexlor* p) { return SetAppendInfo(p, MakeGuid(0x1E), nullptr); }},
                  {"no package", [](CWexlor*) { return SetName(nullptr, MakeGuid(0x1E), "x"); }},
              });
}

// ---- the GUID file ----

TEST_F(IPChannelTest, FirstAllocationCreatesTheFileAndTheNextOneAppends) {
    ASSERT_FALSE(host.FileExists());
    const _GUID first = allocate("192.168.1.20", 8000);
    ASSERT_NE(first, GUID_NULL);
    EXPECT_EQ(host.seenPathSize, 255u);
    std::vector<FileItem> items = fileItems(host.path);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].ip, "192.168.1.20");
    EXPECT_EQ(items[0].port, "8000");
    EXPECT_EQ(items[0].text, GUIDToString(first));  // braced, upper case

    created.insert(first);  // now used in the package
    const _GUID second = allocate("192.168.1.20", 8000);
    EXPECT_NE(second, first);
    items = fileItems(host.path);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].guid, second);
}

TEST_F(IPChannelTest, AListedFreeGuidComesBackAndTheFileStaysAsItWas) {
    const _GUID taken = MakeGuid(0x7A);
    host.WriteFile(fileXml({itemXml("192.168.1.20", 8000, GUIDToString(taken)),
                            itemXml("192.168.1.20", 8001, GUIDToString(MakeGuid(0x99))),
                            itemXml("192.168.1.20", 8000, GUIDToString(kListed))}));
    testsupport::SeedNode(node::kIPChannel, taken);  // in the tree: passed over
    const std::string before = host.ReadFile();
    EXPECT_EQ(allocate("192.168.1.20", 8000), kListed);
    EXPECT_EQ(host.ReadFile(), before);
    // In the created set: passed over as well; a new item is appended.
    created.insert(kListed);
    const _GUID fresh = allocate("192.168.1.20", 8000);
    EXPECT_NE(fresh, kListed);
    EXPECT_NE(fresh, taken);
    EXPECT_EQ(fileItems(host.path).size(), 4u);
}

TEST_F(IPChannelTest, ItemsWithoutAGuidAreNeverGivenOut) {
    host.WriteFile(fileXml({itemXml("192.168.1.20", 8000, ""), itemXml("192.168.1.20", 8000, "not a guid"),
                            itemXml("192.168.1.20", 8000, "{00000000-0000-0000-0000-000000000000}")}));
    const _GUID guid = allocate("192.168.1.20", 8000);
    EXPECT_NE(guid, GUID_NULL);
    const std::vector<FileItem> items = fileItems(host.path);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[3].guid, guid);
}

TEST_F(IPChannelTest, From301ItemsAFreeItemIsLentWithoutSaving) {
    struct Case {
        u32 fillers;
        bool reused;
    };
    for (const Case& c : {Case{301, true}, Case{300, false}}) {
        SCOPED_TRACE(c.fillers);
        std::vector<std::string> items;
        for (u32 n = 1; n <= c.fillers; ++n) items.push_back(filler(n));
        host.WriteFile(fileXml(items));
        created = {MakeGuid(1)};  // the first item is taken
        const std::string before = host.ReadFile();
        const _GUID guid = allocate("172.16.0.1", 554);
        if (c.reused) {
            EXPECT_EQ(guid, MakeGuid(2));
            EXPECT_EQ(host.ReadFile(), before);
        } else {
            EXPECT_EQ(fileItems(host.path).size(), 301u);
            EXPECT_EQ(fileItems(host.path).back().guid, guid);
        }
    }
}

TEST_F(IPChannelTest, ADocumentWithoutTheRootElementListsNothing) {
    // The root element is an item of its own: not an entry of the file.
    host.WriteFile("<item ip=\"192.168.1.20\" port=\"8000\">" + GUIDToString(kListed) + "</item>");
    const _GUID guid = allocate("192.168.1.20", 8000);
    EXPECT_NE(guid, kListed);
    const std::vector<FileItem> items = fileItems(host.path);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].guid, guid);
}

TEST_F(IPChannelTest, AFileThatDoesNotLoadIsNeverOverwritten) {
    for (const std::string& bytes :
         {std::string("<channelInfo><item ip=\"1"), std::string("\x01\x02 not xml at all"),
          std::string("\xEF\xBB\xBF"), std::string(" \v ")}) {
        SCOPED_TRACE(bytes);
        host.WriteFile(bytes);
        EXPECT_NE(allocate("192.168.1.20", 8000), GUID_NULL);
        EXPECT_EQ(host.ReadFile(), bytes);
    }
}

TEST_F(IPChannelTest, AFileOfNothingButWhiteSpaceCountsAsEmpty) {
    for (const std::string& bytes : {std::string(), std::string(" \r\n\t\n")}) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        host.WriteFile(bytes);
        const _GUID guid = allocate("192.168.1.20", 8000);
        const std::vector<FileItem> items = fileItems(host.path);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].guid, guid);
        EXPECT_EQ(host.ReadFile(), kDeclaration + "<channelInfo>\n    " +
                                       itemXml("192.168.1.20", 8000, GUIDToString(guid)) +
                                       "\n</channelInfo>\n");
    }
}

TEST_F(IPChannelTest, AFileWithADocumentTypeIsReadButNeverWritten) {
    const std::string bytes = "<!DOCTYPE channelInfo [ <!ELEMENT item ANY> ]>\n<channelInfo>" +
                              itemXml("192.168.1.20", 8000, GUIDToString(kListed)) + "</channelInfo>\n";
    host.WriteFile(bytes);
    EXPECT_EQ(allocate("192.168.1.20", 8000), kListed);
    const _GUID fresh = allocate("192.168.1.21", 8000);
    EXPECT_NE(fresh, GUID_NULL);
    EXPECT_NE(fresh, kListed);
    EXPECT_EQ(host.ReadFile(), bytes);
}

TEST_F(IPChannelTest, AFifoAtThePathIsNeitherWaitedOnNorWritten) {
    ASSERT_EQ(mkfifo(host.path.c_str(), 0644), 0);
    alarm(10);  // opened blocking, it would never return
    const _GUID guid = allocate("192.168.1.20", 8000);
    alarm(0);
    EXPECT_NE(guid, GUID_NULL);
    struct stat st {};
    ASSERT_EQ(lstat(host.path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(IPChannelTest, AnEntryAtTheTemporaryNameStopsNoSave) {
    const std::string temp = host.dir + "/.ipchannels.xml.wxtmp";
    ASSERT_EQ(symlink((host.dir + "/elsewhere").c_str(), temp.c_str()), 0);
    const _GUID first = allocate("192.168.1.20", 8000);
    ASSERT_EQ(unlink(temp.c_str()), 0);
    ASSERT_EQ(mkdir(temp.c_str(), 0755), 0);
    const _GUID second = allocate("192.168.1.21", 8000);
    const std::vector<FileItem> items = fileItems(host.path);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].guid, first);
    EXPECT_EQ(items[1].guid, second);
    struct stat st {};
    ASSERT_EQ(lstat(temp.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_NE(access((host.dir + "/elsewhere").c_str(), F_OK), 0);
}

TEST_F(IPChannelTest, AnEntryAtTheLockNameStopsNoSave) {
    const std::string lock = host.dir + "/.ipchannels.xml.wxlock";
    const std::string elsewhere = host.dir + "/elsewhere";
    struct Entry {
        const char* kind;
        std::function<int()> make;
        mode_t type;
    };
    const std::vector<Entry> entries = {
        {"dangling symbolic link", [&] { return symlink(elsewhere.c_str(), lock.c_str()); }, S_IFLNK},
        {"directory", [&] { return mkdir(lock.c_str(), 0755); }, S_IFDIR},
        {"FIFO", [&] { return mkfifo(lock.c_str(), 0644); }, S_IFIFO},
    };
    u32 port = 8000;
    for (const Entry& e : entries) {
        ASSERT_EQ(e.make(), 0) << e.kind;
        const _GUID guid = allocate("192.168.1.20", static_cast<u16>(++port));
        const std::vector<FileItem> items = fileItems(host.path);
        ASSERT_FALSE(items.empty()) << e.kind;
        EXPECT_EQ(items.back().guid, guid) << e.kind;
        EXPECT_EQ(items.back().port, std::to_string(port)) << e.kind;
        struct stat st {};
        ASSERT_EQ(lstat(lock.c_str(), &st), 0) << e.kind;
        EXPECT_EQ(st.st_mode & S_IFMT, e.type) << e.kind;
        EXPECT_NE(access(elsewhere.c_str(), F_OK), 0) << e.kind;
        ASSERT_EQ(e.type == S_IFDIR ? rmdir(lock.c_str()) : unlink(lock.c_str()), 0) << e.kind;
    }
}

TEST_F(IPChannelTest, ALockHeldPastTheWaitActsAsAnUnreadableFile) {
    host.WriteFile(fileXml({itemXml("192.168.1.20", 8000, GUIDToString(kListed))}));
    const std::string before = host.ReadFile();
    CIPChannelMathod::SetGuidFileLockWaitForTest(20);
    {
        const CPathLock other(host.path, 0);
        ASSERT_EQ(other.GetState(), CPathLock::kHeld);
        const _GUID guid = allocate("192.168.1.20", 8000);
        EXPECT_NE(guid, kListed);
        EXPECT_NE(guid, GUID_NULL);
        EXPECT_EQ(host.ReadFile(), before);
    }
    CIPChannelMathod::SetGuidFileLockWaitForTest(CIPChannelMathod::kGuidFileLockWaitMs);
    EXPECT_EQ(allocate("192.168.1.20", 8000), kListed);
}

TEST_F(IPChannelTest, TwoProcessesAllocatingLoseNoGuid) {
    constexpr int kProcesses = 2, kEach = 150;
    // Each child writes the GUIDs it was given, as binary, to its pipe.
    std::vector<pid_t> children;
    std::vector<int> reads;
    for (int p = 0; p < kProcesses; ++p) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            for (int i = 0; i < kEach; ++i) {
                const std::string ip =
                    "10." + std::to_string(p) + "." + std::to_string(i / 256) + "." + std::to_string(i % 256);
                const _GUID guid =
                    CIPChannelMathod::AllocateGUID(ip.c_str(), 554, 0, false, nullptr, &property);
                if (write(fds[1], &guid, sizeof(guid)) != static_cast<ssize_t>(sizeof(guid))) _exit(2);
            }
            _exit(0);
        }
        close(fds[1]);
        children.push_back(pid);
        reads.push_back(fds[0]);
    }
    std::vector<_GUID> given;
    for (int fd : reads) {
        _GUID guid;
        while (read(fd, &guid, sizeof(guid)) == static_cast<ssize_t>(sizeof(guid))) given.push_back(guid);
        close(fd);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ASSERT_EQ(given.size(), static_cast<size_t>(kProcesses * kEach));
    const std::set<_GUID> distinct(given.begin(), given.end());
    EXPECT_EQ(distinct.size(), given.size());
    const std::vector<FileItem> items = fileItems(host.path);
    std::set<_GUID> listed;
    for (const FileItem& item : items) listed.insert(item.guid);
    size_t lost = 0;
    for (const _GUID& guid : given) lost += listed.count(guid) == 0 ? 1 : 0;
    EXPECT_EQ(lost, 0u);
    EXPECT_EQ(items.size(), given.size());
}

TEST_F(IPChannelTest, PackedGuidsAreBuiltFromTheAddress) {
    const _GUID guid = allocate("192.168.1.20", 8000, true, 2);
    const u8 low[4] = {0xC0, 0xA8, 0x01, 0x14};
    EXPECT_EQ(std::memcmp(&guid.Data1, low, 4), 0);
    EXPECT_EQ(guid.Data2, 8000);
    EXPECT_EQ(guid.Data3, 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(guid.Data4), 8), "C0A80114");
    // Taken: Data1 one greater.
    created.insert(guid);
    const _GUID next = CIPChannelMathod::AllocateGUID("192.168.1.20", 8001, 2, true, &created, &property);
    _GUID expected = guid;
    expected.Data2 = 8001;
    EXPECT_EQ(next, expected);  // another port: the same Data1
    testsupport::SeedNode(node::kIPChannel, next);
    expected.Data1 += 1;
    EXPECT_EQ(CIPChannelMathod::AllocateGUID("192.168.1.20", 8001, 2, true, nullptr, nullptr), expected);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(IPChannelTest, PackedGuidOfNumbersAbove255TakesTheFirstEightCharacters) {
    const _GUID guid = CIPChannelMathod::AllocateGUID("300.1.2.3", 1, 0, true, nullptr, nullptr);
    EXPECT_EQ(guid.Data1, 300u + 1u * 256 + 2u * 65536 + 3u * 16777216);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(guid.Data4), 8), "12C01020");
}

TEST_F(IPChannelTest, APackedNullAddressIsReportedAndCountsAsEmpty) {
    const _GUID guid = allocate(nullptr, 8000, true, 1);
    EXPECT_EQ(Reports(), (testsupport::ReportList{{"IPChannelMathod", 83}}));
    EXPECT_EQ(guid.Data1, 0u);
    EXPECT_EQ(guid.Data2, 8000);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(guid.Data4), 8), "00000000");
    const std::vector<FileItem> items = fileItems(host.path);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].ip, "");
    // Listed under the empty address, it comes back for a null one.
    EXPECT_EQ(allocate(nullptr, 8000, false), guid);
}

TEST_F(IPChannelTest, SequentialGuidsCountFromOne) {
    host.systemType = 0x1401;  // asks for sequential GUIDs
    EXPECT_EQ(allocate("1.2.3.4", 1), MakeGuid(1));
    created.insert(MakeGuid(1));
    EXPECT_EQ(allocate("1.2.3.4", 1), MakeGuid(2));
}

TEST_F(IPChannelTest, WithoutAPathNoFileIsUsed) {
    host.ipChannelFilePath = nullptr;
    const _GUID a = allocate("1.2.3.4", 1);
    const _GUID b = allocate("1.2.3.4", 1);
    EXPECT_NE(a, GUID_NULL);
    EXPECT_NE(a, b);  // time-stamped, nothing remembered
    EXPECT_FALSE(host.FileExists());
    // Without a host: time-stamped too (the sequential question is reported).
    CConfigProperty none;
    EXPECT_NE(CIPChannelMathod::AllocateGUID("1.2.3.4", 1, 0, false, nullptr, &none), GUID_NULL);
    EXPECT_EQ(Reports(), (testsupport::ReportList{{"ConfigProperty", 422}}));
}

}  // namespace

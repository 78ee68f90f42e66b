#include "ResourceMathod.h"
#include "VoiceBroadcastMathod.h"

#include "AlarmTestSupport.h"
#include "Bytes.h"
#include "RecordTestSupport.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

using testsupport::Bytes;
using testsupport::Item;
using testsupport::MakeGuid;
using testsupport::Patterned;
using testsupport::Written;
using testsupport::WrittenOf;
namespace node = testsupport::node;

namespace {

const _GUID RESOURCE = MakeGuid(0x554), FILE_1 = MakeGuid(0x4000), NODE_A = MakeGuid(0xA),
            T1 = MakeGuid(0x1537), T2 = MakeGuid(0x1538), OTHER_TRIGGER = MakeGuid(0x1539),
            MISSING = MakeGuid(0xBAD);

class ResourceVoiceTest : public testsupport::PackageFixture {
protected:
    std::vector<Item> written() { return testsupport::ItemsOf(pack); }
};

// ---- configuration and custom resources ----

// The two kinds: item type, record size, text size, report file.
struct ResourceKind {
    const char* what;
    _GUID (*create)(CWexlor*, u32, const char*);
    bool (*modify)(CWexlor*, const _GUID&, u32, const char*);
    bool (*deleteById)(CWexlor*, u32);
    u32 itemType;
    u32 recordSize;
    size_t textSize;
    const char* reportFile;
};

const ResourceKind kResourceKinds[] = {
    {"configuration", &CConfigResMathod::Create, &CConfigResMathod::Modify, &CConfigResMathod::DeleteById,
     554, 2068, 2048, "ConfigResMathod"},
    {"custom", &CCustomResMathod::Create, &CCustomResMathod::Modify, &CCustomResMathod::DeleteById, 561, 148,
     128, "CustomResMathod"},
};

TEST_F(ResourceVoiceTest, ResourceCreateAndModifyWriteTheArguments) {
    const std::string longText(3000, 'r');
    for (const ResourceKind& k : kResourceKinds) {
        SCOPED_TRACE(k.what);
        pack.Clear();
        const time_t before = testsupport::WallSeconds();
        const _GUID made = k.create(&pack, 9, longText.c_str());
        ASSERT_NE(made, GUID_NULL);
        EXPECT_GE(static_cast<time_t>(made.Data1), before);  // time-stamped
        EXPECT_NE(k.create(&pack, 0, nullptr), GUID_NULL);   // the id is not tested
        EXPECT_TRUE(k.modify(&pack, MISSING, 10, "new"));    // for any GUID
        EXPECT_TRUE(k.modify(&pack, RESOURCE, 11, nullptr));

        const std::vector<Item> items = written();
        ASSERT_EQ(items.size(), 4u);
        const u16 ops[] = {2, 2, 4, 4};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(testsupport::IsOneRecord(items[i].h, k.itemType, ops[i], k.recordSize));
        // At most 2047 or 127 characters: the record's last byte stays zero.
        EXPECT_EQ(items[0].data, Bytes(k.recordSize)
                                     .Put(0, made)
                                     .Put(16, u32{9})
                                     .Text(20, longText.substr(0, k.textSize - 1))
                                     .Get());
        EXPECT_EQ(items[1].at<u32>(16), 0u);
        EXPECT_EQ(items[2].data, Bytes(k.recordSize).Put(0, MISSING).Put(16, u32{10}).Text(20, "new").Get());
        EXPECT_EQ(items[3].data, Bytes(k.recordSize).Put(0, RESOURCE).Put(16, u32{11}).Get());
    }
}

TEST_F(ResourceVoiceTest, ResourceDeleteById) {
    for (const ResourceKind& k : kResourceKinds) {
        SCOPED_TRACE(k.what);
        pack.Clear();
        BASERT_JournalClear();
        EXPECT_FALSE(k.deleteById(&pack, 0));
        EXPECT_TRUE(items().empty());
        EXPECT_EQ(testsupport::Reports(), (testsupport::ReportList{{k.reportFile, 41}}));

        EXPECT_TRUE(k.deleteById(&pack, 7));
        const std::vector<Item> items = written();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_TRUE(testsupport::IsOneRecord(items[0].h, k.itemType, 3, k.recordSize));
        EXPECT_EQ(items[0].data, Bytes(k.recordSize).Put(16, u32{7}).Get());  // null GUID, empty text
    }
    BASERT_JournalClear();
    for (const ResourceKind& k : kResourceKinds) {
        EXPECT_EQ(k.create(nullptr, 1, "t"), GUID_NULL);
        EXPECT_FALSE(k.modify(nullptr, RESOURCE, 1, "t"));
        EXPECT_FALSE(k.deleteById(nullptr, 7));
    }
    EXPECT_TRUE(testsupport::Reports().empty());
}

// ---- voice-broadcast files ----

TEST_F(ResourceVoiceTest, VoiceCreateWritesTheRecordThenTheFile) {
    const std::string name(300, 'n'), text(300, 't');
    std::vector<char> file(4000);
    for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>(i * 13 + 5);
    struct Case {
        const char* what;
        const char* file;
        u32 length;
        bool copied;
    };
    const Case cases[] = {
        {"file of 4000 bytes", file.data(), 4000, true},
        {"null file of length 10: zeros", nullptr, 10, false},
        {"file of length 0", file.data(), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pack.Clear();
        const _GUID made = VoiceBroadcastMathod::Create(&pack, name.c_str(), text.c_str(), c.file, c.length);
        ASSERT_NE(made, GUID_NULL);
        const std::list<ConfigItem> raw = items();
        ASSERT_EQ(raw.size(), 1u);
        EXPECT_EQ(raw.front().nLen, static_cast<i32>(32 + 532 + c.length));
        const Item item = written().front();
        EXPECT_EQ(item.h.type, 0x40000u);
        EXPECT_EQ(item.h.op, 2);
        EXPECT_EQ(item.h.count, 1);
        EXPECT_EQ(item.h.recordSize, 532u);
        EXPECT_EQ(item.h.dataLen, 532u + c.length);
        EXPECT_EQ(item.h.guid, GUID_NULL);
        // Name at most 255 characters, text at most 254 in its 260 bytes.
        Bytes want(532 + c.length);
        want.Put(0, made).Text(16, name.substr(0, 255)).Text(272, text.substr(0, 254));
        if (c.copied) std::memcpy(want.Data() + 532, c.file, c.length);
        EXPECT_EQ(item.data, want.Get());
    }
    pack.Clear();
    VoiceBroadcastMathod::Create(&pack, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(written().front().data, Bytes(532).Put(0, written().front().at<_GUID>(0)).Get());
}

TEST_F(ResourceVoiceTest, VoiceCreateRefusesAFilePastAnItemsLength) {
    const char file[4] = {1, 2, 3, 4};  // never read: the length is refused first
    const u32 firstTooLong = static_cast<u32>(INT32_MAX) - 32 - 532 + 1;
    for (u32 length : {firstTooLong, 0xFFFFFFFFu}) {
        EXPECT_EQ(VoiceBroadcastMathod::Create(&pack, "v", "", file, length), GUID_NULL) << length;
        EXPECT_EQ(VoiceBroadcastMathod::Create(&pack, "v", "", nullptr, length), GUID_NULL) << length;
    }
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(VoiceBroadcastMathod::Create(nullptr, "v", "", nullptr, 0), GUID_NULL);
}

TEST_F(ResourceVoiceTest, VoiceDeleteTakesTheFilesTriggersFirst) {
    testsupport::SeedStored(node::kVoiceFile, Patterned<VoiceBroadcastRecord>(FILE_1), "voice");
    testsupport::SeedLinkage(LinkageRole::Trigger, FILE_1, T1);
    testsupport::SeedLinkage(LinkageRole::Trigger, FILE_1, T2);
    testsupport::SeedLinkage(LinkageRole::Trigger, NODE_A, OTHER_TRIGGER);
    testsupport::SeedLinkage(LinkageRole::Alarm, FILE_1, MakeGuid(0x1540));  // alarms stay

    EXPECT_TRUE(VoiceBroadcastMathod::Delete(&pack, FILE_1));
    EXPECT_EQ(WrittenOf(items()), (std::vector<Written>{{1537, 3, T1}, {1537, 3, T2}, {0x40000, 3, FILE_1}}));

    // A file the catalog does not hold: true, nothing appended.
    pack.Clear();
    EXPECT_TRUE(VoiceBroadcastMathod::Delete(&pack, MISSING));
    EXPECT_TRUE(VoiceBroadcastMathod::Delete(&pack, NODE_A));
    EXPECT_TRUE(items().empty());
    EXPECT_FALSE(VoiceBroadcastMathod::Delete(nullptr, FILE_1));
}

TEST_F(ResourceVoiceTest, VoiceStoredRecordIsReadWithOp4) {
    testsupport::SeedStored(node::kVoiceFile, Patterned<VoiceBroadcastRecord>(FILE_1), "voice");
    VoiceBroadcastRecord out;
    ASSERT_TRUE(VoiceBroadcastMathod::GetExisting(FILE_1, &out));
    EXPECT_TRUE(testsupport::SameBytes(out, Patterned<VoiceBroadcastRecord>(FILE_1)));
    EXPECT_FALSE(VoiceBroadcastMathod::GetExisting(MISSING, &out));
}

}  // namespace

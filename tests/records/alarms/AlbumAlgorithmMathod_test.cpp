#include "AlgorithmMathod.h"
#include "RsuAlbumMathod.h"

#include "Bytes.h"
#include "RecordTestSupport.h"
#include "SetterCases.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::Bytes;
using testsupport::Item;
using testsupport::MakeGuid;
using testsupport::Patterned;
using testsupport::Put;
using testsupport::Written;
using testsupport::WrittenOf;
namespace node = testsupport::node;

namespace {

const _GUID ALBUM = MakeGuid(0x160), FIRST = MakeGuid(0xF1), SECOND = MakeGuid(0xF2), GROUP = MakeGuid(0x30),
            OTHER_GROUP = MakeGuid(0x31), ALGORITHM = MakeGuid(0x584), MISSING = MakeGuid(0xBAD);

class AlbumAlgorithmTest : public testsupport::PackageFixture {
protected:
    std::vector<Item> written() { return testsupport::ItemsOf(pack); }
};

// ---- albums ----

TEST_F(AlbumAlgorithmTest, AlbumCreateStoresTheHostsGuidAndTheArguments) {
    const std::string name(300, 'n'), first(60, 'f'), second(80, 's');
    EXPECT_EQ(
        RsuAlbumMathod::Create(&pack, ALBUM, name.c_str(), first.c_str(), second.c_str(), &FIRST, &SECOND),
        ALBUM);
    EXPECT_EQ(RsuAlbumMathod::Create(&pack, FIRST, nullptr, nullptr, nullptr, nullptr, nullptr), FIRST);
    const std::vector<Item> items = written();
    ASSERT_EQ(items.size(), 2u);
    for (const Item& item : items) EXPECT_TRUE(testsupport::IsOneRecord(item.h, 563, 2, 420));
    // At most 255, 47 and 63 characters; the mask word (+416) is 0.
    EXPECT_EQ(items[0].data, Bytes(420)
                                 .Put(0, ALBUM)
                                 .Text(16, name.substr(0, 255))
                                 .Put(272, FIRST)
                                 .Put(288, SECOND)
                                 .Text(304, first.substr(0, 47))
                                 .Text(352, second.substr(0, 63))
                                 .Get());
    // Null texts are empty, null GUID pointers store GUID_NULL.
    EXPECT_EQ(items[1].data, Bytes(420).Put(0, FIRST).Get());
}

TEST_F(AlbumAlgorithmTest, AlbumCreateRefusesTheNullGuid) {
    EXPECT_EQ(RsuAlbumMathod::Create(&pack, GUID_NULL, "a", "", "", &FIRST, &SECOND), GUID_NULL);
    EXPECT_EQ(RsuAlbumMathod::Create(nullptr, ALBUM, "a", "", "", &FIRST, &SECOND), GUID_NULL);
    EXPECT_TRUE(items().empty());
}

TEST_F(AlbumAlgorithmTest, AlbumModifyReplacesEveryStoredField) {
    testsupport::SeedStored(node::kAlbum, Patterned<AlbumRecord>(ALBUM), "album");
    const std::string name(300, 'm');
    testsupport::RunNodeTreeSetters(
        {563, 416}, RsuAlbumMathod::kFamily, pack, ALBUM, Patterned<AlbumRecord>(ALBUM),
        std::vector<testsupport::SetterCase<AlbumRecord>>{
            {"all fields",
             [&name](CWexlor* p, const _GUID& g) {
                 return RsuAlbumMathod::Modify(p, g, name.c_str(), "first", "second", &SECOND, &FIRST);
             },
             [&name](AlbumRecord& r) {
                 Put(r.name, name.c_str());
                 r.firstGUID = SECOND;
                 r.secondGUID = FIRST;
                 Put(r.firstText, "first");
                 Put(r.secondText, "second");
             },
             0xFFFFFFFF},
            {"null texts and GUIDs: empty and null",
             [](CWexlor* p, const _GUID& g) {
                 return RsuAlbumMathod::Modify(p, g, nullptr, nullptr, nullptr, nullptr, nullptr);
             },
             [](AlbumRecord& r) {
                 Put(r.name, "");
                 r.firstGUID = GUID_NULL;
                 r.secondGUID = GUID_NULL;
                 Put(r.firstText, "");
                 Put(r.secondText, "");
             },
             0xFFFFFFFF},
        });
}

TEST_F(AlbumAlgorithmTest, AlbumModifyAndDeleteNeedTheTreesAlbum) {
    const _GUID created = RsuAlbumMathod::Create(&pack, MISSING, "new", "", "", &FIRST, &SECOND);
    testsupport::RunRefusals(
        pack,
        {
            {"modify of an album only in the package",
             [created](CWexlor* p) {
                 return RsuAlbumMathod::Modify(p, created, "x", "", "", &FIRST, &SECOND);
             }},
            {"delete of an album only in the package",
             [created](CWexlor* p) { return RsuAlbumMathod::Delete(p, created); }},
            {"modify without a package",
             [](CWexlor*) { return RsuAlbumMathod::Modify(nullptr, ALBUM, "x", "", "", &FIRST, &SECOND); }},
        });
    AlbumRecord out;
    EXPECT_FALSE(RsuAlbumMathod::GetExisting(MISSING, &out));
}

TEST_F(AlbumAlgorithmTest, AlbumDeleteRemovesTheGroupRightsFirst) {
    testsupport::SeedStored(node::kAlbum, Patterned<AlbumRecord>(ALBUM), "album");
    testsupport::SeedNode(node::kUserGroup, GROUP);
    testsupport::SeedNode(node::kUserGroup, OTHER_GROUP);
    NODESTORE_SetRight(GROUP, ALBUM, 0x11);
    NODESTORE_SetRight(OTHER_GROUP, ALBUM, 0x22);

    ASSERT_TRUE(RsuAlbumMathod::Delete(&pack, ALBUM));
    const std::vector<Item> items = written();
    ASSERT_EQ(items.size(), 2u);
    // One 1282 delete item holding both groups' rights {group, node, rights}.
    EXPECT_EQ(items[0].h.type, 1282u);
    EXPECT_EQ(items[0].h.op, 3);
    ASSERT_EQ(items[0].h.count, 2);
    EXPECT_EQ(items[0].at<_GUID>(0), GROUP);
    EXPECT_EQ(items[0].at<_GUID>(16), ALBUM);
    EXPECT_EQ(items[0].at<u64>(32), 0x11u);
    EXPECT_EQ(items[0].at<_GUID>(40), OTHER_GROUP);
    EXPECT_EQ(items[0].at<u64>(72), 0x22u);
    EXPECT_TRUE(testsupport::IsOneRecord(items[1].h, 563, 3, 420));
    EXPECT_EQ(items[1].at<_GUID>(0), ALBUM);

    AlbumRecord out;
    ASSERT_TRUE(RsuAlbumMathod::GetExisting(ALBUM, &out));
    EXPECT_TRUE(testsupport::SameBytes(out, Patterned<AlbumRecord>(ALBUM)));
}

TEST_F(AlbumAlgorithmTest, AlbumWithoutRightsIsDeletedAlone) {
    testsupport::SeedStored(node::kAlbum, Patterned<AlbumRecord>(ALBUM), "album");
    ASSERT_TRUE(RsuAlbumMathod::Delete(&pack, ALBUM));
    EXPECT_EQ(WrittenOf(items()), (std::vector<Written>{{563, 3, ALBUM}}));
}

// ---- algorithms ----

TEST_F(AlbumAlgorithmTest, AlgorithmCreateWritesTheTextsAndLeavesTheTailZero) {
    const std::string first(1100, 'a'), second(5000, 'b'), third(20000, 'c');
    ASSERT_TRUE(AlgorithmMathod::Create(&pack, &ALGORITHM, 7, first.c_str(), second.c_str(), third.c_str()));
    ASSERT_TRUE(AlgorithmMathod::Create(&pack, &ALGORITHM, 1, "", "", ""));  // empty texts are taken
    std::list<ConfigItem> raw = items();
    ASSERT_EQ(raw.size(), 2u);
    EXPECT_EQ(raw.front().nLen, 37940);
    const std::vector<Item> all = written();
    EXPECT_TRUE(testsupport::IsOneRecord(all[0].h, 584, 2, 37908));
    // At most 1023, 4095 and 16383 characters; the last 16384 bytes are zero.
    EXPECT_EQ(all[0].data, Bytes(37908)
                               .Put(0, ALGORITHM)
                               .Put(16, u32{7})
                               .Text(20, first.substr(0, 1023))
                               .Text(1044, second.substr(0, 4095))
                               .Text(5140, third.substr(0, 16383))
                               .Get());
    EXPECT_EQ(all[1].data, Bytes(37908).Put(0, ALGORITHM).Put(16, u32{1}).Get());
}

TEST_F(AlbumAlgorithmTest, AlgorithmCreateRefusals) {
    const _GUID null = GUID_NULL;
    testsupport::RunRefusals(
        pack,
        {
            {"null pointer", [](CWexlor* p) { return AlgorithmMathod::Create(p, nullptr, 1, "", "", ""); }},
            {"null GUID", [&null](CWexlor* p) { return AlgorithmMathod::Create(p, &null, 1, "", "", ""); }},
            {"value 0", [](CWexlor* p) { return AlgorithmMathod::Create(p, &ALGORITHM, 0, "", "", ""); }},
            {"null first text",
             [](CWexlor* p) { return AlgorithmMathod::Create(p, &ALGORITHM, 1, nullptr, "", ""); }},
            {"null second text",
             [](CWexlor* p) { return AlgorithmMathod::Create(p, &ALGORITHM, 1, "", nullptr, ""); }},
            {"null third text",
             [](CWexlor* p) { return AlgorithmMathod::Create(p, &ALGORITHM, 1, "", "", nullptr); }},
            {"no package",
             [](CWexlor*) { return AlgorithmMathod::Create(nullptr, &ALGORITHM, 1, "", "", ""); }},
            {"delete", [](CWexlor* p) { return AlgorithmMathod::Delete(p, ALGORITHM); }},
        });
}

}  // namespace

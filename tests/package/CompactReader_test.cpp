#include "CompactReader.h"
#include "Wexlor.h"
#include "WexlorDefine.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <vector>

namespace {

using testsupport::MakeGuid;
using testsupport::ReadHeader;
using testsupport::ReadU32;

using Bytes = std::vector<u8>;

// An item of `count` records of `recordSize` bytes (payload as given).
ConfigItem Item(u32 type, u16 count, u32 recordSize, u32 op, const Bytes& payload) {
    ConfigItemHeader h{};
    h.type = type;
    h.count = count;
    h.recordSize = recordSize;
    h.op = static_cast<u16>(op);
    h.dataLen = static_cast<u32>(payload.size());
    ConfigItem item{new u8[32 + payload.size()], static_cast<i32>(32 + payload.size())};
    std::memcpy(item.pBuf, &h, 32);
    if (!payload.empty()) std::memcpy(item.pBuf + 32, payload.data(), payload.size());
    return item;
}

void Put32(Bytes& b, size_t at, u32 v) { std::memcpy(&b[at], &v, 4); }

Bytes DeviceRecord(u32 d1, u32 type, u32 mask) {
    Bytes r(8976, 0xAB);
    const _GUID g = MakeGuid(d1, 1, 2, 3);
    std::memcpy(&r[0], &g, 16);
    Put32(r, 464, type);
    Put32(r, 476, mask);
    return r;
}

Bytes ChannelRecord(u32 d1) {
    Bytes r(4604, 0xCD);
    for (size_t i = 0; i < 32; ++i) r[i] = static_cast<u8>(d1 + i);
    r[4400] = 7;
    r[4401] = 8;
    r[4402] = 9;
    r[4403] = 10;
    Put32(r, 4404, 0x11223344);
    Put32(r, 4408, 0x55667788);
    return r;
}

Bytes LinkRecord(u32 firstType, u32 secondType) {
    Bytes r(40, 0);
    r[0] = 1;
    Put32(r, 16, firstType);
    r[20] = 2;
    Put32(r, 36, secondType);
    return r;
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Serialize(CWexlor& pack) {
    u8* data = nullptr;
    const i32 length = pack.GetConfigData(data);
    Bytes out(data, data + length);
    delete[] data;
    return out;
}

std::vector<Bytes> Items(CWexlor& pack) {
    std::list<ConfigItem> items;
    pack.GetItemList(items);
    std::vector<Bytes> out;
    for (const ConfigItem& item : items) out.emplace_back(item.pBuf, item.pBuf + item.nLen);
    return out;
}

TEST(CompactReader, ShrinksDevicesAndChannelsAndFiltersLinks) {
    CWexlor source;
    ConfigItem devices = Item(513, 2, 8976, 2, Join({DeviceRecord(1, 257, 0xF), DeviceRecord(2, 300, 0x1)}));
    ConfigItem channels = Item(514, 1, 4604, 4, ChannelRecord(40));
    ConfigItem links =
        Item(522, 3, 40, 2, Join({LinkRecord(131, 129), LinkRecord(131, 528), LinkRecord(131, 5121)}));
    ConfigItem dropped = Item(524, 1, 40, 2, LinkRecord(519, 1025));
    ConfigItem email = Item(1283, 1, 4, 2, Bytes(4, 9));
    source.AddItem(513, devices);
    source.AddItem(514, channels);
    source.AddItem(1283, email);
    source.AddItem(522, links);
    source.AddItem(524, dropped);
    const Bytes serialized = Serialize(source);

    CWexlor pack;
    ASSERT_EQ(pack.LoadCompactConfigData(serialized.data()), 0);
    const std::vector<Bytes> items = Items(pack);
    ASSERT_EQ(items.size(), 4u);  // the e-mail item is left out

    ConfigItemHeader h = ReadHeader(items[0].data());
    EXPECT_EQ(h.type, 513u);
    EXPECT_EQ(h.count, 2u);
    EXPECT_EQ(h.recordSize, 24u);
    EXPECT_EQ(h.dataLen, 48u);
    EXPECT_EQ(h.op, 2u);
    ASSERT_EQ(items[0].size(), 32u + 48u);
    const _GUID second = MakeGuid(2, 1, 2, 3);
    EXPECT_EQ(std::memcmp(&items[0][32 + 24], &second, 16), 0);
    EXPECT_EQ(ReadU32(&items[0][32 + 24 + 16]), 300u);
    EXPECT_EQ(ReadU32(&items[0][32 + 24 + 20]), 0x1u);
    EXPECT_EQ(ReadU32(&items[0][32 + 16]), 257u);

    h = ReadHeader(items[1].data());
    EXPECT_EQ(h.type, 514u);
    EXPECT_EQ(h.recordSize, 44u);
    EXPECT_EQ(h.dataLen, 44u);
    EXPECT_EQ(h.op, 4u);
    const Bytes channel = ChannelRecord(40);
    EXPECT_EQ(Bytes(items[1].begin() + 32, items[1].begin() + 64), Bytes(channel.begin(), channel.begin() + 32));
    EXPECT_EQ(Bytes(items[1].begin() + 64, items[1].begin() + 68), Bytes({7, 8, 0, 10}));
    EXPECT_EQ(ReadU32(&items[1][32 + 36]), 0x11223344u);
    EXPECT_EQ(ReadU32(&items[1][32 + 40]), 0x55667788u);

    h = ReadHeader(items[2].data());
    EXPECT_EQ(h.type, 522u);
    EXPECT_EQ(h.count, 2u);
    EXPECT_EQ(h.dataLen, 80u);
    EXPECT_EQ(ReadU32(&items[2][32 + 36]), 129u);
    EXPECT_EQ(ReadU32(&items[2][32 + 40 + 36]), 5121u);

    h = ReadHeader(items[3].data());
    EXPECT_EQ(h.type, 524u);
    EXPECT_EQ(h.count, 0u);
    EXPECT_EQ(h.dataLen, 0u);
    EXPECT_EQ(items[3].size(), 32u);

    std::list<ConfigItem> byType;
    pack.GetItemsByType(1283, byType);
    EXPECT_TRUE(byType.empty());
    pack.GetItemsByType(524, byType);
    EXPECT_EQ(byType.size(), 1u);
    // Type lists, index and length stay in step with the items.
    EXPECT_NE(pack.FindRecord(513, second, 24, nullptr), nullptr);
    EXPECT_EQ(pack.GetConfigDataLen(), static_cast<i32>(80 + 76 + 112 + 32));
}

TEST(CompactReader, KeepsMismatchedItemsAndOtherKeptTypesAsTheyStand) {
    CWexlor source;
    const Bytes shortDevice(100, 0x5A);
    ConfigItem device = Item(513, 1, 8976, 2, shortDevice);
    ConfigItem link = Item(524, 2, 40, 2, LinkRecord(1, 2));  // 2 x 40 != 40
    ConfigItem area = Item(518, 1, 12, 3, Bytes(12, 0x33));
    source.AddItem(513, device);
    source.AddItem(524, link);
    source.AddItem(518, area);
    const Bytes serialized = Serialize(source);
    std::vector<Bytes> expected = Items(source);

    CWexlor pack;
    ASSERT_EQ(pack.LoadCompactConfigData(serialized.data()), 0);
    EXPECT_EQ(Items(pack), expected);
}

TEST(CompactReader, FilteredLinksAreFortyBytesEachWhateverTheirRecordSize) {
    // The checked reader accepts count x recordSize below dataLen, so a link
    // item of 40-byte records may state another record size.
    struct Case {
        u32 recordSize;
    };
    for (Case c : {Case{0}, Case{20}, Case{39}}) {
        CWexlor source;
        ConfigItem links = Item(522, 2, c.recordSize, 2, Join({LinkRecord(131, 129), LinkRecord(131, 257)}));
        ConfigItem owner = Item(524, 2, c.recordSize, 2, Join({LinkRecord(131, 528), LinkRecord(131, 33)}));
        source.AddItem(522, links);
        source.AddItem(524, owner);
        const Bytes serialized = Serialize(source);

        CWexlor pack;
        ASSERT_EQ(pack.LoadCompactConfigData(serialized.data(), serialized.size()), 0) << c.recordSize;
        const std::vector<Bytes> items = Items(pack);
        ASSERT_EQ(items.size(), 2u);
        ConfigItemHeader h = ReadHeader(items[0].data());
        EXPECT_EQ(h.count, 2u);
        EXPECT_EQ(h.recordSize, c.recordSize);
        EXPECT_EQ(h.dataLen, 80u);
        ASSERT_EQ(items[0].size(), 32u + 80u);
        EXPECT_EQ(ReadU32(&items[0][32 + 40 + 36]), 257u);
        h = ReadHeader(items[1].data());
        EXPECT_EQ(h.count, 1u);
        EXPECT_EQ(h.recordSize, c.recordSize);
        EXPECT_EQ(h.dataLen, 40u);
        ASSERT_EQ(items[1].size(), 32u + 40u);
        EXPECT_EQ(ReadU32(&items[1][32 + 36]), 33u);
        EXPECT_EQ(pack.GetConfigDataLen(), static_cast<i32>(112 + 72));
    }
}

TEST(CompactReader, CheckedFormRefusesWhatThePlainReaderRefuses) {
    CWexlor source;
    ConfigItem devices = Item(513, 1, 8976, 2, DeviceRecord(1, 257, 1));
    ConfigItem email = Item(1283, 1, 4, 2, Bytes(4, 9));
    source.AddItem(1283, email);
    source.AddItem(513, devices);
    const Bytes good = Serialize(source);

    struct Case {
        const char* what;
        Bytes buffer;
    };
    Bytes shortPayload(good.begin(), good.end() - 1);
    Bytes badCount = good;
    Put32(badCount, 4, 3);
    Bytes skippedTooLong = good;  // the skipped e-mail item claims more than the buffer
    Put32(skippedTooLong, 12 + 12, 0x7FFFFFF0u);
    Bytes recordsPastData = good;  // count x recordSize > dataLen in the skipped item
    std::memcpy(&recordsPastData[12 + 4], "\x05\x00", 2);
    const Case cases[] = {
        {"short payload", shortPayload},
        {"count", badCount},
        {"skipped item's length", skippedTooLong},
        {"records past data", recordsPastData},
        {"head only", Bytes(good.begin(), good.begin() + 8)},
    };
    for (const Case& c : cases) {
        CWexlor pack;
        ConfigItem held = Item(518, 1, 4, 2, Bytes(4, 1));
        pack.AddItem(518, held);
        EXPECT_EQ(pack.LoadCompactConfigData(c.buffer.data(), c.buffer.size()), -1) << c.what;
        EXPECT_EQ(Items(pack).size(), 1u) << c.what;
    }
    CWexlor pack;
    EXPECT_EQ(pack.LoadCompactConfigData(nullptr, 100), -1);
    ASSERT_EQ(pack.LoadCompactConfigData(good.data(), good.size()), 0);
    ASSERT_EQ(Items(pack).size(), 1u);
    EXPECT_EQ(ReadHeader(Items(pack)[0].data()).recordSize, 24u);
}

TEST(CompactReader, NodeTypeFilterAtBothSidesOfEachRange) {
    struct Case {
        u32 type;
        bool kept;
    };
    const Case cases[] = {
        {31, false},  {32, true},   {36, true},   {37, false},  {38, true},   {39, true},   {40, false},
        {128, false}, {129, true},  {130, false}, {131, true},  {132, true},  {133, true},  {134, false},
        {154, false}, {155, true},  {156, false}, {160, false}, {161, true},  {162, false}, {256, false},
        {257, true},  {510, true},  {511, false}, {4608, false}, {4609, true}, {4610, false}, {4864, false},
        {4865, true}, {4866, false}, {5120, false}, {5121, true}, {5122, false}, {0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsCompactNodeType(c.type), c.kept) << c.type;
}

}  // namespace

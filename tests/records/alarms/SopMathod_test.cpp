// SOPs: creates and default names, action GUIDs, the name setter, action
// links in and out, and the delete that clears the SOP from its devices.
#include "SopMathod.h"

#include "DeviceMathod.h"
#include "RecordTestSupport.h"
#include "SetterCases.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::MakeGuid;
using testsupport::Put;
using testsupport::Reports;
using testsupport::SameBytes;
using testsupport::SeedNode;
using testsupport::SeedStored;
using testsupport::SetterCase;
using testsupport::Written;
using testsupport::WrittenOf;

namespace node = testsupport::node;

namespace {

const _GUID kSop = MakeGuid(0x145, 1, 2, 3), kOtherSop = MakeGuid(0x146);
const _GUID kActionA = MakeGuid(0xAC1), kActionB = MakeGuid(0xAC2);

using Reported = std::vector<std::pair<std::string, int>>;

SopActionLinkRecord actionLink(const _GUID& action, const char* name, u32 value, const _GUID& sop) {
    SopActionLinkRecord r = testsupport::Zeroed<SopActionLinkRecord>();
    r.actionGUID = action;
    Put(r.actionName, name);
    r.actionValue = value;
    r.sopGUID = sop;
    return r;
}

class SopTest : public testsupport::PackageFixture {
protected:
    static void seedSop() {
        SeedStored(node::kSop, testsupport::Patterned<SopRecord>(kSop), "stored");
        NODESTORE_AddSopAction(kSop, kActionA, "call guard", 1);
        NODESTORE_AddSopAction(kSop, kActionB, "lock doors", 2);
        NODESTORE_AddSopAction(kSop, kActionA, "call again", 3);
    }
    // The action links of the package, each the one record of its item.
    std::vector<SopActionLinkRecord> actionLinks(u16 op) {
        std::vector<SopActionLinkRecord> out;
        for (const ConfigItem& item : items()) {
            const ConfigItemHeader h = testsupport::ReadHeader(item.pBuf);
            if (h.type != 556) continue;
            EXPECT_TRUE(testsupport::IsOneRecord(h, 556, op, 300));
            out.push_back(RecordAt<SopActionLinkRecord>(item));
        }
        return out;
    }
};

void ExpectSameLinks(const std::vector<SopActionLinkRecord>& actual,
                     const std::vector<SopActionLinkRecord>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_TRUE(SameBytes(actual[i], expected[i])) << "link " << i;
}

TEST_F(SopTest, CreateWritesTheNameOrCountsFromOne) {
    const std::string longName(300, 's'), kept(255, 's');
    const struct {
        const char* name;
        const char* stored;
    } cases[] = {{"Fire", "Fire"}, {longName.c_str(), kept.c_str()}, {"", ""}, {nullptr, "Sop_1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        pack.Clear();
        const _GUID made = CSopMathod::Create(&pack, c.name);
        SopRecord expected = testsupport::Zeroed<SopRecord>();
        expected.guid = made;
        Put(expected.name, c.stored);
        EXPECT_TRUE(SameBytes(testsupport::OnlyRecord<SopRecord>(items(), 2), expected));
    }
    // An SOP of the tree holds the first name; the package is not looked at.
    SeedNode(node::kSop, kOtherSop, GUID_NULL, "Sop_1");
    pack.Clear();
    CSopMathod::Create(&pack, nullptr);
    CSopMathod::Create(&pack, nullptr);
    for (const ConfigItem& item : items()) EXPECT_STREQ(RecordAt<SopRecord>(item).name, "Sop_2");
    EXPECT_EQ(CSopMathod::Create(nullptr, "x"), GUID_NULL);
}

TEST_F(SopTest, CreateActionMakesAGuidAndAppendsNothing) {
    const _GUID first = CSopMathod::CreateAction(&pack, "call guard");
    const _GUID second = CSopMathod::CreateAction(&pack, nullptr);
    EXPECT_NE(first, GUID_NULL);
    EXPECT_NE(first, second);
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(CSopMathod::CreateAction(nullptr, "x"), GUID_NULL);
}

std::vector<SetterCase<SopRecord>> sopSetters() {
    return {
        {"name", [](CWexlor* p, const _GUID& g) { return CSopMathod::SetName(p, g, "Intrusion"); },
         [](SopRecord& r) { Put(r.name, "Intrusion"); }, 0x1},
        {"null name is empty", [](CWexlor* p, const _GUID& g) { return CSopMathod::SetName(p, g, nullptr); },
         [](SopRecord& r) { Put(r.name, ""); }, 0x1},
    };
}

TEST_F(SopTest, SetNameReplacesTheNameAndMask) {
    const SopRecord stored = testsupport::Patterned<SopRecord>(kSop);
    SeedStored(node::kSop, stored, "stored");
    testsupport::RunNodeTreeSetters({555, 272}, CSopMathod::kFamily, pack, kSop, stored, sopSetters());
}

TEST_F(SopTest, SetNameOfAnSopTheTreeLacksReports) {
    SeedStored(node::kSop, testsupport::Patterned<SopRecord>(kSop), "stored");
    const _GUID made = CSopMathod::Create(&pack, "new");
    const testsupport::ReportList notFound = {{"SopMathod", 147}};
    std::vector<testsupport::Refusal> refusals =
        testsupport::WithoutRecord(sopSetters(), kOtherSop, kSop, notFound);
    for (const auto& r : testsupport::RefusedOn(sopSetters(), made, "created in the package", notFound))
        refusals.push_back(r);
    testsupport::RunRefusals(pack, refusals);
}

TEST_F(SopTest, AddActionLinksWithoutLookingAnythingUp) {
    const std::string longName(300, 'a'), kept(255, 'a');
    EXPECT_TRUE(CSopMathod::AddAction(&pack, kSop, kActionA, longName.c_str(), 0xFFFFFFFF));
    EXPECT_TRUE(CSopMathod::AddAction(&pack, kOtherSop, kActionB, nullptr, 0));
    ExpectSameLinks(actionLinks(2), {actionLink(kActionA, kept.c_str(), 0xFFFFFFFF, kSop),
                                     actionLink(kActionB, "", 0, kOtherSop)});
    EXPECT_EQ(static_cast<u8>(RecordAt<SopActionLinkRecord>(items().front()).actionName[255]), 0);
    EXPECT_FALSE(CSopMathod::AddAction(nullptr, kSop, kActionA, "x", 1));
}

TEST_F(SopTest, RemoveActionRemovesEachEntryOfTheAction) {
    seedSop();
    ASSERT_TRUE(CSopMathod::RemoveAction(&pack, kSop, kActionA));
    ExpectSameLinks(actionLinks(3), {actionLink(kActionA, "call guard", 1, kSop),
                                     actionLink(kActionA, "call again", 3, kSop)});

    pack.Clear();
    EXPECT_TRUE(CSopMathod::RemoveAction(&pack, kSop, MakeGuid(0xAC9)));  // not linked
    EXPECT_FALSE(CSopMathod::RemoveAction(&pack, kOtherSop, kActionA));   // no such SOP
    EXPECT_FALSE(CSopMathod::RemoveAction(nullptr, kSop, kActionA));
    EXPECT_TRUE(items().empty());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(SopTest, DeleteRemovesItsActionsThenClearsItFromItsDevices) {
    seedSop();
    const _GUID deviceA = MakeGuid(0x101, 1), deviceB = MakeGuid(0x101, 2), other = MakeGuid(0x101, 3);
    std::vector<DeviceRecord> stored;
    for (const _GUID& device : {deviceA, other, deviceB}) {
        DeviceRecord r = testsupport::Patterned<DeviceRecord>(device);
        r.sopGUID = device == other ? kOtherSop : kSop;
        testsupport::SeedDevice(r);
        if (device != other) stored.push_back(r);
    }

    ASSERT_TRUE(CSopMathod::Delete(&pack, kSop));
    EXPECT_EQ(WrittenOf(items()), (std::vector<Written>{{556, 3, kActionA},
                                                        {556, 3, kActionB},
                                                        {556, 3, kActionA},
                                                        {555, 3, kSop},
                                                        {513, 4, deviceA},
                                                        {513, 4, deviceB}}));
    ExpectSameLinks(actionLinks(3),
                    {actionLink(kActionA, "call guard", 1, kSop), actionLink(kActionB, "lock doors", 2, kSop),
                     actionLink(kActionA, "call again", 3, kSop)});
    // The devices' stored records with the SOP cleared and mask 0x40000.
    std::vector<ConfigItem> devices;
    for (const ConfigItem& item : items())
        if (testsupport::ReadHeader(item.pBuf).type == 513) devices.push_back(item);
    ASSERT_EQ(devices.size(), 2u);
    for (size_t i = 0; i < devices.size(); ++i) {
        EXPECT_TRUE(testsupport::IsOneRecord(testsupport::ReadHeader(devices[i].pBuf), 513, 4, 8976));
        DeviceRecord expected = stored[i];
        expected.sopGUID = GUID_NULL;
        ConfigMathod::PutField(expected, &DeviceRecord::fieldMask, 0x40000u);
        EXPECT_TRUE(SameBytes(RecordAt<DeviceRecord>(devices[i]), expected)) << "device " << i;
    }
    EXPECT_TRUE(Reports().empty());

    pack.Clear();
    EXPECT_FALSE(CSopMathod::Delete(&pack, kOtherSop));
    EXPECT_FALSE(CSopMathod::Delete(nullptr, kSop));
    EXPECT_TRUE(items().empty());
}

}  // namespace

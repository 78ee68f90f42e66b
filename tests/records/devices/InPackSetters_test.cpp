// The in-package setters of every family against the two inputs a host can
// get wrong: a null text, and a record in the package that is smaller than
// the family's (a delete item, or an outside package).
#include "ChannelMathod.h"
#include "ConfigMathod.h"
#include "DeviceMathod.h"
#include "RecordTestSupport.h"
#include "SetterCases.h"
#include "UserMathod.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

using testsupport::MakeGuid;
using testsupport::PackageFixture;
using testsupport::Patterned;

namespace {

const _GUID kNode = MakeGuid(0x5150, 7, 9, 3);
const u8 kMac[6] = {1, 2, 3, 4, 5, 6};

enum class Family { Device, User, Channel };

// Puts a patterned create record of the family into the package.
void appendRecord(CWexlor* pack, Family family) {
    switch (family) {
        case Family::Device: {
            const DeviceRecord r = Patterned<DeviceRecord>(kNode);
            ConfigMathod::Append(pack, &r, ITEM_TYPE_DEVICE, ITEM_OP_CREATE);
            break;
        }
        case Family::User: {
            const UserRecord r = Patterned<UserRecord>(kNode);
            ConfigMathod::Append(pack, &r, ITEM_TYPE_USER, ITEM_OP_CREATE);
            break;
        }
        case Family::Channel: {
            const ChannelRecord r = Patterned<ChannelRecord>(kNode);
            ConfigMathod::Append(pack, &r, ITEM_TYPE_CHANNEL, ITEM_OP_CREATE);
            break;
        }
    }
}

ConfigItemType itemTypeOf(Family family) {
    switch (family) {
        case Family::Device: return ITEM_TYPE_DEVICE;
        case Family::User: return ITEM_TYPE_USER;
        case Family::Channel: return ITEM_TYPE_CHANNEL;
    }
    return ITEM_TYPE_DEVICE;
}

using testsupport::Refusal;
using testsupport::Serialized;
using testsupport::Setter;

struct NullCase {
    const char* what;
    Family family;
    Setter set;
    // Where the text lies in the record: a setter that keeps a field for a
    // null text succeeds and leaves these bytes; size 0: refused, nothing
    // changed.
    size_t keptOffset;
    size_t keptSize;
};

#define KEPT(Record, field) offsetof(Record, field), sizeof(Record::field)
constexpr size_t kRefused = 0;

const char* const N = nullptr;

std::vector<NullCase> nullCases() {
    using namespace DeviceMathod;
    const _GUID gb = MakeGuid(0x6B);
    return {
        {"device ip", Family::Device,
         [](CWexlor* p, const _GUID& g) { return SetIPPortInPack(p, g, N, 80, "b"); },
         KEPT(DeviceRecord, ipAddress)},
        {"device second address", Family::Device,
         [](CWexlor* p, const _GUID& g) { return SetIPPortInPack(p, g, "a", 80, N); },
         KEPT(DeviceRecord, secondAddress)},
        {"device user name", Family::Device,
         [](CWexlor* p, const _GUID& g) { return SetUserPasswordInPack(p, g, N, "pw"); },
         KEPT(DeviceRecord, userName)},
        {"device password", Family::Device,
         [](CWexlor* p, const _GUID& g) { return SetUserPasswordInPack(p, g, "u", N); },
         KEPT(DeviceRecord, password)},
        {"device model", Family::Device,
         [](CWexlor* p, const _GUID& g) { return SetModelVersionInPack(p, g, N, "1"); }, kRefused, 0},
        {"device version", Family::Device,
         [](CWexlor* p, const _GUID& g) { return SetModelVersionInPack(p, g, "m", N); }, kRefused, 0},
        {"device gb28181Id", Family::Device,
         [gb](CWexlor* p, const _GUID& g) { return SetGB28181InfoInPack(p, g, N, "b", "c", "d", "e", gb); },
         kRefused, 0},
        {"device gat1400Id", Family::Device,
         [gb](CWexlor* p, const _GUID& g) { return SetGB28181InfoInPack(p, g, "a", N, "c", "d", "e", gb); },
         kRefused, 0},
        {"device upperGB28181Id", Family::Device,
         [gb](CWexlor* p, const _GUID& g) { return SetGB28181InfoInPack(p, g, "a", "b", N, "d", "e", gb); },
         kRefused, 0},
        {"device upperGAT1400Id", Family::Device,
         [gb](CWexlor* p, const _GUID& g) { return SetGB28181InfoInPack(p, g, "a", "b", "c", N, "e", gb); },
         kRefused, 0},
        {"device gb28181 text", Family::Device,
         [gb](CWexlor* p, const _GUID& g) { return SetGB28181InfoInPack(p, g, "a", "b", "c", "d", N, gb); },
         kRefused, 0},
        {"device append info", Family::Device,
         [](CWexlor* p, const _GUID& g) { return SetAppendInfoInPack(p, g, N); }, kRefused, 0},
        {"user name", Family::User,
         [](CWexlor* p, const _GUID& g) { return UserMathod::SetNamePasswordInPack(p, g, N, "pw", false); },
         KEPT(UserRecord, userName)},
        {"user password", Family::User,
         [](CWexlor* p, const _GUID& g) { return UserMathod::SetNamePasswordInPack(p, g, "u", N, false); },
         KEPT(UserRecord, password)},
        {"user phone", Family::User,
         [](CWexlor* p, const _GUID& g) { return UserMathod::SetPhoneInPack(p, g, N); }, kRefused, 0},
        {"user email", Family::User,
         [](CWexlor* p, const _GUID& g) { return UserMathod::SetEmailInPack(p, g, N); }, kRefused, 0},
        {"user description", Family::User,
         [](CWexlor* p, const _GUID& g) { return UserMathod::SetDescriptionInPack(p, g, N); }, kRefused, 0},
        {"user mac", Family::User,
         [](CWexlor* p, const _GUID& g) { return UserMathod::SetMACLimitInPack(p, g, nullptr, true); },
         kRefused, 0},
        {"channel gb28181Id", Family::Channel,
         [](CWexlor* p, const _GUID& g) { return CChannelMathod::SetGB28181IdInPack(p, g, N); }, kRefused, 0},
        {"channel upperGB28181Id", Family::Channel,
         [](CWexlor* p, const _GUID& g) { return CChannelMathod::SetUpperGB28181IdInPack(p, g, N); },
         kRefused, 0},
        {"channel upperGAT1400Id", Family::Channel,
         [](CWexlor* p, const _GUID& g) { return CChannelMathod::SetUpperGAT1400IdInPack(p, g, N); },
         kRefused, 0},
        {"channel append info", Family::Channel,
         [](CWexlor* p, const _GUID& g) { return CChannelMathod::SetAppendInfoInPack(p, g, N); }, kRefused,
         0},
    };
}

#undef KEPT

class InPackSetterTest : public PackageFixture {};

TEST_F(InPackSetterTest, NullTextIsRefusedOrKeepsItsField) {
    for (const NullCase& c : nullCases()) {
        SCOPED_TRACE(c.what);
        pack.Clear();
        appendRecord(&pack, c.family);
        if (c.keptSize == kRefused) {
            const Setter set = c.set;
            testsupport::RunRefusals(pack, {{c.what, [set](CWexlor* p) { return set(p, kNode); }}});
        } else {
            const std::vector<u8> before = Serialized(pack);
            EXPECT_TRUE(c.set(&pack, kNode));
            const std::vector<u8> after = Serialized(pack);
            ASSERT_EQ(after.size(), before.size());
            const size_t at = 12 + 32 + c.keptOffset;  // one item: head, header, record
            EXPECT_TRUE(
                std::equal(before.begin() + at, before.begin() + at + c.keptSize, after.begin() + at));
        }
    }
}

// Every in-package setter, with good arguments.
std::vector<std::pair<Family, Setter>> allInPackSetters() {
    using namespace DeviceMathod;
    const _GUID gb = MakeGuid(0x6B);
    return {
        {Family::Device,
         [](CWexlor* p, const _GUID& g) {
             DeviceRecord old;
             return SetPropertyInPack(p, g, 1, 2, 3, &old);
         }},
        {Family::Device, [](CWexlor* p, const _GUID& g) { return SetIPPortInPack(p, g, "a", 80, "b"); }},
        {Family::Device, [](CWexlor* p, const _GUID& g) { return SetUserPasswordInPack(p, g, "u", "p"); }},
        {Family::Device, [](CWexlor* p, const _GUID& g) { return SetManufacturerInPack(p, g, 3); }},
        {Family::Device, [](CWexlor* p, const _GUID& g) { return SetHighestLiveStreamInPack(p, g, 1); }},
        {Family::Device, [](CWexlor* p, const _GUID& g) { return SetModelVersionInPack(p, g, "m", "v"); }},
        {Family::Device,
         [gb](CWexlor* p, const _GUID& g) {
             return SetGB28181InfoInPack(p, g, "a", "b", "c", "d", "e", gb);
         }},
        {Family::Device, [](CWexlor* p, const _GUID& g) { return SetAppendInfoInPack(p, g, "<a/>"); }},
        {Family::User,
         [](CWexlor* p, const _GUID& g) { return UserMathod::SetNamePasswordInPack(p, g, "u", "p", true); }},
        {Family::User, [](CWexlor* p, const _GUID& g) { return UserMathod::SetPhoneInPack(p, g, "1"); }},
        {Family::User, [](CWexlor* p, const _GUID& g) { return UserMathod::SetEmailInPack(p, g, "e"); }},
        {Family::User,
         [](CWexlor* p, const _GUID& g) { return UserMathod::SetDescriptionInPack(p, g, "d"); }},
        {Family::User,
         [](CWexlor* p, const _GUID& g) { return UserMathod::EnableRightCtrlInPack(p, g, true); }},
        {Family::User, [](CWexlor* p, const _GUID& g) { return UserMathod::LockInPack(p, g, true); }},
        {Family::User,
         [](CWexlor* p, const _GUID& g) { return UserMathod::SetMACLimitInPack(p, g, kMac, true); }},
        {Family::User, [](CWexlor* p, const _GUID& g) { return UserMathod::SetGroupInPack(p, g, g); }},
        {Family::User, [](CWexlor* p, const _GUID& g) { return UserMathod::SetCreateIDInPack(p, g, g); }},
        {Family::User, [](CWexlor* p, const _GUID& g) { return UserMathod::SetPwdModifyInPack(p, g, 1); }},
        {Family::Channel, [](CWexlor* p, const _GUID& g) { return CChannelMathod::SetNoInPack(p, g, 2); }},
        {Family::Channel,
         [](CWexlor* p, const _GUID& g) { return CChannelMathod::SetRecStreamInPack(p, g, 1); }},
        {Family::Channel,
         [](CWexlor* p, const _GUID& g) { return CChannelMathod::SetAppendInfoInPack(p, g, "<a/>"); }},
        {Family::Channel,
         [](CWexlor* p, const _GUID& g) { return CChannelMathod::SetGB28181IdInPack(p, g, "1"); }},
        {Family::Channel,
         [](CWexlor* p, const _GUID& g) { return CChannelMathod::SetUpperGB28181IdInPack(p, g, "1"); }},
        {Family::Channel,
         [](CWexlor* p, const _GUID& g) { return CChannelMathod::SetUpperGAT1400IdInPack(p, g, "1"); }},
    };
}

// A package from outside whose item of the family's type holds records of
// `recordSize` bytes, the first carrying the node's GUID.
std::vector<u8> outsidePackage(ConfigItemType type, u32 recordSize, u16 op, u8 fill = 0xEE) {
    ConfigItemHeader h{};
    h.type = type;
    h.count = 1;
    h.op = op;
    h.recordSize = recordSize;
    h.dataLen = recordSize;
    const u32 head[3] = {12, 1, 3};
    std::vector<u8> bytes(12 + 32 + recordSize, fill);
    std::memcpy(bytes.data(), head, sizeof(head));
    std::memcpy(bytes.data() + 12, &h, sizeof(h));
    std::memcpy(bytes.data() + 12 + 32, &kNode, sizeof(kNode));
    return bytes;
}

TEST_F(InPackSetterTest, RecordSmallerThanTheFamilysIsNotFound) {
    for (u16 op : {2, 3}) {
        for (u32 size : {16u, 17u, 40u}) {
            for (const auto& [family, set] : allInPackSetters()) {
                SCOPED_TRACE(testing::Message()
                             << "type " << itemTypeOf(family) << " size " << size << " op " << op);
                pack.Clear();
                const std::vector<u8> outside = outsidePackage(itemTypeOf(family), size, op);
                ASSERT_EQ(pack.LoadConfigData(outside.data(), outside.size()), 0);
                ASSERT_EQ(Serialized(pack), outside);
                const Setter call = set;
                testsupport::RunRefusals(pack, {{"", [call](CWexlor* p) { return call(p, kNode); }}});
            }
        }
    }
    EXPECT_TRUE(testsupport::Reports().empty());
}

TEST_F(InPackSetterTest, RecordOfTheFamilysSizeIsStillFound) {
    for (const auto& [family, set] : allInPackSetters()) {
        SCOPED_TRACE(itemTypeOf(family));
        pack.Clear();
        const std::vector<u8> outside =
            outsidePackage(itemTypeOf(family), ConfigItemRecordSize(itemTypeOf(family)), 2, 0);
        ASSERT_EQ(pack.LoadConfigData(outside.data(), outside.size()), 0);
        EXPECT_TRUE(set(&pack, kNode));
    }
}

}  // namespace

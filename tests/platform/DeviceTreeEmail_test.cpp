// The e-mail recipient and whole-tree iterators.
#include "DeviceTree.h"

#include "SessionFixtures.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <vector>

using testsupport::MakeGuid;
namespace node = testsupport::node;

namespace {

// GetNext hands back the current node and steps past it, so a drained iterator is spent and each
// look-up below starts from a fresh one.
std::vector<_GUID> guidsOf(CIteratorBase& it) {
    std::vector<_GUID> out;
    while (it.HasNext()) out.push_back(it.GetNext()->GetGUID());
    return out;
}

class DeviceTreeEmailTest : public testsupport::StoreFixture {};

TEST_F(DeviceTreeEmailTest, EmailIteratorFindsRecipientsOnly) {
    const _GUID mail = MakeGuid(0xE1), device = MakeGuid(0xD1);
    // Both nodes bear the name "ops", so the look-up by name can tell them apart by node family
    // alone.
    testsupport::SeedNode(node::kEmail, mail, GUID_NULL, "ops");
    testsupport::SeedNode(node::kDevice, device, GUID_NULL, "ops");
    CEmailIterator byGuid(mail);
    EXPECT_EQ(guidsOf(byGuid), std::vector<_GUID>{mail});
    CEmailIterator notAMail(device);
    EXPECT_TRUE(notAMail.Empty());
    CEmailIterator byName("ops");
    EXPECT_EQ(guidsOf(byName), std::vector<_GUID>{mail});
}

TEST_F(DeviceTreeEmailTest, AllNodeIteratorWalksTheTreeInInsertionOrder) {
    const _GUID area = MakeGuid(0xA1), device = MakeGuid(0xD1), channel = MakeGuid(0xC1),
                user = MakeGuid(0x11);
    testsupport::SeedArea(area);
    testsupport::SeedNode(node::kDevice, device);
    testsupport::SeedNode(node::kUser, user);
    // The channel hangs under the device but was seeded after the user. The walk gives area,
    // device, channel and leaves the user out, as accounts live in the same store without being
    // tree nodes.
    testsupport::SeedNode(node::kChannel, channel, device);
    CAllNodeIterator all;
    EXPECT_EQ(guidsOf(all), (std::vector<_GUID>{area, device, channel}));
}

}  // namespace

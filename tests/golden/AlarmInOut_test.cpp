// Golden package of alarm inputs and outputs driven directly on a package:
// creates, in-package and node-tree edits, and the deletes of a device's
// inputs and outputs with everything that refers to them.
#include "GoldenPackage.h"

#include "AlarmOutGroupMathod.h"
#include "AlarmOutMathod.h"
#include "EMapMathod.h"
#include "SensorMathod.h"
#include "TreeBuilder.h"
#include "TypeCheck.h"
#include "records/alarms/AlarmTestSupport.h"

using testsupport::Lettered;
using testsupport::MakeGuid;
using testsupport::Put;
using testsupport::SeedLinkage;
namespace node = testsupport::node;

namespace {

const _GUID DEV = {0xD0D0D0D0, 0x101, 0x7777, {1, 2, 3, 4, 5, 6, 7, 8}}, IN = MakeGuid(0x301, 0x101, 0),
            OUT = MakeGuid(0x401, 0x101, 0), AREA = MakeGuid(0xA7EA), SRV = MakeGuid(0x33),
            SCH = MakeGuid(0x164), AL = MakeGuid(0xA1A1), TR = MakeGuid(0x7B1), MAP = MakeGuid(0x701),
            SPOT = MakeGuid(0x137), GRP = MakeGuid(0x161);

// Seeds one input and one output under DEV and ties each to nodes outside the device, so that the
// deletes at the end of the script meet references as well as the nodes themselves.
class AlarmInOutGolden : public testsupport::GoldenPackageFixture {
protected:
    void SetUp() override {
        GoldenPackageFixture::SetUp();
        // DEV is seeded as a bare node with no record of its own. It has to exist as the parent of
        // IN and OUT, and the two iterators in the script start from it.
        testsupport::SeedNode(node::kDevice, DEV);
        testsupport::SeedArea(AREA);
        testsupport::SeedServer(SRV, CTypeCheck::NODE_TRANSFER_SERVER);
        SensorRecord in = Lettered<SensorRecord>(IN);
        Put(in.name, "stored input");
        testsupport::SeedStored(node::kAlarmIn, in, "stored input", DEV);
        AlarmOutRecord out = Lettered<AlarmOutRecord>(OUT);
        Put(out.name, "stored output");
        testsupport::SeedStored(node::kAlarmOut, out, "stored output", DEV);
        // Both nodes get the same four links: area, owner server, a schedule under alarm type 3
        // and a trigger. TR is one GUID linked to both, so it is still linked to OUT when the
        // script starts deleting the inputs.
        for (const _GUID& g : {IN, OUT}) {
            NODESTORE_SetGuid(g, nodekeys::kArea, AREA);
            NODESTORE_AddRelation(g, nodekeys::kOwnerServers, SRV);
            NODESTORE_SetAlarmTypeSchedule(g, 3, SCH);
            SeedLinkage(LinkageRole::Trigger, g, TR);
        }
        // Only the input has an alarm linkage; OUT has none.
        SeedLinkage(LinkageRole::Alarm, IN, AL);
        testsupport::SeedStored(node::kEMap, Lettered<EMapRecord>(MAP), "map");
        testsupport::SeedStored(node::kHotSpot, Lettered<HotSpotRecord>(SPOT), "spot", MAP);
        // This reference runs the other way: the hot spot on MAP points at IN, and below GRP holds
        // OUT as a member. Neither MAP nor GRP is seeded under DEV.
        NODESTORE_SetTarget(SPOT, IN);
        testsupport::SeedStored(node::kAlarmOutGroup, Lettered<AlarmOutGroupRecord>(GRP), "group");
        NODESTORE_AddMember(GRP, OUT, 7);
    }
};

TEST_F(AlarmInOutGolden, Session) {
    const _GUID newIn = CSensorMathod::Create(&pack, DEV, CTypeCheck::NODE_ALARM_IN, 3);
    const _GUID newOut = CAlarmOutMathod::Create(&pack, DEV, CTypeCheck::NODE_ALARM_OUT, 3);
    // The InPack setters take the GUIDs that Create has just returned; the setters without that
    // suffix, further down, take the stored IN and OUT.
    EXPECT_TRUE(CSensorMathod::SetPropertyInPack(&pack, newIn, true, true));
    EXPECT_TRUE(CAlarmOutMathod::SetHoldingTimeInPack(&pack, newOut, 15));

    // These edits precede the deletes because they address the same IN and OUT that the loops
    // below go on to remove.
    EXPECT_TRUE(CSensorMathod::SetName(&pack, IN, "front door"));
    EXPECT_TRUE(CSensorMathod::SetProperty(&pack, IN, false, true));
    EXPECT_TRUE(CAlarmOutMathod::SetName(&pack, OUT, "siren"));
    EXPECT_TRUE(CAlarmOutMathod::SetHoldingTime(&pack, OUT, 60));

    // The device delete's share: its inputs, then its outputs.
    CDevSensorIterator inputs(DEV);
    while (inputs.HasNext()) EXPECT_TRUE(CSensorMathod::Delete(&pack, inputs.GetNext()));
    // The loops check the result of each delete but not how many ran, so a skipped node would show
    // only in the package comparison. OUT was put in AREA, yet the area argument here is
    // GUID_NULL.
    CDevAlarmOutIterator outputs(DEV);
    while (outputs.HasNext()) EXPECT_TRUE(CAlarmOutMathod::DeleteInArea(&pack, outputs.GetNext(), GUID_NULL));

    const std::vector<u8> package = testsupport::Serialized(pack);
    EXPECT_GOLDEN_PACKAGE("alarm_in_out", package);
}

}  // namespace

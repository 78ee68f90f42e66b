// Alarm inputs and alarm outputs: creates, setters, and their deletes against
// a seeded tree holding every kind of cleanup.
#include "AlarmOutGroupMathod.h"
#include "AlarmOutMathod.h"
#include "EMapMathod.h"
#include "SensorMathod.h"
#include "SetterCases.h"
#include "TreeBuilder.h"
#include "TypeCheck.h"
#include "records/alarms/AlarmTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::MakeGuid;
using testsupport::Patterned;
using testsupport::Put;
using testsupport::Reports;
using testsupport::SameBytes;
using testsupport::SetterCase;
using testsupport::Written;
using testsupport::WrittenOf;
namespace node = testsupport::node;

namespace {

const _GUID kDevice = {0x12345678, 0xABCD, 0x1111, {1, 2, 3, 4, 5, 6, 7, 8}};
const _GUID kSensor = MakeGuid(0x301, 1, 2, 3);
const _GUID kOutput = MakeGuid(0x401, 1, 2, 3);
const _GUID kArea = MakeGuid(0xA7EA), kOtherArea = MakeGuid(0xA7EB);
const _GUID kServer = MakeGuid(0x5E7);
const _GUID kSchedule = MakeGuid(0x5C4);
const _GUID kAlarm = MakeGuid(0xA1A), kTrigger = MakeGuid(0x7A1);
const _GUID kMap = MakeGuid(0x701), kSpot = MakeGuid(0x137);
const _GUID kGroupA = MakeGuid(0x161A), kGroupB = MakeGuid(0x161B), kGroupC = MakeGuid(0x161C);

class AlarmInOutTest : public testsupport::PackageFixture {
protected:
    // A node of the tree with every kind of cleanup its delete may write.
    static void SeedWithEverything(const _GUID& node) {
        testsupport::SeedArea(kArea);
        testsupport::SeedArea(kOtherArea);
        NODESTORE_SetGuid(node, nodekeys::kArea, kArea);
        testsupport::SeedNodeCleanups(node, {kServer, kSchedule, kAlarm, kTrigger, kMap, kSpot},
                                      CTypeCheck::NODE_TRANSFER_SERVER);
    }
};

// ---- creates ----

TEST_F(AlarmInOutTest, CreatesNameByIndexPlusOneAndDeriveTheGuid) {
    struct Case {
        u16 index;
        const char* sensorName;
        const char* outputName;
    };
    for (const Case& c : {Case{0, "Sensor1", "AlarmOut1"}, Case{15, "Sensor16", "AlarmOut16"}}) {
        SCOPED_TRACE(c.index);
        pack.Clear();
        const _GUID sensor = CSensorMathod::Create(&pack, kDevice, CTypeCheck::NODE_ALARM_IN, c.index);
        const _GUID output = CAlarmOutMathod::Create(&pack, kDevice, CTypeCheck::NODE_ALARM_OUT, c.index);
        for (const _GUID& g : {sensor, output}) {
            EXPECT_EQ(g.Data1, kDevice.Data1);
            EXPECT_EQ(g.Data2, kDevice.Data2);
            EXPECT_EQ(g.Data3, c.index);
        }
        SensorRecord in = testsupport::Zeroed<SensorRecord>();
        in.guid = sensor;
        Put(in.name, c.sensorName);
        in.deviceGUID = kDevice;
        in.nodeType = 769;
        in.index = c.index;
        AlarmOutRecord out = testsupport::Zeroed<AlarmOutRecord>();
        out.guid = output;
        Put(out.name, c.outputName);
        out.parentGUID = kDevice;
        out.nodeType = 1025;
        out.index = c.index;
        const SensorRecord* inPack = CSensorMathod::kFamily.FindInPack(&pack, sensor);
        const AlarmOutRecord* outPack = CAlarmOutMathod::kFamily.FindInPack(&pack, output);
        ASSERT_NE(inPack, nullptr);
        ASSERT_NE(outPack, nullptr);
        EXPECT_TRUE(SameBytes(*inPack, in));
        EXPECT_TRUE(SameBytes(*outPack, out));
    }
}

TEST_F(AlarmInOutTest, CreatesWithoutParentOrPackageAppendNothing) {
    EXPECT_EQ(CSensorMathod::Create(&pack, GUID_NULL, 769, 0), GUID_NULL);
    EXPECT_EQ(CAlarmOutMathod::Create(&pack, GUID_NULL, 1025, 0), GUID_NULL);
    EXPECT_EQ(CSensorMathod::Create(nullptr, kDevice, 769, 0), GUID_NULL);
    EXPECT_EQ(CAlarmOutMathod::Create(nullptr, kDevice, 1025, 0), GUID_NULL);
    EXPECT_TRUE(items().empty());
}

// ---- setters ----

TEST_F(AlarmInOutTest, NodeTreeSettersRewriteTheWholeStoredRecord) {
    const std::string longName(300, 'n');
    const SensorRecord sensor = Patterned<SensorRecord>(kSensor);
    testsupport::SeedStored(node::kAlarmIn, sensor, "in", kDevice);
    testsupport::RunNodeTreeSetters(
        {521}, CSensorMathod::kFamily, pack, kSensor, sensor,
        std::vector<SetterCase<SensorRecord>>{
            {"name", [](CWexlor* p, const _GUID& g) { return CSensorMathod::SetName(p, g, "door"); },
             [](SensorRecord& r) { Put(r.name, "door"); }},
            {"name cut to 207",
             [&longName](CWexlor* p, const _GUID& g) {
                 return CSensorMathod::SetName(p, g, longName.c_str());
             },
             [&longName](SensorRecord& r) { Put(r.name, longName.c_str()); }},
            {"property (false, true)",
             [](CWexlor* p, const _GUID& g) { return CSensorMathod::SetProperty(p, g, false, true); },
             [](SensorRecord& r) {
                 r.propertyMode = 2;
                 r.propertyFlag = 1;
             }},
            {"property (true, false)",
             [](CWexlor* p, const _GUID& g) { return CSensorMathod::SetProperty(p, g, true, false); },
             [](SensorRecord& r) {
                 r.propertyMode = 1;
                 r.propertyFlag = 0;
             }},
        });

    const AlarmOutRecord output = Patterned<AlarmOutRecord>(kOutput);
    testsupport::SeedStored(node::kAlarmOut, output, "out", kDevice);
    testsupport::RunNodeTreeSetters(
        {520}, CAlarmOutMathod::kFamily, pack, kOutput, output,
        std::vector<SetterCase<AlarmOutRecord>>{
            {"name cut to 255",
             [&longName](CWexlor* p, const _GUID& g) {
                 return CAlarmOutMathod::SetName(p, g, longName.c_str());
             },
             [&longName](AlarmOutRecord& r) { Put(r.name, longName.c_str()); }},
            {"holding time",
             [](CWexlor* p, const _GUID& g) { return CAlarmOutMathod::SetHoldingTime(p, g, 30); },
             [](AlarmOutRecord& r) { r.holdingTime = 30; }},
        });
}

TEST_F(AlarmInOutTest, InPackSettersEditTheCreateRecord) {
    const _GUID sensor = CSensorMathod::Create(&pack, kDevice, 769, 2);
    const _GUID output = CAlarmOutMathod::Create(&pack, kDevice, 1025, 2);
    const SensorRecord sensorBefore = *CSensorMathod::kFamily.FindInPack(&pack, sensor);
    const AlarmOutRecord outputBefore = *CAlarmOutMathod::kFamily.FindInPack(&pack, output);
    testsupport::RunInPackSetters(
        CSensorMathod::kFamily, pack, sensor, sensorBefore,
        std::vector<SetterCase<SensorRecord>>{
            {"property",
             [](CWexlor* p, const _GUID& g) { return CSensorMathod::SetPropertyInPack(p, g, false, true); },
             [](SensorRecord& r) {
                 r.propertyMode = 2;
                 r.propertyFlag = 1;
             }}});
    testsupport::RunInPackSetters(
        CAlarmOutMathod::kFamily, pack, output, outputBefore,
        std::vector<SetterCase<AlarmOutRecord>>{
            {"holding time",
             [](CWexlor* p, const _GUID& g) { return CAlarmOutMathod::SetHoldingTimeInPack(p, g, 9); },
             [](AlarmOutRecord& r) { r.holdingTime = 9; }}});
}

TEST_F(AlarmInOutTest, SettersRefuseMissingRecordsNullNamesAndNoPackage) {
    testsupport::SeedStored(node::kAlarmIn, Patterned<SensorRecord>(kSensor), "in", kDevice);
    testsupport::SeedStored(node::kAlarmOut, Patterned<AlarmOutRecord>(kOutput), "out", kDevice);
    // Created in the package: no stored record for the name setters.
    const _GUID newSensor = CSensorMathod::Create(&pack, kDevice, 769, 7);
    const _GUID newOutput = CAlarmOutMathod::Create(&pack, kDevice, 1025, 7);
    const testsupport::ReportList sensor135{{"SensorMathod", 135}}, output154{{"AlarmOutMathod", 154}};
    testsupport::RunRefusals(
        pack,
        {
            {"sensor name of a new input",
             [&](CWexlor* p) { return CSensorMathod::SetName(p, newSensor, "x"); }, sensor135},
            {"sensor property of a new input",
             [&](CWexlor* p) { return CSensorMathod::SetProperty(p, newSensor, true, true); }, sensor135},
            {"sensor null name", [](CWexlor* p) { return CSensorMathod::SetName(p, kSensor, nullptr); }},
            {"sensor in-package property of a stored input",
             [](CWexlor* p) { return CSensorMathod::SetPropertyInPack(p, kSensor, true, true); }},
            {"sensor without package",
             [](CWexlor*) { return CSensorMathod::SetName(nullptr, kSensor, "x"); }},
            {"output name of a new output",
             [&](CWexlor* p) { return CAlarmOutMathod::SetName(p, newOutput, "x"); }, output154},
            {"output null name", [](CWexlor* p) { return CAlarmOutMathod::SetName(p, kOutput, nullptr); }},
            {"output in-package holding time of a stored output",
             [](CWexlor* p) { return CAlarmOutMathod::SetHoldingTimeInPack(p, kOutput, 1); }},
            {"output without package",
             [](CWexlor*) { return CAlarmOutMathod::SetHoldingTime(nullptr, kOutput, 1); }},
        });
}

// ---- deletes ----

TEST_F(AlarmInOutTest, SensorDeleteRemovesEverythingThatRefersToIt) {
    CLocalNode* sensor =
        testsupport::SeedStored(node::kAlarmIn, Patterned<SensorRecord>(kSensor), "in", kDevice);
    SeedWithEverything(kSensor);
    const std::vector<Written> expected = {
        {522, 3, kArea},     {524, 3, kServer}, {1537, 3, kAlarm},
        {1537, 3, kTrigger}, {540, 3, kSensor}, {524, 3, kMap},
        {1026, 3, kSpot},    {521, 3, kSensor},
    };
    ASSERT_TRUE(CSensorMathod::Delete(&pack, sensor));
    EXPECT_EQ(WrittenOf(items()), expected);

    // In a given area only that area's link goes; a null area is the node's.
    pack.Clear();
    ASSERT_TRUE(CSensorMathod::DeleteInArea(&pack, sensor, kOtherArea));
    std::vector<Written> inArea = expected;
    inArea[0].first = kOtherArea;
    EXPECT_EQ(WrittenOf(items()), inArea);
    pack.Clear();
    ASSERT_TRUE(CSensorMathod::DeleteInArea(&pack, sensor, GUID_NULL));
    EXPECT_EQ(WrittenOf(items()), expected);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(AlarmInOutTest, OutputDeleteRemovesGroupMembershipsButNoAlarmsOrHotSpots) {
    CLocalNode* output =
        testsupport::SeedStored(node::kAlarmOut, Patterned<AlarmOutRecord>(kOutput), "out", kDevice);
    SeedWithEverything(kOutput);
    for (const _GUID& g : {kGroupA, kGroupB, kGroupC})
        testsupport::SeedStored(node::kAlarmOutGroup, Patterned<AlarmOutGroupRecord>(g), "group");
    NODESTORE_AddMember(kGroupA, kOutput, 3);
    NODESTORE_AddMember(kGroupA, kOutput, 4);  // listed twice: removed twice
    NODESTORE_AddMember(kGroupC, kOutput, 5);
    const std::vector<Written> expected = {
        {540, 3, kOutput},   {567, 3, kOutput}, {567, 3, kOutput},
        {567, 3, kOutput},   {522, 3, kArea},   {524, 3, kServer},
        {1537, 3, kTrigger}, {520, 3, kOutput},
    };
    ASSERT_TRUE(CAlarmOutMathod::Delete(&pack, output));
    EXPECT_EQ(WrittenOf(items()), expected);

    pack.Clear();
    ASSERT_TRUE(CAlarmOutMathod::DeleteInArea(&pack, output, kOtherArea));
    std::vector<Written> inArea = expected;
    inArea[4].first = kOtherArea;
    EXPECT_EQ(WrittenOf(items()), inArea);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(AlarmInOutTest, DeletesOfANullNodeReportTheirLine) {
    struct Case {
        const char* what;
        bool (*remove)(CWexlor*);
        testsupport::ReportList reports;
    };
    const Case cases[] = {
        {"sensor", [](CWexlor* p) { return CSensorMathod::Delete(p, nullptr); }, {{"SensorMathod", 38}}},
        {"sensor in area",
         [](CWexlor* p) { return CSensorMathod::DeleteInArea(p, nullptr, kArea); },
         {{"SensorMathod", 64}}},
        {"output", [](CWexlor* p) { return CAlarmOutMathod::Delete(p, nullptr); }, {{"AlarmOutMathod", 35}}},
        {"output in area",
         [](CWexlor* p) { return CAlarmOutMathod::DeleteInArea(p, nullptr, kArea); },
         {{"AlarmOutMathod", 61}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BASERT_JournalClear();
        EXPECT_FALSE(c.remove(&pack));
        EXPECT_EQ(Reports(), c.reports);
    }
    EXPECT_TRUE(items().empty());
}

}  // namespace

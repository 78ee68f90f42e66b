#include "PmsXmlProc.h"

#include "CommonFile/PmsStatLists.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using testsupport::ScopedTz;

// ---------------------------------------------------------------- statistics

PmsStatLaneItem Lane(const char* guid, u32 in, u32 out, u32 total) {
    PmsStatLaneItem lane;
    lane.laneStrGUID = guid;
    lane.inCnt = in;
    lane.outCnt = out;
    lane.totalCnt = total;
    return lane;
}

PmsStatTimeItem Slot(u32 start, u32 end, u32 in, u32 out, u32 total, std::list<PmsStatLaneItem> lanes = {}) {
    PmsStatTimeItem slot;
    slot.startTime = start;
    slot.endTime = end;
    slot.sumInCnt = in;
    slot.sumOutCnt = out;
    slot.sumTotalCnt = total;
    slot.laneList = std::move(lanes);
    return slot;
}

TEST(PmsStatXml, RequestPrintsSlotsAndLanesAsSignedCounts) {
    std::string xml = "left over";
    ASSERT_TRUE(PmsStatXmlBuild(
        false, {Slot(100, 200, 3, 4294967295u, 7, {Lane("{A-1}", 1, 2, 3)}), Slot(200, 300, 0, 0, 0)}, xml));
    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<request version=\"1.0\" systemType=\"Drovak-Kelmir\" clientType=\"SYS\">\n"
              "    <content>\n"
              "        <timeList type=\"list\">\n"
              "            <item>\n"
              "                <startTime>100</startTime>\n"
              "                <endTime>200</endTime>\n"
              "                <sumInCnt>3</sumInCnt>\n"
              "                <sumOutCnt>-1</sumOutCnt>\n"
              "                <sumTotalCnt>7</sumTotalCnt>\n"
              "                <laneList type=\"list\">\n"
              "                    <item>\n"
              "                        <laneStrGUID>{A-1}</laneStrGUID>\n"
              "                        <inCnt>1</inCnt>\n"
              "                        <outCnt>2</outCnt>\n"
              "                        <totalCnt>3</totalCnt>\n"
              "                    </item>\n"
              "                </laneList>\n"
              "            </item>\n"
              "            <item>\n"
              "                <startTime>200</startTime>\n"
              "                <endTime>300</endTime>\n"
              "                <sumInCnt>0</sumInCnt>\n"
              "                <sumOutCnt>0</sumOutCnt>\n"
              "                <sumTotalCnt>0</sumTotalCnt>\n"
              "                <laneList type=\"list\"/>\n"
              "            </item>\n"
              "        </timeList>\n"
              "    </content>\n"
              "</request>\n");
}

TEST(PmsStatXml, ResponseStartsWithSuccessAndKeepsEmptyLists) {
    std::string xml;
    ASSERT_TRUE(PmsStatXmlBuild(true, {Slot(1, 2, 0, 0, 0)}, xml));
    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<response>\n"
              "    <status>success</status>\n"
              "    <content>\n"
              "        <timeList type=\"list\">\n"
              "            <item>\n"
              "                <startTime>1</startTime>\n"
              "                <endTime>2</endTime>\n"
              "                <sumInCnt>0</sumInCnt>\n"
              "                <sumOutCnt>0</sumOutCnt>\n"
              "                <sumTotalCnt>0</sumTotalCnt>\n"
              "                <laneList type=\"list\"/>\n"
              "            </item>\n"
              "        </timeList>\n"
              "    </content>\n"
              "</response>\n");
    ASSERT_TRUE(PmsStatXmlBuild(true, {}, xml));
    EXPECT_NE(xml.find("<timeList type=\"list\"/>"), std::string::npos);
}

TEST(PmsStatXml, ParseReadsWhatBuildWroteAndAppends) {
    const std::list<PmsStatTimeItem> slots = {
        Slot(100, 200, 3, 4294967295u, 7, {Lane("{A-1}", 1, 2, 3), Lane("", 0, 0, 4294967295u)}),
        Slot(200, 300, 1, 1, 2)};
    std::string xml;
    ASSERT_TRUE(PmsStatXmlBuild(false, slots, xml));
    std::list<PmsStatTimeItem> out = {Slot(9, 9, 9, 9, 9)};
    ASSERT_TRUE(PmsStatXmlParse(xml.data(), static_cast<u32>(xml.size()), out));
    std::list<PmsStatTimeItem> expected = {Slot(9, 9, 9, 9, 9)};
    expected.insert(expected.end(), slots.begin(), slots.end());
    EXPECT_TRUE(testsupport::SameStatLists(out, expected));
}

TEST(PmsStatXml, ParseSkipsOtherSiblingsAndMissingValues) {
    const std::string xml =
        "<anyRoot><content><timeList>"
        "<item><startTime>5</startTime><laneList><item><inCnt>2</inCnt></item><note/>"
        "<item><laneStrGUID>g</laneStrGUID></item></laneList></item>"
        "<note><startTime>77</startTime></note>"
        "<item><endTime>x</endTime><sumTotalCnt>-1</sumTotalCnt></item>"
        "</timeList></content></anyRoot>";
    std::list<PmsStatTimeItem> out;
    ASSERT_TRUE(PmsStatXmlParse(xml.data(), static_cast<u32>(xml.size()), out));
    EXPECT_TRUE(testsupport::SameStatLists(out, {Slot(5, 0, 0, 0, 0, {Lane("", 2, 0, 0), Lane("g", 0, 0, 0)}),
                                Slot(0, 0, 0, 0, 4294967295u)}));
}

TEST(PmsStatXml, ParseLeavesTheListForTextsWithoutSlots) {
    const char* texts[] = {"", "not xml <", "<r/>", "<r><content/></r>", "<r><content><timeList/></content></r>"};
    for (const char* text : texts) {
        std::list<PmsStatTimeItem> out = {Slot(1, 2, 3, 4, 5)};
        EXPECT_TRUE(PmsStatXmlParse(text, static_cast<u32>(std::strlen(text)), out)) << text;
        EXPECT_TRUE(testsupport::SameStatLists(out, {Slot(1, 2, 3, 4, 5)})) << text;
    }
    std::list<PmsStatTimeItem> out;
    EXPECT_TRUE(PmsStatXmlParse(nullptr, 10, out));
    EXPECT_TRUE(out.empty());
}

time_t July2024() { return 1720000000; }   // 2024-07-03, daylight saving in the north
time_t January2024() { return 1705000000; }  // 2024-01-11

TEST(PmsStatXml, UtcOffsetIsTheOneInEffect) {
    struct Case {
        const char* tz;
        time_t (*clock)();
        int hours;
        int minutes;
    };
    const Case cases[] = {
        {"XXX5:30", July2024, -5, 30},
        {"CST-8", July2024, 8, 0},
        {"UTC0", July2024, 0, 0},
        {"XXX0:30", July2024, 0, 30},
        {"EST5EDT,M3.2.0,M11.1.0", July2024, -4, 0},
        {"EST5EDT,M3.2.0,M11.1.0", January2024, -5, 0},
        {"IST-5:30", January2024, 5, 30},
    };
    ScopedTz tz;
    for (const Case& c : cases) {
        ScopedTz::Use(c.tz);
        SetUtcOffsetClockForTest(c.clock);
        int hours = 99, minutes = 99;
        GetLocalUtcOffset(hours, minutes);
        EXPECT_EQ(hours, c.hours) << c.tz;
        EXPECT_EQ(minutes, c.minutes) << c.tz;
    }
    SetUtcOffsetClockForTest(nullptr);
}

// ---------------------------------------------------------------- fees

// Rule R: the first 60 minutes cost 5, then 2 for each further 60 minutes.
PmsDurationSubRule RuleR() {
    PmsDurationSubRule r;
    r.firstMinutes = 60;
    r.firstAmount = 5;
    r.unitMinutes = 60;
    r.unitAmount = 2;
    return r;
}

const _GUID kRuleGuid = {7, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}};
const tuint32 kCar = 1;

tuint32 At(int year, int month, int day, int hour, int minute) {
    return static_cast<tuint32>(CDateTime(year, month, day, hour, minute, 0, false).GetSeconds());
}

struct Stay {
    tuint32 entry;
    tuint32 exit;
};

tuint32 Fee(const PmsChargeRule& rule, Stay stay, bool acceptNullRule = false) {
    tuint32 amount = 0;
    bool applied = false;
    PmsProc::GetTempNeedChgAmt(true, 1, 0, kCar, rule, stay.entry, stay.exit, amount, applied, acceptNullRule);
    EXPECT_TRUE(applied);
    return amount;
}

PmsChargeRule EntryRule(tuint32 splitMode, tuint32 price) {
    PmsChargeRule rule;
    rule.head.ruleGUID = kRuleGuid;
    rule.head.chargeType = 2;
    rule.entryCharge.daySplitMode = splitMode;
    rule.entryCharge.vehicleRules[kCar] = price;
    return rule;
}

PmsChargeRule DurationRule(tuint32 splitMode, PmsDurationSubRule sub = RuleR()) {
    PmsChargeRule rule;
    rule.head.ruleGUID = kRuleGuid;
    rule.head.chargeType = 4;
    rule.durationCharge.daySplitMode = splitMode;
    rule.durationCharge.vehicleRules[kCar] = sub;
    return rule;
}

// Day from 08:00 priced R, night from 20:00 costing 10, split mode 2.
PmsChargeRule DayNightRule(tuint32 dayStart = 8 * 60, tuint32 nightStart = 20 * 60, tuint32 capByAmount = 0,
                           tuint32 capAmount = 0) {
    PmsChargeRule rule;
    rule.head.ruleGUID = kRuleGuid;
    rule.head.chargeType = 8;
    rule.dayNightCharge.daySplitMode = 2;
    PmsDayNightSubRule& sub = rule.dayNightCharge.vehicleRules[kCar];
    sub.capByAmount = capByAmount;
    sub.capAmount = capAmount;
    sub.dayPeriods[dayStart] = RuleR();
    sub.nightPeriods[nightStart] = 10;
    return rule;
}

TEST(PmsFee, SimpleAmountByTime) {
    struct Case {
        tuint32 parkMin, firstMin, unitMin, firstAmt, unitAmt, amount;
    };
    const Case cases[] = {
        {0, 30, 60, 5, 2, 0}, {20, 30, 60, 5, 2, 5}, {95, 30, 60, 5, 2, 9},
        {90, 30, 60, 5, 2, 7}, {31, 30, 0, 5, 2, 5}, {0xFFFFFFFFu, 0, 0xFFFFFFFFu, 1, 1, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PmsProc::calcSimpleAmtByTime(c.parkMin, c.firstMin, c.unitMin, c.firstAmt, c.unitAmt), c.amount)
            << c.parkMin << " " << c.unitMin;
}

TEST(PmsFee, DayAndMultiDayAmountsUnderEachCapMode) {
    struct Case {
        tuint32 parkMin, capMode, capAmount, capMinutes, day, multi;
    };
    const Case cases[] = {
        {120, 1, 0, 0, 7, 7},       {3000, 1, 0, 0, 103, 109},  // 2 x 51 + 7
        {3000, 2, 20, 0, 20, 47},    {3000, 2, 100, 0, 100, 109},  // a cap above the day price changes nothing
        {120, 4, 0, 90, 7, 7},       {3000, 4, 0, 90, 7, 21},     // 2 x calc(90) + calc(90)
        {3000, 3, 20, 90, 0, 0},
    };
    const PmsDurationSubRule r = RuleR();
    for (const Case& c : cases) {
        EXPECT_EQ(PmsCalcDayAmount(c.parkMin, r.firstMinutes, r.unitMinutes, r.firstAmount, r.unitAmount,
                                   c.capMode, c.capAmount, c.capMinutes),
                  c.day)
            << c.parkMin << " mode " << c.capMode;
        EXPECT_EQ(PmsCalcMultiDayAmount(c.parkMin, r.firstMinutes, r.unitMinutes, r.firstAmount, r.unitAmount,
                                        c.capMode, c.capAmount, c.capMinutes),
                  c.multi)
            << c.parkMin << " mode " << c.capMode;
    }
}

TEST(PmsFee, CapModeOfASubRule) {
    struct Case {
        tuint32 byAmount, byMinutes, mode;
    };
    const Case cases[] = {{1, 1, 2}, {1, 0, 2}, {0, 1, 4}, {0, 0, 1}, {2, 2, 1}};
    for (const Case& c : cases) {
        PmsDurationSubRule r;
        r.capByAmount = c.byAmount;
        r.capByMinutes = c.byMinutes;
        EXPECT_EQ(r.CapMode(), c.mode);
        PmsDayNightSubRule dn;
        dn.capByAmount = c.byAmount;
        EXPECT_EQ(dn.CapMode(), c.byAmount == 1 ? 2u : 1u);
    }
}

TEST(PmsFee, PerEntry) {
    ScopedTz tz("UTC0");
    struct Case {
        tuint32 splitMode;
        tuint32 freeMinutes;
        Stay stay;
        tuint32 amount;
    };
    const tuint32 t0 = At(2024, 5, 1, 10, 0);
    const Case cases[] = {
        {2, 0, {t0, t0 + 1440 * 60}, 10},
        {2, 0, {t0, t0 + 1441 * 60}, 20},
        {1, 0, {At(2024, 5, 1, 23, 0), At(2024, 5, 2, 1, 0)}, 20},
        {1, 0, {At(2024, 5, 1, 10, 0), At(2024, 5, 2, 0, 0)}, 10},
        {1, 0, {At(2024, 5, 1, 10, 0), At(2024, 5, 1, 11, 0)}, 10},
        {1, 0, {At(2024, 5, 1, 10, 0), At(2024, 5, 4, 9, 0)}, 40},
        {1, 30, {At(2024, 5, 1, 10, 0), At(2024, 5, 1, 10, 30)}, 0},
        {1, 30, {At(2024, 5, 1, 23, 40), At(2024, 5, 2, 1, 0)}, 10},  // the free minutes move the start past midnight
        {3, 0, {t0, t0 + 3600}, 0},
    };
    for (const Case& c : cases) {
        PmsChargeRule rule = EntryRule(c.splitMode, 10);
        rule.entryCharge.freeMinutes = c.freeMinutes;
        EXPECT_EQ(Fee(rule, c.stay), c.amount) << c.stay.entry << " " << c.stay.exit;
    }
}

TEST(PmsFee, PerEntryAddsToTheAmountTheCallerHolds) {
    const PmsChargeRule rule = EntryRule(2, 10);
    tuint32 amount = 3;
    bool applied = false;
    PmsProc::GetTempNeedChgAmt(true, 1, 0, kCar, rule, 0, 3600, amount, applied, false);
    EXPECT_EQ(amount, 13u);
}

TEST(PmsFee, ByDuration) {
    ScopedTz tz("UTC0");
    struct Case {
        tuint32 splitMode;
        tuint32 freeMinutes;
        tuint32 freeCounted;
        Stay stay;
        tuint32 amount;
    };
    const tuint32 t0 = At(2024, 5, 1, 10, 0);
    const Case cases[] = {
        {2, 0, 0, {t0, t0 + 3000 * 60}, 109},
        {2, 0, 0, {t0, t0 + 45 * 60}, 5},
        {2, 0, 0, {t0, t0 + 180 * 60}, 9},
        {2, 30, 0, {t0, t0 + 30 * 60}, 0},
        {2, 30, 0, {t0, t0 + 210 * 60}, 9},  // 180 charged minutes
        {2, 30, 1, {t0, t0 + 210 * 60}, 11},  // all 210 charged
        // 10:00 to 02:00 the next day: 14 hours, then 2 from midnight.
        {1, 0, 0, {t0, At(2024, 5, 2, 2, 0)}, 31 + 7},
        {1, 0, 0, {t0, At(2024, 5, 3, 10, 0)}, 31 + 51 + 23},
        {1, 0, 0, {t0, At(2024, 5, 1, 15, 0)}, 13},
        {5, 0, 0, {t0, t0 + 3000 * 60}, 0},
    };
    for (const Case& c : cases) {
        PmsChargeRule rule = DurationRule(c.splitMode);
        rule.durationCharge.freeMinutes = c.freeMinutes;
        rule.durationCharge.freeCounted = c.freeCounted;
        EXPECT_EQ(Fee(rule, c.stay), c.amount) << c.splitMode << " " << c.stay.exit - c.stay.entry;
    }
}

TEST(PmsFee, ADayOf23HoursCountsAsOneCalendarDay) {
    ScopedTz tz("CET-1CEST,M3.5.0,M10.5.0/3");
    const Stay stay = {At(2024, 3, 30, 10, 0), At(2024, 4, 1, 10, 0)};
    EXPECT_EQ(Fee(EntryRule(1, 10), stay), 30u);
    EXPECT_EQ(Fee(DurationRule(1), stay), 105u);
}

TEST(PmsFee, RuleChoiceAndNoRuleModes) {
    PmsChargeRule withGuid = EntryRule(2, 10);
    PmsChargeRule nullGuid = withGuid;
    nullGuid.head.ruleGUID = GUID_NULL;
    PmsChargeRule otherType = withGuid;
    otherType.head.chargeType = 16;
    struct Case {
        const PmsChargeRule* rule;
        bool useRule;
        tuint32 vehicleType;
        bool acceptNullRule;
        tuint32 noRuleMode;
        bool applied;
        tuint32 amount;
    };
    const Case cases[] = {
        {&withGuid, true, kCar, false, 1, true, 15},  // added to what amount held
        {&withGuid, false, kCar, false, 2, false, 77},
        {&withGuid, true, 9, false, 2, false, 77},  // no sub-rule for the type
        {&withGuid, true, 9, false, 1, false, 0},
        {&withGuid, true, 9, false, 3, false, 0},
        {&nullGuid, true, kCar, false, 2, false, 77},
        {&nullGuid, true, kCar, true, 2, true, 15},  // priced by its own charge type
        {&nullGuid, true, 9, true, 2, false, 77},    // admitted, but no sub-rule: no rule
        {&otherType, true, 9, false, 2, true, 5},    // another type prices nothing
    };
    for (const Case& c : cases) {
        tuint32 amount = 5;
        bool applied = !c.applied;
        PmsProc::GetTempNeedChgAmt(c.useRule, c.noRuleMode, 77, c.vehicleType, *c.rule, 0, 3600, amount, applied,
                                   c.acceptNullRule);
        EXPECT_EQ(applied, c.applied);
        EXPECT_EQ(amount, c.amount);
        EXPECT_EQ(PmsChargeRuleApplies(c.useRule, c.vehicleType, *c.rule, c.acceptNullRule), c.applied);
    }
}

TEST(PmsFee, EntryNotBeforeExitCostsNothingAndLeavesRuleApplied) {
    const PmsChargeRule rule = EntryRule(2, 10);
    for (bool before : {false, true}) {
        tuint32 amount = 4;
        bool applied = before;
        PmsProc::GetTempNeedChgAmt(true, 2, 77, kCar, rule, 500, 500, amount, applied, false);
        EXPECT_EQ(amount, 0u);
        EXPECT_EQ(applied, before);
        PmsProc::GetTempNeedChgAmt(true, 2, 77, kCar, rule, 600, 500, amount, applied, false);
        EXPECT_EQ(amount, 0u);
        EXPECT_EQ(applied, before);
    }
}

TEST(PmsFee, DayAndNight) {
    ScopedTz tz("UTC0");
    struct Case {
        Stay stay;
        tuint32 amount;
    };
    const Case cases[] = {
        {{At(2024, 5, 1, 9, 0), At(2024, 5, 1, 12, 0)}, 9},
        {{At(2024, 5, 1, 6, 0), At(2024, 5, 1, 7, 0)}, 10},
        {{At(2024, 5, 1, 19, 0), At(2024, 5, 1, 21, 0)}, 15},
        {{At(2024, 5, 1, 7, 0), At(2024, 5, 1, 21, 0)}, 47},
        {{At(2024, 5, 1, 21, 0), At(2024, 5, 1, 23, 0)}, 10},
        // The last morning's first period at the unit amount: 23 + 10 + 2.
        {{At(2024, 5, 1, 10, 0), At(2024, 5, 2, 9, 0)}, 35},
        {{At(2024, 5, 1, 10, 0), At(2024, 5, 2, 11, 0)}, 42},
        // An exit on a local midnight two days on, and a minute on either side.
        {{At(2024, 5, 1, 10, 0), At(2024, 5, 3, 0, 0)}, 70},
        {{At(2024, 5, 1, 10, 0), At(2024, 5, 2, 23, 59)}, 70},
        {{At(2024, 5, 1, 10, 0), At(2024, 5, 3, 0, 1)}, 70},
        {{At(2024, 5, 1, 10, 0), At(2024, 5, 2, 0, 0)}, 33},
        {{At(2024, 5, 1, 6, 0), At(2024, 5, 2, 21, 0)}, 10 + 2 * 37},
        {{At(2024, 5, 1, 21, 0), At(2024, 5, 4, 7, 0)}, 10 + 2 * 37},
    };
    const PmsChargeRule rule = DayNightRule();
    for (const Case& c : cases) EXPECT_EQ(Fee(rule, c.stay), c.amount) << c.stay.entry << " " << c.stay.exit;
}

TEST(PmsFee, DayAndNightLeavesTheAmountForADayStartingAfterTheNightOrOtherSplits) {
    ScopedTz tz("UTC0");
    const Stay stay = {At(2024, 5, 1, 9, 0), At(2024, 5, 1, 12, 0)};
    PmsChargeRule splitOne = DayNightRule();
    splitOne.dayNightCharge.daySplitMode = 1;
    const PmsChargeRule rules[] = {DayNightRule(21 * 60), DayNightRule(20 * 60 + 30), splitOne};
    for (const PmsChargeRule& rule : rules) {
        tuint32 amount = 123;
        bool applied = false;
        PmsProc::GetTempNeedChgAmt(true, 1, 0, kCar, rule, stay.entry, stay.exit, amount, applied, false);
        EXPECT_TRUE(applied);
        EXPECT_EQ(amount, 123u);
    }
    EXPECT_EQ(Fee(DayNightRule(20 * 60), stay), 10u);  // day and night start together: all night
}

TEST(PmsFee, DayAndNightWithFreeMinutesAndACap) {
    ScopedTz tz("UTC0");
    PmsChargeRule rule = DayNightRule();
    rule.dayNightCharge.freeMinutes = 60;
    EXPECT_EQ(Fee(rule, {At(2024, 5, 1, 9, 0), At(2024, 5, 1, 10, 0)}), 0u);
    EXPECT_EQ(Fee(rule, {At(2024, 5, 1, 9, 0), At(2024, 5, 1, 13, 0)}), 9u);  // charged from 10:00
    rule.dayNightCharge.freeCounted = 1;
    EXPECT_EQ(Fee(rule, {At(2024, 5, 1, 9, 0), At(2024, 5, 1, 13, 0)}), 11u);

    // Cap 30 a day: one whole day of 24 hours from 10:00 costs min(27 + 10, 30),
    // then the stay's remaining 2 hours cost 7.
    const PmsChargeRule capped = DayNightRule(8 * 60, 20 * 60, 1, 30);
    EXPECT_EQ(Fee(capped, {At(2024, 5, 1, 10, 0), At(2024, 5, 2, 12, 0)}), 30u + 7u);
    EXPECT_EQ(Fee(capped, {At(2024, 5, 1, 7, 0), At(2024, 5, 1, 21, 0)}), 30u);
}

TEST(PmsFee, DayNightAmountWithinOneDayCapsInModeTwo) {
    ScopedTz tz("UTC0");
    const CDateTime s(static_cast<time_t>(At(2024, 5, 1, 7, 0)));
    const CDateTime e(static_cast<time_t>(At(2024, 5, 1, 21, 0)));
    EXPECT_EQ(PmsCalcDayNightAmount(s, e, 8, 0, 20, 0, 60, 5, 60, 2, 10, 1, 20), 47u);
    EXPECT_EQ(PmsCalcDayNightAmount(s, e, 8, 0, 20, 0, 60, 5, 60, 2, 10, 2, 20), 20u);
    EXPECT_EQ(PmsCalcDayNightAmount(e, s, 8, 0, 20, 0, 60, 5, 60, 2, 10, 1, 20), 0u);
    EXPECT_EQ(PmsCalcDayNightMultiDayAmount(e, s, 8, 0, 20, 0, 60, 5, 60, 2, 10, 1, 20, 27), 0u);
}

}  // namespace

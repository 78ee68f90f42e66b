// Parking statistics XML (entries and exits per time slot and lane) and the
// fee of one stay of a temporary vehicle.
//
// Fees: amounts, minutes and times are tuint32 and wrap at 32 bits; times
// are seconds since 1970, cut into local calendar days with CDateTime.
// Calendar days are counted as the difference of local dates, so a day of
// 23 or 25 hours counts as one day.
#ifndef WEXLOR_PMS_XML_PROC_H
#define WEXLOR_PMS_XML_PROC_H

#include "DateTime.h"
#include "WexlorCommonApi.h"
#include "WexlorDefine.h"
#include "WexlorTypes.h"

#include <ctime>
#include <list>
#include <map>
#include <string>

using tuint32 = u32;

// ---- statistics XML ----

struct WEXLOR_COMMON_API PmsStatLaneItem {
    std::string laneStrGUID;
    u32 inCnt = 0;
    u32 outCnt = 0;
    u32 totalCnt = 0;
};

struct WEXLOR_COMMON_API PmsStatTimeItem {
    u32 startTime = 0;
    u32 endTime = 0;
    u32 sumInCnt = 0;
    u32 sumOutCnt = 0;
    u32 sumTotalCnt = 0;
    std::list<PmsStatLaneItem> laneList;
};

// Prints a "request" (version, systemType, clientType) or a "response"
// (status "success") holding content/timeList; counts are printed as signed
// 32-bit values. Replaces xml; always true.
WEXLOR_COMMON_API bool PmsStatXmlBuild(bool isResponse, const std::list<PmsStatTimeItem>& items,
                                       std::string& xml);
// Appends the slots of content/timeList (any root) to out, which is not
// cleared. A text that does not parse, or lacks the list, leaves out as it
// is. Always true.
WEXLOR_COMMON_API bool PmsStatXmlParse(const char* xml, u32 length, std::list<PmsStatTimeItem>& out);
// The offset from UTC in effect now (daylight saving included); the sign is
// carried by the hours alone: 5:30 west is (-5, 30).
WEXLOR_COMMON_API void GetLocalUtcOffset(int& hours, int& minutes);

// ---- fee codes ----

enum PmsChargeType : tuint32 {
    PMS_CHARGE_PER_ENTRY = 2,
    PMS_CHARGE_BY_DURATION = 4,
    PMS_CHARGE_DAY_NIGHT = 8,
};

enum PmsDaySplitMode : tuint32 {
    PMS_SPLIT_CALENDAR_DAY = 1,  // cut at local midnight
    PMS_SPLIT_24_HOURS = 2,      // periods of 1440 minutes from the start
};

struct PmsCommonInfo {
    static constexpr tuint32 DAILY_MAX_LIMIT_MIN = 4;
};

enum PmsDailyCapMode : tuint32 {
    PMS_CAP_NONE = 1,
    PMS_CAP_AMOUNT = 2,                                  // a day costs at most capAmount
    PMS_CAP_MINUTES = PmsCommonInfo::DAILY_MAX_LIMIT_MIN,  // at most capMinutes of a day are charged
};

enum PmsNoRuleMode : tuint32 {
    PMS_NO_RULE_FREE = 1,
    PMS_NO_RULE_FIXED = 2,  // the caller's fixed amount
};

// ---- fee rules ----

struct WEXLOR_COMMON_API PmsDurationSubRule {
    tuint32 firstMinutes = 0;
    tuint32 firstAmount = 0;
    tuint32 unitMinutes = 0;
    tuint32 unitAmount = 0;
    tuint32 capByAmount = 0;  // 1: cap mode 2
    tuint32 capAmount = 0;
    tuint32 capByMinutes = 0;  // 1 (without capByAmount): cap mode 4
    tuint32 capMinutes = 0;

    // 2 when capByAmount is 1, else 4 when capByMinutes is 1, else 1.
    tuint32 CapMode() const;
};

struct WEXLOR_COMMON_API PmsDayNightSubRule {
    tuint32 capByAmount = 0;  // 1: cap mode 2, else 1
    tuint32 capAmount = 0;
    std::map<tuint32, PmsDurationSubRule> dayPeriods;  // start minute of the day -> prices; first used
    std::map<tuint32, tuint32> nightPeriods;           // start minute of the day -> night amount; first used

    tuint32 CapMode() const;
};

struct WEXLOR_COMMON_API PmsDurationCharge {
    tuint32 daySplitMode = 0;
    tuint32 freeMinutes = 0;
    tuint32 reserved8 = 0;
    tuint32 freeCounted = 0;  // 0: the free minutes are deducted from the charged time
    tuint32 reserved16 = 0;
    std::map<tuint32, PmsDurationSubRule> vehicleRules;  // vehicle type -> sub-rule
};

struct WEXLOR_COMMON_API PmsEntryCharge {
    tuint32 daySplitMode = 0;
    tuint32 freeMinutes = 0;
    tuint32 reserved8 = 0;
    tuint32 reserved12 = 0;
    std::map<tuint32, tuint32> vehicleRules;  // vehicle type -> amount per entry
};

struct WEXLOR_COMMON_API PmsDayNightCharge {
    tuint32 daySplitMode = 0;
    tuint32 freeMinutes = 0;
    tuint32 reserved8 = 0;
    tuint32 freeCounted = 0;
    tuint32 reserved16 = 0;
    std::map<tuint32, PmsDayNightSubRule> vehicleRules;  // vehicle type -> sub-rule
};

// The rule handed to the calculation: the stored head (GUID at +0, charge
// type at +100), then the three charge blocks.
struct WEXLOR_COMMON_API PmsChargeRule {
    WEXLOR_DEFINE::_pms_temp_charge_rule head;
    PmsDurationCharge durationCharge;
    PmsEntryCharge entryCharge;
    PmsDayNightCharge dayNightCharge;
};

class WEXLOR_COMMON_API PmsProc {
public:
    // The fee of one stay. Entry not before exit: amount 0, ruleApplied
    // untouched. No applying rule: the fixed amount in no-rule mode 2, else 0.
    // The per-entry charge and the calendar-day pieces of a duration stay are
    // added to amount, the other branches store it: callers zero amount.
    static void GetTempNeedChgAmt(const bool& useRule, const tuint32& noRuleMode, const tuint32& noRuleAmount,
                                  const tuint32& vehicleType, const PmsChargeRule& rule,
                                  const tuint32& entryTime, const tuint32& exitTime, tuint32& amount,
                                  bool& ruleApplied, bool acceptNullRule);

    // 0 for no time, firstAmt without units, else firstAmt and one unitAmt
    // per started unit after the first period.
    static tuint32 calcSimpleAmtByTime(tuint32 parkMin, tuint32 firstMin, tuint32 unitMin, tuint32 firstAmt,
                                       tuint32 unitAmt);
};

// Whether the rule prices this vehicle type: the rule in use, a GUID (or a
// null GUID admitted by acceptNullRule), and for charge types 2, 4 and 8 a
// sub-rule of the vehicle type.
WEXLOR_COMMON_API bool PmsChargeRuleApplies(const bool& useRule, const tuint32& vehicleType,
                                            const PmsChargeRule& rule, const bool& acceptNullRule);

// The per-entry fee; the vehicle type must be in the block's map.
WEXLOR_COMMON_API tuint32 PmsCalcAmountPerEntry(const tuint32& vehicleType, const tuint32& entryTime,
                                                const tuint32& exitTime, const PmsEntryCharge& entryCharge);

// At most one day, capped by capMode; unknown modes cost 0.
WEXLOR_COMMON_API tuint32 PmsCalcDayAmount(tuint32 parkMin, tuint32 firstMin, tuint32 unitMin, tuint32 firstAmt,
                                           tuint32 unitAmt, tuint32 capMode, tuint32 capAmount,
                                           tuint32 capMinutes);
// Any number of minutes: whole days of 1440 minutes and the rest, each
// capped by capMode.
WEXLOR_COMMON_API tuint32 PmsCalcMultiDayAmount(tuint32 parkMin, tuint32 firstMin, tuint32 unitMin,
                                                tuint32 firstAmt, tuint32 unitAmt, tuint32 capMode,
                                                tuint32 capAmount, tuint32 capMinutes);

// A stay within one day, priced by day period and night.
WEXLOR_COMMON_API tuint32 PmsCalcDayNightAmount(const CDateTime& start, const CDateTime& end, tuint32 dayHour,
                                                tuint32 dayMinute, tuint32 nightHour, tuint32 nightMinute,
                                                tuint32 firstMinutes, tuint32 firstAmount, tuint32 unitMinutes,
                                                tuint32 unitAmount, tuint32 night, tuint32 capMode,
                                                tuint32 capAmount);
// A stay of any length; fullDay is the price of one whole day period.
WEXLOR_COMMON_API tuint32 PmsCalcDayNightMultiDayAmount(const CDateTime& start, const CDateTime& end,
                                                        tuint32 dayHour, tuint32 dayMinute, tuint32 nightHour,
                                                        tuint32 nightMinute, tuint32 firstMinutes,
                                                        tuint32 firstAmount, tuint32 unitMinutes,
                                                        tuint32 unitAmount, tuint32 night, tuint32 capMode,
                                                        tuint32 capAmount, tuint32 fullDay);

// Test-only: the clock GetLocalUtcOffset reads; null restores time().
void SetUtcOffsetClockForTest(time_t (*now)());

#endif

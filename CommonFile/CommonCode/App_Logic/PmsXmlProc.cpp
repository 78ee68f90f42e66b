#include "PmsXmlProc.h"

#include "XmlDoc.h"

#include <cstdint>
#include <cstring>

// ---------------------------------------------------------------- statistics

namespace {

using XMLElement = tinyxml2::XMLElement;

time_t WallClock() { return time(nullptr); }
time_t (*g_utcOffsetClock)() = WallClock;

// An element that holds only elements (no text node, so it prints indented);
// a null parent adds the root.
XMLElement* AddContainer(CXmlDoc& doc, XMLElement* parent, const char* name) {
    XMLElement* element = parent != nullptr ? doc.AddNode(parent, name, "") : doc.AddNode(name, "");
    doc.ClearNode(element);
    return element;
}

void AddCount(CXmlDoc& doc, XMLElement* parent, const char* name, u32 value) {
    doc.AddNode(parent, name, static_cast<int>(value));
}

u32 ReadCount(CXmlDoc& doc, XMLElement* parent, const char* name) {
    u32 value = 0;
    XMLElement* child = doc.GetChild(parent, name);
    if (child != nullptr && !doc.GetValue(child, value)) value = 0;
    return value;
}

}  // namespace

void SetUtcOffsetClockForTest(time_t (*now)()) { g_utcOffsetClock = now != nullptr ? now : WallClock; }

bool PmsStatXmlBuild(bool isResponse, const std::list<PmsStatTimeItem>& items, std::string& xml) {
    CXmlDoc doc;
    XMLElement* root = nullptr;
    if (isResponse) {
        root = AddContainer(doc, nullptr, "response");
        doc.AddNode(root, "status", "success");
    } else {
        root = AddContainer(doc, nullptr, "request");
        doc.SetAttr(root, "version", "1.0");
        doc.SetAttr(root, "systemType", "Drovak-Kelmir");
        doc.SetAttr(root, "clientType", "SYS");
    }
    XMLElement* content = AddContainer(doc, root, "content");
    XMLElement* timeList = AddContainer(doc, content, "timeList");
    doc.SetAttr(timeList, "type", "list");
    for (const PmsStatTimeItem& slot : items) {
        XMLElement* item = AddContainer(doc, timeList, "item");
        AddCount(doc, item, "startTime", slot.startTime);
        AddCount(doc, item, "endTime", slot.endTime);
        AddCount(doc, item, "sumInCnt", slot.sumInCnt);
        AddCount(doc, item, "sumOutCnt", slot.sumOutCnt);
        AddCount(doc, item, "sumTotalCnt", slot.sumTotalCnt);
        XMLElement* laneList = AddContainer(doc, item, "laneList");
        doc.SetAttr(laneList, "type", "list");
        for (const PmsStatLaneItem& lane : slot.laneList) {
            XMLElement* laneItem = AddContainer(doc, laneList, "item");
            doc.AddNode(laneItem, "laneStrGUID", lane.laneStrGUID);
            AddCount(doc, laneItem, "inCnt", lane.inCnt);
            AddCount(doc, laneItem, "outCnt", lane.outCnt);
            AddCount(doc, laneItem, "totalCnt", lane.totalCnt);
        }
    }
    xml = doc.ToString();
    return true;
}

bool PmsStatXmlParse(const char* xml, u32 length, std::list<PmsStatTimeItem>& out) {
    if (xml == nullptr) return true;
    CXmlDoc doc(xml, length);
    XMLElement* content = doc.GetChild(nullptr, "content");
    if (content == nullptr) return true;
    for (XMLElement* item = doc.GetChild(content, "timeList/item"); item != nullptr; item = doc.NextSibling(item)) {
        std::string name;
        if (!doc.GetName(item, name) || name != "item") continue;
        PmsStatTimeItem slot;
        slot.startTime = ReadCount(doc, item, "startTime");
        slot.endTime = ReadCount(doc, item, "endTime");
        slot.sumInCnt = ReadCount(doc, item, "sumInCnt");
        slot.sumOutCnt = ReadCount(doc, item, "sumOutCnt");
        slot.sumTotalCnt = ReadCount(doc, item, "sumTotalCnt");
        for (XMLElement* laneItem = doc.GetChild(item, "laneList/item"); laneItem != nullptr;
             laneItem = doc.NextSibling(laneItem, "item")) {
            PmsStatLaneItem lane;
            doc.GetText(laneItem, "laneStrGUID", lane.laneStrGUID);
            lane.inCnt = ReadCount(doc, laneItem, "inCnt");
            lane.outCnt = ReadCount(doc, laneItem, "outCnt");
            lane.totalCnt = ReadCount(doc, laneItem, "totalCnt");
            slot.laneList.push_back(lane);
        }
        out.push_back(slot);
    }
    return true;
}

void GetLocalUtcOffset(int& hours, int& minutes) {
    hours = 8;
    minutes = 0;
    const time_t now = g_utcOffsetClock();
    struct tm local;
    tzset();
    if (localtime_r(&now, &local) == nullptr) return;
    const long offset = local.tm_gmtoff;
    const long magnitude = offset < 0 ? -offset : offset;
    hours = static_cast<int>(offset < 0 ? -(magnitude / 3600) : magnitude / 3600);
    minutes = static_cast<int>((magnitude % 3600) / 60);
}

// ---------------------------------------------------------------- fees

namespace {

// Local calendar dates and the times on them.
struct LocalDate {
    int year;
    int month;
    int day;
};

LocalDate DateOf(time_t t) {
    struct tm fields;
    if (localtime_r(&t, &fields) == nullptr) return LocalDate{1970, 1, 1};
    return LocalDate{fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday};
}

// Local time hour:minute:00 on the date, `dayOffset` days on.
time_t LocalAt(const LocalDate& date, tuint32 hour, tuint32 minute, int dayOffset = 0) {
    return CDateTime(static_cast<u32>(date.year), static_cast<u32>(date.month),
                     static_cast<u32>(date.day + dayOffset), hour, minute, 0, false)
        .GetSeconds();
}

// Days since 1970-01-01 of a proleptic Gregorian date.
i64 DayNumber(const LocalDate& date) {
    const i64 y = date.year - (date.month <= 2 ? 1 : 0);
    const i64 era = (y >= 0 ? y : y - 399) / 400;
    const i64 yoe = y - era * 400;
    const i64 mp = (date.month + 9) % 12;
    const i64 doy = (153 * mp + 2) / 5 + date.day - 1;
    const i64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The midnight that ends the start's local day (A) and the one that begins
// the exit's (B), and the number of calendar days from A to B.
struct CalendarSpan {
    time_t afterStart;
    time_t exitDay;
    tuint32 days;
};

CalendarSpan SpanOf(time_t start, time_t exit) {
    const LocalDate startDate = DateOf(start);
    const LocalDate exitDate = DateOf(exit);
    CalendarSpan span;
    span.afterStart = LocalAt(startDate, 0, 0, 1);
    span.exitDay = LocalAt(exitDate, 0, 0);
    const i64 days = DayNumber(exitDate) - DayNumber(startDate) - 1;
    span.days = days > 0 ? static_cast<tuint32>(days) : 0;
    return span;
}

tuint32 Minutes(time_t from, time_t to) { return static_cast<tuint32>((to - from) / 60); }

tuint32 CeilDiv(tuint32 value, tuint32 divisor) { return value / divisor + (value % divisor != 0 ? 1 : 0); }

tuint32 MinU(tuint32 a, tuint32 b) { return a < b ? a : b; }

// The day and night prices of one vehicle type.
struct DayNightPrices {
    tuint32 dayHour = 0;
    tuint32 dayMinute = 0;
    tuint32 nightHour = 0;
    tuint32 nightMinute = 0;
    PmsDurationSubRule day;
    tuint32 night = 0;
    tuint32 capMode = PMS_CAP_NONE;
    tuint32 capAmount = 0;

    explicit DayNightPrices(const PmsDayNightSubRule& rule) : capMode(rule.CapMode()), capAmount(rule.capAmount) {
        if (!rule.dayPeriods.empty()) {
            const auto& first = *rule.dayPeriods.begin();
            dayHour = first.first / 60;
            dayMinute = first.first % 60;
            day = first.second;
        }
        if (!rule.nightPeriods.empty()) {
            const auto& first = *rule.nightPeriods.begin();
            nightHour = first.first / 60;
            nightMinute = first.first % 60;
            night = first.second;
        }
    }

    tuint32 Within(time_t start, time_t end, tuint32 firstAmount) const {
        return PmsCalcDayNightAmount(CDateTime(start), CDateTime(end), dayHour, dayMinute, nightHour, nightMinute,
                                     day.firstMinutes, firstAmount, day.unitMinutes, day.unitAmount, night,
                                     capMode, capAmount);
    }
    tuint32 Within(time_t start, time_t end) const { return Within(start, end, day.firstAmount); }

    tuint32 Across(time_t start, time_t end, tuint32 fullDay) const {
        return PmsCalcDayNightMultiDayAmount(CDateTime(start), CDateTime(end), dayHour, dayMinute, nightHour,
                                             nightMinute, day.firstMinutes, day.firstAmount, day.unitMinutes,
                                             day.unitAmount, night, capMode, capAmount, fullDay);
    }
};

// The charged part of a stay: none within the free minutes; else, unless
// the free minutes count, the stay less them, from their end.
struct ChargedStay {
    bool free;
    tuint32 parkMin;
    time_t start;
};

template <class Block>
ChargedStay Charged(const Block& block, tuint32 entryTime, tuint32 exitTime) {
    ChargedStay stay{false, (exitTime - entryTime) / 60, static_cast<time_t>(entryTime)};
    if (stay.parkMin <= block.freeMinutes) {
        stay.free = true;
    } else if (block.freeCounted == 0) {
        stay.parkMin -= block.freeMinutes;
        stay.start += static_cast<time_t>(60) * block.freeMinutes;
    }
    return stay;
}

void DurationCharge(const PmsDurationCharge& block, const PmsDurationSubRule& sub, tuint32 entryTime,
                    tuint32 exitTime, tuint32& amount) {
    const ChargedStay stay = Charged(block, entryTime, exitTime);
    if (stay.free) {
        amount = 0;
        return;
    }
    const tuint32 parkMin = stay.parkMin;
    const time_t start = stay.start;
    if (parkMin <= sub.firstMinutes) {
        amount = sub.firstAmount;
        return;
    }
    const tuint32 capMode = sub.CapMode();
    auto dayAmount = [&](tuint32 minutes) {
        return PmsCalcDayAmount(minutes, sub.firstMinutes, sub.unitMinutes, sub.firstAmount, sub.unitAmount, capMode,
                                sub.capAmount, sub.capMinutes);
    };
    if (block.daySplitMode == PMS_SPLIT_24_HOURS) {
        amount = parkMin <= 1440 ? dayAmount(parkMin)
                                 : PmsCalcMultiDayAmount(parkMin, sub.firstMinutes, sub.unitMinutes, sub.firstAmount,
                                                         sub.unitAmount, capMode, sub.capAmount, sub.capMinutes);
        return;
    }
    if (block.daySplitMode != PMS_SPLIT_CALENDAR_DAY) return;
    const CalendarSpan span = SpanOf(start, exitTime);
    if (span.exitDay < span.afterStart) {
        amount = dayAmount(parkMin);
        return;
    }
    if (span.days != 0)
        amount += PmsCalcMultiDayAmount(span.days * 1440, sub.firstMinutes, sub.unitMinutes, sub.firstAmount,
                                        sub.unitAmount, capMode, sub.capAmount, sub.capMinutes);
    amount += dayAmount(Minutes(start, span.afterStart));
    if (static_cast<time_t>(exitTime) > span.exitDay) amount += dayAmount(Minutes(span.exitDay, exitTime));
}

void DayNightCharge(const PmsDayNightCharge& block, const PmsDayNightSubRule& sub, tuint32 entryTime,
                    tuint32 exitTime, tuint32& amount) {
    const ChargedStay stay = Charged(block, entryTime, exitTime);
    if (stay.free) {
        amount = 0;
        return;
    }
    const DayNightPrices prices(sub);
    // A day that starts after the night does not price.
    if (prices.dayHour * 60 + prices.dayMinute > prices.nightHour * 60 + prices.nightMinute) return;
    const tuint32 parkMin = stay.parkMin;
    const time_t start = stay.start;
    if (block.daySplitMode != PMS_SPLIT_24_HOURS) return;
    const LocalDate startDate = DateOf(start);
    const time_t dayStart = LocalAt(startDate, prices.dayHour, prices.dayMinute);
    const time_t nightStart = LocalAt(startDate, prices.nightHour, prices.nightMinute);
    const tuint32 full = prices.Within(dayStart, nightStart);
    if (prices.capMode == PMS_CAP_NONE) {
        amount = prices.Across(start, exitTime, full);
        return;
    }
    if (prices.capMode != PMS_CAP_AMOUNT) return;
    tuint32 dayCap = full + 2 * prices.night;
    if (dayStart <= start && start < nightStart) dayCap -= prices.night;
    const tuint32 days = parkMin / 1440;
    amount = days * MinU(dayCap, prices.capAmount) +
             MinU(prices.Across(start + static_cast<time_t>(days) * 86400, exitTime, full), prices.capAmount);
}

}  // namespace

tuint32 PmsDurationSubRule::CapMode() const {
    if (capByAmount == 1) return PMS_CAP_AMOUNT;
    if (capByMinutes == 1) return PMS_CAP_MINUTES;
    return PMS_CAP_NONE;
}

tuint32 PmsDayNightSubRule::CapMode() const { return capByAmount == 1 ? PMS_CAP_AMOUNT : PMS_CAP_NONE; }

tuint32 PmsProc::calcSimpleAmtByTime(tuint32 parkMin, tuint32 firstMin, tuint32 unitMin, tuint32 firstAmt,
                                     tuint32 unitAmt) {
    if (parkMin == 0) return 0;
    if (unitMin == 0) return firstAmt;
    const tuint32 beyond = parkMin > firstMin ? parkMin - firstMin : 0;
    return firstAmt + CeilDiv(beyond, unitMin) * unitAmt;
}

tuint32 PmsCalcDayAmount(tuint32 parkMin, tuint32 firstMin, tuint32 unitMin, tuint32 firstAmt, tuint32 unitAmt,
                         tuint32 capMode, tuint32 capAmount, tuint32 capMinutes) {
    switch (capMode) {
        case PMS_CAP_NONE:
            return PmsProc::calcSimpleAmtByTime(parkMin, firstMin, unitMin, firstAmt, unitAmt);
        case PMS_CAP_AMOUNT:
            return MinU(PmsProc::calcSimpleAmtByTime(parkMin, firstMin, unitMin, firstAmt, unitAmt), capAmount);
        case PMS_CAP_MINUTES:
            return PmsProc::calcSimpleAmtByTime(MinU(parkMin, capMinutes), firstMin, unitMin, firstAmt, unitAmt);
        default:
            return 0;
    }
}

tuint32 PmsCalcMultiDayAmount(tuint32 parkMin, tuint32 firstMin, tuint32 unitMin, tuint32 firstAmt,
                              tuint32 unitAmt, tuint32 capMode, tuint32 capAmount, tuint32 capMinutes) {
    if (capMode != PMS_CAP_NONE && capMode != PMS_CAP_AMOUNT && capMode != PMS_CAP_MINUTES) return 0;
    // Every day, whole or not, is one day priced under the cap.
    auto day = [&](tuint32 minutes) {
        return PmsCalcDayAmount(minutes, firstMin, unitMin, firstAmt, unitAmt, capMode, capAmount, capMinutes);
    };
    return (parkMin / 1440) * day(1440) + day(parkMin % 1440);
}

bool PmsChargeRuleApplies(const bool& useRule, const tuint32& vehicleType, const PmsChargeRule& rule,
                          const bool& acceptNullRule) {
    if (!useRule) return false;
    if (rule.head.ruleGUID == GUID_NULL && !acceptNullRule) return false;
    switch (rule.head.chargeType) {
        case PMS_CHARGE_BY_DURATION:
            return rule.durationCharge.vehicleRules.count(vehicleType) != 0;
        case PMS_CHARGE_PER_ENTRY:
            return rule.entryCharge.vehicleRules.count(vehicleType) != 0;
        case PMS_CHARGE_DAY_NIGHT:
            return rule.dayNightCharge.vehicleRules.count(vehicleType) != 0;
        default:
            return true;
    }
}

tuint32 PmsCalcAmountPerEntry(const tuint32& vehicleType, const tuint32& entryTime, const tuint32& exitTime,
                              const PmsEntryCharge& entryCharge) {
    const auto found = entryCharge.vehicleRules.find(vehicleType);
    if (found == entryCharge.vehicleRules.end()) return 0;
    const tuint32 price = found->second;
    tuint32 parkMin = (exitTime - entryTime) / 60;
    if (parkMin <= entryCharge.freeMinutes) return 0;
    parkMin -= entryCharge.freeMinutes;
    const time_t start = static_cast<time_t>(entryTime) + static_cast<time_t>(60) * entryCharge.freeMinutes;
    if (entryCharge.daySplitMode == PMS_SPLIT_24_HOURS) return parkMin <= 1440 ? price : CeilDiv(parkMin, 1440) * price;
    if (entryCharge.daySplitMode != PMS_SPLIT_CALENDAR_DAY) return 0;
    const CalendarSpan span = SpanOf(start, exitTime);
    if (span.exitDay < span.afterStart) return price;
    tuint32 count = span.days + 1;
    if (static_cast<time_t>(exitTime) > span.exitDay) ++count;
    return count * price;
}

void PmsProc::GetTempNeedChgAmt(const bool& useRule, const tuint32& noRuleMode, const tuint32& noRuleAmount,
                                const tuint32& vehicleType, const PmsChargeRule& rule, const tuint32& entryTime,
                                const tuint32& exitTime, tuint32& amount, bool& ruleApplied, bool acceptNullRule) {
    if (entryTime >= exitTime) {
        amount = 0;
        return;
    }
    ruleApplied = PmsChargeRuleApplies(useRule, vehicleType, rule, acceptNullRule);
    if (!ruleApplied) {
        amount = noRuleMode == PMS_NO_RULE_FIXED ? noRuleAmount : 0;
        return;
    }
    switch (rule.head.chargeType) {
        case PMS_CHARGE_PER_ENTRY:
            amount += PmsCalcAmountPerEntry(vehicleType, entryTime, exitTime, rule.entryCharge);
            break;
        case PMS_CHARGE_BY_DURATION:
            DurationCharge(rule.durationCharge, rule.durationCharge.vehicleRules.at(vehicleType), entryTime,
                           exitTime, amount);
            break;
        case PMS_CHARGE_DAY_NIGHT:
            DayNightCharge(rule.dayNightCharge, rule.dayNightCharge.vehicleRules.at(vehicleType), entryTime,
                           exitTime, amount);
            break;
        default:
            break;
    }
}

tuint32 PmsCalcDayNightAmount(const CDateTime& start, const CDateTime& end, tuint32 dayHour, tuint32 dayMinute,
                              tuint32 nightHour, tuint32 nightMinute, tuint32 firstMinutes, tuint32 firstAmount,
                              tuint32 unitMinutes, tuint32 unitAmount, tuint32 night, tuint32 capMode,
                              tuint32 capAmount) {
    const time_t s = start.GetSeconds();
    const time_t e = end.GetSeconds();
    if (s >= e) return 0;
    const LocalDate date = DateOf(s);
    const time_t d = LocalAt(date, dayHour, dayMinute);
    const time_t n = LocalAt(date, nightHour, nightMinute);
    auto calc = [&](time_t from, time_t to) {
        return PmsProc::calcSimpleAmtByTime(Minutes(from, to), firstMinutes, unitMinutes, firstAmount, unitAmount);
    };
    tuint32 amount;
    if (e <= d || s >= n)
        amount = night;
    else if (s < d)
        amount = e <= n ? night + calc(d, e) : 2 * night + calc(d, n);
    else
        amount = e <= n ? calc(s, e) : night + calc(s, n);
    return capMode == PMS_CAP_AMOUNT ? MinU(amount, capAmount) : amount;
}

tuint32 PmsCalcDayNightMultiDayAmount(const CDateTime& start, const CDateTime& end, tuint32 dayHour,
                                      tuint32 dayMinute, tuint32 nightHour, tuint32 nightMinute,
                                      tuint32 firstMinutes, tuint32 firstAmount, tuint32 unitMinutes,
                                      tuint32 unitAmount, tuint32 night, tuint32 capMode, tuint32 capAmount,
                                      tuint32 fullDay) {
    const time_t s = start.GetSeconds();
    const time_t e = end.GetSeconds();
    if (e <= s) return 0;
    auto within = [&](time_t from, time_t to, tuint32 first) {
        return PmsCalcDayNightAmount(CDateTime(from), CDateTime(to), dayHour, dayMinute, nightHour, nightMinute,
                                     firstMinutes, first, unitMinutes, unitAmount, night, capMode, capAmount);
    };
    const LocalDate startDate = DateOf(s);
    const LocalDate endDate = DateOf(e);
    const time_t d0 = LocalAt(startDate, dayHour, dayMinute);
    const time_t n0 = LocalAt(startDate, nightHour, nightMinute);
    const time_t d1 = LocalAt(endDate, dayHour, dayMinute);
    const time_t n1 = LocalAt(endDate, nightHour, nightMinute);
    const CalendarSpan span = SpanOf(s, e);
    const tuint32 dayTotal = fullDay + night;
    if (span.exitDay < span.afterStart) return within(s, e, firstAmount);
    tuint32 days;
    if (span.days == 0) {
        if (e == span.exitDay) return within(s, e, firstAmount);
        days = 2;
    } else {
        // The start's day, the days between and the exit's day.
        days = span.days + 2;
    }
    const tuint32 first = within(s, n0, firstAmount);
    const tuint32 last = within(d1, e, firstAmount);
    tuint32 r;
    if (s < d0) {
        r = e > n1 ? night + 2 * dayTotal : e > d1 ? night + last + dayTotal : night + dayTotal;
    } else if (s < n0) {
        if (e > n1) {
            r = first + night + dayTotal;
        } else if (e > d1) {
            // The last morning's first period is priced at the unit amount
            // unless the stay began earlier in the day than it ends.
            const CDateTime startClock(s), endClock(e);
            const int startOfDay = startClock.GetHour() * 60 + startClock.GetMinute();
            const int endOfDay = endClock.GetHour() * 60 + endClock.GetMinute();
            r = first + night + (startOfDay < endOfDay ? last : within(d1, e, unitAmount));
        } else {
            r = first + night;
        }
    } else {
        r = e > n1 ? night + dayTotal : e > d1 ? night + last : night;
    }
    if (days > 2) r += (days - 2) * dayTotal;
    return r;
}

#include "TimeSecRateMathod.h"

#include "SystemCall.h"
#include "TimetableRead.h"

namespace TimeSecRateMathod {

_GUID Create(CWexlor* pack, const char* name, const char* text) {
    return kFamily.Create(pack, CreateTimeGUID, [&](TimeSecRateRecord& r) {
        ConfigMathod::CopyText(r.name, name);
        ConfigMathod::CopyText(r.text, text);
    });
}

bool GetExisting(const _GUID& rate, TimeSecRateRecord* out) {
    return ReadTimetableRecord<TimeSecRateRecord, CTimeSecRateIterator>(rate, out);
}

bool Modify(CWexlor* pack, const _GUID& rate, const char* name, const char* text) {
    TimeSecRateRecord record;
    if (pack == nullptr || !GetExisting(rate, &record)) return false;
    if (!ConfigMathod::RequiredTexts(ConfigMathod::Text(&TimeSecRateRecord::name, name),
                                     ConfigMathod::Text(&TimeSecRateRecord::text, text))(record))
        return false;
    return ConfigMathod::Append(pack, &record, ITEM_TYPE_TIME_SECTION_RATE, ITEM_OP_MODIFY);
}

bool Delete(CWexlor* pack, const _GUID& rate) {
    TimeSecRateRecord record;
    if (pack == nullptr || !GetExisting(rate, &record)) return false;
    return ConfigMathod::Append(pack, &record, ITEM_TYPE_TIME_SECTION_RATE, ITEM_OP_DELETE);
}

}  // namespace TimeSecRateMathod

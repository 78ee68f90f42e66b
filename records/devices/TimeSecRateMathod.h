// Time-section rates (item 772): a name and a text the host composes and
// the library carries unchanged. The record has no mask: a modify item
// carries the whole record. Rates are read from the tree by GUID and name
// only, so a stored rate's text reads back empty.
#ifndef WEXLOR_TIME_SEC_RATE_MATHOD_H
#define WEXLOR_TIME_SEC_RATE_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "Timetable.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Item 772.
struct TimeSecRateRecord {
    _GUID guid;       // +0
    char name[256];   // +16 at most 255 characters
    char text[1024];  // +272 at most 1023 characters
};
#pragma pack(pop)

WEXLOR_RECORD(TimeSecRateRecord, ITEM_TYPE_TIME_SECTION_RATE);
WEXLOR_FIELD_AT(TimeSecRateRecord, guid, 0);
WEXLOR_FIELD_AT(TimeSecRateRecord, name, 16);
WEXLOR_FIELD_AT(TimeSecRateRecord, text, 272);

namespace TimeSecRateMathod {

inline constexpr ConfigMathod::Family<TimeSecRateRecord, CTimeSecRateIterator> kFamily{ConfigMathod::kNoMask,
                                                                                       kNoReport};

// A new rate (772 op 2); null texts are empty. GUID_NULL, nothing appended,
// without a package or when no GUID can be made.
_GUID Create(CWexlor* pack, const char* name, const char* text);
// The stored rate: zeroed, with its GUID and name; false, `out` untouched,
// when the tree has no such rate.
bool GetExisting(const _GUID& rate, TimeSecRateRecord* out);
// Node-tree only: name and text both replaced (772 op 4); a null name or
// text is refused.
bool Modify(CWexlor* pack, const _GUID& rate, const char* name, const char* text);
// The rate as read (772 op 3); nothing refers to a rate.
bool Delete(CWexlor* pack, const _GUID& rate);

}  // namespace TimeSecRateMathod

#endif

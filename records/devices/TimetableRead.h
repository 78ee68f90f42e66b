// Reading a stored schedule or rate: the timetable gives only its GUID and
// name, so the record read is zeroed with those two fields set.
#ifndef WEXLOR_TIMETABLE_READ_H
#define WEXLOR_TIMETABLE_READ_H

#include "ConfigMathod.h"
#include "WexlorTypes.h"

// The first node `Iterator` finds for `guid` as a Record; false, `out`
// untouched, when there is none.
template <class Record, class Iterator>
bool ReadTimetableRecord(const _GUID& guid, Record* out) {
    Iterator it(guid);
    const auto* item = it.At();
    if (item == nullptr || out == nullptr) return false;
    *out = ConfigMathod::MakeRecord<Record>([&](Record& r) {
        r.guid = *item->GetGUID();
        item->GetName(r.name, sizeof(r.name));
    });
    return true;
}

#endif

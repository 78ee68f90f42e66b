// Configuration resources (item 554) and custom resources (item 561):
// free-standing records of an id and a text, written from the arguments
// alone (the tree is never read, a modify carries no mask). The two differ
// only in item type, text size and the source file their report names.
#ifndef WEXLOR_RESOURCE_MATHOD_H
#define WEXLOR_RESOURCE_MATHOD_H

#include "ConfigItem.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Items 554 and 561, ops 2, 3 and 4.
template <size_t TextSize>
struct ResourceRecord {
    _GUID guid;           // +0
    u32 resourceId;       // +16
    char text[TextSize];  // +20
};
#pragma pack(pop)

using ConfigResRecord = ResourceRecord<2048>;
using CustomResRecord = ResourceRecord<128>;

WEXLOR_RECORD(ConfigResRecord, ITEM_TYPE_CONFIG_RES);
WEXLOR_FIELD_AT(ConfigResRecord, guid, 0);
WEXLOR_FIELD_AT(ConfigResRecord, resourceId, 16);
WEXLOR_FIELD_AT(ConfigResRecord, text, 20);

WEXLOR_RECORD(CustomResRecord, ITEM_TYPE_CUSTOM_RES);
WEXLOR_FIELD_AT(CustomResRecord, guid, 0);
WEXLOR_FIELD_AT(CustomResRecord, resourceId, 16);
WEXLOR_FIELD_AT(CustomResRecord, text, 20);

// The builder of one resource kind; `kReportFile` names its source file in
// reports. Null texts are empty; ids are stored unchecked.
template <class Record, const char* kReportFile>
struct ResourceMathod {
    // ("ASSERT", kReportFile, line) of a delete by id 0.
    static constexpr int kLineZeroId = 41;

    // A new resource with a time-stamped GUID.
    static _GUID Create(CWexlor* pack, u32 id, const char* text);
    // A whole record of the arguments, op 4, for any GUID.
    static bool Modify(CWexlor* pack, const _GUID& resource, u32 id, const char* text);
    // A delete item holding only the id; id 0 is reported and appends
    // nothing.
    static bool DeleteById(CWexlor* pack, u32 id);
};

inline constexpr char kConfigResReportFile[] = "ConfigResMathod";
inline constexpr char kCustomResReportFile[] = "CustomResMathod";

using CConfigResMathod = ResourceMathod<ConfigResRecord, kConfigResReportFile>;
using CCustomResMathod = ResourceMathod<CustomResRecord, kCustomResReportFile>;

extern template struct ResourceMathod<ConfigResRecord, kConfigResReportFile>;
extern template struct ResourceMathod<CustomResRecord, kCustomResReportFile>;

#endif

// Algorithms (item 584, created only): a host-chosen GUID, a value and
// three long texts.
#ifndef WEXLOR_ALGORITHM_MATHOD_H
#define WEXLOR_ALGORITHM_MATHOD_H

#include "ConfigItem.h"
#include "WexlorTypes.h"

class CWexlor;

#pragma pack(push, 1)
// Item 584, op 2 only.
struct AlgorithmRecord {
    _GUID guid;             // +0 chosen by the host
    u32 value;              // +16 not 0
    char firstText[1024];   // +20
    char secondText[4096];  // +1044
    char thirdText[16384];  // +5140
    u8 reserved[16384];     // +21524 never written here
};
#pragma pack(pop)

WEXLOR_RECORD(AlgorithmRecord, ITEM_TYPE_ALGORITHM);
WEXLOR_FIELD_AT(AlgorithmRecord, guid, 0);
WEXLOR_FIELD_AT(AlgorithmRecord, value, 16);
WEXLOR_FIELD_AT(AlgorithmRecord, firstText, 20);
WEXLOR_FIELD_AT(AlgorithmRecord, secondText, 1044);
WEXLOR_FIELD_AT(AlgorithmRecord, thirdText, 5140);
WEXLOR_FIELD_AT(AlgorithmRecord, reserved, 21524);

namespace AlgorithmMathod {

// A new algorithm; false, nothing appended, for a null or null-GUID
// algorithm, a value of 0 or a null text (an empty one is taken).
bool Create(CWexlor* pack, const _GUID* algorithm, u32 value, const char* firstText, const char* secondText,
            const char* thirdText);
// Algorithms are not deleted: false, nothing appended.
bool Delete(CWexlor* pack, const _GUID& algorithm);

}  // namespace AlgorithmMathod

#endif

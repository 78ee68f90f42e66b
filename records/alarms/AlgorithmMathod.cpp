#include "AlgorithmMathod.h"

#include "ConfigMathod.h"

namespace AlgorithmMathod {

bool Create(CWexlor* pack, const _GUID* algorithm, u32 value, const char* firstText, const char* secondText,
            const char* thirdText) {
    if (algorithm == nullptr || *algorithm == GUID_NULL || value == 0 || firstText == nullptr ||
        secondText == nullptr || thirdText == nullptr)
        return false;
    return ConfigMathod::AppendNew<AlgorithmRecord>(pack, ITEM_TYPE_ALGORITHM, ITEM_OP_CREATE,
                                                    [&](AlgorithmRecord& r) {
                                                        r.guid = *algorithm;
                                                        r.value = value;
                                                        ConfigMathod::CopyText(r.firstText, firstText);
                                                        ConfigMathod::CopyText(r.secondText, secondText);
                                                        ConfigMathod::CopyText(r.thirdText, thirdText);
                                                    });
}

bool Delete(CWexlor*, const _GUID&) { return false; }

}  // namespace AlgorithmMathod

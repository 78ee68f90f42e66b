#include "EmailMethod.h"

#include "SystemCall.h"

namespace CEmailMethod {

_GUID Create(CWexlor* pack, const char* name, const char* address, const char* text, u32 value) {
    return kFamily.Create(pack, CreateTimeGUID, [&](EmailRecord& r) {
        ConfigMathod::CopyText(r.name, name);
        ConfigMathod::CopyText(r.mailAddress, address);
        ConfigMathod::CopyText(r.mailText, text);
        ConfigMathod::PutField(r, &EmailRecord::mailValue, value);
    });
}

bool Modify(CWexlor* pack, const _GUID& recipient, const char* name, const char* address, const char* text) {
    return kFamily.Stored(pack, recipient, kModifyMask,
                          ConfigMathod::RequiredTexts(ConfigMathod::Text(&EmailRecord::name, name),
                                                      ConfigMathod::Text(&EmailRecord::mailAddress, address),
                                                      ConfigMathod::Text(&EmailRecord::mailText, text)));
}

bool Delete(CWexlor* pack, const _GUID& recipient) {
    return kFamily.DeleteGuid(pack, recipient, [](CLocalNode*) {});
}

}  // namespace CEmailMethod

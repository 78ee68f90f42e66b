#include "VoiceBroadcastMathod.h"

#include "AlarmTriggerMathod.h"
#include "SystemCall.h"

namespace VoiceBroadcastMathod {

_GUID Create(CWexlor* pack, const char* name, const char* text, const char* fileData, u32 fileLength) {
    return kFamily.CreateWithData(
        pack, CreateTimeGUID,
        [&](VoiceBroadcastRecord& r) {
            ConfigMathod::CopyText(r.name, name);
            ConfigMathod::CopyTextAtMost(r.text, kTextMaxChars, text);
        },
        fileData, fileLength);
}

bool Delete(CWexlor* pack, const _GUID& file) {
    kFamily.DeleteGuid(pack, file, [&](CLocalNode*) { AlarmTriggerMathod::DeleteNodeTriggers(pack, file); });
    return pack != nullptr;
}

bool GetExisting(const _GUID& file, VoiceBroadcastRecord* out) { return kFamily.ReadStored(file, out); }

}  // namespace VoiceBroadcastMathod

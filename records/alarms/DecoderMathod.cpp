#include "DecoderMathod.h"

#include "AlarmTriggerMathod.h"
#include "DeviceMathod.h"
#include "MemberItems.h"
#include "NodeRelationMathod.h"
#include "SystemCall.h"
#include "TypeCheck.h"
#include "UserRightMathod.h"

namespace {

using ConfigMathod::FieldValue;
using ConfigMathod::TextOrEmpty;
using DecoderMathod::kFamily;

auto Address(const char* ip, u16 port) {
    return ConfigMathod::IPPort(&DecoderRecord::ipAddress, &DecoderRecord::port, ip, port);
}

auto Account(const char* user, const char* password) {
    return ConfigMathod::Account(&DecoderRecord::userName, &DecoderRecord::password, user, password);
}

auto Property(int value, DecoderRecord* previous) {
    return [=](DecoderRecord& r) {
        if (previous != nullptr) *previous = r;
        if (value >= 0) ConfigMathod::PutField(r, &DecoderRecord::propertyValue, static_cast<u8>(value));
        return true;
    };
}

}  // namespace

_GUID DecoderMathod::Create(CWexlor* pack, const char* name, u32 decoderType, const _GUID* localServer) {
    return kFamily.Create(pack, CreateTimeGUID, [&](DecoderRecord& r) {
        ConfigMathod::NameOrDefault<CDecoderIterator>(r.name, name, "Decoder_%u", g_defaultNameCounter,
                                                      ConfigMathod::EmptyName::Default);
        r.decoderType = decoderType;
        r.localServerGUID = MemberItems::GuidOrNull(localServer);
    });
}

bool DecoderMathod::SetIPPort(CWexlor* pack, const _GUID& decoder, const char* ip, u16 port) {
    return kFamily.Stored(pack, decoder, DecoderFieldMask::kAddress, Address(ip, port));
}

bool DecoderMathod::SetIPPortInPack(CWexlor* pack, const _GUID& decoder, const char* ip, u16 port) {
    return kFamily.InPack(pack, decoder, Address(ip, port));
}

bool DecoderMathod::SetUserPassword(CWexlor* pack, const _GUID& decoder, const char* user,
                                    const char* password) {
    return kFamily.Stored(pack, decoder, DecoderFieldMask::kAccount, Account(user, password));
}

bool DecoderMathod::SetUserPasswordInPack(CWexlor* pack, const _GUID& decoder, const char* user,
                                          const char* password) {
    return kFamily.InPack(pack, decoder, Account(user, password));
}

bool DecoderMathod::SetProperty(CWexlor* pack, const _GUID& decoder, int value, DecoderRecord* previous) {
    return kFamily.Stored(pack, decoder, DecoderFieldMask::kProperty, Property(value, previous));
}

bool DecoderMathod::SetPropertyInPack(CWexlor* pack, const _GUID& decoder, int value,
                                      DecoderRecord* previous) {
    return kFamily.InPack(pack, decoder, Property(value, previous));
}

bool DecoderMathod::SetName(CWexlor* pack, const _GUID& decoder, const char* name) {
    return kFamily.Stored(pack, decoder, DecoderFieldMask::kName, TextOrEmpty(&DecoderRecord::name, name));
}

bool DecoderMathod::SetType(CWexlor* pack, const _GUID& decoder, u32 decoderType) {
    if (!CTypeCheck::IsDecoderType(decoderType)) return false;
    return kFamily.Stored(pack, decoder, DecoderFieldMask::kType,
                          FieldValue(&DecoderRecord::decoderType, decoderType));
}

bool DecoderMathod::SetText(CWexlor* pack, const _GUID& decoder, const char* text) {
    return kFamily.Stored(pack, decoder, DecoderFieldMask::kText, TextOrEmpty(&DecoderRecord::text, text));
}

bool DecoderMathod::Delete(CWexlor* pack, const _GUID& decoder) {
    return kFamily.DeleteGuid(pack, decoder, [pack](CLocalNode* node) {
        const _GUID guid = node->GetGUID();
        NodeRelationMathod::RemoveScheduleLinks(pack, node);
        AlarmTriggerMathod::DeleteNodeAlarmsAndTriggers(pack, guid);
        UserRightMathod::RemoveNodeRights(pack, guid);
        NodeRelationMathod::RemoveParentServerLinks(pack, node);
    });
}

#include "SopMathod.h"

#include "DeviceMathod.h"
#include "SystemCall.h"

#include <list>

using CSopMathod::kFamily;

namespace {

bool appendActionLink(CWexlor* pack, u32 op, const _GUID& sop, const _GUID& action, const char* name,
                      u32 value) {
    return ConfigMathod::AppendNew<SopActionLinkRecord>(pack, ITEM_TYPE_SOP_ACTION, op,
                                                        [&](SopActionLinkRecord& r) {
                                                            r.actionGUID = action;
                                                            ConfigMathod::CopyText(r.actionName, name);
                                                            r.actionValue = value;
                                                            r.sopGUID = sop;
                                                        });
}

// One removal per entry of the SOP's action list whose GUID is *action
// (every entry when action is null), in list order.
void removeActions(CWexlor* pack, CLocalNode* sop, const _GUID* action) {
    std::list<SopAction> entries;
    sop->GetSopActions(entries);
    const _GUID sopGuid = sop->GetGUID();
    // The copy reads at most 255 characters of an entry's name.
    for (const SopAction& entry : entries)
        if (action == nullptr || entry.action == *action)
            appendActionLink(pack, ITEM_OP_DELETE, sopGuid, entry.action, entry.name, entry.value);
}

}  // namespace

_GUID CSopMathod::Create(CWexlor* pack, const char* name) {
    return kFamily.Create(pack, CreateTimeGUID, [&](SopRecord& r) {
        ConfigMathod::NameOrDefault<CSopIterator>(r.name, name, "Sop_%u");
    });
}

_GUID CSopMathod::CreateAction(CWexlor* pack, const char*) {
    _GUID action = GUID_NULL;
    if (pack == nullptr || !CreateTimeGUID(&action)) return GUID_NULL;
    return action;
}

bool CSopMathod::SetName(CWexlor* pack, const _GUID& sop, const char* name) {
    return kFamily.Stored(pack, sop, SopFieldMask::kName, ConfigMathod::TextOrEmpty(&SopRecord::name, name));
}

bool CSopMathod::AddAction(CWexlor* pack, const _GUID& sop, const _GUID& action, const char* name,
                           u32 value) {
    return appendActionLink(pack, ITEM_OP_CREATE, sop, action, name, value);
}

bool CSopMathod::RemoveAction(CWexlor* pack, const _GUID& sop, const _GUID& action) {
    CSopIterator it(sop);
    if (pack == nullptr || it.At() == nullptr) return false;
    removeActions(pack, it.At(), &action);
    return true;
}

bool CSopMathod::Delete(CWexlor* pack, const _GUID& sop) {
    _GUID deleted = GUID_NULL;
    if (!kFamily.DeleteGuid(pack, sop, [&](CLocalNode* node) {
            deleted = node->GetGUID();
            removeActions(pack, node, nullptr);
        }))
        return false;
    // The devices that name it, after its own item.
    ConfigMathod::ForEachNode<CPUIterator>([&](CLocalNode* device) {
        _GUID named = GUID_NULL;
        if (device->GetSopGUID(&named) && named == deleted)
            DeviceMathod::SetSop(pack, device->GetGUID(), GUID_NULL);
    });
    return true;
}

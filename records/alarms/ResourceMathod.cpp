#include "ResourceMathod.h"

#include "ConfigMathod.h"
#include "ReportSite.h"
#include "SystemCall.h"

namespace {

template <class Record>
bool appendResource(CWexlor* pack, u32 op, const _GUID& guid, u32 id, const char* text) {
    return ConfigMathod::AppendNew<Record>(pack, RecordTraits<Record>::kItemType, op, [&](Record& r) {
        r.guid = guid;
        r.resourceId = id;
        ConfigMathod::CopyText(r.text, text);
    });
}

}  // namespace

template <class Record, const char* kReportFile>
_GUID ResourceMathod<Record, kReportFile>::Create(CWexlor* pack, u32 id, const char* text) {
    _GUID guid = GUID_NULL;
    if (pack == nullptr || !CreateTimeGUID(&guid)) return GUID_NULL;
    return appendResource<Record>(pack, ITEM_OP_CREATE, guid, id, text) ? guid : GUID_NULL;
}

template <class Record, const char* kReportFile>
bool ResourceMathod<Record, kReportFile>::Modify(CWexlor* pack, const _GUID& resource, u32 id,
                                                 const char* text) {
    return appendResource<Record>(pack, ITEM_OP_MODIFY, resource, id, text);
}

template <class Record, const char* kReportFile>
bool ResourceMathod<Record, kReportFile>::DeleteById(CWexlor* pack, u32 id) {
    if (id == 0) {
        ReportSite{kReportFile, kLineZeroId}.Report();
        return false;
    }
    return appendResource<Record>(pack, ITEM_OP_DELETE, GUID_NULL, id, nullptr);
}

template struct ResourceMathod<ConfigResRecord, kConfigResReportFile>;
template struct ResourceMathod<CustomResRecord, kCustomResReportFile>;

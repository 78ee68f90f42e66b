#include "IPChannelMathod.h"

#include "ChannelMathod.h"
#include "ConfigProperty.h"
#include "SysFile.h"
#include "SystemCall.h"
#include "XmlDoc.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace CIPChannelMathod {

namespace {

using ConfigMathod::CopyText;
using ConfigMathod::FieldValue;
using ConfigMathod::OptionalText;
using ConfigMathod::PutField;

const char kFile[] = "IPChannelMathod";
const char kRoot[] = "channelInfo";
const char kItem[] = "item";
const char kNewFile[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<channelInfo/>\n";

// How long an allocation waits for another one's hold on the GUID file.
u32 g_lockWaitMs = kGuidFileLockWaitMs;

// Nothing but XML white space (also nothing at all).
bool IsBlank(const std::string& bytes) { return bytes.find_first_not_of(" \t\r\n") == std::string::npos; }

// The GUID file as loaded for one allocation. A missing file, or one that
// holds nothing but white space, is empty and saved as a new document. A
// file that holds something but does not load is read as empty and never
// written; one that carries a document type declaration is read but never
// written (printed again it would change).
struct GuidFile {
    std::string path;
    CXmlDoc doc;
    bool empty = true;
    bool keep = false;

    explicit GuidFile(const std::string& at) : path(at) {
        struct stat st;
        if (::stat(path.c_str(), &st) != 0) return;
        if (doc.LoadFile(path)) {
            empty = false;
            keep = doc.HasDocType();
            return;
        }
        std::string bytes;
        empty = ReadRegularFile(path, bytes) && IsBlank(bytes);
        keep = !empty;
    }

    // A null parent would mean the root element: a document without
    // "channelInfo" has no items.
    CXmlDoc::XMLElement* FirstItem() {
        CXmlDoc::XMLElement* root = doc.GetNode(kRoot);
        return root != nullptr ? doc.GetChild(root, kItem) : nullptr;
    }
    CXmlDoc::XMLElement* Next(CXmlDoc::XMLElement* item) { return doc.NextSibling(item, kItem); }

    _GUID GuidOf(CXmlDoc::XMLElement* item) {
        _GUID guid = GUID_NULL;
        doc.GetValue(item, guid);
        return guid;
    }

    bool Lists(CXmlDoc::XMLElement* item, const std::string& ip, u16 port) {
        std::string itemIp;
        u32 itemPort = 0;
        return doc.GetAttr(item, "ip", itemIp) && itemIp == ip && doc.GetAttr(item, "port", itemPort) &&
               itemPort == port;
    }
};

// The host's file path; false when the host gives none.
bool FilePath(CConfigProperty* host, std::string& out) {
    char buffer[256] = {};
    if (host == nullptr || !host->GetIPChannelFilePath(buffer, sizeof(buffer) - 1)) return false;
    buffer[sizeof(buffer) - 1] = '\0';
    out = buffer;
    return !out.empty();
}

// A free GUID the file holds: for that address and port, else, from 301
// items on, the first free one. GUID_NULL when there is none.
_GUID FromFile(GuidFile& file, const std::string& ip, u16 port, const std::set<_GUID>* created) {
    u32 count = 0;
    for (CXmlDoc::XMLElement* item = file.FirstItem(); item != nullptr; item = file.Next(item), ++count) {
        if (!file.Lists(item, ip, port)) continue;
        const _GUID guid = file.GuidOf(item);
        if (IsGUIDFree(guid, created)) return guid;
    }
    if (count < kTakeOverItems) return GUID_NULL;
    // The item taken over keeps its old address in the file: the document
    // is not saved.
    for (CXmlDoc::XMLElement* item = file.FirstItem(); item != nullptr; item = file.Next(item)) {
        const _GUID guid = file.GuidOf(item);
        if (IsGUIDFree(guid, created)) return guid;
    }
    return GUID_NULL;
}

// {a + b<<8 + c<<16 + d<<24, port, channelIndex, the first eight characters
// of "%02X%02X%02X%02X" of a, b, c, d}, Data1 counted up until free.
_GUID PackedGUID(const std::string& ip, u16 port, u16 channelIndex, const std::set<_GUID>* created) {
    unsigned a = 0, b = 0, c = 0, d = 0;
    std::sscanf(ip.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d);
    _GUID guid = GUID_NULL;
    guid.Data1 = static_cast<u32>(a) + static_cast<u32>(b) * 256u + static_cast<u32>(c) * 65536u +
                 static_cast<u32>(d) * 16777216u;
    guid.Data2 = port;
    guid.Data3 = channelIndex;
    char hex[4 * 8 + 1];  // "%02X" of any u32 takes at most 8 characters
    std::snprintf(hex, sizeof(hex), "%02X%02X%02X%02X", a, b, c, d);
    std::memcpy(guid.Data4, hex, sizeof(guid.Data4));
    while (!IsGUIDFree(guid, created)) ++guid.Data1;
    return guid;
}

_GUID SequentialGUID(const std::set<_GUID>* created) {
    _GUID guid = GUID_NULL;
    guid.Data1 = 1;
    while (!IsGUIDFree(guid, created)) ++guid.Data1;
    return guid;
}

// Appends the new GUID as the last item of the file, loaded again, unless
// the file is to be kept as it is.
void Remember(const std::string& path, const _GUID& guid, const std::string& ip, u16 port) {
    GuidFile file(path);
    if (file.keep) return;
    if (file.empty) file.doc.LoadString(kNewFile);
    CXmlDoc::XMLElement* root = file.doc.GetNode(kRoot);
    if (root == nullptr) root = file.doc.AddNode(kRoot, "");
    CXmlDoc::XMLElement* item = file.doc.AddNode(root, kItem, guid);
    file.doc.SetAttr(item, "ip", ip);
    file.doc.SetAttr(item, "port", static_cast<u32>(port));
    // A document tinyxml2 reads but would not read back once printed (text
    // beside the root element) is not saved: its GUIDs would be lost.
    CXmlDoc check;
    if (check.LoadString(file.doc.ToString())) file.doc.SaveFile(path);
}

// A GUID the file does not give: packed, sequential or time-stamped.
_GUID NewGUID(const std::string& ip, u16 port, u16 channelIndex, bool packed, const std::set<_GUID>* created,
              CConfigProperty* host) {
    _GUID guid = GUID_NULL;
    if (packed)
        guid = PackedGUID(ip, port, channelIndex, created);
    else if (host != nullptr && host->UseSequentialIPChannelGUID())
        guid = SequentialGUID(created);
    else
        CreateTimeGUID(&guid);
    return guid;
}

// The tree variant of a setter: its in-package variant, else the stored
// record, which IP channels never have.
bool InPackOnly(bool applied, const _GUID& guid) {
    IPChannelRecord stored;
    return applied || GetExisting(guid, &stored);
}

}  // namespace

bool IsGUIDFree(const _GUID& guid, const std::set<_GUID>* created) {
    if (guid == GUID_NULL) return false;
    if (created != nullptr && created->count(guid) != 0) return false;
    return !COneNodeIterator(guid).HasNext();
}

_GUID AllocateGUID(const char* ip, u16 port, u16 channelIndex, bool packed, const std::set<_GUID>* created,
                   CConfigProperty* host) {
    if (ip == nullptr && packed) ReportSite{kFile, kLineNullAddress}.Report();
    const std::string address = ip != nullptr ? ip : "";
    std::string path;
    if (!FilePath(host, path)) return NewGUID(address, port, channelIndex, packed, created, host);
    // Held for the whole load, choice and save, so that concurrent
    // allocations follow each other and none loses another's item.
    const CPathLock lock(path, g_lockWaitMs);
    if (lock.GetState() == CPathLock::kBusy)
        return NewGUID(address, port, channelIndex, packed, created, host);
    GuidFile file(path);
    const _GUID listed = FromFile(file, address, port, created);
    if (listed != GUID_NULL) return listed;
    const _GUID guid = NewGUID(address, port, channelIndex, packed, created, host);
    // Without a lock file (none can be made there, or another entry holds
    // its name) the save goes on unlocked: atomic as ever, only an
    // allocation of another process at the same moment may lose its item.
    Remember(path, guid, address, port);
    return guid;
}

void SetGuidFileLockWaitForTest(u32 waitMs) { g_lockWaitMs = waitMs; }

_GUID Create(CWexlor* pack, const _GUID& guid, const char* name, u32 ipChannelArg1, u32 ipChannelArg2,
             u16 channelIndex) {
    if (pack == nullptr || guid == GUID_NULL) return GUID_NULL;
    if (name == nullptr) ReportSite{kFile, kLineNullName}.Report();
    return kFamily.CreateWithGuid(pack, guid, [&](IPChannelRecord& r) {
        CopyText(r.name, name);
        PutField(r, &IPChannelRecord::ipChannelArg1, ipChannelArg1);
        PutField(r, &IPChannelRecord::ipChannelArg2, ipChannelArg2);
        PutField(r, &IPChannelRecord::channelIndex, channelIndex);
    });
}

bool Delete(CWexlor*, const _GUID&) { return false; }

bool GetExisting(const _GUID&, IPChannelRecord*) { return false; }

bool SetPropertyInPack(CWexlor* pack, const _GUID& guid, u16 sensors, u16 alarmOuts, IPChannelRecord* old) {
    return kFamily.InPack(pack, guid, [&](IPChannelRecord& r) {
        if (old != nullptr) *old = r;
        r.sensorCount = static_cast<u8>(sensors);
        r.alarmOutCount = static_cast<u8>(alarmOuts);
        return true;
    });
}

bool SetProperty(CWexlor* pack, const _GUID& guid, u16 sensors, u16 alarmOuts, IPChannelRecord* old) {
    return InPackOnly(SetPropertyInPack(pack, guid, sensors, alarmOuts, old), guid);
}

bool SetIPPortInPack(CWexlor* pack, const _GUID& guid, const char* ip, u16 port) {
    return kFamily.InPack(
        pack, guid, ConfigMathod::IPPort(&IPChannelRecord::ipAddress, &IPChannelRecord::port, ip, port));
}

bool SetIPPort(CWexlor* pack, const _GUID& guid, const char* ip, u16 port) {
    return InPackOnly(SetIPPortInPack(pack, guid, ip, port), guid);
}

bool SetUserPasswordInPack(CWexlor* pack, const _GUID& guid, const char* user, const char* password) {
    return kFamily.InPack(
        pack, guid,
        ConfigMathod::Account(&IPChannelRecord::userName, &IPChannelRecord::password, user, password));
}

bool SetUserPassword(CWexlor* pack, const _GUID& guid, const char* user, const char* password) {
    return InPackOnly(SetUserPasswordInPack(pack, guid, user, password), guid);
}

bool SetHighestLiveStreamInPack(CWexlor* pack, const _GUID& guid, u32 streamType) {
    return kFamily.InPack(pack, guid, FieldValue(&IPChannelRecord::highestLiveStream, streamType));
}

bool SetHighestLiveStream(CWexlor* pack, const _GUID& guid, u32 streamType) {
    return InPackOnly(SetHighestLiveStreamInPack(pack, guid, streamType), guid);
}

bool SetNameInPack(CWexlor* pack, const _GUID& guid, const char* name) {
    return kFamily.InPack(pack, guid, ConfigMathod::RequiredText(&IPChannelRecord::name, name));
}

bool SetName(CWexlor* pack, const _GUID& guid, const char* name) {
    return InPackOnly(SetNameInPack(pack, guid, name), guid);
}

bool SetAppendInfoInPack(CWexlor* pack, const _GUID& guid, const char* text) {
    return kFamily.InPack(pack, guid, CChannelMathod::MergedAppendInfo(&IPChannelRecord::appendInfo, text));
}

bool SetAppendInfo(CWexlor* pack, const _GUID& guid, const char* text) {
    return InPackOnly(SetAppendInfoInPack(pack, guid, text), guid);
}

bool SetArg2InPack(CWexlor* pack, const _GUID& guid, u32 value) {
    return kFamily.InPack(pack, guid, FieldValue(&IPChannelRecord::ipChannelArg2, value));
}

bool SetArg2(CWexlor* pack, const _GUID& guid, u32 value) {
    return InPackOnly(SetArg2InPack(pack, guid, value), guid);
}

}  // namespace CIPChannelMathod

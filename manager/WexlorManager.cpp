/*
 * Keeps at most one configuration package open between Begin and End, together with the set of
 * GUIDs created in it. CreateLinked records new nodes through Created, and setters use IsNewNode
 * to choose between editing the package and reading the node tree. End drops both the set and the
 * package.
 */
#include "WexlorManager.h"

#include "DeviceTree.h"
#include "ReportSite.h"

#include <new>

CWexlorManager g_wexlorManager;

CWexlorManager::CWexlorManager() : m_pack(nullptr) {}

CWexlorManager::~CWexlorManager() {
    if (!m_newNodes.empty()) Report(kLineUnloadWithNewNodes);
    if (m_pack != nullptr) {
        Report(kLineUnloadWithPackage);
        delete m_pack;
        m_pack = nullptr;
    }
}

bool CWexlorManager::Initial(CWexlorInfoHelp* host) { return m_property.Initial(host); }

void CWexlorManager::Quit() { m_property.Quit(); }

bool CWexlorManager::Begin() {
    if (m_pack != nullptr) Report(kLineBeginWithPackage);
    if (!m_newNodes.empty()) Report(kLineBeginWithNewNodes);
    // Deleting null is harmless, and the nothrow new then replaces the old pointer with a package
    // or null.
    delete m_pack;  // a replaced package is freed
    m_pack = new (std::nothrow) CWexlor;
    return m_pack != nullptr;
}

bool CWexlorManager::GetConfigData(CWexlor& out) { return m_pack != nullptr && out.CopyFrom(*m_pack); }

const char* CWexlorManager::GetConfigData(int& length) {
    length = 0;
    if (m_pack == nullptr) return nullptr;
    u8* buffer = nullptr;
    length = m_pack->GetConfigData(buffer);
    return reinterpret_cast<const char*>(buffer);
}

bool CWexlorManager::End(const char* buffer) {
    ClearNewNodes();
    // Must come from new[], as the serialized text does; it is freed even when no package is open.
    delete[] buffer;
    if (m_pack != nullptr) {
        delete m_pack;
        m_pack = nullptr;
    }
    return true;
}

CWexlor* CWexlorManager::CheckPack(int reportLine) const {
    if (m_pack == nullptr && reportLine != 0) Report(reportLine);
    return m_pack;
}

bool CWexlorManager::AddNewNode(const _GUID& guid) {
    if (m_pack == nullptr || guid == GUID_NULL) return false;
    // A duplicate is reported but still counts as success.
    if (!m_newNodes.insert(guid).second) Report(kLineNodeRecordedTwice);
    return true;
}

bool CWexlorManager::IsNewNode(const _GUID& guid) const {
    // Without a package the answer is false whatever the set holds, so BuildNewOrStored takes the
    // tree route.
    return m_pack != nullptr && m_newNodes.count(guid) != 0;
}

void CWexlorManager::ClearNewNodes() { m_newNodes.clear(); }

bool CWexlorManager::UnusedHook(void*) { return true; }

void CWexlorManager::SetGB28181XML(const tagXmlConfig& config) { m_gbConfig = config; }

void CWexlorManager::Report(int line) { ReportSite{"WexlorManager", line}.Report(); }

_GUID CWexlorManager::Created(const _GUID& guid) {
    if (guid != GUID_NULL) AddNewNode(guid);
    return guid;
}

CLocalNode* CWexlorManager::SystemTypeNode(int noneLine, int manyLine) {
    COneTypeIterator it(m_property.GetSystemType());
    CLocalNode* first = it.GetNext();
    if (first == nullptr) {
        Report(noneLine);
        return nullptr;
    }
    // One node is already taken, so another remaining means at least two; the first is still
    // returned.
    if (it.HasNext()) Report(manyLine);
    return first;
}

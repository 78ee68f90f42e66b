#include "XmlDoc.h"

#include "GuidString.h"
#include "SysFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <locale>
#include <sstream>
#include <vector>

using tinyxml2::XMLAttribute;
using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using tinyxml2::XMLNode;
using tinyxml2::XMLPrinter;
using tinyxml2::XMLText;

namespace {

const char* NameOf(const XMLElement* element) {
    const char* name = element->Name();
    return name ? name : "";
}

// Parts at every run of "/": "a//b" -> a, b; "a/" -> a; "/a" -> "", a;
// "" -> "".
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string::size_type pos = 0;
    for (;;) {
        std::string::size_type slash = path.find('/', pos);
        if (slash == std::string::npos) {
            parts.push_back(path.substr(pos));
            break;
        }
        parts.push_back(path.substr(pos, slash - pos));
        pos = path.find_first_not_of('/', slash);
        if (pos == std::string::npos) break;
    }
    return parts;
}

XMLElement* ChildNamed(XMLElement* parent, const std::string& name) {
    for (XMLElement* e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (name == NameOf(e)) return e;
    }
    return nullptr;
}

// The text of the first child when that is a text node.
const char* FirstText(const XMLElement* element) {
    const XMLNode* first = element->FirstChild();
    if (first && first->ToText()) return first->Value();
    return nullptr;
}

std::string Printed(const XMLDocument& doc) {
    XMLPrinter printer(nullptr, false);
    doc.Print(&printer);
    return std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
}

template <typename T>
std::string Decimal(T value) {
    std::ostringstream os;
    os.imbue(std::locale::classic());
    os << value;
    return os.str();
}

std::string FixedDouble(double value) {
    std::ostringstream os;
    os.imbue(std::locale::classic());
    os << std::fixed << std::setprecision(13) << value;
    return os.str();
}

// Stream extraction: leading blanks skipped, reading stops at the first
// character that does not fit, nothing readable gives 0.
template <typename T>
void Extract(const char* text, T& out) {
    out = 0;
    if (!text) return;
    std::istringstream is(text);
    is.imbue(std::locale::classic());
    is >> out;
}

}  // namespace

// ---- construction, whole document ----

CXmlDoc::CXmlDoc() { m_xmlDoc.InsertFirstChild(m_xmlDoc.NewDeclaration()); }

CXmlDoc::CXmlDoc(const std::string& text) {
    m_xmlDoc.Parse(text.data(), text.size());
    AddDeclarationIfMissing();
}

CXmlDoc::CXmlDoc(const char* buffer, u32 length) {
    if (!buffer && length == 0) return;
    if (buffer) m_xmlDoc.Parse(buffer, length);
    AddDeclarationIfMissing();
}

CXmlDoc::~CXmlDoc() = default;

void CXmlDoc::AddDeclarationIfMissing() {
    XMLNode* first = m_xmlDoc.FirstChild();
    if (!first || !first->ToDeclaration()) m_xmlDoc.InsertFirstChild(m_xmlDoc.NewDeclaration());
}

bool CXmlDoc::LoadString(const std::string& text) {
    // Parse() clears the document first, also for an empty text.
    return m_xmlDoc.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS;
}

bool CXmlDoc::LoadFile(const std::string& path) {
    m_strFilePath = path;
    std::string bytes;
    if (!ReadRegularFile(path, bytes)) {
        m_xmlDoc.Clear();
        return false;
    }
    if (m_xmlDoc.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS) return false;
    AddDeclarationIfMissing();
    return true;
}

bool CXmlDoc::HasDocType() const {
    // Depth first over every node, without recursion.
    const XMLNode* node = m_xmlDoc.FirstChild();
    while (node != nullptr) {
        const tinyxml2::XMLUnknown* unknown = node->ToUnknown();
        if (unknown != nullptr && std::strncmp(unknown->Value(), "DOCTYPE", 7) == 0) return true;
        if (node->FirstChild() != nullptr) {
            node = node->FirstChild();
            continue;
        }
        while (node != nullptr && node->NextSibling() == nullptr) node = node->Parent();
        if (node != nullptr) node = node->NextSibling();
    }
    return false;
}

bool CXmlDoc::SaveFile(const std::string& path) {
    const std::string& target = path.empty() ? m_strFilePath : path;
    if (target.empty()) return false;
    return ReplaceFile(target, Printed(m_xmlDoc));
}

const std::string& CXmlDoc::ToString() {
    m_strXml = Printed(m_xmlDoc);
    return m_strXml;
}

void CXmlDoc::SetUserData(const std::string& data) { m_strUserData = data; }

std::string CXmlDoc::GetUserData() const { return m_strUserData; }

// ---- finding elements ----

XMLElement* CXmlDoc::Find(XMLElement* start, const std::string& path) const {
    if (!start) return nullptr;
    if (path == NameOf(start)) return start;
    XMLElement* current = start;
    for (const std::string& part : SplitPath(path)) {
        if (!current) break;
        if (part == NameOf(current)) continue;
        current = ChildNamed(current, part);
    }
    return current;
}

XMLElement* CXmlDoc::GetNode(const std::string& path) { return Find(m_xmlDoc.RootElement(), path); }

XMLElement* CXmlDoc::GetChild(XMLElement* parent, const std::string& path) {
    return Find(parent ? parent : m_xmlDoc.RootElement(), path);
}

XMLElement* CXmlDoc::FirstChild(XMLElement* element) {
    return element ? element->FirstChildElement() : nullptr;
}

XMLElement* CXmlDoc::NextSibling(XMLElement* element) {
    return element ? element->NextSiblingElement() : nullptr;
}

XMLElement* CXmlDoc::NextSibling(XMLElement* element, const std::string& name) {
    if (!element) return nullptr;
    for (XMLElement* e = element->NextSiblingElement(); e; e = e->NextSiblingElement()) {
        if (name == NameOf(e)) return e;
    }
    return nullptr;
}

bool CXmlDoc::GetName(XMLElement* element, std::string& out) {
    out.clear();
    if (!element) return false;
    out = NameOf(element);
    return true;
}

u32 CXmlDoc::CountChildren(XMLElement* element, const std::string& name) {
    if (!element) return 0;
    u32 count = 0;
    for (XMLElement* e = element->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (name.empty() || name == NameOf(e)) ++count;
    }
    return count;
}

u32 CXmlDoc::CountChildren(const std::string& path, const std::string& name) {
    return CountChildren(GetNode(path), name);
}

bool CXmlDoc::IsCData(XMLElement* parent, const std::string& path) {
    if (!parent) return false;
    XMLElement* element = Find(parent, path);
    if (!element) return false;
    XMLNode* first = element->FirstChild();
    XMLText* text = first ? first->ToText() : nullptr;
    return text && text->CData();
}

// ---- creating, deleting, grafting ----

XMLElement* CXmlDoc::AddChain(XMLNode* parent, const std::string& path, const std::string& text, bool cdata) {
    std::vector<std::string> parts = SplitPath(path);
    XMLElement* first = m_xmlDoc.NewElement(parts[0].c_str());
    XMLElement* deepest = first;
    for (size_t i = 1; i < parts.size(); ++i) {
        XMLElement* next = m_xmlDoc.NewElement(parts[i].c_str());
        deepest->InsertEndChild(next);
        deepest = next;
    }
    XMLText* node = m_xmlDoc.NewText(text.c_str());
    node->SetCData(cdata);
    deepest->InsertFirstChild(node);
    parent->InsertEndChild(first);
    return deepest;
}

XMLElement* CXmlDoc::AddNode(const std::string& path, const std::string& text, bool cdata) {
    XMLNode* parent = m_xmlDoc.RootElement();
    if (!parent) parent = &m_xmlDoc;
    return AddChain(parent, path, text, cdata);
}

XMLElement* CXmlDoc::AddNode(const std::string& path, const char* text, bool cdata) {
    return AddNode(path, std::string(text ? text : ""), cdata);
}

XMLElement* CXmlDoc::AddNode(const std::string& path, u32 value) {
    return AddNode(path, Decimal(value), false);
}

XMLElement* CXmlDoc::AddNode(const std::string& path, int value) {
    return AddNode(path, Decimal(value), false);
}

XMLElement* CXmlDoc::AddNode(const std::string& path, u64 value) {
    return AddNode(path, Decimal(value), false);
}

XMLElement* CXmlDoc::AddNode(const std::string& path, double value) {
    return AddNode(path, Decimal(value), false);
}

XMLElement* CXmlDoc::AddNode(const std::string& path, const _GUID& value) {
    return AddNode(path, GUIDToString(value), false);
}

XMLElement* CXmlDoc::AddNode(XMLElement* parent, const std::string& path, const std::string& text,
                             bool cdata) {
    return parent ? AddChain(parent, path, text, cdata) : nullptr;
}

XMLElement* CXmlDoc::AddNode(XMLElement* parent, const std::string& path, const char* text, bool cdata) {
    return AddNode(parent, path, std::string(text ? text : ""), cdata);
}

XMLElement* CXmlDoc::AddNode(XMLElement* parent, const std::string& path, u32 value) {
    return AddNode(parent, path, Decimal(value), false);
}

XMLElement* CXmlDoc::AddNode(XMLElement* parent, const std::string& path, int value) {
    return AddNode(parent, path, Decimal(value), false);
}

XMLElement* CXmlDoc::AddNode(XMLElement* parent, const std::string& path, u64 value) {
    return AddNode(parent, path, Decimal(value), false);
}

XMLElement* CXmlDoc::AddNode(XMLElement* parent, const std::string& path, double value) {
    return AddNode(parent, path, FixedDouble(value), false);
}

XMLElement* CXmlDoc::AddNode(XMLElement* parent, const std::string& path, const _GUID& value) {
    return AddNode(parent, path, GUIDToString(value), false);
}

void CXmlDoc::DeleteNode(XMLElement* element) {
    if (element) m_xmlDoc.DeleteNode(element);
}

void CXmlDoc::DeleteNode(const std::string& path) { DeleteNode(GetNode(path)); }

void CXmlDoc::ClearNode(XMLElement* element) {
    if (element) element->DeleteChildren();
}

void CXmlDoc::ClearNode(const std::string& path) { ClearNode(GetNode(path)); }

bool CXmlDoc::AppendXml(XMLElement* element, const std::string& xml) {
    if (!element) return false;
    XMLDocument fragment;
    if (fragment.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return false;
    for (const XMLNode* node = fragment.FirstChild(); node; node = node->NextSibling()) {
        // A declaration inside an element would make the document unreadable.
        if (node->ToDeclaration()) continue;
        element->InsertEndChild(node->DeepClone(&m_xmlDoc));
    }
    return true;
}

bool CXmlDoc::AppendXml(const std::string& path, const std::string& xml) {
    return AppendXml(GetNode(path), xml);
}

// ---- element text ----

bool CXmlDoc::SetText(XMLElement* element, const std::string& text, bool cdata) {
    if (!element) return false;
    XMLNode* first = element->FirstChild();
    if (XMLText* node = first ? first->ToText() : nullptr) {
        node->SetCData(cdata);
        node->SetValue(text.c_str());
    } else {
        node = m_xmlDoc.NewText(text.c_str());
        node->SetCData(cdata);
        element->InsertFirstChild(node);
    }
    return true;
}

bool CXmlDoc::SetText(XMLElement* element, const char* text, bool cdata) {
    return text && SetText(element, std::string(text), cdata);
}

bool CXmlDoc::SetText(XMLElement* element, u32 value) { return SetText(element, Decimal(value), false); }

bool CXmlDoc::SetText(XMLElement* element, int value) { return SetText(element, Decimal(value), false); }

bool CXmlDoc::SetText(XMLElement* element, u64 value) { return SetText(element, Decimal(value), false); }

bool CXmlDoc::SetText(XMLElement* element, const _GUID& value) {
    return SetText(element, GUIDToString(value), false);
}

bool CXmlDoc::SetText(const std::string& path, const std::string& text, bool cdata) {
    return SetText(GetNode(path), text, cdata);
}

bool CXmlDoc::SetText(const std::string& path, const char* text, bool cdata) {
    return SetText(GetNode(path), text, cdata);
}

bool CXmlDoc::SetText(const std::string& path, u32 value) { return SetText(GetNode(path), value); }

bool CXmlDoc::SetText(const std::string& path, int value) { return SetText(GetNode(path), value); }

bool CXmlDoc::SetText(const std::string& path, u64 value) { return SetText(GetNode(path), value); }

bool CXmlDoc::SetText(const std::string& path, const _GUID& value) { return SetText(GetNode(path), value); }

bool CXmlDoc::SetText(XMLElement* parent, const std::string& path, const std::string& text, bool cdata) {
    return SetText(GetChild(parent, path), text, cdata);
}

bool CXmlDoc::SetText(XMLElement* parent, const std::string& path, const char* text, bool cdata) {
    return SetText(GetChild(parent, path), text, cdata);
}

bool CXmlDoc::SetText(XMLElement* parent, const std::string& path, u32 value) {
    return SetText(GetChild(parent, path), value);
}

bool CXmlDoc::SetText(XMLElement* parent, const std::string& path, int value) {
    return SetText(GetChild(parent, path), value);
}

bool CXmlDoc::SetText(XMLElement* parent, const std::string& path, u64 value) {
    return SetText(GetChild(parent, path), value);
}

bool CXmlDoc::SetText(XMLElement* parent, const std::string& path, const _GUID& value) {
    return SetText(GetChild(parent, path), value);
}

bool CXmlDoc::SetText(XMLElement* parent, const char* path, const char* text, bool cdata) {
    return SetText(GetChild(parent, path ? path : ""), text, cdata);
}

bool CXmlDoc::SetText(XMLElement* parent, const char* path, u32 value) {
    return SetText(GetChild(parent, path ? path : ""), value);
}

bool CXmlDoc::SetText(XMLElement* parent, const char* path, int value) {
    return SetText(GetChild(parent, path ? path : ""), value);
}

bool CXmlDoc::SetText(XMLElement* parent, const char* path, u64 value) {
    return SetText(GetChild(parent, path ? path : ""), value);
}

bool CXmlDoc::GetText(XMLElement* element, std::string& out) {
    out.clear();
    if (!element) return false;
    if (const char* text = FirstText(element)) out = text;
    return true;
}

bool CXmlDoc::GetText(const std::string& path, std::string& out) { return GetText(GetNode(path), out); }

bool CXmlDoc::GetText(XMLElement* parent, const std::string& path, std::string& out) {
    return GetText(GetChild(parent, path), out);
}

bool CXmlDoc::GetValue(XMLElement* element, u32& out) {
    out = 0;
    if (!element) return false;
    Extract(FirstText(element), out);
    return true;
}

bool CXmlDoc::GetValue(XMLElement* element, u64& out) {
    out = 0;
    if (!element) return false;
    Extract(FirstText(element), out);
    return true;
}

bool CXmlDoc::GetValue(XMLElement* element, int& out) {
    out = 0;
    if (!element) return false;
    element->QueryIntText(&out);
    return true;
}

bool CXmlDoc::GetValue(XMLElement* element, double& out) {
    out = 0;
    if (!element) return false;
    element->QueryDoubleText(&out);
    return true;
}

bool CXmlDoc::GetValue(XMLElement* element, _GUID& out) {
    out = GUID_NULL;
    if (!element) return false;
    const char* text = FirstText(element);
    if (text && *text) out = StringToGUID(text);
    return true;
}

bool CXmlDoc::GetValue(const std::string& path, u32& out) { return GetValue(GetNode(path), out); }

bool CXmlDoc::GetValue(const std::string& path, u64& out) { return GetValue(GetNode(path), out); }

bool CXmlDoc::GetValue(const std::string& path, int& out) { return GetValue(GetNode(path), out); }

bool CXmlDoc::GetValue(const std::string& path, double& out) { return GetValue(GetNode(path), out); }

bool CXmlDoc::GetValue(const std::string& path, _GUID& out) { return GetValue(GetNode(path), out); }

bool CXmlDoc::GetValue(XMLElement* parent, const std::string& path, u32& out) {
    return GetValue(GetChild(parent, path), out);
}

bool CXmlDoc::GetValue(XMLElement* parent, const std::string& path, u64& out) {
    return GetValue(GetChild(parent, path), out);
}

bool CXmlDoc::GetValue(XMLElement* parent, const std::string& path, int& out) {
    return GetValue(GetChild(parent, path), out);
}

bool CXmlDoc::GetValue(XMLElement* parent, const std::string& path, double& out) {
    return GetValue(GetChild(parent, path), out);
}

bool CXmlDoc::GetValue(XMLElement* parent, const std::string& path, _GUID& out) {
    return GetValue(GetChild(parent, path), out);
}

// ---- attributes ----

bool CXmlDoc::SetAttr(XMLElement* element, const std::string& name, const std::string& value) {
    if (!element) return false;
    element->SetAttribute(name.c_str(), value.c_str());
    return true;
}

bool CXmlDoc::SetAttr(XMLElement* element, const std::string& name, const char* value) {
    return value && SetAttr(element, name, std::string(value));
}

bool CXmlDoc::SetAttr(XMLElement* element, const std::string& name, u32 value) {
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%u", value);
    return SetAttr(element, name, std::string(buffer));
}

bool CXmlDoc::SetAttr(XMLElement* element, const std::string& name, int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%d", value);
    return SetAttr(element, name, std::string(buffer));
}

bool CXmlDoc::SetAttr(XMLElement* element, const std::string& name, u64 value) {
    return SetAttr(element, name, Decimal(value));
}

bool CXmlDoc::SetAttr(XMLElement* element, const std::string& name, const _GUID& value) {
    return SetAttr(element, name, GUIDToString(value));
}

bool CXmlDoc::SetAttr(const std::string& path, const std::string& name, const std::string& value) {
    return SetAttr(GetNode(path), name, value);
}

bool CXmlDoc::SetAttr(const std::string& path, const std::string& name, const char* value) {
    return SetAttr(GetNode(path), name, value);
}

bool CXmlDoc::SetAttr(const std::string& path, const std::string& name, u32 value) {
    return SetAttr(GetNode(path), name, value);
}

bool CXmlDoc::SetAttr(const std::string& path, const std::string& name, int value) {
    return SetAttr(GetNode(path), name, value);
}

bool CXmlDoc::SetAttr(const std::string& path, const std::string& name, u64 value) {
    return SetAttr(GetNode(path), name, value);
}

bool CXmlDoc::SetAttr(const std::string& path, const std::string& name, const _GUID& value) {
    return SetAttr(GetNode(path), name, value);
}

bool CXmlDoc::GetAttr(XMLElement* element, const std::string& name, std::string& out) {
    out.clear();
    const char* value = element ? element->Attribute(name.c_str()) : nullptr;
    if (!value) return false;
    out = value;
    return true;
}

bool CXmlDoc::GetAttr(XMLElement* element, const std::string& name, u32& out) {
    out = 0;
    const char* value = element ? element->Attribute(name.c_str()) : nullptr;
    if (!value) return false;
    Extract(value, out);
    return true;
}

bool CXmlDoc::GetAttr(XMLElement* element, const std::string& name, u64& out) {
    out = 0;
    const char* value = element ? element->Attribute(name.c_str()) : nullptr;
    if (!value) return false;
    Extract(value, out);
    return true;
}

bool CXmlDoc::GetAttr(XMLElement* element, const std::string& name, int& out) {
    out = 0;
    const char* value = element ? element->Attribute(name.c_str()) : nullptr;
    if (!value) return false;
    out = std::atoi(value);
    return true;
}

bool CXmlDoc::GetAttr(XMLElement* element, const std::string& name, _GUID& out) {
    out = GUID_NULL;
    const char* value = element ? element->Attribute(name.c_str()) : nullptr;
    if (!value) return false;
    if (*value) out = StringToGUID(value);
    return true;
}

bool CXmlDoc::GetAttr(const std::string& path, const std::string& name, std::string& out) {
    return GetAttr(GetNode(path), name, out);
}

bool CXmlDoc::GetAttr(const std::string& path, const std::string& name, u32& out) {
    return GetAttr(GetNode(path), name, out);
}

bool CXmlDoc::GetAttr(const std::string& path, const std::string& name, u64& out) {
    return GetAttr(GetNode(path), name, out);
}

bool CXmlDoc::GetAttr(const std::string& path, const std::string& name, int& out) {
    return GetAttr(GetNode(path), name, out);
}

bool CXmlDoc::GetAttr(const std::string& path, const std::string& name, _GUID& out) {
    return GetAttr(GetNode(path), name, out);
}

bool CXmlDoc::GetAttrs(XMLElement* element, std::map<std::string, std::string>& out) {
    out.clear();
    if (!element) return false;
    for (const XMLAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
        out.emplace(a->Name(), a->Value());
    }
    return true;
}

bool CXmlDoc::GetAttrs(const std::string& path, std::map<std::string, std::string>& out) {
    return GetAttrs(GetNode(path), out);
}

void CXmlDoc::DeleteAttr(XMLElement* element, const std::string& name) {
    if (element) element->DeleteAttribute(name.c_str());
}

void CXmlDoc::DeleteAttr(const std::string& path, const std::string& name) {
    DeleteAttr(GetNode(path), name);
}

// ---- subtree text ----

bool CXmlDoc::GetOuterXml(XMLElement* element, std::string& out) {
    out.clear();
    if (!element) return false;
    XMLDocument copy;
    copy.InsertEndChild(element->DeepClone(&copy));
    out = Printed(copy);
    return true;
}

bool CXmlDoc::GetOuterXml(const std::string& path, std::string& out) {
    return GetOuterXml(GetNode(path), out);
}

bool CXmlDoc::GetInnerXml(XMLElement* element, std::string& out) {
    out.clear();
    if (!element) return false;
    XMLDocument copy;
    for (const XMLNode* node = element->FirstChild(); node; node = node->NextSibling()) {
        copy.InsertEndChild(node->DeepClone(&copy));
    }
    out = Printed(copy);
    return true;
}

bool CXmlDoc::GetInnerXml(const std::string& path, std::string& out) {
    return GetInnerXml(GetNode(path), out);
}

// CXmlDoc: a tinyxml2 document with element access by "/"-separated paths,
// typed text and attribute getters and setters, subtree printing, grafting
// of XML fragments and file loading and saving.
//
// Paths: the text is split at every run of "/" ("a//b" is a, b; "a/" is a;
// "/a" is an empty part and a). From a start element (the given parent, or
// the root element, i.e. the document's first child element): when the whole
// path equals the start element's name, the start element is the result;
// otherwise each part either repeats the name of the element reached so far
// (and is skipped) or steps to the first child element of that name. So from
// a root named Root, "a/b" and "Root/a/b" find the same element and "a/a"
// finds the first child a.
//
// Element setters (SetText, SetAttr) only change existing elements; AddNode
// always creates a new element chain; attributes are found or created.
// A null XMLElement* stands for a missing element in both directions.
//
// Text forms take const std::string& and, to keep a string literal away
// from the bool and number overloads, also const char* (a null const char*
// is an empty text for AddNode and makes SetText and SetAttr fail). Number
// forms are exactly u32, int, u64 (and double where given): a long argument
// does not compile, cast it.
//
// Printing is tinyxml2's non-compact form: four spaces of indentation per
// level, an element holding only a text on one line.
//
// No lock; one object belongs to one thread at a time. Not copyable.
#ifndef WEXLOR_XML_DOC_H
#define WEXLOR_XML_DOC_H

#include "WexlorCommonApi.h"
#include "WexlorTypes.h"

#include <tinyxml2.h>

#include <map>
#include <string>

class WEXLOR_COMMON_API CXmlDoc {
public:
    using XMLElement = tinyxml2::XMLElement;

    // Only the default declaration (xml version="1.0" encoding="UTF-8").
    CXmlDoc();
    // Parses the text and puts the default declaration first unless the
    // document starts with one; a text that does not parse leaves only the
    // declaration.
    explicit CXmlDoc(const std::string& text);
    // As the text constructor over exactly length bytes; a null buffer with
    // length 0 leaves the document completely empty (no declaration). A null
    // buffer with another length counts as an empty text.
    CXmlDoc(const char* buffer, u32 length);
    ~CXmlDoc();

    CXmlDoc(const CXmlDoc&) = delete;
    CXmlDoc& operator=(const CXmlDoc&) = delete;

    // ---- whole document ----

    // Clears and parses; true on success. Adds no declaration.
    bool LoadString(const std::string& text);
    // Remembers the path (also on failure) and loads the file (read with
    // ReadRegularFile, SysFile.h: false for what is not a regular file); on
    // success puts the default declaration first unless there is one.
    bool LoadFile(const std::string& path);
    // Writes the document to path (empty: the path of the last LoadFile)
    // with ReplaceFile (SysFile.h): atomically, keeping an existing file's
    // mode, owner and group, a new file 0666 less the umask; refused for an
    // existing file whose owner and group cannot be kept, and for a target
    // that is not a regular file or that the caller may not open for
    // writing. False on any failure, the old file then stays as it was. The
    // remembered path is not changed.
    bool SaveFile(const std::string& path = std::string());
    // The whole document, declaration included; the reference stays valid
    // until the next ToString.
    const std::string& ToString();
    // True when the document carries a document type declaration. tinyxml2
    // keeps it as an unknown node and does not read its internal subset, so
    // such a document, printed again, is not the one read.
    bool HasDocType() const;

    void SetUserData(const std::string& data);
    std::string GetUserData() const;

    // ---- finding elements ----

    // From the root element; null without a root element or a match.
    XMLElement* GetNode(const std::string& path);
    // From parent; a null parent means the root element.
    XMLElement* GetChild(XMLElement* parent, const std::string& path);
    // First child element / next sibling element of any name; null for null.
    XMLElement* FirstChild(XMLElement* element);
    XMLElement* NextSibling(XMLElement* element);
    // Next sibling element with that name.
    XMLElement* NextSibling(XMLElement* element, const std::string& name);
    // False and out emptied for a null element.
    bool GetName(XMLElement* element, std::string& out);
    // Child elements with that name, all child elements for an empty name;
    // 0 for a missing element.
    u32 CountChildren(XMLElement* element, const std::string& name = std::string());
    u32 CountChildren(const std::string& path, const std::string& name = std::string());
    // True when the element found from parent has a CDATA text as first
    // child; false for a null parent.
    bool IsCData(XMLElement* parent, const std::string& path);

    // ---- creating, deleting, grafting ----

    // Creates the whole chain of path under the root element (under the
    // document when it has none) with the text as first child of the deepest
    // element, and returns that element. Numbers are printed in decimal, a
    // double with six significant digits, a GUID as GUID text.
    XMLElement* AddNode(const std::string& path, const std::string& text, bool cdata = false);
    XMLElement* AddNode(const std::string& path, const char* text, bool cdata = false);
    XMLElement* AddNode(const std::string& path, u32 value);
    XMLElement* AddNode(const std::string& path, int value);
    XMLElement* AddNode(const std::string& path, u64 value);
    XMLElement* AddNode(const std::string& path, double value);
    XMLElement* AddNode(const std::string& path, const _GUID& value);
    // As above, the chain appended as parent's last child; a double is
    // printed fixed with 13 digits after the point. Null parent: null.
    XMLElement* AddNode(XMLElement* parent, const std::string& path, const std::string& text,
                        bool cdata = false);
    XMLElement* AddNode(XMLElement* parent, const std::string& path, const char* text, bool cdata = false);
    XMLElement* AddNode(XMLElement* parent, const std::string& path, u32 value);
    XMLElement* AddNode(XMLElement* parent, const std::string& path, int value);
    XMLElement* AddNode(XMLElement* parent, const std::string& path, u64 value);
    XMLElement* AddNode(XMLElement* parent, const std::string& path, double value);
    XMLElement* AddNode(XMLElement* parent, const std::string& path, const _GUID& value);

    // Removes the element with its subtree; nothing for a missing element.
    void DeleteNode(XMLElement* element);
    void DeleteNode(const std::string& path);
    // Removes every child of the element, texts included.
    void ClearNode(XMLElement* element);
    void ClearNode(const std::string& path);

    // Parses xml in a separate document and copies its top-level nodes, in
    // order, to the end of the element's children; an XML declaration of the
    // fragment is left out. False for a missing element or a parse error
    // (the element is then unchanged).
    bool AppendXml(XMLElement* element, const std::string& xml);
    bool AppendXml(const std::string& path, const std::string& xml);

    // ---- element text ----

    // False for a missing element or a null text. Replaces the text of the
    // first child when that is a text node, else inserts a new text node as
    // first child. Numbers in decimal, GUIDs as GUID text, never CDATA.
    bool SetText(XMLElement* element, const std::string& text, bool cdata = false);
    bool SetText(XMLElement* element, const char* text, bool cdata = false);
    bool SetText(XMLElement* element, u32 value);
    bool SetText(XMLElement* element, int value);
    bool SetText(XMLElement* element, u64 value);
    bool SetText(XMLElement* element, const _GUID& value);
    // By path from the root element.
    bool SetText(const std::string& path, const std::string& text, bool cdata = false);
    bool SetText(const std::string& path, const char* text, bool cdata = false);
    bool SetText(const std::string& path, u32 value);
    bool SetText(const std::string& path, int value);
    bool SetText(const std::string& path, u64 value);
    bool SetText(const std::string& path, const _GUID& value);
    // By child path from parent (null parent: the root element). The
    // const char* path forms keep SetText(element, "a/b", 5u) and
    // SetText(element, "a/b", "x") from meaning (element, text, cdata).
    bool SetText(XMLElement* parent, const std::string& path, const std::string& text, bool cdata = false);
    bool SetText(XMLElement* parent, const std::string& path, const char* text, bool cdata = false);
    bool SetText(XMLElement* parent, const std::string& path, u32 value);
    bool SetText(XMLElement* parent, const std::string& path, int value);
    bool SetText(XMLElement* parent, const std::string& path, u64 value);
    bool SetText(XMLElement* parent, const std::string& path, const _GUID& value);
    bool SetText(XMLElement* parent, const char* path, const char* text, bool cdata = false);
    bool SetText(XMLElement* parent, const char* path, u32 value);
    bool SetText(XMLElement* parent, const char* path, int value);
    bool SetText(XMLElement* parent, const char* path, u64 value);

    // out emptied first; false for a missing element; else out = the text of
    // the first child when it is a text node (empty otherwise), true.
    bool GetText(XMLElement* element, std::string& out);
    bool GetText(const std::string& path, std::string& out);
    bool GetText(XMLElement* parent, const std::string& path, std::string& out);

    // out = 0 (null GUID) first; false for a missing element, else true.
    // u32/u64: stream extraction ("12abc" gives 12, nothing readable 0);
    // int/double: tinyxml2's QueryIntText/QueryDoubleText; GUID: GUID text,
    // an empty text gives the null GUID.
    bool GetValue(XMLElement* element, u32& out);
    bool GetValue(XMLElement* element, u64& out);
    bool GetValue(XMLElement* element, int& out);
    bool GetValue(XMLElement* element, double& out);
    bool GetValue(XMLElement* element, _GUID& out);
    bool GetValue(const std::string& path, u32& out);
    bool GetValue(const std::string& path, u64& out);
    bool GetValue(const std::string& path, int& out);
    bool GetValue(const std::string& path, double& out);
    bool GetValue(const std::string& path, _GUID& out);
    bool GetValue(XMLElement* parent, const std::string& path, u32& out);
    bool GetValue(XMLElement* parent, const std::string& path, u64& out);
    bool GetValue(XMLElement* parent, const std::string& path, int& out);
    bool GetValue(XMLElement* parent, const std::string& path, double& out);
    bool GetValue(XMLElement* parent, const std::string& path, _GUID& out);

    // ---- attributes ----

    // False for a missing element (or a null value); else the attribute is
    // found or created. u32 "%u", int "%d", u64 decimal, GUID as GUID text.
    bool SetAttr(XMLElement* element, const std::string& name, const std::string& value);
    bool SetAttr(XMLElement* element, const std::string& name, const char* value);
    bool SetAttr(XMLElement* element, const std::string& name, u32 value);
    bool SetAttr(XMLElement* element, const std::string& name, int value);
    bool SetAttr(XMLElement* element, const std::string& name, u64 value);
    bool SetAttr(XMLElement* element, const std::string& name, const _GUID& value);
    bool SetAttr(const std::string& path, const std::string& name, const std::string& value);
    bool SetAttr(const std::string& path, const std::string& name, const char* value);
    bool SetAttr(const std::string& path, const std::string& name, u32 value);
    bool SetAttr(const std::string& path, const std::string& name, int value);
    bool SetAttr(const std::string& path, const std::string& name, u64 value);
    bool SetAttr(const std::string& path, const std::string& name, const _GUID& value);

    // out emptied (0, null GUID) first; false when the element or the
    // attribute is missing, else true. u32/u64: stream extraction; int:
    // atoi; GUID: GUID text, an empty value gives the null GUID.
    bool GetAttr(XMLElement* element, const std::string& name, std::string& out);
    bool GetAttr(XMLElement* element, const std::string& name, u32& out);
    bool GetAttr(XMLElement* element, const std::string& name, u64& out);
    bool GetAttr(XMLElement* element, const std::string& name, int& out);
    bool GetAttr(XMLElement* element, const std::string& name, _GUID& out);
    bool GetAttr(const std::string& path, const std::string& name, std::string& out);
    bool GetAttr(const std::string& path, const std::string& name, u32& out);
    bool GetAttr(const std::string& path, const std::string& name, u64& out);
    bool GetAttr(const std::string& path, const std::string& name, int& out);
    bool GetAttr(const std::string& path, const std::string& name, _GUID& out);

    // out cleared first; false for a missing element; else name -> value of
    // every attribute.
    bool GetAttrs(XMLElement* element, std::map<std::string, std::string>& out);
    bool GetAttrs(const std::string& path, std::map<std::string, std::string>& out);

    // Nothing when the element or the attribute is missing.
    void DeleteAttr(XMLElement* element, const std::string& name);
    void DeleteAttr(const std::string& path, const std::string& name);

    // ---- subtree text ----

    // out emptied first; false for a missing element. Outer: the element
    // with its attributes and subtree; inner: only its children, one after
    // the other. Printed without a declaration.
    bool GetOuterXml(XMLElement* element, std::string& out);
    bool GetOuterXml(const std::string& path, std::string& out);
    bool GetInnerXml(XMLElement* element, std::string& out);
    bool GetInnerXml(const std::string& path, std::string& out);

private:
    XMLElement* Find(XMLElement* start, const std::string& path) const;
    XMLElement* AddChain(tinyxml2::XMLNode* parent, const std::string& path, const std::string& text,
                         bool cdata);
    void AddDeclarationIfMissing();

    tinyxml2::XMLDocument m_xmlDoc;
    std::string m_strFilePath;
    std::string m_strXml;
    std::string m_strUserData;
};

#endif

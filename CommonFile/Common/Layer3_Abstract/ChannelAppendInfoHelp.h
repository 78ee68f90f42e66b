// ChannelAppendInfoHelp: the append-info text of a channel record as an
// editable document. The text is a fragment of XML without a common root;
// its top-level elements are loaded under an element "Root" of a CXmlDoc,
// one element per key, and ToString prints them back (Root's children in
// the non-compact form, no declaration).
//
// Value forms:
//  - text: the element's text; printed getters (char* buffer, u32 size)
//    give the children as XML ("&" comes back as "&amp;"), the std::string
//    getters the plain text.
//  - number: decimal text, written unsigned 32-bit, signed 32-bit or
//    unsigned 64-bit per key (the forms differ for 2^31 and above), read
//    back as u32 by stream extraction.
//  - subtree: the element's children are a caller's fragment.
//  - resolution: attribute "%dx%d"; in the program one u32, width in the
//    low 16 bits, height in the high 16 bits.
//  - audio flag: "ON" / "OFF". Stream type: "main" 0, "sub" 1 (and every
//    other number), "third" 2, "fourth" 3; other texts read as 1.
//
// Getters answer false when their element is missing. Copies into caller
// buffers write at most size bytes, the NUL included; size 0 copies nothing;
// a null buffer or out pointer gives false. A null text given to a setter
// counts as an empty text. Nothing throws.
//
// Made on the stack and used within one call; not copyable, no lock. The
// getters are not const because CXmlDoc's readers are not.
#ifndef WEXLOR_CHANNEL_APPEND_INFO_HELP_H
#define WEXLOR_CHANNEL_APPEND_INFO_HELP_H

#include "WexlorCommonApi.h"
#include "WexlorTypes.h"
#include "XmlDoc.h"

#include <initializer_list>
#include <string>
#include <utility>

// "%dx%d" read into a packed resolution (missing numbers count as 0).
WEXLOR_COMMON_API u32 ParseResolution(const char* text);
// The packed resolution as "<low 16 bits>x<high 16 bits>".
WEXLOR_COMMON_API std::string FormatResolution(u32 packed);
// Width times height of a "%dx%d" text. Nothing in the library calls it.
WEXLOR_COMMON_API u32 GetResolutionPixels(const char* text);
// Splits a packed resolution; false only for a null out pointer. Nothing in
// the library calls it.
WEXLOR_COMMON_API bool UnpackResolution(u32 packed, u32* width, u32* height);
// Kept for the interface; nothing calls them. No resolution has a GUID of
// its own, and none is known: the null GUID and false for every value.
WEXLOR_COMMON_API _GUID GetResolutionGUID(u32 packed);
WEXLOR_COMMON_API bool IsKnownResolution(u32 packed);

class WEXLOR_COMMON_API ChannelAppendInfoHelp {
public:
    using XMLElement = CXmlDoc::XMLElement;

    // An empty Root. Nothing in the library uses this form.
    ChannelAppendInfoHelp();
    // The fragment's top-level nodes copied under Root in order; a text that
    // does not parse (or a null one) leaves Root empty.
    explicit ChannelAppendInfoHelp(const char* text);
    ~ChannelAppendInfoHelp();

    ChannelAppendInfoHelp(const ChannelAppendInfoHelp&) = delete;
    ChannelAppendInfoHelp& operator=(const ChannelAppendInfoHelp&) = delete;

    // Root's children printed one after the other; empty for an empty Root.
    std::string ToString();

    // ---- generic operations; a name may be a path below Root ----

    // The element's children printed, clipped to size - 1 bytes and a NUL.
    bool GetTextValue(const char* name, char* buffer, u32 size);
    // The element (created when missing) gets the fragment as its only
    // children; true also when the fragment does not parse (left empty).
    bool SetXmlValue(const char* name, const char* xml);
    // Finds or creates the element and sets "res", "fps", "QoI" in this
    // order; other attributes and children stay.
    XMLElement* SetStreamParam(const char* name, u32 res, u32 fps, u32 QoI);
    // Null when the element is missing. Attributes that are missing read as
    // 0; null out pointers are skipped. enct, when given, receives the whole
    // "enct" text and its NUL (empty when missing): the caller's buffer must
    // hold it.
    XMLElement* GetStreamParam(const char* name, u32* res, u32* fps, u32* QoI, char* enct);
    // SetStreamParam plus "audio" and "type".
    bool SetRecStreamParam(const char* name, u32 res, u32 fps, u32 QoI, bool audio, u32 type);
    // An audio text other than "ON"/"OFF" (missing included) reports an
    // ASSERT and reads as false.
    bool GetRecStreamParam(const char* name, u32* res, u32* fps, u32* QoI, bool* audio, u32* type);
    // As the plain forms plus "timeFpsGuid" (null GUID when missing/empty).
    bool SetRecStreamParamEx(const char* name, u32 res, u32 fps, u32 QoI, bool audio, u32 type,
                             _GUID timeFpsGuid);
    bool GetRecStreamParamEx(const char* name, u32* res, u32* fps, u32* QoI, bool* audio, u32* type,
                             _GUID* timeFpsGuid);

    // ---- stream list: "stream" holding "s" entries, idx = index + 1 ----

    // Drops entry index (when present) and appends xml, which should be one
    // whole "s" element, at the end; creates "stream" when missing.
    bool SetStream(u32 index, const char* xml);
    // Entry index printed with its tag, clipped to size - 1 bytes and a NUL.
    bool GetStream(u32 index, char* buffer, u32 size);
    // The whole printed entry (for merging).
    bool GetStreamXml(u32 index, std::string& out);
    // "res", "fps", "QoI" (and "enct", see GetStreamParam) of entry index.
    bool GetStreamEntry(u32 index, u32* res, u32* fps, u32* QoI);
    bool GetStreamEntryEx(u32 index, u32* res, u32* fps, u32* QoI, char* enct);
    // All entries replaced by xml / "stream" removed.
    bool SetStreams(const char* xml);
    bool DeleteStreams();

    // ---- keys ----

    bool SetModel(const char* text);
    bool GetModel(char* buffer, u32 size);
    bool GetModelText(std::string& out);  // plain text, for merging

    bool SetWin(u32 index);
    // -1 without "win", 0 without "idx".
    int GetWin();

    bool SetChlFunc(const char* text);
    bool GetChlFunc(char* buffer, u32 size);
    bool GetChlFuncText(std::string& out);

    bool SetCustomAIAlgo(const char* xml);
    bool GetCustomAIAlgo(char* buffer, u32 size);

    bool SetDevFunc(const char* text);
    bool GetDevFunc(char* buffer, u32 size);
    bool GetDevFuncText(std::string& out);

    // xml is the whole "alarmOut" element; it goes to the end of the
    // fragment (an unparsable text removes the key).
    bool SetAlarmOut(const char* xml);
    bool GetAlarmOut(char* buffer, u32 size);
    bool GetAlarmOutXml(std::string& out);  // whole, for merging
    // holdTime = "alarmHoldTime" of the first "item" whose "id" equals id;
    // left as it was without a match. False only without "alarmOut".
    bool GetAlarmHoldTime(u32 id, u32* holdTime);

    bool SetMainAbility(const char* xml);
    bool GetMainAbility(char* buffer, u32 size);
    bool GetMainAbilityXml(std::string& out);  // whole, for merging
    bool SetSubAbility(const char* xml);
    bool GetSubAbility(char* buffer, u32 size);
    bool GetSubAbilityXml(std::string& out);
    bool SetAux1Ability(const char* xml);
    bool GetAux1Ability(char* buffer, u32 size);
    bool GetAux1AbilityXml(std::string& out);

    bool SetSub(u32 res, u32 fps, u32 QoI);
    bool GetSub(u32* res, u32* fps, u32* QoI);
    bool SetAn(u32 res, u32 fps, u32 QoI, bool audio, u32 type);
    bool GetAn(u32* res, u32* fps, u32* QoI, bool* audio, u32* type);
    bool SetAe(u32 res, u32 fps, u32 QoI, bool audio, u32 type);
    bool GetAe(u32* res, u32* fps, u32* QoI, bool* audio, u32* type);
    bool SetMn(u32 res, u32 fps, u32 QoI, bool audio, u32 type);
    bool SetMn(u32 res, u32 fps, u32 QoI, bool audio, u32 type, _GUID timeFpsGuid);
    bool GetMn(u32* res, u32* fps, u32* QoI, bool* audio, u32* type);
    bool GetMn(u32* res, u32* fps, u32* QoI, bool* audio, u32* type, _GUID* timeFpsGuid);
    bool SetMe(u32 res, u32 fps, u32 QoI, bool audio, u32 type);
    bool GetMe(u32* res, u32* fps, u32* QoI, bool* audio, u32* type);

    bool SetRec(u32 per, u32 post);
    bool GetRec(u32* per, u32* post);

    bool SetRecordExpireTime(u32 value);
    bool GetRecordExpireTime(u32* out);
    bool SetRecPatchSwitch(bool on);
    // True only when present with a number other than 0.
    bool GetRecPatchSwitch();

    bool SetFtpRec(u32 type, bool audio);
    // An audio text other than "ON"/"OFF" (missing included) reports an
    // ASSERT and reads as true.
    bool GetFtpRec(u32* type, bool* audio);

    bool SetChls(u32 value);
    bool GetChls(u32* out);
    bool SetSensors(u32 value);
    bool GetSensors(u32* out);
    bool SetAlarmOuts(u32 value);
    bool GetAlarmOuts(u32* out);

    bool SetSessionID(const char* text);
    bool GetSessionID(char* buffer, u32 size);

    // true writes "true"; false writes nothing and answers false.
    bool SetPelloq(bool on);
    bool GetPelloq();

    bool SetType(const char* text);
    std::string GetType();  // empty when missing

    bool SetProductModel(const char* text);
    bool GetProductModel(char* buffer, u32 size);
    bool SetSoftwareVer(const char* text);
    bool GetSoftwareVer(char* buffer, u32 size);
    bool SetProductType(const char* text);
    bool GetProductType(char* buffer, u32 size);

    // Read as the printed text through atoi; out is 0 when missing.
    bool SetProtocolVersion(u32 value);
    bool GetProtocolVersion(u32* out);
    bool SetHttpPort(u32 value);
    bool GetHttpPort(u32* out);

    bool SetMac(const char* text);
    bool GetMac(char* buffer, u32 size);

    bool SetOutputs(u32 value);
    bool GetOutputs(u32* out);
    bool SetPresetNum(u32 value);
    bool GetPresetNum(u32* out);
    bool SetCruiseNum(u32 value);
    bool GetCruiseNum(u32* out);
    bool SetTraceNum(u32 value);
    bool GetTraceNum(u32* out);
    bool SetCustomerID(u32 value);
    bool GetCustomerID(u32* out);

    // A new element at the end of the fragment holding xml.
    bool SetSorvinChlGUIDs(const std::string& xml);
    bool DeleteSorvinChlGUIDs();
    bool GetSorvinChlGUIDs(std::string& out);
    bool SetGbChlGBIDs(const std::string& xml);
    bool DeleteGbChlGBIDs();
    bool GetGbChlGBIDs(std::string& out);

    bool SetFaceAttendType(u32 value);
    bool GetFaceAttendType(u32* out);
    bool SetChnIsEnableCrossLine(u32 value);
    bool GetChnIsEnableCrossLine(u32* out);
    bool SetCrossLineType(u32 value);
    bool GetCrossLineType(u32* out);

    bool SetIntelligentScene(const std::string& text);
    bool GetIntelligentScene(std::string& out);
    // The scene text contains the word anywhere ("access", "attend",
    // "guest", "vehicle"); false without the key.
    bool HasSceneAccess();
    bool HasSceneAttend();
    bool HasSceneGuest();
    bool HasSceneVehicle();

    bool SetIsIASrvFaceMatch(u32 value);
    bool GetIsIASrvFaceMatch(u32* out);

    bool SetLongitude(const std::string& text);
    bool GetLongitude(std::string& out);
    bool SetLatitude(const std::string& text);
    bool GetLatitude(std::string& out);
    bool SetPlaceCode(const std::string& text);
    bool GetPlaceCode(std::string& out);

    bool SetDoorLockNum(u32 value);
    bool GetDoorLockNum(u32* out);
    // xml is the whole "doorLockInfo" element, as SetAlarmOut.
    bool SetDoorLockInfo(const std::string& xml);
    bool GetDoorLockInfo(std::string& out);

    bool SetNetworkAddr(const std::string& text);
    bool GetNetworkAddr(std::string& out);

private:
    // How a number is written: unsigned 32-bit, signed 32-bit, unsigned
    // 64-bit decimal.
    enum NumberForm { U32, I32, U64 };
    using Attribute = std::pair<const char*, std::string>;

    XMLElement* find(const char* name);
    XMLElement* findOrCreate(const char* name);
    XMLElement* findStream(u32 index);
    XMLElement* setRecStream(const char* name, u32 res, u32 fps, u32 QoI, bool audio, u32 type);
    XMLElement* getRecStream(const char* name, u32* res, u32* fps, u32* QoI, bool* audio, u32* type,
                             int assertLine);
    void readStreamParam(XMLElement* element, u32* res, u32* fps, u32* QoI, char* enct);

    // Setter kinds.
    bool replaceText(const char* name, const char* text);
    bool setText(const char* name, const char* text);
    bool subtree(const char* name, const char* xml);
    bool wholeElement(const char* name, const char* xml);
    bool freshSubtree(const char* name, const char* xml);
    bool number(const char* name, u32 value, NumberForm createForm, NumberForm updateForm);
    bool deleteKey(const char* name);
    // Finds or creates the element, then sets the attributes in order.
    XMLElement* attributes(const char* name, std::initializer_list<Attribute> values);

    // Getter kinds.
    bool printed(const char* name, char* buffer, u32 size);
    bool text(const char* name, std::string& out);
    bool number(const char* name, u32* out);
    bool printedNumber(const char* name, u32* out);
    bool inner(const char* name, std::string& out);
    bool outer(const char* name, std::string& out);
    bool outer(const char* name, char* buffer, u32 size);
    bool sceneHas(const char* word);

    CXmlDoc m_doc;
    XMLElement* m_root;
};

#endif

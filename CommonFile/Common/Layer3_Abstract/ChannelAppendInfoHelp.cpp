/*
 * Holds a channel's settings as XML elements under one Root and reads or changes them there. The
 * key methods near the end mostly bind a key name to one of a few shared setter and getter kinds,
 * which look their element up with find and leave parsing and printing to m_doc. Edits change the
 * tree alone: a caller builds the object from the stored text, calls setters, then takes the new
 * text from ToString. Element pointers belong to m_doc and must not be used once their element is
 * deleted. Stream entries are looked up by their idx attribute instead of by key.
 */
#include "ChannelAppendInfoHelp.h"

#include "ReportSite.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kAssertFile[] = "../../CommonFile/Common/Layer3_Abstract/ChannelAppendInfoHelp";
// Report lines of an audio text that is neither "ON" nor "OFF".
const int kRecStreamAudioLine = 658;
const int kRecStreamExAudioLine = 724;
const int kFtpRecAudioLine = 564;

// Building a std::string from a null pointer is undefined, so optional texts pass through here
// before they reach m_doc.
const char* orEmpty(const char* text) { return text ? text : ""; }

std::string decimal(u32 value) { return std::to_string(value); }

// At most size - 1 bytes of text and a NUL; nothing for size 0.
bool copyClipped(const std::string& text, char* buffer, u32 size) {
    if (!buffer) return false;
    // Returning here also keeps size - 1 below from wrapping round to the largest u32.
    if (size == 0) return true;
    // With size 8 and a text of 10 bytes, 7 bytes are copied and the NUL goes to buffer[7]. The
    // result is true whether or not the text was cut, so callers can't learn of clipping from it.
    size_t n = std::min<size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return true;
}

const char* audioText(bool on) { return on ? "ON" : "OFF"; }

// "ON" true, "OFF" false; any other text (missing included) is reported at
// line and gives otherwise.
bool readAudio(CXmlDoc& doc, CXmlDoc::XMLElement* element, int line, bool otherwise) {
    std::string text;
    doc.GetAttr(element, "audio", text);
    if (text == "ON") return true;
    if (text == "OFF") return false;
    // Reporting does not end the read: the caller still gets a usable value and the getter still
    // succeeds.
    ReportSite{kAssertFile, line}.Report();
    return otherwise;
}

// Inverse of readStreamType for 0 to 3. Other numbers do not survive the round trip: 7 is written
// as "sub" and comes back as 1.
const char* streamTypeText(u32 type) {
    switch (type) {
        case 0: return "main";
        case 2: return "third";
        case 3: return "fourth";
        default: return "sub";
    }
}

u32 readStreamType(CXmlDoc& doc, CXmlDoc::XMLElement* element) {
    std::string text;
    doc.GetAttr(element, "type", text);
    if (text == "main") return 0;
    if (text == "third") return 2;
    if (text == "fourth") return 3;
    return 1;
}

}  // namespace

// ---- resolution ----

u32 ParseResolution(const char* text) {
    int width = 0;
    int height = 0;
    // The count sscanf returns is not needed, because a number it could not read keeps its
    // starting 0: "1920x" gives width 1920 and height 0.
    if (text) std::sscanf(text, "%dx%d", &width, &height);
    // "1920x1080" becomes 0x04380780, with 0x0438 (1080) above 0x0780 (1920). The mask keeps a
    // width above 65535, or a negative one, from spilling into the height's bits.
    return (static_cast<u32>(width) & 0xFFFF) | (static_cast<u32>(height) << 16);
}

std::string FormatResolution(u32 packed) {
    // The longest result, "65535x65535", takes 11 characters and a NUL, so 16 bytes are enough.
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%ux%u", packed & 0xFFFF, packed >> 16);
    return buffer;
}

u32 GetResolutionPixels(const char* text) {
    int width = 0;
    int height = 0;
    // Scans the text itself instead of going through ParseResolution, so that neither number is
    // cut to 16 bits before the multiplication. The product is taken in u32 and wraps at 2^32:
    // "65536x65536" gives 0.
    if (text) std::sscanf(text, "%dx%d", &width, &height);
    return static_cast<u32>(width) * static_cast<u32>(height);
}

bool UnpackResolution(u32 packed, u32* width, u32* height) {
    // Both pointers are checked before either is written, so a failed call leaves the other output
    // as it was.
    if (!width || !height) return false;
    *width = packed & 0xFFFF;
    *height = packed >> 16;
    return true;
}

_GUID GetResolutionGUID(u32) { return GUID_NULL; }

bool IsKnownResolution(u32) { return false; }

// ---- document ----

ChannelAppendInfoHelp::ChannelAppendInfoHelp() : m_doc(), m_root(m_doc.AddNode("Root", "")) {}

// Delegating first guarantees that Root exists before the fragment is appended to it. The
// delegated constructor in turn relies on m_doc being declared before m_root in the class, since
// Root is made by a call on m_doc.
ChannelAppendInfoHelp::ChannelAppendInfoHelp(const char* text) : ChannelAppendInfoHelp() {
    m_doc.AppendXml(m_root, orEmpty(text));
}

ChannelAppendInfoHelp::~ChannelAppendInfoHelp() = default;

std::string ChannelAppendInfoHelp::ToString() {
    std::string out;
    // Printing the inner XML leaves the Root tag out, so the result has the same rootless form the
    // constructor takes.
    m_doc.GetInnerXml(m_root, out);
    return out;
}

// The common lookup of the key methods. Several getter kinds hand its result straight to m_doc, so
// a null for a missing element travels on to the document's readers, and their false becomes the
// getter's answer.
ChannelAppendInfoHelp::XMLElement* ChannelAppendInfoHelp::find(const char* name) {
    return name ? m_doc.GetChild(m_root, name) : nullptr;
}

// Keeps an existing element with its attributes and children. Setters that must start from an
// empty element clear or delete it themselves.
ChannelAppendInfoHelp::XMLElement* ChannelAppendInfoHelp::findOrCreate(const char* name) {
    if (!name) return nullptr;
    XMLElement* element = find(name);
    return element ? element : m_doc.AddNode(m_root, name, "");
}

// ---- generic operations ----

bool ChannelAppendInfoHelp::GetTextValue(const char* name, char* buffer, u32 size) {
    std::string text;
    // The tests run from left to right, so the buffer is written only after the element has been
    // found and printed. The whole text is printed first and clipped afterwards, so a short buffer
    // can end in the middle of a tag.
    return buffer && inner(name, text) && copyClipped(text, buffer, size);
}

bool ChannelAppendInfoHelp::SetXmlValue(const char* name, const char* xml) {
    if (!name) return false;
    XMLElement* element = find(name);
    // An existing element is emptied instead of deleted, so the key keeps its place among its
    // siblings. Emptying must come before AppendXml, which adds to the children already there.
    if (element)
        m_doc.ClearNode(element);
    else
        element = m_doc.AddNode(m_root, name, "");
    m_doc.AppendXml(element, orEmpty(xml));
    return true;
}

ChannelAppendInfoHelp::XMLElement* ChannelAppendInfoHelp::SetStreamParam(const char* name, u32 res, u32 fps,
                                                                         u32 QoI) {
    // For res 0x01200160, fps 25 and QoI 512 the attributes become res "352x288", fps "25" and QoI
    // "512".
    return attributes(name, {{"res", FormatResolution(res)}, {"fps", decimal(fps)}, {"QoI", decimal(QoI)}});
}

// Shared by the named stream elements and the "s" entries of the stream list, which carry the same
// attributes. The caller has already made sure that element is not null.
void ChannelAppendInfoHelp::readStreamParam(XMLElement* element, u32* res, u32* fps, u32* QoI, char* enct) {
    std::string text;
    if (res) {
        m_doc.GetAttr(element, "res", text);
        *res = ParseResolution(text.c_str());
    }
    if (fps) m_doc.GetAttr(element, "fps", *fps);
    if (QoI) m_doc.GetAttr(element, "QoI", *QoI);
    if (enct) {
        m_doc.GetAttr(element, "enct", text);
        std::memcpy(enct, text.c_str(), text.size() + 1);
    }
}

ChannelAppendInfoHelp::XMLElement* ChannelAppendInfoHelp::GetStreamParam(const char* name, u32* res, u32* fps,
                                                                         u32* QoI, char* enct) {
    XMLElement* element = find(name);
    // The outputs are touched only when the element exists. It is returned so that getRecStream
    // can read further attributes without a second lookup.
    if (element) readStreamParam(element, res, fps, QoI, enct);
    return element;
}

ChannelAppendInfoHelp::XMLElement* ChannelAppendInfoHelp::setRecStream(const char* name, u32 res, u32 fps,
                                                                       u32 QoI, bool audio, u32 type) {
    // SetStreamParam creates the element when needed, so it has to run before the two further
    // attributes are set. The element is passed back so that SetRecStreamParamEx can add its GUID
    // to it.
    XMLElement* element = SetStreamParam(name, res, fps, QoI);
    m_doc.SetAttr(element, "audio", audioText(audio));
    m_doc.SetAttr(element, "type", streamTypeText(type));
    return element;
}

ChannelAppendInfoHelp::XMLElement* ChannelAppendInfoHelp::getRecStream(const char* name, u32* res, u32* fps,
                                                                       u32* QoI, bool* audio, u32* type,
                                                                       int assertLine) {
    // readStreamParam would skip null pointers, but audio and type are dereferenced below without
    // a test. Checking all five here also means that a rejected call writes nothing.
    if (!res || !fps || !QoI || !audio || !type) return nullptr;
    XMLElement* element = GetStreamParam(name, res, fps, QoI, nullptr);
    if (!element) return nullptr;
    *audio = readAudio(m_doc, element, assertLine, false);
    *type = readStreamType(m_doc, element);
    return element;
}

bool ChannelAppendInfoHelp::SetRecStreamParam(const char* name, u32 res, u32 fps, u32 QoI, bool audio,
                                              u32 type) {
    return setRecStream(name, res, fps, QoI, audio, type) != nullptr;
}

bool ChannelAppendInfoHelp::GetRecStreamParam(const char* name, u32* res, u32* fps, u32* QoI, bool* audio,
                                              u32* type) {
    // The plain and the Ex getter share getRecStream and differ in the line number they pass, so a
    // report tells which of them met the bad audio text: 658 here, 724 for the Ex form.
    return getRecStream(name, res, fps, QoI, audio, type, kRecStreamAudioLine) != nullptr;
}

bool ChannelAppendInfoHelp::SetRecStreamParamEx(const char* name, u32 res, u32 fps, u32 QoI, bool audio,
                                                u32 type, _GUID timeFpsGuid) {
    // The inner call runs first and supplies the element. The answer is that of the GUID attribute
    // alone; the results of setting the others are not looked at.
    return m_doc.SetAttr(setRecStream(name, res, fps, QoI, audio, type), "timeFpsGuid", timeFpsGuid);
}

bool ChannelAppendInfoHelp::GetRecStreamParamEx(const char* name, u32* res, u32* fps, u32* QoI, bool* audio,
                                                u32* type, _GUID* timeFpsGuid) {
    // Tested before getRecStream so that a null GUID pointer leaves the other outputs untouched.
    if (!timeFpsGuid) return false;
    XMLElement* element = getRecStream(name, res, fps, QoI, audio, type, kRecStreamExAudioLine);
    if (!element) return false;
    // The result is ignored on purpose of the contract: an element written by the plain setter has
    // no GUID attribute, and reading it still succeeds.
    m_doc.GetAttr(element, "timeFpsGuid", *timeFpsGuid);
    return true;
}

// ---- stream list ----

// The first of the first "s" and its following sibling elements (of any
// name) whose idx - 1 is index.
ChannelAppendInfoHelp::XMLElement* ChannelAppendInfoHelp::findStream(u32 index) {
    XMLElement* stream = find("stream");
    if (!stream) return nullptr;
    for (XMLElement* entry = m_doc.GetChild(stream, "s"); entry; entry = m_doc.NextSibling(entry)) {
        // Starts at 0 for each entry, so an entry without idx does not inherit the number of the
        // one before. It then compares as -1, which no index equals.
        int idx = 0;
        m_doc.GetAttr(entry, "idx", idx);
        // Index 2 matches idx 3. The comparison is made in 64 bits so that idx 0 gives -1 and
        // stays apart from index 4294967295; in 32-bit unsigned arithmetic the two would be equal.
        if (static_cast<i64>(idx) - 1 == static_cast<i64>(index)) return entry;
    }
    return nullptr;
}

bool ChannelAppendInfoHelp::SetStream(u32 index, const char* xml) {
    XMLElement* stream = findOrCreate("stream");
    // The old entry goes before the new one is appended, otherwise findStream could still meet it
    // first. Nothing compares the idx inside xml with index: to be found again under index 1, the
    // new entry must carry idx 2. A replaced entry moves to the end of the list, so position says
    // nothing about its index.
    m_doc.DeleteNode(findStream(index));
    m_doc.AppendXml(stream, orEmpty(xml));
    return true;
}

bool ChannelAppendInfoHelp::GetStream(u32 index, char* buffer, u32 size) {
    std::string text;
    return buffer && GetStreamXml(index, text) && copyClipped(text, buffer, size);
}

bool ChannelAppendInfoHelp::GetStreamXml(u32 index, std::string& out) {
    return m_doc.GetOuterXml(findStream(index), out);
}

bool ChannelAppendInfoHelp::GetStreamEntry(u32 index, u32* res, u32* fps, u32* QoI) {
    // The null enct makes readStreamParam leave that attribute out.
    return GetStreamEntryEx(index, res, fps, QoI, nullptr);
}

bool ChannelAppendInfoHelp::GetStreamEntryEx(u32 index, u32* res, u32* fps, u32* QoI, char* enct) {
    // Stricter than GetStreamParam, which skips null outputs: here only enct may be null.
    if (!res || !fps || !QoI) return false;
    XMLElement* entry = findStream(index);
    if (!entry) return false;
    readStreamParam(entry, res, fps, QoI, enct);
    return true;
}

bool ChannelAppendInfoHelp::SetStreams(const char* xml) { return SetXmlValue("stream", xml); }

bool ChannelAppendInfoHelp::DeleteStreams() { return deleteKey("stream"); }

// ---- setter kinds ----

bool ChannelAppendInfoHelp::replaceText(const char* name, const char* text) {
    // Differs from setText in emptying an existing element first, so child elements left from
    // earlier content do not stay beside the new text. The element itself remains, and with it the
    // key's place in the fragment.
    XMLElement* element = find(name);
    if (element)
        m_doc.ClearNode(element);
    else
        element = m_doc.AddNode(m_root, name, "");
    // The argument is stored as text and not parsed, so markup characters in it become content and
    // are escaped when printed.
    return m_doc.SetText(element, orEmpty(text));
}

bool ChannelAppendInfoHelp::setText(const char* name, const char* text) {
    // Updates an existing element without clearing it first; a missing one is created with its
    // text in a single step.
    XMLElement* element = find(name);
    if (element) return m_doc.SetText(element, orEmpty(text));
    return m_doc.AddNode(m_root, name, orEmpty(text)) != nullptr;
}

bool ChannelAppendInfoHelp::subtree(const char* name, const char* xml) { return SetXmlValue(name, xml); }

bool ChannelAppendInfoHelp::wholeElement(const char* name, const char* xml) {
    // The old element is dropped first so that the key does not appear twice. The new one goes
    // directly under Root because xml brings its own tag. That tag is not compared with name, so
    // an xml with another tag removes this key and adds a different one.
    m_doc.DeleteNode(find(name));
    m_doc.AppendXml(m_root, orEmpty(xml));
    return true;
}

bool ChannelAppendInfoHelp::freshSubtree(const char* name, const char* xml) {
    // Unlike SetXmlValue this deletes the element itself, so its attributes go too and the key
    // moves to the end. Unlike wholeElement, xml holds just the children, and the tag is made here
    // from name.
    m_doc.DeleteNode(find(name));
    m_doc.AppendXml(m_doc.AddNode(m_root, name, ""), orEmpty(xml));
    return true;
}

// A new element takes the create form, an existing one the update form.
bool ChannelAppendInfoHelp::number(const char* name, u32 value, NumberForm createForm,
                                   NumberForm updateForm) {
    // For 4294967295 the form I32 writes "-1", while U32 and U64 both write "4294967295". Below
    // 2^31 the three forms give the same digits.
    auto format = [value](NumberForm form) {
        switch (form) {
            case I32: return std::to_string(static_cast<int>(value));
            case U64: return std::to_string(static_cast<u64>(value));
            case U32: break;
        }
        return std::to_string(value);
    };
    // With U32 for creating and I32 for updating, 3000000000 is stored as "3000000000" the first
    // time and as "-1294967296" when it is set again.
    XMLElement* element = find(name);
    if (element) return m_doc.SetText(element, format(updateForm));
    return m_doc.AddNode(m_root, name, format(createForm)) != nullptr;
}

bool ChannelAppendInfoHelp::deleteKey(const char* name) {
    // A missing key counts as deleted, so calling this twice is fine and both calls answer true.
    m_doc.DeleteNode(find(name));
    return true;
}

ChannelAppendInfoHelp::XMLElement* ChannelAppendInfoHelp::attributes(
    const char* name, std::initializer_list<Attribute> values) {
    XMLElement* element = findOrCreate(name);
    // Touches just the attributes listed; others already on the element keep their values.
    for (const Attribute& attribute : values) m_doc.SetAttr(element, attribute.first, attribute.second);
    return element;
}

// ---- getter kinds ----

bool ChannelAppendInfoHelp::printed(const char* name, char* buffer, u32 size) {
    return GetTextValue(name, buffer, size);
}

bool ChannelAppendInfoHelp::text(const char* name, std::string& out) {
    return m_doc.GetText(find(name), out);
}

bool ChannelAppendInfoHelp::number(const char* name, u32* out) {
    // Testing out first keeps a null pointer from being dereferenced.
    return out && m_doc.GetValue(find(name), *out);
}

// The printed text (at most 31 bytes) through atoi; 0 when missing.
bool ChannelAppendInfoHelp::printedNumber(const char* name, u32* out) {
    if (!out) return false;
    // Zero-filled so that a missing key, for which GetTextValue writes nothing, is read as an
    // empty text and gives 0.
    char buffer[32] = {};
    bool found = GetTextValue(name, buffer, sizeof(buffer));
    *out = static_cast<u32>(static_cast<int>(std::strtol(buffer, nullptr, 10)));
    // By now *out has been written in either case, so a caller may use the 0 without looking at
    // the result.
    return found;
}

bool ChannelAppendInfoHelp::inner(const char* name, std::string& out) {
    // Counterpart of SetXmlValue and freshSubtree: what it gives can be passed back to them, as
    // neither side includes the key's own tag.
    return m_doc.GetInnerXml(find(name), out);
}

bool ChannelAppendInfoHelp::outer(const char* name, std::string& out) {
    // Counterpart of wholeElement, with the key's own tag included on both sides.
    return m_doc.GetOuterXml(find(name), out);
}

bool ChannelAppendInfoHelp::outer(const char* name, char* buffer, u32 size) {
    std::string text;
    return buffer && outer(name, text) && copyClipped(text, buffer, size);
}

bool ChannelAppendInfoHelp::sceneHas(const char* word) {
    std::string scene;
    // A plain, case-sensitive substring search: "access,attend" satisfies both words, and "guests"
    // also counts as "guest".
    return text("IntelligentScene", scene) && scene.find(word) != std::string::npos;
}

// ---- keys ----

bool ChannelAppendInfoHelp::SetModel(const char* text) { return replaceText("model", text); }
bool ChannelAppendInfoHelp::GetModel(char* buffer, u32 size) { return printed("model", buffer, size); }
bool ChannelAppendInfoHelp::GetModelText(std::string& out) { return text("model", out); }

bool ChannelAppendInfoHelp::SetWin(u32 index) {
    // The index is written as given, without the offset of 1 that the stream list uses for its
    // idx.
    return attributes("win", {{"idx", decimal(index)}}) != nullptr;
}
int ChannelAppendInfoHelp::GetWin() {
    XMLElement* element = find("win");
    if (!element) return -1;
    int idx = 0;
    m_doc.GetAttr(element, "idx", idx);
    return idx;
}

// Like model and devFunc, this key goes through replaceText, and has a clipped getter that prints
// the children as well as one that gives the plain text.
bool ChannelAppendInfoHelp::SetChlFunc(const char* text) { return replaceText("chlFunc", text); }
bool ChannelAppendInfoHelp::GetChlFunc(char* buffer, u32 size) { return printed("chlFunc", buffer, size); }
bool ChannelAppendInfoHelp::GetChlFuncText(std::string& out) { return text("chlFunc", out); }

bool ChannelAppendInfoHelp::SetCustomAIAlgo(const char* xml) { return subtree("customAIAlgo", xml); }
bool ChannelAppendInfoHelp::GetCustomAIAlgo(char* buffer, u32 size) {
    return printed("customAIAlgo", buffer, size);
}

bool ChannelAppendInfoHelp::SetDevFunc(const char* text) { return replaceText("devFunc", text); }
bool ChannelAppendInfoHelp::GetDevFunc(char* buffer, u32 size) { return printed("devFunc", buffer, size); }
bool ChannelAppendInfoHelp::GetDevFuncText(std::string& out) { return text("devFunc", out); }

bool ChannelAppendInfoHelp::SetAlarmOut(const char* xml) { return wholeElement("alarmOut", xml); }
bool ChannelAppendInfoHelp::GetAlarmOut(char* buffer, u32 size) { return outer("alarmOut", buffer, size); }
bool ChannelAppendInfoHelp::GetAlarmOutXml(std::string& out) { return outer("alarmOut", out); }

// "alarmOut" holds "item" elements, each with "id" and "alarmHoldTime".
bool ChannelAppendInfoHelp::GetAlarmHoldTime(u32 id, u32* holdTime) {
    XMLElement* alarmOut = find("alarmOut");
    // Both tests come before the loop, so a null holdTime is refused even when no item would have
    // matched.
    if (!alarmOut || !holdTime) return false;
    // The walk starts at the first "item" and then follows siblings whatever their name.
    for (XMLElement* item = m_doc.GetChild(alarmOut, "item"); item; item = m_doc.NextSibling(item)) {
        int itemId = 0;
        m_doc.GetValue(item, "id", itemId);
        if (static_cast<u32>(itemId) != id) continue;
        int hold = 0;
        // A matching item without a hold time sets the output to 0, because hold starts there;
        // this differs from no match, which leaves the output alone.
        m_doc.GetValue(item, "alarmHoldTime", hold);
        *holdTime = static_cast<u32>(hold);
        // The first match wins; later items with the same id are not read.
        break;
    }
    // Also reached without a match, so a caller that must tell the cases apart has to preset
    // *holdTime to a value it can recognise.
    return true;
}

// The three ability keys work alike: the setter replaces the children, the buffer getter prints
// them clipped, and the string getter prints the same children in full.
bool ChannelAppendInfoHelp::SetMainAbility(const char* xml) { return subtree("mainAbility", xml); }
bool ChannelAppendInfoHelp::GetMainAbility(char* buffer, u32 size) {
    return printed("mainAbility", buffer, size);
}
bool ChannelAppendInfoHelp::GetMainAbilityXml(std::string& out) { return inner("mainAbility", out); }
bool ChannelAppendInfoHelp::SetSubAbility(const char* xml) { return subtree("subAbility", xml); }
bool ChannelAppendInfoHelp::GetSubAbility(char* buffer, u32 size) {
    return printed("subAbility", buffer, size);
}
bool ChannelAppendInfoHelp::GetSubAbilityXml(std::string& out) { return inner("subAbility", out); }
bool ChannelAppendInfoHelp::SetAux1Ability(const char* xml) { return subtree("aux1Ability", xml); }
bool ChannelAppendInfoHelp::GetAux1Ability(char* buffer, u32 size) {
    return printed("aux1Ability", buffer, size);
}
bool ChannelAppendInfoHelp::GetAux1AbilityXml(std::string& out) { return inner("aux1Ability", out); }

bool ChannelAppendInfoHelp::SetSub(u32 res, u32 fps, u32 QoI) {
    return SetStreamParam("sub", res, fps, QoI) != nullptr;
}
bool ChannelAppendInfoHelp::GetSub(u32* res, u32* fps, u32* QoI) {
    // GetStreamParam accepts null outputs, so the requirement that all three be given is enforced
    // here.
    return res && fps && QoI && GetStreamParam("sub", res, fps, QoI, nullptr) != nullptr;
}

// The four recording keys from here on share one attribute layout and differ in the key name; "mn"
// also has overloads that carry timeFpsGuid.
bool ChannelAppendInfoHelp::SetAn(u32 res, u32 fps, u32 QoI, bool audio, u32 type) {
    return SetRecStreamParam("an", res, fps, QoI, audio, type);
}
bool ChannelAppendInfoHelp::GetAn(u32* res, u32* fps, u32* QoI, bool* audio, u32* type) {
    return GetRecStreamParam("an", res, fps, QoI, audio, type);
}
bool ChannelAppendInfoHelp::SetAe(u32 res, u32 fps, u32 QoI, bool audio, u32 type) {
    return SetRecStreamParam("ae", res, fps, QoI, audio, type);
}
bool ChannelAppendInfoHelp::GetAe(u32* res, u32* fps, u32* QoI, bool* audio, u32* type) {
    return GetRecStreamParam("ae", res, fps, QoI, audio, type);
}
bool ChannelAppendInfoHelp::SetMn(u32 res, u32 fps, u32 QoI, bool audio, u32 type) {
    return SetRecStreamParam("mn", res, fps, QoI, audio, type);
}
// Writes the same element as the shorter overload. That one does not touch timeFpsGuid, so a GUID
// stored here stays when the other values are set again without one.
bool ChannelAppendInfoHelp::SetMn(u32 res, u32 fps, u32 QoI, bool audio, u32 type, _GUID timeFpsGuid) {
    return SetRecStreamParamEx("mn", res, fps, QoI, audio, type, timeFpsGuid);
}
bool ChannelAppendInfoHelp::GetMn(u32* res, u32* fps, u32* QoI, bool* audio, u32* type) {
    return GetRecStreamParam("mn", res, fps, QoI, audio, type);
}
bool ChannelAppendInfoHelp::GetMn(u32* res, u32* fps, u32* QoI, bool* audio, u32* type, _GUID* timeFpsGuid) {
    return GetRecStreamParamEx("mn", res, fps, QoI, audio, type, timeFpsGuid);
}
bool ChannelAppendInfoHelp::SetMe(u32 res, u32 fps, u32 QoI, bool audio, u32 type) {
    return SetRecStreamParam("me", res, fps, QoI, audio, type);
}
bool ChannelAppendInfoHelp::GetMe(u32* res, u32* fps, u32* QoI, bool* audio, u32* type) {
    return GetRecStreamParam("me", res, fps, QoI, audio, type);
}

bool ChannelAppendInfoHelp::SetRec(u32 per, u32 post) {
    return attributes("rec", {{"per", decimal(per)}, {"post", decimal(post)}}) != nullptr;
}
bool ChannelAppendInfoHelp::GetRec(u32* per, u32* post) {
    XMLElement* element = find("rec");
    // Once the element and both pointers are there the answer is true, even if one of the
    // attributes is missing.
    if (!element || !per || !post) return false;
    m_doc.GetAttr(element, "per", *per);
    m_doc.GetAttr(element, "post", *post);
    return true;
}

bool ChannelAppendInfoHelp::SetRecordExpireTime(u32 value) {
    return number("RecordExpireTime", value, I32, I32);
}
bool ChannelAppendInfoHelp::GetRecordExpireTime(u32* out) { return number("RecordExpireTime", out); }
bool ChannelAppendInfoHelp::SetRecPatchSwitch(bool on) {
    // The flag is stored as the number 1 or 0, while the getter accepts a number other than 0 as
    // on.
    return number("RecPatchSwitch", on ? 1 : 0, I32, I32);
}
bool ChannelAppendInfoHelp::GetRecPatchSwitch() {
    u32 value = 0;
    // The && makes an absent key read as off, the same as a stored 0.
    return number("RecPatchSwitch", &value) && value != 0;
}

bool ChannelAppendInfoHelp::SetFtpRec(u32 type, bool audio) {
    // Uses the same type and audio words as the recording streams, so type 1 and types above 3 are
    // stored as "sub".
    return attributes("ftpRec", {{"type", streamTypeText(type)}, {"audio", audioText(audio)}}) != nullptr;
}
bool ChannelAppendInfoHelp::GetFtpRec(u32* type, bool* audio) {
    XMLElement* element = find("ftpRec");
    // Nothing is written unless the element and both pointers are present. An audio text that
    // can't be recognised falls back to true here, the opposite of the recording streams.
    if (!element || !type || !audio) return false;
    *type = readStreamType(m_doc, element);
    *audio = readAudio(m_doc, element, kFtpRecAudioLine, true);
    return true;
}

// U64 for both forms means that a u32 is written without a minus sign on creation and on update
// alike, so 4294967295 keeps its digits.
bool ChannelAppendInfoHelp::SetChls(u32 value) { return number("chls", value, U64, U64); }
bool ChannelAppendInfoHelp::GetChls(u32* out) { return number("chls", out); }
bool ChannelAppendInfoHelp::SetSensors(u32 value) { return number("sensors", value, U64, U64); }
bool ChannelAppendInfoHelp::GetSensors(u32* out) { return number("sensors", out); }
bool ChannelAppendInfoHelp::SetAlarmOuts(u32 value) { return number("alarmOuts", value, U64, U64); }
bool ChannelAppendInfoHelp::GetAlarmOuts(u32* out) { return number("alarmOuts", out); }

bool ChannelAppendInfoHelp::SetSessionID(const char* text) { return setText("sessionID", text); }
bool ChannelAppendInfoHelp::GetSessionID(char* buffer, u32 size) {
    return printed("sessionID", buffer, size);
}

bool ChannelAppendInfoHelp::SetPelloq(bool on) { return on && setText("Pelloq", "true"); }
bool ChannelAppendInfoHelp::GetPelloq() {
    std::string content;
    // Compares the printed children with the exact word, so "TRUE", "1" or a nested element all
    // read as false.
    return inner("Pelloq", content) && content == "true";
}

bool ChannelAppendInfoHelp::SetType(const char* text) { return setText("type", text); }
std::string ChannelAppendInfoHelp::GetType() {
    std::string out;
    // The result is dropped because out stays an empty string when nothing is read; a missing key
    // and an empty one look the same to the caller.
    text("type", out);
    return out;
}

bool ChannelAppendInfoHelp::SetProductModel(const char* text) { return setText("productModel", text); }
bool ChannelAppendInfoHelp::GetProductModel(char* buffer, u32 size) {
    return printed("productModel", buffer, size);
}
bool ChannelAppendInfoHelp::SetSoftwareVer(const char* text) { return setText("softwareVer", text); }
bool ChannelAppendInfoHelp::GetSoftwareVer(char* buffer, u32 size) {
    return printed("softwareVer", buffer, size);
}
bool ChannelAppendInfoHelp::SetProductType(const char* text) { return setText("producttype", text); }
bool ChannelAppendInfoHelp::GetProductType(char* buffer, u32 size) {
    return printed("producttype", buffer, size);
}

bool ChannelAppendInfoHelp::SetProtocolVersion(u32 value) {
    // The number is written unsigned at first and signed on later updates. The getter converts
    // through int back to u32, so where long has 64 bits both "3000000000" and "-1294967296" give
    // 3000000000. httpPort works the same way.
    return number("protocolVersion", value, U32, I32);
}
bool ChannelAppendInfoHelp::GetProtocolVersion(u32* out) { return printedNumber("protocolVersion", out); }
bool ChannelAppendInfoHelp::SetHttpPort(u32 value) { return number("httpPort", value, U32, I32); }
bool ChannelAppendInfoHelp::GetHttpPort(u32* out) { return printedNumber("httpPort", out); }

bool ChannelAppendInfoHelp::SetMac(const char* text) { return setText("mac", text); }
bool ChannelAppendInfoHelp::GetMac(char* buffer, u32 size) { return printed("mac", buffer, size); }

bool ChannelAppendInfoHelp::SetOutputs(u32 value) { return number("outputs", value, U64, U64); }
bool ChannelAppendInfoHelp::GetOutputs(u32* out) { return number("outputs", out); }
bool ChannelAppendInfoHelp::SetPresetNum(u32 value) { return number("presetNum", value, U64, U64); }
bool ChannelAppendInfoHelp::GetPresetNum(u32* out) { return number("presetNum", out); }
bool ChannelAppendInfoHelp::SetCruiseNum(u32 value) { return number("cruiseNum", value, U64, U64); }
bool ChannelAppendInfoHelp::GetCruiseNum(u32* out) { return number("cruiseNum", out); }
bool ChannelAppendInfoHelp::SetTraceNum(u32 value) { return number("traceNum", value, U64, U64); }
bool ChannelAppendInfoHelp::GetTraceNum(u32* out) { return number("traceNum", out); }
bool ChannelAppendInfoHelp::SetCustomerID(u32 value) { return number("nCustomerID", value, U32, U32); }
bool ChannelAppendInfoHelp::GetCustomerID(u32* out) { return number("nCustomerID", out); }

bool ChannelAppendInfoHelp::SetSorvinChlGUIDs(const std::string& xml) {
    // Passing c_str() ends the fragment at the first NUL byte the string may contain; this holds
    // for the other std::string setters too.
    return freshSubtree("sorvinChlGUIDs", xml.c_str());
}
bool ChannelAppendInfoHelp::DeleteSorvinChlGUIDs() { return deleteKey("sorvinChlGUIDs"); }
bool ChannelAppendInfoHelp::GetSorvinChlGUIDs(std::string& out) { return inner("sorvinChlGUIDs", out); }
bool ChannelAppendInfoHelp::SetGbChlGBIDs(const std::string& xml) {
    return freshSubtree("gbChlGBIDs", xml.c_str());
}
bool ChannelAppendInfoHelp::DeleteGbChlGBIDs() { return deleteKey("gbChlGBIDs"); }
bool ChannelAppendInfoHelp::GetGbChlGBIDs(std::string& out) { return inner("gbChlGBIDs", out); }

// Created as U64 but updated as I32, so 4294967295 is first stored as "4294967295" and as "-1"
// when set again. The two cross-line keys below use the same pair of forms.
bool ChannelAppendInfoHelp::SetFaceAttendType(u32 value) { return number("FaceAttendType", value, U64, I32); }
bool ChannelAppendInfoHelp::GetFaceAttendType(u32* out) { return number("FaceAttendType", out); }
bool ChannelAppendInfoHelp::SetChnIsEnableCrossLine(u32 value) {
    return number("ChnIsEnableCrossLine", value, U64, I32);
}
bool ChannelAppendInfoHelp::GetChnIsEnableCrossLine(u32* out) { return number("ChnIsEnableCrossLine", out); }
bool ChannelAppendInfoHelp::SetCrossLineType(u32 value) { return number("CrossLineType", value, U64, I32); }
bool ChannelAppendInfoHelp::GetCrossLineType(u32* out) { return number("CrossLineType", out); }

bool ChannelAppendInfoHelp::SetIntelligentScene(const std::string& text) {
    return setText("IntelligentScene", text.c_str());
}
bool ChannelAppendInfoHelp::GetIntelligentScene(std::string& out) { return text("IntelligentScene", out); }
bool ChannelAppendInfoHelp::HasSceneAccess() { return sceneHas("access"); }
bool ChannelAppendInfoHelp::HasSceneAttend() { return sceneHas("attend"); }
bool ChannelAppendInfoHelp::HasSceneGuest() { return sceneHas("guest"); }
bool ChannelAppendInfoHelp::HasSceneVehicle() { return sceneHas("vehicle"); }

bool ChannelAppendInfoHelp::SetIsIASrvFaceMatch(u32 value) {
    return number("IsIASrvFaceMatch", value, U32, U32);
}
bool ChannelAppendInfoHelp::GetIsIASrvFaceMatch(u32* out) { return number("IsIASrvFaceMatch", out); }

// Coordinates are kept as text and never turned into numbers here, so their digits come back
// exactly as they were given.
bool ChannelAppendInfoHelp::SetLongitude(const std::string& text) {
    return setText("longitude", text.c_str());
}
bool ChannelAppendInfoHelp::GetLongitude(std::string& out) { return text("longitude", out); }
bool ChannelAppendInfoHelp::SetLatitude(const std::string& text) { return setText("latitude", text.c_str()); }
bool ChannelAppendInfoHelp::GetLatitude(std::string& out) { return text("latitude", out); }
bool ChannelAppendInfoHelp::SetPlaceCode(const std::string& text) {
    return setText("placeCode", text.c_str());
}
bool ChannelAppendInfoHelp::GetPlaceCode(std::string& out) { return text("placeCode", out); }

bool ChannelAppendInfoHelp::SetDoorLockNum(u32 value) { return number("doorLockNum", value, U64, U64); }
bool ChannelAppendInfoHelp::GetDoorLockNum(u32* out) { return number("doorLockNum", out); }
bool ChannelAppendInfoHelp::SetDoorLockInfo(const std::string& xml) {
    // xml must carry its own doorLockInfo tag, which GetDoorLockInfo also returns, so a text that
    // was read can be edited and set again.
    return wholeElement("doorLockInfo", xml.c_str());
}
bool ChannelAppendInfoHelp::GetDoorLockInfo(std::string& out) { return outer("doorLockInfo", out); }

bool ChannelAppendInfoHelp::SetNetworkAddr(const std::string& text) {
    return setText("networkAddr", text.c_str());
}
// Gives the plain text, so an "&" in the address comes back as it was set and not in its escaped
// form.
bool ChannelAppendInfoHelp::GetNetworkAddr(std::string& out) { return text("networkAddr", out); }

/*
 * Pins down what callers can observe of CXmlDoc on top of tinyxml2: which overload a call picks,
 * the exact bytes printed, how paths are looked up and how values are written and read back. The
 * first part works on documents in memory and mostly compares printed text before and after a
 * call. From the XmlDocFile fixture on, tests save and load in a fresh directory and list it
 * afterwards to show that no temporary is left. Saves that need dropped rights, a kill or a rival
 * process run in a forked child. Umask, resource limits, signal handlers and the save hook belong
 * to the whole process, so a test that changes one puts it back.
 */
#include "XmlDoc.h"

#include "GuidString.h"
#include "SysFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include <dirent.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using tinyxml2::XMLElement;

namespace {

// The declaration a new document starts with. Expected texts are built from it, with "\n" added
// only where a node follows.
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
// Written in the same form the document prints, with braces and capital letters, so a value
// written and read back can be compared as text.
const char kGuidText[] = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}";

_GUID SampleGuid() { return StringToGUID(kGuidText); }

// Drops GetText's result, so an empty string may mean an empty element or none at all; tests that
// care about the difference call GetText themselves.
std::string Text(CXmlDoc& doc, XMLElement* element) {
    std::string out;
    doc.GetText(element, out);
    return out;
}

// The subtree as printed, with the line feed that ends it. Like Text it hides a failure behind an
// empty string.
std::string Outer(CXmlDoc& doc, XMLElement* element) {
    std::string out;
    doc.GetOuterXml(element, out);
    return out;
}

// ---- overload choice ----

// A call that compiles means one overload was chosen; the checks below pin
// which one by its effect.
template <typename, typename = void>
struct AddNodeTakesLong : std::false_type {};
// Chosen only when the call inside decltype is well formed. With no matching overload, or several
// equally good ones, substitution fails quietly and the primary template's false remains.
template <typename D>
struct AddNodeTakesLong<D, std::void_t<decltype(std::declval<D&>().AddNode("a", 5L))>> : std::true_type {};
template <typename, typename = void>
struct SetTextTakesTime : std::false_type {};
// The element argument is a typed null, since the expression is only checked for its type and
// never run.
template <typename D>
struct SetTextTakesTime<
    D, std::void_t<decltype(std::declval<D&>().SetText(static_cast<XMLElement*>(nullptr), time_t{5}))>>
    : std::true_type {};
// long and time_t match no number form better than another: the caller
// casts. size_t is u64 here and takes the u64 form.
static_assert(!AddNodeTakesLong<CXmlDoc>::value, "AddNode(path, long) must not compile");
// If this starts to compile, a new overload has made callers' time values pick a number form
// silently, possibly a narrower one.
static_assert(!SetTextTakesTime<CXmlDoc>::value, "SetText(element, time_t) must not compile");
// The types must be identical, not just equally wide: a size_t that differed from u64 would match
// no number form exactly and would be ambiguous like long.
static_assert(std::is_same<size_t, u64>::value, "size_t takes the u64 forms");

// A string literal converts to bool as well as to std::string, and the conversion to bool is the
// better match in C++. These calls therefore check that literals land in the text forms and do not
// turn into flags.
TEST(XmlDocOverloads, LiteralsPickTheFormsTheyRead) {
    CXmlDoc doc;
    XMLElement* root = doc.AddNode("Root", "");
    EXPECT_EQ(doc.ToString(), kDecl + "\n<Root></Root>\n");
    XMLElement* b = doc.AddNode(root, "a/b", "x");
    EXPECT_EQ(Text(doc, b), "x");
    // The third argument asks for plain text here, not CDATA; the chosen form is the same as
    // without it.
    XMLElement* c = doc.AddNode("c", "y", false);
    EXPECT_EQ(Text(doc, c), "y");

    EXPECT_TRUE(doc.SetText(c, "abc"));
    EXPECT_EQ(Text(doc, c), "abc");
    EXPECT_TRUE(doc.SetText(c, 5u));
    EXPECT_EQ(Text(doc, c), "5");
    // With a bool at the end the middle argument is the text. Compare the calls below, where a
    // third string or number makes the middle argument a path.
    EXPECT_TRUE(doc.SetText(c, "cd", true));
    // The path is looked up from c itself, and an element's own name as first part means that
    // element.
    EXPECT_TRUE(doc.IsCData(c, "c"));

    // (parent, child path, value), never (element, text, cdata).
    EXPECT_TRUE(doc.SetText(root, "a/b", "z"));
    EXPECT_EQ(Text(doc, b), "z");
    EXPECT_TRUE(doc.SetText(root, "a/b", 7u));
    EXPECT_EQ(Text(doc, b), "7");
    EXPECT_TRUE(doc.SetText(root, "a/b", -7));
    EXPECT_EQ(Text(doc, b), "-7");
    // Root's own text is still empty, which shows that the three calls above wrote to a/b and not
    // to the start element.
    EXPECT_EQ(Text(doc, root), "");

    EXPECT_TRUE(doc.SetAttr(c, "n", "v"));
    std::string value;
    EXPECT_TRUE(doc.GetAttr(c, "n", value));
    EXPECT_EQ(value, "v");
}

TEST(XmlDocOverloads, NullCharPointers) {
    CXmlDoc doc("<Root/>");
    XMLElement* root = doc.GetNode("Root");
    // Typed as a char pointer so that the text overloads are the ones called. Building a
    // std::string from null is undefined, so the null has to be caught before any such conversion.
    const char* none = nullptr;
    XMLElement* a = doc.AddNode("a", none);
    ASSERT_NE(a, nullptr);
    // Adding with null text acts like adding with an empty one: the element gets an empty text
    // node and prints as a tag pair, not as <a/>.
    EXPECT_EQ(Outer(doc, a), "<a></a>\n");
    // Setting differs from adding: a null text is refused, and the last check shows that the
    // element kept what it had.
    EXPECT_FALSE(doc.SetText(a, none));
    EXPECT_FALSE(doc.SetText(a, none, true));
    EXPECT_FALSE(doc.SetText("a", none));
    EXPECT_FALSE(doc.SetText(root, "a", none));
    EXPECT_FALSE(doc.SetAttr(a, "n", none));
    EXPECT_EQ(Outer(doc, a), "<a></a>\n");
}

// ---- construction and printing ----

struct PrintCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the list.
    const char* name;
    // Builds the document when the test runs, not when the case list is set up. The test then owns
    // the result.
    std::function<std::unique_ptr<CXmlDoc>()> make;
    std::string printed;
};

class XmlDocPrint : public ::testing::TestWithParam<PrintCase> {};

TEST_P(XmlDocPrint, PrintsExactBytes) {
    // The comparison covers the whole text, so indentation, line feeds and the presence of a
    // declaration all count.
    std::unique_ptr<CXmlDoc> doc = GetParam().make();
    EXPECT_EQ(doc->ToString(), GetParam().printed);
}

// A text or buffer without a declaration gets one, and one that does not parse leaves just the
// declaration. A null buffer of length 0 is the exception and prints nothing. With a length of 4
// only "<a/>" of "<a/><b" is read, so the broken rest does no harm.
INSTANTIATE_TEST_SUITE_P(
    XmlDocDocuments, XmlDocPrint,
    ::testing::Values(
        // tinyxml2 ends a line only before the next node, so a lone
        // declaration has no line feed.
        PrintCase{"NewDocument", [] { return std::make_unique<CXmlDoc>(); }, kDecl},
        PrintCase{"AddedRootHasEmptyText",
                  [] {
                      auto d = std::make_unique<CXmlDoc>();
                      // Root is the first element and takes its place under the document. The
                      // empty text becomes a node of its own, which is why the result prints as
                      // <Root></Root> and not as <Root/>.
                      d->AddNode("Root", "", false);
                      return d;
                  },
                  kDecl + "\n<Root></Root>\n"},
        PrintCase{"NestedIndentsFourSpaces",
                  [] { return std::make_unique<CXmlDoc>("<Root><a k=\"1\"><b>x</b></a><c/></Root>"); },
                  kDecl + "\n<Root>\n    <a k=\"1\">\n        <b>x</b>\n    </a>\n    <c/>\n</Root>\n"},
        // The empty text AddNode leaves in Root keeps the chain on its line.
        PrintCase{"ChainUnderAddedRoot",
                  [] {
                      auto d = std::make_unique<CXmlDoc>();
                      d->AddNode("Root", "");
                      // The path is relative to the root: a is made below it and b below a, and
                      // only the last one gets the text.
                      d->AddNode("a/b", "x");
                      return d;
                  },
                  kDecl + "\n<Root><a><b>x</b>\n    </a>\n</Root>\n"},
        PrintCase{"TextSingleElement", [] { return std::make_unique<CXmlDoc>("<a/>"); }, kDecl + "\n<a/>\n"},
        PrintCase{"TextOwnDeclarationKept",
                  [] { return std::make_unique<CXmlDoc>("<?xml version=\"1.0\"?><a/>"); },
                  "<?xml version=\"1.0\"?>\n<a/>\n"},
        PrintCase{"TextNotParsing", [] { return std::make_unique<CXmlDoc>("<a><b></a>"); }, kDecl},
        PrintCase{"TextEmpty", [] { return std::make_unique<CXmlDoc>(std::string()); }, kDecl},
        PrintCase{"BufferNull", [] { return std::make_unique<CXmlDoc>(nullptr, 0); }, ""},
        PrintCase{"BufferNullWithLength", [] { return std::make_unique<CXmlDoc>(nullptr, 9); }, kDecl},
        PrintCase{"BufferExactLength", [] { return std::make_unique<CXmlDoc>("<a/><b", 4); },
                  kDecl + "\n<a/>\n"},
        PrintCase{"CDataText",
                  [] {
                      auto d = std::make_unique<CXmlDoc>("<Root/>");
                      // The same three characters go in twice: CDATA keeps them as they are, plain
                      // text escapes each of them when printing.
                      d->AddNode("c", "<&>", true);
                      d->AddNode("t", "<&>", false);
                      return d;
                  },
                  kDecl + "\n<Root>\n    <c><![CDATA[<&>]]></c>\n    <t>&lt;&amp;&gt;</t>\n</Root>\n"}),
    [](const ::testing::TestParamInfo<PrintCase>& info) { return std::string(info.param.name); });

// LoadString takes the text as it is, whereas the constructor adds a declaration. A failed load
// does not bring back the earlier document; it leaves an empty one that prints nothing.
TEST(XmlDocText, LoadStringAddsNoDeclaration) {
    CXmlDoc doc;
    EXPECT_TRUE(doc.LoadString("<a>1</a>"));
    EXPECT_EQ(doc.ToString(), "<a>1</a>\n");
    EXPECT_FALSE(doc.LoadString("<a>"));
    EXPECT_EQ(doc.ToString(), "");
    EXPECT_EQ(doc.GetNode("a"), nullptr);
}

// The user data is held beside the document and must not show up in the printed XML.
TEST(XmlDocText, UserDataIsKeptApart) {
    CXmlDoc doc;
    doc.SetUserData("u");
    EXPECT_EQ(doc.GetUserData(), "u");
    EXPECT_EQ(doc.ToString(), kDecl);
}

// ---- paths ----

// Every element carries an id; 0 in a case means null.
const char kTree[] =
    "<Root id=\"1\">"
    "<a id=\"2\"><b id=\"3\"/><a id=\"4\"><b id=\"5\"/></a></a>"
    "<x id=\"6\"><y id=\"7\"/></x>"
    "</Root>";

// One lookup. Elements are named by their id attribute, so that two elements with the same name
// can be told apart.
struct PathCase {
    int start;  // id of the start element, 0 for the root / GetNode
    const char* path;
    int found;
};

class XmlDocPath : public ::testing::TestWithParam<PathCase> {
protected:
    // Gives 0 for a null element as well as for one without an id, so 0 must not be used as an id
    // in the tree.
    int IdOf(XMLElement* element) {
        u32 id = 0;
        return element && doc.GetAttr(element, "id", id) ? static_cast<int>(id) : 0;
    }
    XMLElement* ById(int id) {
        // Only ids 1, 2 and 6 can be start elements. A new case starting elsewhere needs its
        // element added here, or the null check in the test stops it.
        for (XMLElement* e : {doc.GetNode("Root"), doc.GetNode("a"), doc.GetNode("x")})
            if (IdOf(e) == id) return e;
        return nullptr;
    }
    CXmlDoc doc{kTree};
};

TEST_P(XmlDocPath, FindsElement) {
    const PathCase& c = GetParam();
    // GetNode and GetChild with a null start must agree, as both begin at the root element.
    if (c.start == 0) {
        EXPECT_EQ(IdOf(doc.GetNode(c.path)), c.found) << "GetNode(\"" << c.path << "\")";
        EXPECT_EQ(IdOf(doc.GetChild(nullptr, c.path)), c.found) << "GetChild(null, ...)";
    } else {
        XMLElement* start = ById(c.start);
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(IdOf(doc.GetChild(start, c.path)), c.found)
            << "GetChild(" << c.start << ", \"" << c.path << "\")";
    }
}

// "a/a/b" finds 3 and not 5: the second "a" repeats the name of the current element and is
// skipped, so the nested a with id 4 cannot be reached this way. "Root/Root/a" is 2 for the same
// reason. Empty parts are passed over in the middle and at the end, but a leading one is looked up
// as a name, so "/a" finds nothing here.
INSTANTIATE_TEST_SUITE_P(
    XmlDocPaths, XmlDocPath,
    ::testing::Values(PathCase{0, "Root", 1}, PathCase{0, "a", 2}, PathCase{0, "a/b", 3},
                      PathCase{0, "Root/a/b", 3}, PathCase{0, "Root/Root/a", 2},
                      // A part repeating the current name is skipped.
                      PathCase{0, "a/a", 2}, PathCase{0, "a/a/b", 3}, PathCase{0, "a//b", 3},
                      PathCase{0, "a/", 2}, PathCase{0, "a///", 2}, PathCase{0, "x/y", 7},
                      PathCase{0, "/a", 0}, PathCase{0, "", 0}, PathCase{0, "/", 0}, PathCase{0, "a/c", 0},
                      PathCase{0, "b", 0}, PathCase{0, "Root/b", 0},
                      // From a start element: its own name is itself.
                      PathCase{2, "a", 2}, PathCase{2, "b", 3}, PathCase{2, "a/b", 3},
                      PathCase{2, "Root/a", 0}, PathCase{6, "y", 7}, PathCase{6, "x/y", 7}));

// A new document holds a declaration but no element, so lookups have no root to start from and
// must give null or 0.
TEST(XmlDocPathEdge, NoRootElement) {
    CXmlDoc doc;
    EXPECT_EQ(doc.GetNode("a"), nullptr);
    EXPECT_EQ(doc.GetChild(nullptr, "a"), nullptr);
    EXPECT_EQ(doc.CountChildren("a"), 0u);
}

TEST(XmlDocPathEdge, EmptyPartNamesAnEmptyElement) {
    CXmlDoc doc("<Root/>");
    // The empty part before the slash is taken as a name, so an element with an empty name is made
    // below Root, with a below it. The same path then finds it, unlike in kTree, where no such
    // element exists.
    XMLElement* made = doc.AddNode("/a", "v");
    EXPECT_EQ(doc.GetNode("/a"), made);
    EXPECT_EQ(doc.CountChildren("Root", ""), 1u);
    // Starts non-empty so that the check shows the name was really written.
    std::string name = "x";
    EXPECT_TRUE(doc.GetName(doc.FirstChild(doc.GetNode("Root")), name));
    EXPECT_EQ(name, "");
}

// ---- navigation ----

TEST(XmlDocNavigate, SiblingsNamesAndCounts) {
    // Text and a comment stand between the elements; walking and counting must step over both,
    // which leaves four child elements.
    CXmlDoc doc("<Root><a/>t<b/><!--c--><a/><c/></Root>");
    XMLElement* root = doc.GetNode("Root");
    XMLElement* first = doc.FirstChild(root);
    std::string name;
    ASSERT_TRUE(doc.GetName(first, name));
    EXPECT_EQ(name, "a");
    XMLElement* next = doc.NextSibling(first);
    ASSERT_TRUE(doc.GetName(next, name));
    EXPECT_EQ(name, "b");
    // With a name, siblings in between are skipped: from the first a over b to the second a.
    XMLElement* nextA = doc.NextSibling(first, "a");
    ASSERT_NE(nextA, nullptr);
    EXPECT_EQ(doc.NextSibling(nextA, "a"), nullptr);
    // After the second a comes c, and after c nothing.
    EXPECT_EQ(doc.NextSibling(doc.NextSibling(nextA)), nullptr);

    EXPECT_EQ(doc.CountChildren(root), 4u);
    EXPECT_EQ(doc.CountChildren(root, "a"), 2u);
    EXPECT_EQ(doc.CountChildren("Root", "a"), 2u);
    EXPECT_EQ(doc.CountChildren("Root"), 4u);
    // A path names the first match, and that a is empty. An element without children and a path
    // that finds nothing both count 0.
    EXPECT_EQ(doc.CountChildren("a"), 0u);
    EXPECT_EQ(doc.CountChildren("missing"), 0u);

    // Typed as an element pointer so that the element overloads are called, not those taking a
    // path.
    XMLElement* none = nullptr;
    EXPECT_EQ(doc.FirstChild(none), nullptr);
    EXPECT_EQ(doc.NextSibling(none), nullptr);
    EXPECT_EQ(doc.NextSibling(none, "a"), nullptr);
    EXPECT_EQ(doc.CountChildren(none), 0u);
    EXPECT_FALSE(doc.GetName(none, name));
    // On failure the output is cleared, so the name from the calls before does not linger.
    EXPECT_EQ(name, "");
}

TEST(XmlDocNavigate, IsCData) {
    CXmlDoc doc("<Root><p>t</p><e/><q><r/></q></Root>");
    XMLElement* root = doc.GetNode("Root");
    // Only this child is made with the CDATA flag. Plain text, no child at all, an element as
    // child and an absent element must all answer false.
    doc.AddNode("c", "x", true);
    EXPECT_TRUE(doc.IsCData(root, "c"));
    EXPECT_FALSE(doc.IsCData(root, "p"));
    EXPECT_FALSE(doc.IsCData(root, "e"));
    EXPECT_FALSE(doc.IsCData(root, "q"));
    EXPECT_FALSE(doc.IsCData(root, "missing"));
    EXPECT_FALSE(doc.IsCData(nullptr, "c"));
}

// ---- creating ----

TEST(XmlDocAddNode, AlwaysMakesANewChain) {
    // The existing z shows that a new chain goes behind the elements already there.
    CXmlDoc doc("<Root><z/></Root>");
    XMLElement* b = doc.AddNode("a/b", "x");
    XMLElement* root = doc.GetNode("Root");
    ASSERT_NE(b, nullptr);
    // b's parent is the new a, and it is the last element below Root.
    EXPECT_EQ(root->LastChildElement(), b->Parent());
    EXPECT_EQ(doc.GetNode("a/b"), b);
    EXPECT_EQ(doc.GetNode("Root/a/b"), b);
    EXPECT_EQ(doc.GetNode("a/c"), nullptr);
    EXPECT_EQ(Text(doc, b), "x");
    EXPECT_FALSE(doc.IsCData(root, "a/b"));

    // AddNode does not look for an existing a to reuse, so the same path twice gives two separate
    // a elements. Callers that want to change the first one use SetText.
    XMLElement* second = doc.AddNode("a/b", "y");
    EXPECT_NE(second, b);
    EXPECT_EQ(doc.CountChildren(root, "a"), 2u);
    // Lookups keep finding the first chain.
    EXPECT_EQ(doc.GetNode("a/b"), b);
}

// With no root element the first added element becomes the root. The next one goes below it
// instead of beside it, which keeps a single top element.
TEST(XmlDocAddNode, WithoutRootGoesUnderTheDocument) {
    CXmlDoc doc;
    XMLElement* root = doc.AddNode("Root", "");
    XMLElement* top = doc.AddNode("Top", "");
    EXPECT_EQ(doc.GetNode("Root"), root);
    EXPECT_EQ(top->Parent(), root);
}

TEST(XmlDocAddNode, ParentForm) {
    CXmlDoc doc("<Root><p><q/></p></Root>");
    XMLElement* p = doc.GetNode("p");
    // The path starts at p, so m is made as p's child, after q.
    XMLElement* made = doc.AddNode(p, "m/n", "v", true);
    EXPECT_EQ(doc.GetChild(p, "m/n"), made);
    EXPECT_TRUE(doc.IsCData(p, "m/n"));
    EXPECT_EQ(Outer(doc, p), "<p>\n    <q/>\n    <m>\n        <n><![CDATA[v]]></n>\n    </m>\n</p>\n");

    // A null parent must be refused in each value form before anything is built; the unchanged
    // text shows that no stray element went into the document.
    const std::string before = doc.ToString();
    XMLElement* none = nullptr;
    EXPECT_EQ(doc.AddNode(none, "k", "v"), nullptr);
    EXPECT_EQ(doc.AddNode(none, "k", 1u), nullptr);
    EXPECT_EQ(doc.AddNode(none, "k", 1.0), nullptr);
    EXPECT_EQ(doc.ToString(), before);
}

// One value form. The function gets the document and its root and returns the element it made; the
// forms that take only a path ignore the root.
struct ValueCase {
    const char* name;
    std::function<XMLElement*(CXmlDoc&, XMLElement*)> add;
    const char* text;
};

class XmlDocAddValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(XmlDocAddValue, PrintsValue) {
    CXmlDoc doc("<Root/>");
    XMLElement* made = GetParam().add(doc, doc.GetNode("Root"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Text(doc, made), GetParam().text);
    // Values are written as plain text. The element is looked up by its own name starting from
    // itself.
    EXPECT_FALSE(doc.IsCData(made, "v"));
}

// The two double forms print differently. By path alone a value has six significant digits, so
// 1234567.0 becomes 1.23457e+06 and loses its last digits; below a parent it has thirteen
// decimals, so 1.5 becomes 1.5000000000000. The integer cases sit at the edges of their types,
// where a detour through a narrower or signed type would show.
INSTANTIATE_TEST_SUITE_P(
    XmlDocAddValues, XmlDocAddValue,
    ::testing::Values(
        ValueCase{"PathU32", [](CXmlDoc& d, XMLElement*) { return d.AddNode("v", 4294967295u); },
                  "4294967295"},
        ValueCase{"PathInt", [](CXmlDoc& d, XMLElement*) { return d.AddNode("v", -5); }, "-5"},
        ValueCase{"PathU64", [](CXmlDoc& d, XMLElement*) { return d.AddNode("v", u64{1} << 63); },
                  "9223372036854775808"},
        ValueCase{"PathDouble", [](CXmlDoc& d, XMLElement*) { return d.AddNode("v", 1.5); }, "1.5"},
        ValueCase{"PathDoubleSixDigits", [](CXmlDoc& d, XMLElement*) { return d.AddNode("v", 1234567.0); },
                  "1.23457e+06"},
        ValueCase{"PathDoubleRounds", [](CXmlDoc& d, XMLElement*) { return d.AddNode("v", 3.14159265); },
                  "3.14159"},
        ValueCase{"PathGuid", [](CXmlDoc& d, XMLElement*) { return d.AddNode("v", SampleGuid()); },
                  kGuidText},
        ValueCase{"ParentU32", [](CXmlDoc& d, XMLElement* p) { return d.AddNode(p, "v", 7u); }, "7"},
        ValueCase{"ParentInt", [](CXmlDoc& d, XMLElement* p) { return d.AddNode(p, "v", INT_MIN); },
                  "-2147483648"},
        ValueCase{"ParentU64", [](CXmlDoc& d, XMLElement* p) { return d.AddNode(p, "v", u64{1} << 40); },
                  "1099511627776"},
        ValueCase{"ParentDoubleFixed13", [](CXmlDoc& d, XMLElement* p) { return d.AddNode(p, "v", 1.5); },
                  "1.5000000000000"},
        ValueCase{"ParentDoubleNegative",
                  [](CXmlDoc& d, XMLElement* p) { return d.AddNode(p, "v", -1234567.25); },
                  "-1234567.2500000000000"},
        ValueCase{"ParentGuid", [](CXmlDoc& d, XMLElement* p) { return d.AddNode(p, "v", SampleGuid()); },
                  kGuidText}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// ---- deleting and grafting ----

TEST(XmlDocDelete, DeleteAndClear) {
    CXmlDoc doc("<Root><a k=\"1\">t<b/><c/></a><d/></Root>");
    // Clearing removes the text and both child elements but keeps the element and its attributes.
    doc.ClearNode("a");
    EXPECT_EQ(Outer(doc, doc.GetNode("a")), "<a k=\"1\"/>\n");
    doc.DeleteNode("d");
    EXPECT_EQ(doc.GetNode("d"), nullptr);
    // The element form deletes what it is given; pointers to that element must not be used
    // afterwards.
    doc.DeleteNode(doc.GetNode("a"));
    EXPECT_EQ(Outer(doc, doc.GetNode("Root")), "<Root/>\n");

    // A path that finds nothing and a null element are both ignored, by deleting and by clearing.
    const std::string before = doc.ToString();
    XMLElement* none = nullptr;
    doc.DeleteNode("missing");
    doc.DeleteNode(none);
    doc.ClearNode("missing");
    doc.ClearNode(none);
    EXPECT_EQ(doc.ToString(), before);
}

class XmlDocAppend : public ::testing::Test {
protected:
    // The inner text of an element; a failed lookup looks like an empty one here.
    std::string Inner(const char* path) {
        std::string out;
        doc.GetInnerXml(path, out);
        return out;
    }
    CXmlDoc doc{"<Root><e><old/></e></Root>"};
};

TEST_F(XmlDocAppend, CopiesTopLevelNodesInOrder) {
    EXPECT_TRUE(doc.AppendXml(doc.GetNode("e"), "<a>1</a><b/>"));
    // Each child is printed by itself and ends with a line feed, and another one separates it from
    // the next. This gives the empty lines between the nodes.
    EXPECT_EQ(Inner("e"), "<old/>\n\n<a>1</a>\n\n<b/>\n");
    EXPECT_TRUE(doc.AppendXml("e", "<!--note--><c x=\"2\"><![CDATA[z]]></c>"));
    XMLElement* c = doc.GetNode("e/c");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(doc.IsCData(c, "c"));
    // old, a, b and c are counted; the appended comment is in the element but is no element
    // itself.
    EXPECT_EQ(doc.CountChildren("e"), 4u);
}

TEST_F(XmlDocAppend, FragmentDeclarationLeftOut) {
    EXPECT_TRUE(doc.AppendXml("e", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><k>v</k>"));
    EXPECT_EQ(Inner("e"), "<old/>\n\n<k>v</k>\n");
    CXmlDoc again;
    // Loads the printed result again: tinyxml2 rejects a declaration inside an element, so a
    // copied one would make the document impossible to read back.
    EXPECT_TRUE(again.LoadString(doc.ToString()));
    EXPECT_NE(again.GetNode("e/k"), nullptr);
}

TEST_F(XmlDocAppend, FailureLeavesElementUnchanged) {
    const std::string before = doc.ToString();
    // The first node of this fragment is fine and only the second is broken. Nothing at all may be
    // added, so the fragment has to parse as a whole before the first node is copied.
    EXPECT_FALSE(doc.AppendXml("e", "<a>1</a><b>"));
    // An empty fragment counts as a failure, not as a successful append of nothing.
    EXPECT_FALSE(doc.AppendXml("e", ""));
    EXPECT_FALSE(doc.AppendXml("missing", "<a/>"));
    XMLElement* none = nullptr;
    EXPECT_FALSE(doc.AppendXml(none, "<a/>"));
    EXPECT_EQ(doc.ToString(), before);
}

// ---- element text ----

class XmlDocSetText : public ::testing::Test {
protected:
    // Must stay declared before root, because members are initialised in declaration order and
    // root is looked up in this document.
    CXmlDoc doc{"<Root><a><b/></a><t>old</t></Root>"};
    XMLElement* root = doc.GetNode("Root");
};

TEST_F(XmlDocSetText, MissingElementCreatesNothing) {
    const std::string before = doc.ToString();
    XMLElement* none = nullptr;
    // a exists and c does not: even when part of the path is found, SetText adds nothing. Creating
    // is left to AddNode.
    EXPECT_FALSE(doc.SetText("a/c", "x"));
    EXPECT_FALSE(doc.SetText("q", 1u));
    EXPECT_FALSE(doc.SetText(root, "q/r", "x"));
    EXPECT_FALSE(doc.SetText(root, std::string("q"), SampleGuid()));
    EXPECT_FALSE(doc.SetText(none, "x"));
    EXPECT_FALSE(doc.SetText(none, 1));
    EXPECT_EQ(doc.ToString(), before);
}

TEST_F(XmlDocSetText, TextGoesBeforeAChildElement) {
    XMLElement* a = doc.GetNode("a");
    EXPECT_TRUE(doc.SetText(a, "t"));
    EXPECT_EQ(Text(doc, a), "t");
    // The text must become the first child, since GetText looks only there; placed after b it
    // would read back as empty.
    ASSERT_NE(a->FirstChild()->ToText(), nullptr);
    EXPECT_EQ(a->FirstChild()->NextSibling(), doc.GetNode("a/b"));
    EXPECT_EQ(Outer(doc, a), "<a>t<b/></a>\n");
}

TEST_F(XmlDocSetText, ReplacesTextAndItsCDataFlag) {
    XMLElement* t = doc.GetNode("t");
    EXPECT_TRUE(doc.SetText(t, "n", true));
    EXPECT_EQ(Outer(doc, t), "<t><![CDATA[n]]></t>\n");
    // Writing a number over CDATA must also drop the flag, or the 12 would print inside a CDATA
    // section.
    EXPECT_TRUE(doc.SetText(t, 12u));
    EXPECT_EQ(Outer(doc, t), "<t>12</t>\n");
    // One child remains, so the new text replaced the old instead of standing beside it.
    EXPECT_EQ(t->FirstChild()->NextSibling(), nullptr);
}

TEST_F(XmlDocSetText, EveryFormReachesItsElement) {
    XMLElement* t = doc.GetNode("t");
    const _GUID guid = SampleGuid();
    const u64 big = 18446744073709551615ULL;
    // Each case writes to the same t, and its value differs from the one before, so an overload
    // that compiled but changed nothing would be caught. The last case passes a null parent, which
    // starts at the root.
    struct Case {
        std::function<bool()> set;
        std::string text;
    } cases[] = {
        {[&] { return doc.SetText(t, std::string("s")); }, "s"},
        {[&] { return doc.SetText(t, -1); }, "-1"},
        {[&] { return doc.SetText(t, big); }, "18446744073709551615"},
        {[&] { return doc.SetText(t, guid); }, kGuidText},
        {[&] { return doc.SetText("t", "p"); }, "p"},
        {[&] { return doc.SetText("Root/t", std::string("q")); }, "q"},
        {[&] { return doc.SetText("t", 4294967295u); }, "4294967295"},
        {[&] { return doc.SetText("t", -2); }, "-2"},
        {[&] { return doc.SetText("t", u64{3}); }, "3"},
        {[&] { return doc.SetText("t", guid); }, kGuidText},
        {[&] { return doc.SetText(root, std::string("t"), std::string("c")); }, "c"},
        {[&] { return doc.SetText(root, std::string("t"), "d"); }, "d"},
        {[&] { return doc.SetText(root, std::string("t"), 8u); }, "8"},
        {[&] { return doc.SetText(root, std::string("t"), -8); }, "-8"},
        {[&] { return doc.SetText(root, std::string("t"), u64{9}); }, "9"},
        {[&] { return doc.SetText(root, "t", guid); }, kGuidText},
        {[&] { return doc.SetText(root, "t", u64{10}); }, "10"},
        {[&] { return doc.SetText(root, "t", 4294967295u); }, "4294967295"},
        {[&] { return doc.SetText(root, "t", -9); }, "-9"},
        {[&] { return doc.SetText(nullptr, "t", "e"); }, "e"},
    };
    // The cases run in order on one document; each checks the text straight after its own write.
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        EXPECT_TRUE(cases[i].set()) << "case " << i;
        EXPECT_EQ(Text(doc, t), cases[i].text) << "case " << i;
        EXPECT_FALSE(doc.IsCData(root, "t")) << "case " << i;
    }
}

TEST(XmlDocGetText, FirstChildTextOnly) {
    CXmlDoc doc("<Root><t>x</t><e><f>y</f></e><n/></Root>");
    std::string out = "stale";
    EXPECT_TRUE(doc.GetText("t", out));
    EXPECT_EQ(out, "x");
    EXPECT_TRUE(doc.GetText(doc.GetNode("Root"), "e/f", out));
    EXPECT_EQ(out, "y");
    // The first child of e is an element, so there is no text to return. The call still succeeds,
    // because e itself was found; only an absent element gives false. In both cases the stale
    // output is cleared.
    out = "stale";
    EXPECT_TRUE(doc.GetText("e", out));
    EXPECT_EQ(out, "");
    out = "stale";
    EXPECT_TRUE(doc.GetText(doc.GetNode("n"), out));
    EXPECT_EQ(out, "");
    out = "stale";
    EXPECT_FALSE(doc.GetText("missing", out));
    EXPECT_EQ(out, "");
}

// ---- typed getters ----

const char kValues[] =
    "<Root>"
    "<mixed>12abc</mixed><blank>  7</blank><word>abc</word><empty/><neg>-12</neg>"
    "<big>18446744073709551615</big><over>4294967296</over><real>2.5</real>"
    "<guid>{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}</guid>"
    "<hasChild><x/></hasChild>"
    "</Root>";

// The result tells whether the element exists, not whether its text was a number. Leading digits
// are taken and the rest is ignored, so "12abc" gives 12, and text without a number gives 0 with
// true.
TEST(XmlDocGetValue, UnsignedByStreamExtraction) {
    CXmlDoc doc(kValues);
    struct Case {
        const char* path;
        bool ok;
        u32 value;
    } cases[] = {{"mixed", true, 12},
                 {"blank", true, 7},
                 {"word", true, 0},
                 {"empty", true, 0},
                 {"hasChild", true, 0},
                 {"missing", false, 0},
                 // Too large for 32 bits: extraction stops at the largest value.
                 {"over", true, 4294967295u}};
    for (const Case& c : cases) {
        // Starts at 99, a value no case expects, so an output left unwritten is noticed.
        u32 v = 99;
        EXPECT_EQ(doc.GetValue(c.path, v), c.ok) << c.path;
        EXPECT_EQ(v, c.value) << c.path;
    }
    u64 big = 0;
    // The largest u64 must come through without passing through a double or a signed type.
    EXPECT_TRUE(doc.GetValue(doc.GetNode("big"), big));
    EXPECT_EQ(big, 18446744073709551615ULL);
    u64 none = 5;
    EXPECT_FALSE(doc.GetValue(doc.GetNode("Root"), "missing", none));
    EXPECT_EQ(none, 0u);
}

// The same rule for the other types: a found element without a usable value gives true and zero,
// an absent one gives false and zero.
TEST(XmlDocGetValue, IntDoubleAndGuid) {
    CXmlDoc doc(kValues);
    XMLElement* root = doc.GetNode("Root");
    int i = 99;
    EXPECT_TRUE(doc.GetValue("neg", i));
    EXPECT_EQ(i, -12);
    i = 99;
    EXPECT_TRUE(doc.GetValue(root, "empty", i));
    EXPECT_EQ(i, 0);
    i = 99;
    EXPECT_FALSE(doc.GetValue("missing", i));
    EXPECT_EQ(i, 0);

    double d = 9;
    EXPECT_TRUE(doc.GetValue(doc.GetNode("real"), d));
    EXPECT_EQ(d, 2.5);
    d = 9;
    EXPECT_TRUE(doc.GetValue("word", d));
    EXPECT_EQ(d, 0.0);
    d = 9;
    EXPECT_FALSE(doc.GetValue(root, "missing", d));
    EXPECT_EQ(d, 0.0);

    // Starts as a real GUID, so the check for GUID_NULL shows that the output was overwritten.
    _GUID g = SampleGuid();
    EXPECT_TRUE(doc.GetValue("empty", g));
    EXPECT_EQ(g, GUID_NULL);
    EXPECT_TRUE(doc.GetValue(root, "guid", g));
    EXPECT_EQ(g, SampleGuid());
    EXPECT_FALSE(doc.GetValue("missing", g));
    EXPECT_EQ(g, GUID_NULL);
}

// ---- attributes ----

class XmlDocAttr : public ::testing::Test {
protected:
    // The values are awkward on purpose: digits followed by letters, a leading space, an empty
    // value and a GUID. Five attributes in total, a count the tests below rely on.
    CXmlDoc doc{
        "<Root><e s=\"v\" n=\"12abc\" i=\" 42x\" g=\"\""
        " h=\"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}\"/></Root>"};
    // Depends on doc being initialised first, so the order of the two members matters.
    XMLElement* e = doc.GetNode("e");
};

TEST_F(XmlDocAttr, SetFindsOrCreates) {
    XMLElement* none = nullptr;
    const _GUID guid = SampleGuid();
    // Each case overwrites the same attribute s with a new value, by element or by path.
    struct Case {
        std::function<bool()> set;
        const char* value;
    } cases[] = {
        {[&] { return doc.SetAttr(e, "s", std::string("w")); }, "w"},
        {[&] { return doc.SetAttr(e, "s", 4294967295u); }, "4294967295"},
        {[&] { return doc.SetAttr(e, "s", -3); }, "-3"},
        {[&] { return doc.SetAttr(e, "s", u64{18446744073709551615ULL}); }, "18446744073709551615"},
        {[&] { return doc.SetAttr(e, "s", guid); }, kGuidText},
        {[&] { return doc.SetAttr("e", "s", "p"); }, "p"},
        {[&] { return doc.SetAttr("e", "s", std::string("q")); }, "q"},
        {[&] { return doc.SetAttr("e", "s", 5u); }, "5"},
        {[&] { return doc.SetAttr("Root/e", "s", 6); }, "6"},
        {[&] { return doc.SetAttr("e", "s", u64{7}); }, "7"},
        {[&] { return doc.SetAttr("e", "s", guid); }, kGuidText},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        EXPECT_TRUE(cases[i].set()) << "case " << i;
        std::string out;
        EXPECT_TRUE(doc.GetAttr(e, "s", out));
        EXPECT_EQ(out, cases[i].value) << "case " << i;
    }
    std::map<std::string, std::string> attrs;
    ASSERT_TRUE(doc.GetAttrs(e, attrs));
    // Eleven writes to s left the count at five, so an existing attribute is changed and not added
    // again. The new name below makes it six.
    EXPECT_EQ(attrs.size(), 5u);

    EXPECT_TRUE(doc.SetAttr(e, "new", "1"));
    EXPECT_TRUE(doc.GetAttrs("e", attrs));
    EXPECT_EQ(attrs.size(), 6u);
    EXPECT_FALSE(doc.SetAttr(none, "s", "v"));
    EXPECT_FALSE(doc.SetAttr("missing", "s", 1u));
    // A failed call empties the map instead of leaving the entries of the previous one.
    EXPECT_FALSE(doc.GetAttrs(doc.GetNode("missing"), attrs));
    EXPECT_TRUE(attrs.empty());
}

// An attribute that exists gives true even when its value does not fit the type; an absent
// attribute or element gives false. The output is set in both cases.
TEST_F(XmlDocAttr, TypedGetters) {
    std::string s = "stale";
    EXPECT_TRUE(doc.GetAttr(e, "s", s));
    EXPECT_EQ(s, "v");
    EXPECT_FALSE(doc.GetAttr(e, "missing", s));
    EXPECT_EQ(s, "");
    s = "stale";
    EXPECT_FALSE(doc.GetAttr("missing", "s", s));
    EXPECT_EQ(s, "");

    u32 u = 99;
    EXPECT_TRUE(doc.GetAttr("e", "n", u));
    EXPECT_EQ(u, 12u);
    u = 99;
    EXPECT_FALSE(doc.GetAttr(e, "missing", u));
    EXPECT_EQ(u, 0u);
    u64 w = 99;
    // The leading space is skipped and reading stops at the x, so " 42x" gives 42.
    EXPECT_TRUE(doc.GetAttr(e, "i", w));
    EXPECT_EQ(w, 42u);
    w = 99;
    // "v" holds no number: the attribute was found, so the answer is true with 0.
    EXPECT_TRUE(doc.GetAttr("e", "s", w));
    EXPECT_EQ(w, 0u);

    int i = 99;
    EXPECT_TRUE(doc.GetAttr(e, "i", i));
    EXPECT_EQ(i, 42);
    i = 99;
    EXPECT_FALSE(doc.GetAttr("e", "missing", i));
    EXPECT_EQ(i, 0);

    _GUID g = SampleGuid();
    // An empty value reads as GUID_NULL, and the result is still true because the attribute is
    // there.
    EXPECT_TRUE(doc.GetAttr(e, "g", g));
    EXPECT_EQ(g, GUID_NULL);
    EXPECT_TRUE(doc.GetAttr("e", "h", g));
    EXPECT_EQ(g, SampleGuid());
    EXPECT_FALSE(doc.GetAttr(e, "missing", g));
    EXPECT_EQ(g, GUID_NULL);
}

TEST_F(XmlDocAttr, Delete) {
    doc.DeleteAttr(e, "s");
    doc.DeleteAttr("e", "n");
    // An absent attribute, an absent element and a null element are each ignored.
    doc.DeleteAttr("e", "missing");
    doc.DeleteAttr("missing", "i");
    doc.DeleteAttr(nullptr, "i");
    std::map<std::string, std::string> attrs;
    ASSERT_TRUE(doc.GetAttrs("e", attrs));
    // The three attributes not deleted come back with their raw text, the space and the x in "
    // 42x" included.
    EXPECT_EQ(attrs, (std::map<std::string, std::string>{{"g", ""}, {"h", kGuidText}, {"i", " 42x"}}));
}

// ---- subtree text ----

TEST(XmlDocSubtree, OuterAndInner) {
    CXmlDoc doc("<Root><a k=\"1\"><b>x</b><c/></a><t>only</t><e/></Root>");
    std::string out = "stale";
    EXPECT_TRUE(doc.GetOuterXml("a", out));
    EXPECT_EQ(out, "<a k=\"1\">\n    <b>x</b>\n    <c/>\n</a>\n");
    EXPECT_TRUE(doc.GetInnerXml(doc.GetNode("a"), out));
    // Children are printed one by one from the left margin, so the four spaces seen in the outer
    // text are gone and an empty line separates them.
    EXPECT_EQ(out, "<b>x</b>\n\n<c/>\n");
    EXPECT_TRUE(doc.GetInnerXml("t", out));
    // A lone text comes back bare, without the line feed that follows an element.
    EXPECT_EQ(out, "only");
    EXPECT_TRUE(doc.GetInnerXml("e", out));
    // An element with nothing inside is a success with empty text, unlike the absent one further
    // down.
    EXPECT_EQ(out, "");
    EXPECT_TRUE(doc.GetOuterXml("Root/t", out));
    EXPECT_EQ(out, "<t>only</t>\n");

    out = "stale";
    EXPECT_FALSE(doc.GetOuterXml("missing", out));
    EXPECT_EQ(out, "");
    out = "stale";
    EXPECT_FALSE(doc.GetInnerXml(nullptr, out));
    EXPECT_EQ(out, "");
    // The source is left as it was.
    EXPECT_NE(doc.GetNode("a/b"), nullptr);
}

// ---- files ----

class XmlDocFile : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/xmldoc_test.XXXXXX";
        // Each test gets its own directory, so the full listings the tests compare cannot see
        // files of another test.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        // The hook belongs to the process, not to a document, and would otherwise run during the
        // saves of later tests.
        SetSaveFileHookForTest(nullptr);
        // Some tests take the write permission off the directory; without it back, an ordinary
        // user could not remove the entries inside.
        chmod(dir.c_str(), 0755);
        std::string command = "rm -rf '" + dir + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    std::string PathOf(const std::string& name) const { return dir + "/" + name; }
    static void Write(const std::string& path, const std::string& data) {
        std::ofstream(path, std::ios::binary) << data;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream os;
        os << in.rdbuf();
        return os.str();
    }
    // Follows links and gives the permission bits of the target. A path that cannot be examined
    // gives 0, which matches none of the modes the tests expect.
    static mode_t ModeOf(const std::string& path) {
        struct stat st {};
        return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }
    // Runs body in a child process; its result is the exit code.
    static pid_t InChild(const std::function<int()>& body) {
        pid_t pid = fork();
        // _exit ends the child without exit handlers or flushing the stdio buffers copied from the
        // parent, so test output is not printed twice and the child never goes on to run further
        // tests.
        if (pid == 0) _exit(body());
        return pid;
    }
    static int ExitCodeOf(pid_t pid) {
        int status = 0;
        // -1 covers a failed fork, a failed wait and a child ended by a signal, so none of these
        // can be mistaken for a real exit code.
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }
    // True when save succeeds for a user without root's override of file
    // permissions: under root it runs in a child dropped to uid/gid 65534.
    static bool SavesUnprivileged(const std::function<bool()>& save) {
        // An ordinary user is already subject to file permissions and needs no child.
        if (geteuid() != 0) return save();
        const int code = ExitCodeOf(InChild([&] {
            // The order matters: once the uid is given up, the process may no longer change its
            // groups. Exit code 2 keeps a failed drop of rights apart from a save that returned
            // false.
            if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) return 2;
            return save() ? 0 : 1;
        }));
        EXPECT_TRUE(code == 0 || code == 1) << "child exit " << code;
        return code == 0;
    }
    // Fills the document to at least the given size so that a save takes a while, and returns the
    // same document so that calls can be chained.
    static CXmlDoc& Large(CXmlDoc& doc, size_t bytes) {
        doc.AddNode("Root", "");
        doc.AddNode("filler", std::string(bytes, 'x'));
        return doc;
    }
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* entry = readdir(d)) {
                std::string name = entry->d_name;
                // Hidden names are kept in the result, so a temporary or lock file starting with a
                // dot is seen too.
                if (name != "." && name != "..") names.insert(name);
            }
            closedir(d);
        }
        return names;
    }
    std::string dir;
};

TEST_F(XmlDocFile, SaveThenLoadRoundTrips) {
    CXmlDoc doc;
    doc.AddNode("Root", "");
    doc.AddNode("a/b", "x");
    XMLElement* c = doc.AddNode("c", "<y>", true);
    doc.SetAttr(c, "k", 3u);
    const std::string path = PathOf("doc.xml");
    ASSERT_TRUE(doc.SaveFile(path));
    // The file holds exactly the bytes ToString gives, with nothing added at either end.
    EXPECT_EQ(Read(path), doc.ToString());
    EXPECT_EQ(Entries(), std::set<std::string>{"doc.xml"});

    CXmlDoc loaded;
    ASSERT_TRUE(loaded.LoadFile(path));
    // Both paths must lead to the same element of the loaded document, not just to equal ones.
    EXPECT_EQ(loaded.GetNode("a/b"), loaded.GetChild(nullptr, "Root/a/b"));
    std::string text;
    EXPECT_TRUE(loaded.GetText("a/b", text));
    EXPECT_EQ(text, "x");
    EXPECT_TRUE(loaded.IsCData(loaded.GetNode("Root"), "c"));
    u32 k = 0;
    EXPECT_TRUE(loaded.GetAttr("c", "k", k));
    EXPECT_EQ(k, 3u);
}

TEST_F(XmlDocFile, LoadAddsDeclarationOnlyOnSuccess) {
    Write(PathOf("plain.xml"), "<a>1</a>");
    CXmlDoc doc;
    ASSERT_TRUE(doc.LoadFile(PathOf("plain.xml")));
    // LoadFile adds a declaration to a file that has none, where LoadString does not.
    EXPECT_EQ(doc.ToString(), kDecl + "\n<a>1</a>\n");

    Write(PathOf("broken.xml"), "<a>");
    EXPECT_FALSE(doc.LoadFile(PathOf("broken.xml")));
    // A failed load leaves the document empty, without the previous content and without a
    // declaration.
    EXPECT_EQ(doc.ToString(), "");
    EXPECT_FALSE(doc.LoadFile(PathOf("missing.xml")));
    EXPECT_EQ(doc.ToString(), "");
}

// An empty path means the path last given to LoadFile. Saving to copy.xml first shows that
// SaveFile does not change it.
TEST_F(XmlDocFile, EmptyPathUsesTheLoadedPath) {
    const std::string path = PathOf("conf.xml");
    Write(path, "<Root><v>1</v></Root>");
    CXmlDoc doc;
    ASSERT_TRUE(doc.LoadFile(path));
    ASSERT_TRUE(doc.SetText("v", 2u));
    // Saving elsewhere does not move the remembered path.
    ASSERT_TRUE(doc.SaveFile(PathOf("copy.xml")));
    ASSERT_TRUE(doc.SaveFile());
    EXPECT_EQ(Read(path), kDecl + "\n<Root>\n    <v>2</v>\n</Root>\n");
    EXPECT_EQ(Read(PathOf("copy.xml")), Read(path));
}

TEST_F(XmlDocFile, PathRememberedWhenLoadFails) {
    const std::string path = PathOf("later.xml");
    CXmlDoc doc;
    // The file does not exist yet, but its path is remembered all the same. LoadString in between
    // supplies content without touching that path, so a caller can try to load, fall back to a
    // default document and save it.
    EXPECT_FALSE(doc.LoadFile(path));
    doc.LoadString("<a/>");
    ASSERT_TRUE(doc.SaveFile(""));
    EXPECT_EQ(Read(path), "<a/>\n");
}

TEST_F(XmlDocFile, FailuresReportFalseAndLeaveNoTemporary) {
    CXmlDoc doc("<a/>");
    // This document was never loaded from a file, so an empty path has nothing to stand for.
    EXPECT_FALSE(doc.SaveFile(""));
    EXPECT_FALSE(doc.SaveFile(PathOf("nodir/doc.xml")));
    // A directory in the way is refused.
    ASSERT_EQ(mkdir(PathOf("sub").c_str(), 0755), 0);
    EXPECT_FALSE(doc.SaveFile(PathOf("sub")));
    // Neither failed save may leave a file behind.
    EXPECT_EQ(Entries(), std::set<std::string>{"sub"});
}

TEST_F(XmlDocFile, FailedWriteKeepsTheOldFile) {
    const std::string path = PathOf("keep.xml");
    Write(path, "old");
    CXmlDoc doc("<Root/>");
    // 4096 characters of filler make the document larger than the limit of 1024 bytes set below.
    doc.AddNode("filler", std::string(4096, 'x'));

    // A file-size limit makes the write fail, also for root.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error that the save can report.
    void (*savedHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered; the hard limit stays, so the old value can be set again
    // without special rights.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept until limit and handler are restored, so that nothing the checks write is
    // subject to the limit.
    const bool saved_ok = doc.SaveFile(path);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Entries(), std::set<std::string>{"keep.xml"});
}

TEST_F(XmlDocFile, ReadOnlyDirectoryKeepsTheOldFile) {
    const std::string path = PathOf("keep.xml");
    Write(path, "old");
    // Nothing can be created in the directory now, so there is no place for a temporary. The save
    // must fail and must not fall back to writing over the old file in place.
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    CXmlDoc doc("<a/>");
    // Root would ignore the missing write permission, hence the helper that drops to an ordinary
    // user.
    EXPECT_FALSE(SavesUnprivileged([&] { return doc.SaveFile(path); }));
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Entries(), std::set<std::string>{"keep.xml"});
}

TEST_F(XmlDocFile, ModeOfExistingFileKept) {
    CXmlDoc doc("<a/>");
    // The modes are narrower than or different from what a usual umask gives, so a file simply
    // created anew would not match them.
    for (mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0604}}) {
        const std::string path = PathOf("m.xml");
        Write(path, "old");
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(doc.SaveFile(path));
        EXPECT_EQ(ModeOf(path), mode);
        EXPECT_EQ(Read(path), kDecl + "\n<a/>\n");
    }
    // The umask can only be read by setting it, so it is set to any value and put back at once.
    // With a mask of 022 a new file gets 0666 & ~022 = 0644.
    mode_t mask = umask(022);
    umask(mask);
    ASSERT_TRUE(doc.SaveFile(PathOf("new.xml")));
    EXPECT_EQ(ModeOf(PathOf("new.xml")), 0666 & ~mask);
}

TEST_F(XmlDocFile, SavingThroughALinkKeepsTheLink) {
    const std::string real = PathOf("real.xml");
    const std::string link = PathOf("link.xml");
    Write(real, "old");
    ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
    CXmlDoc doc("<a/>");
    ASSERT_TRUE(doc.SaveFile(link));
    struct stat st {};
    // lstat looks at the link itself. A save that renamed its temporary over the given path would
    // have left a regular file here and the old content in real.xml.
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Read(real), kDecl + "\n<a/>\n");
}

TEST_F(XmlDocFile, ExistingFileThatCannotBeOpenedForWritingIsRefused) {
    // Anyone may create and rename in the directory, so a refusal below comes from the file's own
    // mode or owner and not from the directory.
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
    CXmlDoc doc("<a/>");
    const bool root = geteuid() == 0;
    // The saver is uid/gid 65534 under root (SavesUnprivileged); `own`: the
    // file is the saver's. Another user's file, even one the saver may
    // write, is not taken over: its owner could not be kept.
    struct Case {
        mode_t mode;
        bool own;
        bool saved;
    } cases[] = {{0444, true, false}, {0666, true, true}, {0666, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.mode << (c.own ? " own" : " another's"));
        if (!c.own && !root) continue;  // needs a file of another user
        const std::string path = PathOf("f.xml");
        Write(path, "old");
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        // Hands the file to the user the child will run as; without root it already belongs to the
        // saver.
        if (root && c.own) {
            ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
        }
        struct stat before {};
        // Taken before the save, so that owner and group can be compared whether or not the file
        // was replaced.
        ASSERT_EQ(stat(path.c_str(), &before), 0);
        EXPECT_EQ(SavesUnprivileged([&] { return doc.SaveFile(path); }), c.saved);
        // A refused save must leave the content alone, and an accepted one must write the whole
        // document. Mode, owner and group stay the same in both cases.
        EXPECT_EQ(Read(path), c.saved ? doc.ToString() : "old");
        struct stat after {};
        ASSERT_EQ(stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(Entries(), std::set<std::string>{"f.xml"});
        ASSERT_EQ(unlink(path.c_str()), 0);
    }
}

TEST_F(XmlDocFile, ReplacedFileKeepsItsOwnerAndGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to save another user's file";
    const std::string real = PathOf("theirs.xml");
    const std::string link = PathOf("link.xml");
    ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
    CXmlDoc doc("<Root><password>secret</password></Root>");
    // Runs once by the real name and once through the link; the ownership of the real file has to
    // survive both.
    for (const std::string& path : {real, link}) {
        SCOPED_TRACE(path);
        Write(real, "old");
        // Write truncates the file but keeps its owner, so the first round sets the owner and the
        // second one repeats it for a clean start.
        ASSERT_EQ(chown(real.c_str(), 65534, 65534), 0);
        ASSERT_EQ(chmod(real.c_str(), 0600), 0);
        ASSERT_TRUE(doc.SaveFile(path));
        struct stat st {};
        ASSERT_EQ(stat(real.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        // The content is new while owner, group and the mode 0600 are the old ones, so a document
        // with private data does not become readable to others by being saved.
        EXPECT_EQ(Read(real), doc.ToString());
    }
    // A new file is the saver's.
    ASSERT_TRUE(doc.SaveFile(PathOf("new.xml")));
    struct stat st {};
    ASSERT_EQ(stat(PathOf("new.xml").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
}

// Links are followed before the kind is judged: one to a regular file loads, one to a FIFO does
// not. ReadRegularFile must decide the same way as LoadFile.
TEST_F(XmlDocFile, LoadRefusesWhatIsNoRegularFile) {
    ASSERT_EQ(mkfifo(PathOf("fifo").c_str(), 0644), 0);
    ASSERT_EQ(mkdir(PathOf("sub").c_str(), 0755), 0);
    ASSERT_EQ(symlink(PathOf("fifo").c_str(), PathOf("to-fifo").c_str()), 0);
    Write(PathOf("real.xml"), "<a>1</a>");
    ASSERT_EQ(symlink(PathOf("real.xml").c_str(), PathOf("to-real").c_str()), 0);
    struct Case {
        const char* name;
        bool loads;
    } cases[] = {{"fifo", false}, {"to-fifo", false}, {"sub", false}, {"to-real", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with content, so that the empty result after a refusal shows it was dropped.
        CXmlDoc doc("<old/>");
        // If the call did block, SIGALRM would end the process after ten seconds instead of
        // hanging the run; alarm(0) cancels it.
        alarm(10);  // a FIFO opened for reading would block
        EXPECT_EQ(doc.LoadFile(PathOf(c.name)), c.loads);
        std::string bytes;
        EXPECT_EQ(ReadRegularFile(PathOf(c.name), bytes), c.loads);
        alarm(0);
        EXPECT_EQ(doc.ToString(), c.loads ? kDecl + "\n<a>1</a>\n" : "");
        EXPECT_EQ(bytes, c.loads ? "<a>1</a>" : "");
    }
}

TEST_F(XmlDocFile, PathLockIsOneHolderAtATime) {
    const std::string path = PathOf("f.xml");
    const std::string link = PathOf("link.xml");
    Write(path, "<a/>");
    ASSERT_EQ(symlink(path.c_str(), link.c_str()), 0);
    {
        // A wait of 0 milliseconds tries once. The lock is held until the end of this block, where
        // the object is destroyed.
        const CPathLock held(path, 0);
        ASSERT_EQ(held.GetState(), CPathLock::kHeld);
        // One lock file, named after the real file, appears beside it. The link gets none of its
        // own, which is how both names come to share a lock.
        EXPECT_EQ(Entries(), (std::set<std::string>{"f.xml", ".f.xml.wxlock", "link.xml"}));
        for (const std::string& other : {path, link}) {
            SCOPED_TRACE(other);
            const auto start = std::chrono::steady_clock::now();
            // A second holder is kept out even within the same process. It waits its full 50
            // milliseconds before it reports busy, which the clock check confirms.
            const CPathLock busy(other, 50);
            EXPECT_EQ(busy.GetState(), CPathLock::kBusy);
            EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
        }
    }
    // Free again after the block, and reachable by the link's name.
    EXPECT_EQ(CPathLock(link, 0).GetState(), CPathLock::kHeld);
    // The lock file stays, made as a new file is.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(ModeOf(PathOf(".f.xml.wxlock")), 0666 & ~mask);
}

TEST_F(XmlDocFile, PathLockWithoutALockFile) {
    // No lock file where a FIFO stands in its place (never opened blocking),
    // nor in a directory where none may be made.
    ASSERT_EQ(mkfifo(PathOf(".fifo.xml.wxlock").c_str(), 0644), 0);
    alarm(10);
    // The FIFO cannot serve as a lock file. That is reported as kNoLock, which differs from kBusy:
    // waiting longer would not help.
    EXPECT_EQ(CPathLock(PathOf("fifo.xml"), 1000).GetState(), CPathLock::kNoLock);
    alarm(0);
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    // The helper is used here for its dropped rights alone. The body answers true for any state
    // other than kNoLock, so false is the expected outcome.
    EXPECT_FALSE(
        SavesUnprivileged([&] { return CPathLock(PathOf("f.xml"), 0).GetState() != CPathLock::kNoLock; }));
    // A lock file already there is opened read-only.
    ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    { const CPathLock make(PathOf("g.xml"), 0); }
    // Write permission goes away only after the lock file was made, so the child finds it there
    // and merely has to open it.
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    EXPECT_TRUE(
        SavesUnprivileged([&] { return CPathLock(PathOf("g.xml"), 0).GetState() == CPathLock::kHeld; }));
}

// tinyxml2 keeps <!...> items as unknown nodes, at the top or inside an element. HasDocType must
// look through the whole tree, tell DOCTYPE from other items such as <!ELEMENT, and ignore the
// same words inside a comment or CDATA.
TEST(XmlDocDocType, FoundWhereverTinyxml2KeepsIt) {
    struct Case {
        const char* xml;
        bool docType;
    } cases[] = {
        {"<a/>", false},
        {"<!DOCTYPE a><a/>", true},
        {"<!DOCTYPE a [ <!ENTITY e \"x\"> ]><a/>", true},
        {"<a><!DOCTYPE b></a>", true},
        {"<!-- <!DOCTYPE a> --><a><b><![CDATA[<!DOCTYPE a>]]></b><c/></a>", false},
        {"<a><b/></a><!ELEMENT a ANY>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        CXmlDoc doc;
        ASSERT_TRUE(doc.LoadString(c.xml));
        EXPECT_EQ(doc.HasDocType(), c.docType);
    }
}

TEST_F(XmlDocFile, TargetThatIsNoRegularFileIsRefused) {
    ASSERT_EQ(mkfifo(PathOf("fifo").c_str(), 0644), 0);
    ASSERT_EQ(mkdir(PathOf("sub").c_str(), 0755), 0);
    ASSERT_EQ(symlink(PathOf("fifo").c_str(), PathOf("to-fifo").c_str()), 0);
    // A relative link, resolved from the directory that holds it.
    ASSERT_EQ(symlink("sub", PathOf("to-sub").c_str()), 0);
    const std::set<std::string> before = Entries();
    CXmlDoc doc("<a/>");
    struct Case {
        const char* name;
        // Tests the kind of the target after the attempt. The lambdas capture nothing, so they
        // convert to a plain function pointer.
        bool (*isKind)(mode_t);
        bool link;
    } cases[] = {{"fifo", [](mode_t m) { return S_ISFIFO(m); }, false},
                 {"to-fifo", [](mode_t m) { return S_ISFIFO(m); }, true},
                 {"to-sub", [](mode_t m) { return S_ISDIR(m); }, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same guard as when loading: should the open block, the alarm ends the process.
        alarm(10);  // a FIFO opened for writing would block
        EXPECT_FALSE(doc.SaveFile(PathOf(c.name)));
        alarm(0);
        struct stat st {};
        // lstat shows whether the name is still a link; the stat below follows it to show that the
        // FIFO or directory behind it is still what it was.
        ASSERT_EQ(lstat(PathOf(c.name).c_str(), &st), 0);
        EXPECT_EQ(S_ISLNK(st.st_mode), c.link);
        ASSERT_EQ(stat(PathOf(c.name).c_str(), &st), 0);
        EXPECT_TRUE(c.isKind(st.st_mode));
        EXPECT_EQ(Entries(), before);
    }
}

TEST_F(XmlDocFile, NamesUpToTheLimitSaveAndLoadBack) {
    // 255 is the longest file name common Linux file systems allow. A temporary named by adding to
    // the target's name would go past it near that length, so these lengths check that its name is
    // kept short enough.
    for (size_t length : {size_t{246}, size_t{248}, size_t{249}, size_t{255}}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'n') + ".xml";
        CXmlDoc doc("<a/>");
        ASSERT_TRUE(doc.SaveFile(PathOf(name)));
        ASSERT_TRUE(doc.SetText("a", 2u));
        // The first save creates the file and this one replaces it; both have to cope with the
        // long name.
        ASSERT_TRUE(doc.SaveFile(PathOf(name)));
        CXmlDoc loaded;
        ASSERT_TRUE(loaded.LoadFile(PathOf(name)));
        EXPECT_EQ(loaded.ToString(), doc.ToString());
        EXPECT_EQ(Entries(), std::set<std::string>{name});
        ASSERT_EQ(unlink(PathOf(name).c_str()), 0);
    }
}

TEST_F(XmlDocFile, NewFileModeFollowsTheUmask) {
    CXmlDoc doc("<a/>");
    // The last mask leaves 0666 & ~0266 = 0400, a file its owner may only read. It must still hold
    // the whole document.
    for (mode_t mask : {mode_t{0}, mode_t{002}, mode_t{022}, mode_t{077}, mode_t{0266}}) {
        SCOPED_TRACE(mask);
        const std::string path = PathOf("new.xml");
        // The mask is restored before the assertion, because a failing ASSERT leaves the function
        // at once and the mask would then affect later tests.
        const mode_t saved = umask(mask);
        const bool ok = doc.SaveFile(path);
        umask(saved);
        ASSERT_TRUE(ok);
        EXPECT_EQ(ModeOf(path), 0666 & ~mask);
        EXPECT_EQ(Read(path), doc.ToString());
        ASSERT_EQ(unlink(path.c_str()), 0);
    }
}

// What the hook saw of the temporary.
std::string g_tempPath;
// Globals, because the hook captures nothing and has no other way to pass on what it saw.
mode_t g_tempMode;
std::string g_tempContent;

TEST_F(XmlDocFile, TemporaryIsOwnerOnlyUntilWritten) {
    // The hook is called with the temporary's path once its content is written but before it takes
    // the target's place.
    SetSaveFileHookForTest([](const std::string& temp) {
        g_tempPath = temp;
        g_tempMode = ModeOf(temp);
        g_tempContent = Read(temp);
    });
    CXmlDoc doc("<Root><password>secret</password></Root>");
    Write(PathOf("old.xml"), "old");
    ASSERT_EQ(chmod(PathOf("old.xml").c_str(), 0644), 0);
    for (const char* name : {"old.xml", "new.xml"}) {
        SCOPED_TRACE(name);
        // Reset so that the value seen in the first round cannot pass for the second.
        g_tempMode = 0;
        ASSERT_TRUE(doc.SaveFile(PathOf(name)));
        // The last slash stands right after the directory's name, so the temporary lies in the
        // target's own directory. A rename can only replace a file within one file system.
        EXPECT_EQ(g_tempPath.rfind('/'), dir.size());
        EXPECT_EQ(g_tempMode, mode_t{0600});
        // The full text is there while the mode is still 0600, although old.xml is 0644 and
        // new.xml follows the umask. Others therefore cannot read the document before it is in
        // place.
        EXPECT_EQ(g_tempContent, doc.ToString());
    }
    EXPECT_EQ(ModeOf(PathOf("old.xml")), mode_t{0644});
    EXPECT_EQ(Entries(), (std::set<std::string>{"old.xml", "new.xml"}));
}

TEST_F(XmlDocFile, KilledSavesLeaveOneTemporaryTheNextSaveRemoves) {
    CXmlDoc doc;
    // 4 MiB make a save long enough for a kill at a random moment to land in the middle of one.
    Large(doc, 4 << 20);
    const std::string full = doc.ToString();
    const unsigned seed = std::random_device{}();
    // The seed is added to a failure message, so the same delays can be used again.
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 40000);
    // A short name and one of 251 + 4 = 255 characters, since the temporary's name must be found
    // again for both.
    for (const std::string& name : {std::string("doc.xml"), std::string(251, 'k') + ".xml"}) {
        SCOPED_TRACE(name.size());
        const std::string path = PathOf(name);
        for (int round = 0; round < 10; ++round) {
            pid_t child = InChild([&] {
                // Saves without end; the kill below is the only way out of this child.
                for (;;) doc.SaveFile(path);
                return 0;
            });
            ASSERT_GT(child, 0);
            usleep(static_cast<useconds_t>(delayUs(random)));
            ASSERT_EQ(kill(child, SIGKILL), 0);
            // The child died by a signal, so the result is -1 and of no interest. The call is made
            // to wait until the child is gone, so that the directory is no longer changing when it
            // is listed.
            ExitCodeOf(child);
            std::set<std::string> others = Entries();
            others.erase(name);
            // At most one file besides the target, even after ten kills: leftovers of earlier
            // rounds must not pile up.
            ASSERT_LE(others.size(), 1u) << "round " << round;
            for (const std::string& other : others) {
                // Written in part: still owner-only.
                if (Read(PathOf(other)) != full) {
                    // A complete temporary may already have been given its final mode, so only an
                    // incomplete one is held to 0600.
                    EXPECT_EQ(ModeOf(PathOf(other)), mode_t{0600});
                }
            }
        }
        // One undisturbed save clears what the last kill left and puts the whole document in
        // place.
        ASSERT_TRUE(doc.SaveFile(path));
        EXPECT_EQ(Entries(), std::set<std::string>{name});
        EXPECT_EQ(Read(path), full);
        ASSERT_EQ(unlink(path.c_str()), 0);
    }
}

TEST_F(XmlDocFile, ConcurrentSavesOfOneTargetEachWriteAWholeDocument) {
    CXmlDoc first, second;
    // The documents differ only in their last element, so a file mixed from both would equal
    // neither.
    Large(first, 256 << 10).AddNode("who", "first");
    Large(second, 256 << 10).AddNode("who", "second");
    const std::string path = PathOf("shared.xml");
    // Starts a child that saves its own copy of the document thirty times and exits with 1 at the
    // first failure. A rival save in progress is no excuse to fail.
    auto saveOften = [&](CXmlDoc& doc) {
        return InChild([&] {
            for (int i = 0; i < 30; ++i) {
                if (!doc.SaveFile(path)) return 1;
            }
            return 0;
        });
    };
    // Both children are started before either is waited for, so that their saves overlap.
    const pid_t a = saveOften(first);
    const pid_t b = saveOften(second);
    EXPECT_EQ(ExitCodeOf(a), 0);
    EXPECT_EQ(ExitCodeOf(b), 0);
    const std::string content = Read(path);
    // Which save came last is open, so either text will do, but it has to be one of them in full.
    EXPECT_TRUE(content == first.ToString() || content == second.ToString());
    EXPECT_EQ(Entries(), std::set<std::string>{"shared.xml"});
}

}  // namespace

// A program built outside the tree against the installed support library
// alone: GUID text and the XML document.
#include <GuidString.h>
#include <XmlDoc.h>

#include <cstdio>
#include <string>

int main() {
    const std::string text = "{0123ABCD-4567-89EF-0123-456789ABCDEF}";
    const std::string printed = GUIDToString(StringToGUID(text.c_str()));

    CXmlDoc doc;
    doc.AddNode("Root/camera/port", 8000u);
    u32 port = 0;
    const bool read = doc.GetValue("camera/port", port);

    std::printf("%s port %u\n", printed.c_str(), port);
    return printed == text && read && port == 8000 ? 0 : 1;
}

// tagXmlConfig: the host's GB28181 settings, handed over whole with
// WEXLOR_SetGB28181XML. Member order and types are shared with the host.
// The library reads codeRule.areaCode, codeRule.streetCode and
// noChannelCodes; the other members are kept and copied.
#ifndef WEXLOR_XML_CONFIG_H
#define WEXLOR_XML_CONFIG_H

#include "WexlorBuildSettings.h"
#include "WexlorTypes.h"

#include <string>

struct tagXmlConfig {
    struct Local {
        std::string address = "127.0.0.1";
        std::string address2;
    } local;
    struct SipServer {
        std::string id;  // the code-rule defaults joined, see constructor
        std::string password = WEXLOR_GB_SIP_PASSWORD;
        std::string port = "5061";
    } sipServer;
    struct Timing {
        u64 number = 0;
        std::string first = "2000";
        std::string second = "6000";
        std::string third = "20000";
    } timing;
    struct Rtsp {
        std::string port = "554";
    } rtsp;
    struct Upper {
        std::string id = "00000000042030000001";
        std::string address = "127.0.0.1";
        std::string port = "5060";
        std::string fourth;
    } upper;
    struct Login {
        std::string name = WEXLOR_GB_LOGIN_NAME;
        std::string password = WEXLOR_GB_LOGIN_PASSWORD;
        std::string address = "127.0.0.1";
        std::string port = "6003";
    } login;
    struct CodeRule {
        std::string areaCode = "44030500";  // first 8 digits of channel codes
        std::string streetCode = "04";      // next 2 digits
        std::string third = "203";
        std::string fourth = "0900000";
    } codeRule;
    struct Stream {
        std::string format = "TS";
        bool flag = true;
    } stream;
    struct Payload {
        std::string first = "96";
        std::string second = "0";
    } payload;
    struct Extra {
        std::string value;
    } extra;
    std::string charset = "gb2312";
    std::string enabled = "true";
    struct Transport {
        std::string protocol = "UDP";
    } transport;
    u32 number1 = 3600000;
    u32 number2 = 10000;
    bool noChannelCodes = false;  // true: new channels get no codes
    bool lastFlag = false;

    tagXmlConfig() {
        sipServer.id = codeRule.areaCode + codeRule.streetCode + codeRule.third + codeRule.fourth;
    }
};

#endif

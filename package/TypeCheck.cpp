#include "TypeCheck.h"

// ---- single codes ----

#define WEXLOR_TC_GETTER(e, getter, pred, code, forms)                                                       \
    u32 CTypeCheck::getter() { return code; }
WEXLOR_NODE_TYPE_CODES(WEXLOR_TC_GETTER)
#undef WEXLOR_TC_GETTER

#define WEXLOR_TC_PRED_DEF_S(pred, code)                                                                     \
    bool CTypeCheck::pred(u32 type) { return type == (code); }
#define WEXLOR_TC_PRED_DEF_M(pred, code)                                                                     \
    bool CTypeCheck::pred() const { return m_type == (code); }

#define WEXLOR_TC_PRED_DEF_GS(pred, code) WEXLOR_TC_PRED_DEF_S(pred, code)
#define WEXLOR_TC_PRED_DEF_GSM(pred, code)                                                                   \
    WEXLOR_TC_PRED_DEF_S(pred, code)                                                                         \
    WEXLOR_TC_PRED_DEF_M(pred, code)
#define WEXLOR_TC_PRED_DEF_GM(pred, code) WEXLOR_TC_PRED_DEF_M(pred, code)
#define WEXLOR_TC_PRED_DEF_G(pred, code)

#define WEXLOR_TC_PRED(e, getter, pred, code, forms) WEXLOR_TC_PRED_DEF_##forms(pred, code)
WEXLOR_NODE_TYPE_CODES(WEXLOR_TC_PRED)
#undef WEXLOR_TC_PRED

bool CTypeCheck::IsType9FOrA7() const { return m_type == 159 || m_type == 167; }

// ---- blocks ----

namespace {

inline bool Between(u32 type, u32 low, u32 high) { return low < type && type < high; }

inline void CopyOut(u32 type, u32* copy) {
    if (copy) *copy = type;
}

}  // namespace

// The static forms test a temporary built from the argument.
#define WEXLOR_TC_BLOCK_DEF_SM_COPY(pred, low, high)                                                         \
    bool CTypeCheck::pred(u32* copy) const {                                                                 \
        CopyOut(m_type, copy);                                                                               \
        return Between(m_type, low, high);                                                                   \
    }                                                                                                        \
    bool CTypeCheck::pred(u32 type, u32* copy) { return CTypeCheck(type).pred(copy); }
#define WEXLOR_TC_BLOCK_DEF_SM(pred, low, high)                                                              \
    bool CTypeCheck::pred() const { return Between(m_type, low, high); }                                     \
    bool CTypeCheck::pred(u32 type, u32* copy) {                                                             \
        CopyOut(type, copy);                                                                                 \
        return CTypeCheck(type).pred();                                                                      \
    }
#define WEXLOR_TC_BLOCK_DEF_S(pred, low, high)                                                               \
    bool CTypeCheck::pred(u32 type, u32* copy) {                                                             \
        CopyOut(type, copy);                                                                                 \
        return Between(type, low, high);                                                                     \
    }
#define WEXLOR_TC_BLOCK_DEF_M_COPY(pred, low, high)                                                          \
    bool CTypeCheck::pred(u32* copy) const {                                                                 \
        CopyOut(m_type, copy);                                                                               \
        return Between(m_type, low, high);                                                                   \
    }

#define WEXLOR_TC_BLOCK(pred, low, high, forms) WEXLOR_TC_BLOCK_DEF_##forms(pred, low, high)
WEXLOR_NODE_TYPE_BLOCKS(WEXLOR_TC_BLOCK)
#undef WEXLOR_TC_BLOCK

bool CTypeCheck::IsRange20To7EType(u32 type) { return 32 <= type && type < 127; }

bool CTypeCheck::IsRange20To7EType() const { return IsRange20To7EType(m_type); }

bool CTypeCheck::IsSystemType1302OrLowType() const { return m_type == 4866 || Between(m_type, 0, 32); }

bool CTypeCheck::IsOtherDeviceBlockType(u32 type) {
    if (type < 256 || type > 511) return false;
    switch (type) {
        case 257:
        case 258:
        case 259:
        case 260:
        case 265:
        case 266:
        case 271: return false;
        default: return true;
    }
}

// WEXLOR_COMMON_API marks what libWexlorCommon.so exports: the library is
// built with hidden visibility, and its users see the same declarations.
#ifndef WEXLOR_COMMON_API_H
#define WEXLOR_COMMON_API_H

#define WEXLOR_COMMON_API __attribute__((visibility("default")))

#endif

#include "desktop/PrivateStreams.h"

#include <cstdio>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QV_UNDER_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QV_UNDER_SANITIZER 1
#endif

#if defined(__GLIBC__) && !defined(QV_UNDER_SANITIZER)
#include <stdio_ext.h>
#define QV_PRIVATE_STREAMS 1
#endif

namespace {
thread_local bool t_private = false;
}

PrivateStreams::PrivateStreams() : m_outermost(!t_private) { t_private = true; }

PrivateStreams::~PrivateStreams() {
    if (m_outermost) t_private = false;
}

bool PrivateStreams::InForce() {
#if defined(QV_PRIVATE_STREAMS)
    return true;
#else
    return false;
#endif
}

#if defined(QV_PRIVATE_STREAMS)
// Stands in for fopen in the whole program, the libraries' calls included
// (the link exports it), and opens through the C library's own under its
// other name.
extern "C" FILE* fopen(const char* path, const char* mode) {
    FILE* file = fopen64(path, mode);
    if (file && t_private) __fsetlocking(file, FSETLOCKING_BYCALLER);
    return file;
}
#endif

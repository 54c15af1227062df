#pragma once
// File version of our own programs. Linux executables have no version resource, so each program carries
// its version as a marker string in its binary: LM_FILE_VERSION(1, 13, 0, 35) places
// "\x01LMFILEVERSION=1.13.0.35\x02" in the program, kept by the compiler even though nothing reads it,
// and FileVersion_Get (base/files.h) finds it in the file. Use the macro once, at namespace scope of
// the source that holds main().

#define LM_FILE_VERSION_TEXT_(x) #x
#define LM_FILE_VERSION_TEXT(x) LM_FILE_VERSION_TEXT_(x)

#define LM_FILE_VERSION(major, minor, build, revision)                                                       \
    [[gnu::used]] static const char lmFileVersionMarker[] =                                                  \
        "\x01"                                                                                               \
        "LMFILEVERSION=" LM_FILE_VERSION_TEXT(major) "." LM_FILE_VERSION_TEXT(                               \
            minor) "." LM_FILE_VERSION_TEXT(build) "." LM_FILE_VERSION_TEXT(revision) "\x02";

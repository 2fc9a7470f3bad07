#pragma once
// Files and their extended attributes.
//
// A handle opened for writing on a regular file works on a new version of it; DosClose makes it
// the file's (flushed, with the file's owner, group, permissions and links; for a symbolic link,
// the link's target) if anything was written, and otherwise leaves the file as it was. How that
// is done is told in savepath.h: a crash or a failed write leaves the old file whole. A file
// opened for writing that did not exist appears only at DosClose, whole. A handle whose write
// failed or came up short replaces nothing: its DosClose discards the version and returns the
// write's error. Opening an existing file for writing without truncating it copies it, so it
// must be readable too. Devices and pipes are written in place; opening one never waits for its
// other end.
//
// Extended attribute NAME is stored as the file system's user attribute "user.NAME", holding the
// attribute's value bytes as carried in an FEA2 (for EAT_ASCII: type word, length word, text).
// Share modes are accepted and not enforced. File names are the file system's bytes.

#include "platform/os/os2def.h"

// DosOpen fsOpenFlags: what to do when the file exists (low nibble) and when it does not.
constexpr ULONG OPEN_ACTION_FAIL_IF_EXISTS = 0x0000;
constexpr ULONG OPEN_ACTION_OPEN_IF_EXISTS = 0x0001;
constexpr ULONG OPEN_ACTION_REPLACE_IF_EXISTS = 0x0002;
constexpr ULONG OPEN_ACTION_FAIL_IF_NEW = 0x0000;
constexpr ULONG OPEN_ACTION_CREATE_IF_NEW = 0x0010;

// DosOpen fsOpenMode.
constexpr ULONG OPEN_ACCESS_READONLY = 0x0000;
constexpr ULONG OPEN_ACCESS_WRITEONLY = 0x0001;
constexpr ULONG OPEN_ACCESS_READWRITE = 0x0002;
constexpr ULONG OPEN_SHARE_DENYREADWRITE = 0x0010;
constexpr ULONG OPEN_SHARE_DENYWRITE = 0x0020;
constexpr ULONG OPEN_SHARE_DENYREAD = 0x0030;
constexpr ULONG OPEN_SHARE_DENYNONE = 0x0040;

// DosQueryHType *pType.
constexpr ULONG HANDTYPE_FILE = 0x0000;
constexpr ULONG HANDTYPE_DEVICE = 0x0001;
constexpr ULONG HANDTYPE_PIPE = 0x0002;

// DosOpen *pulAction.
constexpr ULONG FILE_EXISTED = 1;
constexpr ULONG FILE_CREATED = 2;
constexpr ULONG FILE_TRUNCATED = 3;

// File attributes; only FILE_READONLY means anything here (a file created read-only).
constexpr ULONG FILE_NORMAL = 0x0000;
constexpr ULONG FILE_READONLY = 0x0001;
constexpr ULONG FILE_HIDDEN = 0x0002;
constexpr ULONG FILE_SYSTEM = 0x0004;
constexpr ULONG FILE_DIRECTORY = 0x0010;
constexpr ULONG FILE_ARCHIVED = 0x0020;

// Information levels of DosQueryPathInfo and DosSetPathInfo. DosSetPathInfo sets extended
// attributes from an EAOP2 at FIL_QUERYEASIZE; DosQueryPathInfo reads them at
// FIL_QUERYEASFROMLIST.
constexpr ULONG FIL_STANDARD = 1;
constexpr ULONG FIL_QUERYEASIZE = 2;
constexpr ULONG FIL_QUERYEASFROMLIST = 3;

constexpr ULONG DSPI_WRTTHRU = 0x0010;

// Extended attribute value types.
constexpr USHORT EAT_BINARY = 0xFFFE;
constexpr USHORT EAT_ASCII = 0xFFFD;
constexpr USHORT EAT_BITMAP = 0xFFFB;
constexpr USHORT EAT_METAFILE = 0xFFFA;
constexpr USHORT EAT_ICON = 0xFFF9;
constexpr USHORT EAT_EA = 0xFFEE;
constexpr USHORT EAT_MVMT = 0xFFDF;
constexpr USHORT EAT_MVST = 0xFFDE;
constexpr USHORT EAT_ASN1 = 0xFFDD;

// One full attribute: szName holds cbName bytes and a NUL, followed by cbValue value bytes.
// Entries of a list start on 4-byte boundaries; oNextEntryOffset is 0 on the last one.
struct FEA2 {
  ULONG oNextEntryOffset;
  BYTE fEA;
  BYTE cbName;
  USHORT cbValue;
  CHAR szName[1];
};
using PFEA2 = FEA2*;

// cbList counts the whole list, itself included.
struct FEA2LIST {
  ULONG cbList;
  FEA2 list[1];
};
using PFEA2LIST = FEA2LIST*;

// One attribute name: szName holds cbName bytes and a NUL.
struct GEA2 {
  ULONG oNextEntryOffset;
  BYTE cbName;
  CHAR szName[1];
};
using PGEA2 = GEA2*;

struct GEA2LIST {
  ULONG cbList;
  GEA2 list[1];
};
using PGEA2LIST = GEA2LIST*;

// The record's size follows this platform's pointer width; the calls take any cbInfoBuf of at
// least EAOP2_MIN_CB, the size callers written for 32-bit pointers pass.
struct EAOP2 {
  PGEA2LIST fpGEA2List;
  PFEA2LIST fpFEA2List;
  ULONG oError;
};
using PEAOP2 = EAOP2*;
constexpr ULONG EAOP2_MIN_CB = 12;

static_assert(offsetof(FEA2LIST, list) == 4);
static_assert(offsetof(FEA2, fEA) == 4 && offsetof(FEA2, cbName) == 5);
static_assert(offsetof(FEA2, cbValue) == 6 && offsetof(FEA2, szName) == 8);
static_assert(offsetof(GEA2LIST, list) == 4);
static_assert(offsetof(GEA2, cbName) == 4 && offsetof(GEA2, szName) == 5);

// peaop2, when given, carries attributes set on the file once it is open.
APIRET DosOpen(PCSZ pszFileName, PHFILE phf, PULONG pulAction, ULONG cbFile, ULONG ulAttribute,
               ULONG fsOpenFlags, ULONG fsOpenMode, PEAOP2 peaop2);
// Reads until cbRead bytes, the end of the file or an error.
APIRET DosRead(HFILE hf, PVOID pBuffer, ULONG cbRead, PULONG pcbActual);
// Writes all cbWrite bytes unless an error stops it; *pcbActual tells how many were written.
APIRET DosWrite(HFILE hf, const void* pBuffer, ULONG cbWrite, PULONG pcbActual);
// For a handle opened for writing, the result says whether the file now holds what was written.
APIRET DosClose(HFILE hf);
// Whether the handle is on a regular file, a device or a pipe (or socket); *pAttr is 0.
APIRET DosQueryHType(HFILE hf, PULONG pType, PULONG pAttr);
// Removes a file; a folder is refused.
APIRET DosDelete(PCSZ pszFile);

// At FIL_QUERYEASIZE: pInfoBuf is an EAOP2 whose fpFEA2List names the attributes to set; an
// entry with cbValue 0 removes its attribute.
APIRET DosSetPathInfo(PCSZ pszPathName, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf,
                      ULONG flOptions);
// At FIL_QUERYEASFROMLIST: pInfoBuf is an EAOP2 whose fpGEA2List names the attributes wanted and
// whose fpFEA2List is the buffer for them, its cbList giving the buffer's size on entry. Each name
// gets one entry in list order; an attribute the file lacks has cbValue 0. A buffer too small
// gives ERROR_BUFFER_OVERFLOW.
APIRET DosQueryPathInfo(PCSZ pszPathName, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf);

#include "platform/os/dosfile.h"
#include "platform/os/extattr.h"

namespace {

// The attribute lists both calls take arrive in an EAOP2.
PEAOP2 AttributeRecord(PCSZ path, PVOID pInfoBuf, ULONG cbInfoBuf) {
  if (path == nullptr || pInfoBuf == nullptr || cbInfoBuf < EAOP2_MIN_CB) return nullptr;
  return static_cast<PEAOP2>(pInfoBuf);
}

}  // namespace

// DSPI_WRTTHRU asks for nothing more here: attributes go to disk with the file's metadata.
APIRET DosSetPathInfo(PCSZ pszPathName, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf,
                      ULONG /*flOptions*/) {
  if (ulInfoLevel != FIL_QUERYEASIZE) return ERROR_INVALID_LEVEL;
  PEAOP2 eaop = AttributeRecord(pszPathName, pInfoBuf, cbInfoBuf);
  if (eaop == nullptr || eaop->fpFEA2List == nullptr) return ERROR_INVALID_PARAMETER;
  return os::SetAttributeList({pszPathName, -1}, eaop->fpFEA2List, &eaop->oError);
}

APIRET DosQueryPathInfo(PCSZ pszPathName, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf) {
  if (ulInfoLevel != FIL_QUERYEASFROMLIST) return ERROR_INVALID_LEVEL;
  PEAOP2 eaop = AttributeRecord(pszPathName, pInfoBuf, cbInfoBuf);
  if (eaop == nullptr || eaop->fpGEA2List == nullptr || eaop->fpFEA2List == nullptr) {
    return ERROR_INVALID_PARAMETER;
  }
  return os::QueryAttributeList({pszPathName, -1}, eaop->fpGEA2List, eaop->fpFEA2List,
                                &eaop->oError);
}

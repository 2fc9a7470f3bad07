/*
 * Asks the file system for one extended attribute of a path and compares its text with a type. The
 * name goes in through one list and the value comes back in another; a failed query counts as no
 * match.
 */
#include "platform/qt/filetype.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "platform/os/dosfile.h"

namespace pm::qt {

bool FileHasType(const std::string& path, const std::string& type) {
  static constexpr char kName[] = ".TYPE";
  std::vector<char> gea(sizeof(GEA2LIST) + sizeof(kName));
  auto* names = reinterpret_cast<GEA2LIST*>(gea.data());
  names->cbList = static_cast<ULONG>(gea.size());
  names->list[0].oNextEntryOffset = 0;
  // The name's length leaves out its closing zero, here 5 of 6 bytes.
  names->list[0].cbName = static_cast<BYTE>(sizeof(kName) - 1);
  std::memcpy(names->list[0].szName, kName, sizeof(kName));
  std::vector<char> fea(sizeof(FEA2LIST) + 1024);
  auto* values = reinterpret_cast<FEA2LIST*>(fea.data());
  values->cbList = static_cast<ULONG>(fea.size());
  EAOP2 op{names, values, 0};
  if (DosQueryPathInfo(path.c_str(), FIL_QUERYEASFROMLIST, &op, sizeof(op)) != 0) return false;
  const FEA2& entry = values->list[0];
  if (entry.cbValue < 4) return false;
  const char* value = entry.szName + entry.cbName + 1;
  // The value as the attribute carries it: a type word, a length word and the text.
  std::string_view text(value + 4, entry.cbValue - 4u);
  // The length is stored low byte first: 10 and 0 mean ten characters. A length beyond the value's
  // end is no match.
  USHORT length = static_cast<USHORT>(static_cast<unsigned char>(value[2]) |
                                      static_cast<unsigned char>(value[3]) << 8);
  return length <= text.size() && text.substr(0, length) == type;
}

}  // namespace pm::qt

#pragma once
// Extended attributes as FEA2 and GEA2 lists, kept as the file system's user attributes: the
// attribute NAME is "user.NAME" and holds the value bytes of its FEA2 entry unchanged.

#include "platform/os/dosfile.h"

namespace os {

// A file named by path (links followed) or by an open descriptor.
struct AttributeTarget {
  PCSZ path = nullptr;
  int fd = -1;
};

// Checks that the list is well-formed, as SetAttributeList does first.
APIRET CheckAttributeList(const FEA2LIST* list, ULONG* oError);
// Checks the whole list, then sets each entry's attribute (cbValue 0 removes it). On failure
// *oError is the offset of the entry at fault.
APIRET SetAttributeList(const AttributeTarget& file, const FEA2LIST* list, ULONG* oError);
// Fills `out`, whose cbList gives its size, with one entry per name of `names` in list order.
APIRET QueryAttributeList(const AttributeTarget& file, const GEA2LIST* names, FEA2LIST* out,
                          ULONG* oError);

}  // namespace os

#pragma once
// Copying what a file holds into the copy that is to replace it.

namespace os {

// Copies every byte of `from` into `to` from offset 0 and leaves `to` positioned at 0. Returns 0
// or an errno value.
int CopyContents(int from, int to);
// Copies the extended attributes that `to` accepts, so that rewriting a file keeps its
// attributes as writing it in place would. Attributes that cannot be carried over are skipped.
void CopyExtendedAttributes(int from, int to);

}  // namespace os

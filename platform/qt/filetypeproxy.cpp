/*
 * Tests the rows of a file system model by type while the filter is on; switching it runs the test
 * again over the rows.
 */
#include "platform/qt/filetypeproxy.h"

#include <QFileSystemModel>

#include "platform/driver/view.h"

namespace pm::qt {

void FileTypeProxy::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  invalidateFilter();
}

bool FileTypeProxy::filterAcceptsRow(int row, const QModelIndex& parent) const {
  if (!active_) return true;
  auto* model = qobject_cast<QFileSystemModel*>(sourceModel());
  // Rows of another kind of model have no file path to test, so they pass.
  if (model == nullptr) return true;
  QModelIndex index = model->index(row, 0, parent);
  if (model->isDir(index)) return true;
  return view::FileHasType(QFile::encodeName(model->filePath(index)).toStdString(), type_);
}

}  // namespace pm::qt

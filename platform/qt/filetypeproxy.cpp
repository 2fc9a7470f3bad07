#include "platform/qt/filetypeproxy.h"

#include <QFileSystemModel>

#include "platform/qt/filetype.h"

namespace pm::qt {

void FileTypeProxy::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  invalidateFilter();
}

bool FileTypeProxy::filterAcceptsRow(int row, const QModelIndex& parent) const {
  if (!active_) return true;
  auto* model = qobject_cast<QFileSystemModel*>(sourceModel());
  if (model == nullptr) return true;
  QModelIndex index = model->index(row, 0, parent);
  if (model->isDir(index)) return true;
  return FileHasType(QFile::encodeName(model->filePath(index)).toStdString(), type_);
}

}  // namespace pm::qt

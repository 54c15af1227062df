#pragma once
// The layout files of the layout folder that the print-settings screens offer.

#include <QString>
#include <QStringList>

namespace lm::setup
{

// The names (without ".txt") of the layout files of `folder` that begin with `prefix`, sorted.
QStringList LayoutFiles_List(const QString& folder, const QString& prefix);

} // namespace lm::setup

#include "recordbook/photo_button.h"

#include "base/config_paths.h"
#include "base/files.h"

#include <QDir>

namespace lm::recordbook
{

bool PhotoButton_Visible(int vehiclePhoto, int m, const QString& pictureDir, const QString& plateName,
                         const QDateTime& now)
{
    if (vehiclePhoto != 1 || !(m == 1 || m == 3 || (m >= 8 && m <= 12)) || pictureDir.isEmpty())
        return false;
    // The first two characters of the date as text: the century of the pictures' names.
    const QString prefix = now.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")).left(2);
    if (!FileName_IsSafe(plateName) || !FileName_IsSafe(prefix))
        return false;
    const QDir dir(cfgpath::join(cfgpath::toLocal(pictureDir), plateName));
    return !dir.entryList({prefix + QStringLiteral("*")}, QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
}

} // namespace lm::recordbook

#include "controls/BrowseDialog.h"

#include "base/messages.h"

#include <QDir>
#include <QFileDialog>

namespace lm
{
namespace
{

std::unique_ptr<BrowseDialog> makeDialog(const BrowseDialogFactory& dialogs)
{
    return dialogs ? dialogs() : std::make_unique<BrowseDialog>();
}

bool endsWithSeparator(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'));
}

} // namespace

bool BrowseDialog::show(QWidget* owner, const QString& title, int, int flags)
{
    const QString chosen = (flags & kBrowseIncludeFiles)
                               ? QFileDialog::getOpenFileName(owner, title, path)
                               : QFileDialog::getExistingDirectory(owner, title, path);
    if (chosen.isEmpty())
        return false;
    path = QDir::toNativeSeparators(chosen);
    return true;
}

QString Folder_Browse(const QString& title, QWidget* owner, const QString& def,
                      const BrowseDialogFactory& dialogs)
{
    auto dialog = makeDialog(dialogs);
    if (!dialog->show(owner, title, 0, kBrowseFolders) || dialog->path.isEmpty())
        return def;
    // Callers add file names straight to the folder, so it always ends in a separator.
    return endsWithSeparator(dialog->path) ? dialog->path : dialog->path + QDir::separator();
}

QString File_Browse(const QString& messageTitle, const QString& title, QWidget* owner, const QString& def,
                    const QString& required, const BrowseDialogFactory& dialogs)
{
    auto dialog = makeDialog(dialogs);
    QString result = def;
    if (dialog->show(owner, title, 0, kBrowseIncludeFiles) && !dialog->path.isEmpty()) {
        result = dialog->path;
        if (endsWithSeparator(result))
            result.chop(1);
    }
    if (!required.isEmpty() && !result.contains(required, Qt::CaseInsensitive)) {
        Msg_Exclamation(QStringLiteral("このファイルは指定できません！"), messageTitle);
        return def;
    }
    return result;
}

} // namespace lm

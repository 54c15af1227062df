#pragma once
// Folder and file choice for the settings screens: a dialog object with one show operation and the
// chosen path, and the two helpers that put its answer into a field.

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace lm
{

// Flags of the show operation: a folder of the file system, and files shown as well.
constexpr int kBrowseFolders = 0x1;
constexpr int kBrowseIncludeFiles = 0x4000;

class BrowseDialog
{
public:
    virtual ~BrowseDialog() = default;
    // Lets the user choose; true when confirmed, the choice is then in `path`.
    virtual bool show(QWidget* owner, const QString& title, int reserved, int flags);
    QString path;
};

// Makes the dialog of each choice: a screen's that it was handed (a test's answers without a modal
// window); empty, the file dialog.
using BrowseDialogFactory = std::function<std::unique_ptr<BrowseDialog>()>;

// The chosen folder ending in a separator, or `def` when cancelled.
QString Folder_Browse(const QString& title, QWidget* owner, const QString& def,
                      const BrowseDialogFactory& dialogs = {});

// The chosen file without a trailing separator, or `def` when cancelled. With `required`, a choice
// whose path does not contain it (letter case ignored) is refused with a message and `def` returned.
QString File_Browse(const QString& messageTitle, const QString& title, QWidget* owner, const QString& def,
                    const QString& required, const BrowseDialogFactory& dialogs = {});

} // namespace lm

#pragma once
// The code-list dialog: lists the entries of one kind, preselects the current code, and hands back the
// entry the user took.

#include "lmstool/code_list.h"

#include <QDialog>
#include <functional>

class QListWidget;

namespace lm
{

class CodeListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CodeListDialog(QWidget* parent = nullptr);

    // Inputs.
    int MainWidth = 0, MainHeight = 0; // twips
    QString Kind;
    QString CurrentCode;
    QString InitialText;
    bool FieldHasText = false;
    std::array<int, 6> Filters{0, 0, 0, 0, 9, 0};
    int NoPriority = 0;
    int Left = 0, Top = 0; // twips
    QString Caption;

    // Shows the list (1: at Left/Top with the caption) and waits for the choice.
    void Show(int positioned = 0);

    // Outputs.
    bool Chosen = false;
    QString CodeText;
    QString Name;

    QListWidget* list() const { return list_; }

private:
    void fill();
    QListWidget* list_;
    QVector<CodeEntry> entries_;
};

// Shows the dialog for one request over the active window and waits for the choice: the entry taken, or
// nothing for a cancelled list. The program's code lists open it (CodeListPorts::open).
std::optional<CodeEntry> CodeListDialog_Open(const CodeListRequest& request);

} // namespace lm

#pragma once
// The entry dialog of the small masters: adds, changes or deletes one row of a code master (コード, 名称 and
// the kind's extra column) in the database and table it is told, and reports what it did.

#include "masters/master_edit.h"

#include <QDialog>
#include <QString>
#include <QVariant>
#include <optional>

class QLineEdit;
class QLabel;

namespace lm::masters
{

class MasterEditDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MasterEditDialog(QWidget* parent = nullptr);

    int ParentWidth = 0, ParentHeight = 0;
    int MasterNo = 0;
    QString Title, DatabaseFile, TableName;
    int CodeLength = 0;
    QString CodeFormat;
    QVariant CodeMaxValue;
    int NameLength = 0;
    // A name that prints takes what its items hold (in place of NameLength).
    std::optional<print::Box> NameBox;
    // An extra column that prints (the dealer's address) takes what its items hold.
    std::optional<print::Box> ExtraBox;
    QString NameCaption, NameField;
    bool MaintenanceMode = false;
    int Operation = 0;
    QString Password;
    QString Code, Name, Address, ExtraCode, CarNameList;
    // The row's name and extra column as stored when the window showed it (a change or delete writes only
    // over these); unset: Name and Address or ExtraCode.
    std::optional<MasterEditShown> Stored;
    // Results.
    bool Done = false;
    QString ResultCode, NewCarNameList;

    // Style 1: modal; returns when the dialog has closed.
    void Show(int style);
    void Close();

    QLineEdit* codeEdit = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLineEdit* extraEdit = nullptr;
    void ok();

private:
    QString extraColumn() const;
    QLabel* heading = nullptr;
    QLabel* extraLabel = nullptr;
};

} // namespace lm::masters

#pragma once
// The entry dialog of the small masters: adds, changes or deletes one row of a code master (コード, 名称 and
// the kind's extra column) in the database and table it is told, and reports what it did.

#include <QDialog>
#include <QString>
#include <QVariant>
#include <optional>

class QLineEdit;
class QLabel;

namespace lm::masters
{

// What the dialog checks before it writes a row; "" when the row may be written.
QString MasterEdit_Check(int operation, const QString& code, const QString& name, int codeLength,
                         const QString& codeFormat, const QVariant& codeMaxValue, int nameLength);
// What a write came to: done; the code taken (add) or gone (change, delete); or refused because another
// workstation changed the row since the window showed it (`shown`: its name and extra column then).
enum class MasterEditEnd { Done, NotFound, Changed };
struct MasterEditShown {
    QString name{}, extra{};
};
// Writes the row (0 add, 1 change, 2 delete) in one transaction over the row as stored now. A change writes
// only the name or the extra column the clerk changed from `shown`, a delete removes the row shown; either is
// refused when another workstation changed what it writes (or, for a delete, the name) meanwhile.
// Throws DaoError.
MasterEditEnd MasterEdit_Write(const QString& databasePath, const QString& table, int operation,
                               bool textCode, const QString& code, const QString& name,
                               const QString& extraColumn, const QString& extraValue,
                               const MasterEditShown& shown = {});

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

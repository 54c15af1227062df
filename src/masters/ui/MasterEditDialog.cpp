#include "masters/ui/MasterEditDialog.h"

#include "base/messages.h"
#include "controls/cp932_entry.h"
#include "platform/dao/dao.h"
#include "store/db_error.h"
#include "store/master_paths.h"
#include "store/row_edit.h"
#include "store/row_write.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lm::masters
{

namespace
{

bool isTextCode(int masterNo)
{
    return masterNo == 3 || (masterNo >= 11 && masterNo <= 14);
}

QString withoutName(const QString& list, const QString& name)
{
    QStringList names = list.split(u':', Qt::SkipEmptyParts);
    names.removeAll(name);
    return names.isEmpty() ? QString() : names.join(u':') + u':';
}

} // namespace

QString MasterEdit_Check(int operation, const QString& code, const QString& name, int codeLength,
                         const QString& codeFormat, const QVariant& codeMaxValue, int nameLength)
{
    const QString c = code.trimmed();
    if (c.isEmpty())
        return QStringLiteral("コードを入力して下さい！");
    if (codeLength > 0 && c.size() > codeLength)
        return QStringLiteral("コードの桁数が多すぎます！");
    if (codeFormat == QStringLiteral("9") || codeMaxValue.isValid()) {
        for (QChar ch : c)
            if (ch < u'0' || ch > u'9')
                return QStringLiteral("コードは数字で入力して下さい！");
        if (codeMaxValue.isValid() && (c.toLongLong() < 1 || c.toLongLong() > codeMaxValue.toLongLong()))
            return QStringLiteral("コードは1～%1の範囲で入力して下さい！").arg(codeMaxValue.toLongLong());
    } else if (codeFormat == QStringLiteral("A9")) {
        for (QChar ch : c)
            if (!((ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'Z')))
                return QStringLiteral("コードは英大文字と数字で入力して下さい！");
    }
    if (operation != 2 && name.trimmed().isEmpty())
        return QStringLiteral("名称を入力して下さい！");
    if (nameLength > 0 && name.trimmed().size() > nameLength)
        return QStringLiteral("名称が長すぎます！");
    return QString();
}

MasterEditEnd MasterEdit_Write(const QString& databasePath, const QString& table, int operation,
                               bool textCode, const QString& code, const QString& name,
                               const QString& extraColumn, const QString& extraValue,
                               const MasterEditShown& shown)
{
    auto db = dao::Database::open(databasePath);
    struct Closer {
        dao::Database& db;
        ~Closer() { db.close(); }
    } closer{*db};
    const QVariant key = textCode ? QVariant(code.trimmed()) : QVariant(code.trimmed().toLongLong());
    const QString nameColumn = QStringLiteral("名称");
    if (operation == 0) {
        dao::Transaction t = db->beginTrans();
        dao::Recordset rs = db->openRecordset(table, 0, {{QStringLiteral("コード"), key}});
        if (!rs.eof())
            return MasterEditEnd::NotFound;
        rs.addNew();
        rs.setValue(QStringLiteral("コード"), key);
        rs.setValue(nameColumn, name.trimmed());
        if (!extraColumn.isEmpty())
            rs.setValue(extraColumn, extraValue);
        rs.update();
        rs.close();
        t.commit();
        return MasterEditEnd::Done;
    }
    // The columns the change writes, each with the value it showed; a delete answers for the name shown.
    RowValues shownValues, written;
    if (operation == 2 || name.trimmed() != shown.name.trimmed())
        shownValues.push_back({nameColumn, shown.name});
    if (operation == 1 && name.trimmed() != shown.name.trimmed())
        written.push_back({nameColumn, name.trimmed()});
    if (operation == 1 && !extraColumn.isEmpty() && extraValue != shown.extra) {
        shownValues.push_back({extraColumn, shown.extra});
        written.push_back({extraColumn, extraValue});
    }
    const QStringList compared = Row_Columns(shownValues);
    const RowGuard g = Row_SaveIfUnchanged(
        *db, shownValues,
        [&]() -> std::optional<RowValues> {
            dao::Recordset rs = db->openRecordset(table, dao::dbReadOnly, {{QStringLiteral("コード"), key}});
            if (rs.eof())
                return std::nullopt;
            RowValues now = Row_ValuesIn(rs, compared);
            for (auto& [column, value] : now)
                value = value.toString(); // as the window shows them: a Null text is an empty one
            return now;
        },
        [&] {
            dao::Recordset rs = db->openRecordset(table, 0, {{QStringLiteral("コード"), key}});
            if (operation == 2) {
                rs.remove();
                return;
            }
            if (written.isEmpty())
                return;
            rs.edit();
            for (const auto& [column, value] : written)
                rs.setValue(column, value);
            rs.update();
        });
    Row_ThrowIfFailed(g);
    return g.outcome == RowGuard::Gone      ? MasterEditEnd::NotFound
           : g.outcome == RowGuard::Changed ? MasterEditEnd::Changed
                                            : MasterEditEnd::Done;
}

MasterEditDialog::MasterEditDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MasterEditDialog"));
    auto* layout = new QVBoxLayout(this);
    heading = new QLabel(this);
    layout->addWidget(heading);
    auto* form = new QFormLayout;
    codeEdit = new QLineEdit(this);
    nameEdit = new QLineEdit(this);
    extraEdit = new QLineEdit(this);
    // The masters' names reach the CP932 files (exchange files, the e-JIBAI file, exports).
    for (QLineEdit* e : {codeEdit, nameEdit, extraEdit})
        Cp932Entry_Guard(e);
    extraLabel = new QLabel(this);
    form->addRow(QStringLiteral("コード"), codeEdit);
    form->addRow(QStringLiteral("名称"), nameEdit);
    form->addRow(extraLabel, extraEdit);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &MasterEditDialog::ok);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString MasterEditDialog::extraColumn() const
{
    if (MasterNo == 6)
        return QStringLiteral("住所");
    if (MasterNo == 13)
        return QStringLiteral("JAコード");
    return QString();
}

void MasterEditDialog::Show(int style)
{
    Done = false;
    ResultCode.clear();
    NewCarNameList = CarNameList;
    static const char* ops[] = {"追加", "変更", "削除"};
    const QString op = QString::fromUtf8(ops[qBound(0, Operation, 2)]);
    setWindowTitle(Title + QStringLiteral("マスター") + op);
    heading->setText(QStringLiteral("【 ") + Title + QStringLiteral(" 】 ") + op);
    codeEdit->setText(Operation == 0 ? QString() : Code);
    codeEdit->setReadOnly(Operation != 0); // a row keeps its code
    codeEdit->setMaxLength(CodeLength > 0 ? CodeLength : 32767);
    nameEdit->setText(Operation == 0 ? QString() : Name);
    nameEdit->setReadOnly(Operation == 2);
    nameEdit->setMaxLength(NameLength > 0 ? NameLength : 32767);
    const QString extra = extraColumn();
    extraLabel->setVisible(!extra.isEmpty());
    extraEdit->setVisible(!extra.isEmpty());
    extraLabel->setText(extra);
    extraEdit->setText(Operation == 0 ? QString() : (MasterNo == 6 ? Address : ExtraCode));
    extraEdit->setReadOnly(Operation == 2);
    if (ParentWidth > 0)
        resize(qMin(ParentWidth * 2 / 3 / 15, 640), height());
    if (style == 1)
        exec();
    else
        show();
}

void MasterEditDialog::Close()
{
    hide();
}

void MasterEditDialog::ok()
{
    const QString title = windowTitle();
    const QString problem = MasterEdit_Check(Operation, codeEdit->text(), nameEdit->text(), CodeLength,
                                             CodeFormat, CodeMaxValue, NameLength);
    if (!problem.isEmpty()) {
        Msg_Exclamation(problem, title);
        return;
    }
    // A deletion is asked with No as the default, as every other deletion of the masters: Enter keeps the
    // row.
    int noDefault = 256;
    if (Operation == 2 &&
        Msg_Question(QStringLiteral("[") + Name + QStringLiteral("]を削除します｡\r\nよろしいですか？"), title,
                     noDefault) != 6)
        return;
    try {
        const MasterEditEnd end =
            MasterEdit_Write(Master_FilePath(DatabaseFile), TableName, Operation, isTextCode(MasterNo),
                             codeEdit->text(), nameEdit->text(), extraColumn(), extraEdit->text(),
                             Stored.value_or(MasterEditShown{Name, MasterNo == 6 ? Address : ExtraCode}));
        if (end == MasterEditEnd::NotFound) {
            Msg_Exclamation(Operation == 0 ? QStringLiteral("このコードは既に登録されています！")
                                           : QStringLiteral("このコードは登録されていません！"),
                            title);
            return;
        }
        if (end == MasterEditEnd::Changed) {
            // What was typed stays in the dialog; the window shows the stored row once it is closed.
            Msg_Exclamation(Row_RefusalText(RowGuard{RowGuard::Changed},
                                            u'[' + Stored.value_or(MasterEditShown{Name}).name + u']'),
                            title);
            return;
        }
    } catch (const dao::DaoError& e) {
        Msg_Exclamation(e.description(), title);
        return;
    }
    Done = true;
    ResultCode = codeEdit->text().trimmed();
    if (MasterNo == 4 && Operation == 2)
        NewCarNameList = withoutName(CarNameList, Name);
    if (MasterNo == 4 && Operation == 1 && CarNameList.split(u':').contains(Name) &&
        Name != nameEdit->text().trimmed())
        NewCarNameList = withoutName(CarNameList, Name) + nameEdit->text().trimmed() + u':';
    accept();
}

} // namespace lm::masters

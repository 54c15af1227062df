#include "masters/master_edit.h"

#include "base/messages.h"
#include "platform/dao/dao.h"
#include "settings/car_db_list.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/master_paths.h"
#include "store/row_edit.h"
#include "store/row_write.h"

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

MasterWriteResult MasterEdit_Write(const QString& databasePath, const QString& table, int operation,
                                   bool textCode, const QString& code, const QString& name,
                                   const QString& extraColumn, const QString& extraValue,
                                   const MasterEditShown& shown, QStringList* changedNow)
{
    auto db = dao::Database::openKept(databasePath);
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
            return MasterWriteResult::NotFound;
        rs.addNew();
        rs.setValue(QStringLiteral("コード"), key);
        rs.setValue(nameColumn, name.trimmed());
        if (!extraColumn.isEmpty())
            rs.setValue(extraColumn, extraValue);
        rs.update();
        rs.close();
        t.commit();
        return MasterWriteResult::Written;
    }
    // The row as stored now in the listed columns, as the window shows them: a Null text is an empty one.
    const auto readNow = [&](const QStringList& columns) -> std::optional<RowValues> {
        dao::Recordset rs = db->openRecordset(table, dao::dbReadOnly, {{QStringLiteral("コード"), key}});
        if (rs.eof())
            return std::nullopt;
        RowValues now = Row_ValuesIn(rs, columns);
        for (auto& [column, value] : now)
            value = value.toString();
        return now;
    };
    if (operation == 2) {
        // A delete answers for every column the window showed.
        RowValues shownValues{{nameColumn, shown.name}};
        if (!extraColumn.isEmpty())
            shownValues.push_back({extraColumn, shown.extra});
        const RowGuard g = Row_DeleteIfUnchanged(
            *db, shownValues, [&] { return readNow(Row_Columns(shownValues)); },
            [&] {
                Row_DeleteKeyed(*db, table, {{QStringLiteral("コード"), key}}, true);
            });
        Row_ThrowIfFailed(g);
        if (changedNow)
            *changedNow = g.changed;
        return g.outcome == RowGuard::Gone      ? MasterWriteResult::NotFound
               : g.outcome == RowGuard::Changed ? MasterWriteResult::Changed
                                                : MasterWriteResult::Written;
    }
    // The columns the change writes, each with the value it showed.
    RowValues shownValues, written;
    if (name.trimmed() != shown.name.trimmed()) {
        shownValues.push_back({nameColumn, shown.name});
        written.push_back({nameColumn, name.trimmed()});
    }
    if (!extraColumn.isEmpty() && extraValue != shown.extra) {
        shownValues.push_back({extraColumn, shown.extra});
        written.push_back({extraColumn, extraValue});
    }
    const RowGuard g = Row_SaveIfUnchanged(
        *db, shownValues, [&] { return readNow(Row_Columns(shownValues)); },
        [&] {
            if (written.isEmpty())
                return;
            dao::Recordset rs = db->openRecordset(table, 0, {{QStringLiteral("コード"), key}});
            rs.edit();
            for (const auto& [column, value] : written)
                rs.setValue(column, value);
            rs.update();
        });
    Row_ThrowIfFailed(g);
    return g.outcome == RowGuard::Gone      ? MasterWriteResult::NotFound
           : g.outcome == RowGuard::Changed ? MasterWriteResult::Changed
                                            : MasterWriteResult::Written;
}

QString MasterEdit_ExtraColumn(int masterNo)
{
    if (masterNo == 6)
        return QStringLiteral("住所");
    if (masterNo == 13)
        return QStringLiteral("JAコード");
    return QString();
}

MasterEditOk MasterEditFlow_Ok(const MasterEditRequest& r, const MasterEditTyped& typed, const QString& title)
{
    QString problem = MasterEdit_Check(r.Operation, typed.code, typed.name, r.CodeLength, r.CodeFormat,
                                       r.CodeMaxValue, r.NameBox ? 0 : r.NameLength);
    // A name the clerk changed takes what its printed items hold; one left as the row stores it stands.
    const QString storedName = r.Stored ? r.Stored->name : r.Name;
    if (problem.isEmpty() && r.NameBox && r.Operation != 2 &&
        !(r.Operation == 1 && typed.name.trimmed() == storedName.trimmed()) &&
        !print::Box_Holds(*r.NameBox, typed.name.trimmed()))
        problem = QStringLiteral("名称が長すぎます！");
    const QString storedExtra = r.Stored ? r.Stored->extra : r.MasterNo == 6 ? r.Address : r.ExtraCode;
    if (problem.isEmpty() && r.ExtraBox && r.Operation != 2 &&
        !(r.Operation == 1 && typed.extra.trimmed() == storedExtra.trimmed()) &&
        !print::Box_Holds(*r.ExtraBox, typed.extra.trimmed()))
        problem = MasterEdit_ExtraColumn(r.MasterNo) + QStringLiteral("が長すぎます！");
    if (!problem.isEmpty()) {
        Msg_Exclamation(problem, title);
        return {};
    }
    // A deletion is asked with No as the default, as every other deletion of the masters: Enter keeps the
    // row.
    int noDefault = 256;
    if (r.Operation == 2 &&
        Msg_Question(QStringLiteral("[") + r.Name + QStringLiteral("]を削除します｡\r\nよろしいですか？"),
                     title, noDefault) != 6)
        return {};
    try {
        QStringList changedNow;
        const MasterWriteResult end = MasterEdit_Write(
            Master_FilePath(r.DatabaseFile), r.TableName, r.Operation, isTextCode(r.MasterNo), typed.code,
            typed.name, MasterEdit_ExtraColumn(r.MasterNo), typed.extra,
            r.Stored.value_or(MasterEditShown{r.Name, r.MasterNo == 6 ? r.Address : r.ExtraCode}),
            &changedNow);
        if (end == MasterWriteResult::Changed && r.Operation == 2) {
            Msg_Exclamation(Row_DeleteRefusalText(changedNow), title);
            return {};
        }
        if (end == MasterWriteResult::NotFound) {
            Msg_Exclamation(r.Operation == 0 ? QStringLiteral("このコードは既に登録されています！")
                                             : QStringLiteral("このコードは登録されていません！"),
                            title);
            return {};
        }
        if (end == MasterWriteResult::Changed) {
            // What was typed stays in the dialog; the window shows the stored row once it is closed.
            Msg_Exclamation(Row_RefusalText(RowGuard{RowGuard::Changed},
                                            u'[' + r.Stored.value_or(MasterEditShown{r.Name}).name + u']'),
                            title);
            return {};
        }
    } catch (const dao::DaoError& e) {
        Msg_Exclamation(e.description(), title);
        return {};
    }
    MasterEditOk result{.outcome = ScreenOutcome<>::close(),
                        .ResultCode = typed.code.trimmed(),
                        .NewCarNameList = r.CarNameList};
    // A car-model database deleted or renamed leaves 使用車種DB, or takes its new name there, in the list
    // as SYSINIT.ini holds it now.
    const QString renamed = typed.name.trimmed();
    if (r.MasterNo == 4 && (r.Operation == 2 || (r.Operation == 1 && r.Name != renamed))) {
        settings::CarDbList_Edit([&](const QString& now) {
            if (r.Operation == 2)
                return withoutName(now, r.Name);
            return now.split(u':').contains(r.Name) ? withoutName(now, r.Name) + renamed + u':' : now;
        });
        result.NewCarNameList = settings::sysIni().CarModelDbList;
    }
    return result;
}

} // namespace lm::masters

#include "mail/dm_mail_flow.h"

#include "base/messages.h"
#include "mail/dm_lines.h"
#include "mail/dm_postcard.h"
#include "mail/mail_transport.h"
#include "store/db_error.h"

namespace lm::mail
{

QString DmError_Title()
{
    return QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ");
}

QString DmDbError_Text(int code, const QString& description)
{
    switch (code) {
    case DbNotOpened:
        return QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽｵｰﾌﾟﾝｴﾗｰ！");
    case DbTableError:
        return QStringLiteral("ﾃｰﾌﾞﾙｵｰﾌﾟﾝｴﾗｰ！");
    case DbSqlError:
        return QStringLiteral("ｸｴﾘｰ異常！");
    case DbNotFound:
        return QStringLiteral("該当するﾃﾞｰﾀは登録されていません！");
    case DbLocked:
        return QStringLiteral("他の処理でﾃﾞｰﾀﾍﾞｰｽが使用されている為にｵｰﾌﾟﾝ出来ませんでした。");
    case 3021:
        return QString();
    default:
        return description;
    }
}

void DmDbError_Show(int code, const QString& description)
{
    const QString text = DmDbError_Text(code, description);
    if (!text.isEmpty())
        Msg_Exclamation(text + QStringLiteral("\r処理を中断します。"), DmError_Title());
}

namespace
{

// The mail of one gathered vehicle: its postcard's lines, the message and the vehicle's part lines.
DmMailItem mailItem(const DmMailSnapshot& snap, const DmRow& row, const DmOutVehicle& v,
                    const QVector<DmPart>& parts, const DmPrintSettings& printSettings)
{
    const DmCardLines card =
        DmCard_Lines(v.custName, v.custAddr, printSettings.honorificPrint == 1, printSettings.honorific);
    DmMailItem item;
    item.address = v.mailAddr;
    item.zip = v.zip;
    item.addrLines = card.addr;
    item.nameLines = card.name;
    item.carId = v.carId;
    item.dueDate = v.dueDate;
    item.carName = v.carName;
    item.model = v.model;
    item.regNoText = v.regNoText;
    item.chassisNo = v.chassisNo;
    item.messageLines = snap.messageLines + DmMsg_AddVehicleLines({snap.source.kind, snap.source.condition,
                                                                   snap.partHead, parts, v.dueDate});
    item.person = row.person;
    return item;
}

} // namespace

ScreenOutcome<> DmMailFlow_Send(DmMailSnapshot snap, MailTransport& transport)
{
    DmOutSource& src = snap.source;
    const DmPrintSettings printSettings = DmPrintSettings_Loaded();
    QList<DmMailItem> items;
    QVector<QVector<DmPart>> schedules;
    QString openError;
    if (!DmOut_Begin(src, &openError)) {
        DmDbError_Show(-1, openError);
        return {};
    }
    bool stop = false;
    for (int row : snap.outRows) {
        if (row < 0 || row >= snap.rows.size())
            continue;
        DmOutVehicle v;
        QVector<DmPart> parts = snap.partsOut;
        QString error;
        const DmGathered g = DmOut_Gather(src, snap.rows[row], v, parts, &error);
        if (g == DmGathered::Stop) {
            stop = true;
            break;
        }
        if (g == DmGathered::Skip) {
            if (!error.isEmpty())
                DmDbError_Show(-1, error);
            continue;
        }
        items << mailItem(snap, snap.rows[row], v, parts, printSettings);
        schedules << parts;
    }
    DmOut_End(src);
    if (stop)
        return {ScreenOutcome<>::close()};
    DmMail_SendAll(transport, items, snap.kindText, [&](int i) {
        // The mail went out: its parts are marked as mailed.
        if (src.kind == DmLater &&
            !DmIssue_RecordWaiting(src.plan, items[i].carId, schedules[i], src.condition, 2))
            Msg_Exclamation(items[i].carId.trimmed() +
                                QStringLiteral(" のメールは送信しましたが、DM発行の記録が出来ませんでした。"),
                            DmError_Title());
    });
    return {};
}

} // namespace lm::mail

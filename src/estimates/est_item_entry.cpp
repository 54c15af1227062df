#include "estimates/est_item_entry.h"

#include "base/messages.h"
#include "estimates/est_masters.h"
#include "estimates/est_windows.h"
#include "store/db_wait.h"
#include "store/master_paths.h"

namespace lm::estimates
{

namespace
{

const QString kItemTitle = QStringLiteral("項目追加");

} // namespace

EstItemPrep EstItem_Prepare(int group)
{
    EstItemPrep p;
    p.amountLabel = QStringLiteral("金額");
    switch (group) {
    case GrpBasic:
        p.caption = QStringLiteral("　基本料金項目追加");
        break;
    case GrpExpense:
        p.caption = QStringLiteral("　諸費用項目追加");
        p.nameBox = print::Box::EstExpenseName;
        break;
    case GrpOther:
        p.caption = QStringLiteral("　その他項目追加");
        p.nameBox = print::Box::EstOtherName;
        p.amountLabel = QStringLiteral("技術料");
        p.quantityShown = true;
        break;
    case GrpDiscount:
        p.caption = QStringLiteral("　値引き項目追加");
        // A discount is typed below zero; the box takes either sign, so that a positive one is refused
        // with a word when it is added rather than dropped as it is typed.
        p.minAmount = -999999;
        p.maxAmount = 999999;
        p.checkShown = false;
        p.nameBox = print::Box::EstDiscountName;
        break;
    default:
        break;
    }
    return p;
}

bool EstItem_MayClose(const EstItemInput& in)
{
    const bool typed =
        !EstName_Normalize(in.name).isEmpty() || in.amount != 0 || in.quantity != 0 || in.price != 0;
    if (!typed)
        return true;
    int buttons = 259;
    return Msg_Question(QStringLiteral("変更を保存しないで終了しますか？"), kItemTitle, buttons) == AnsYes;
}

int EstItem_Register(EstModel& m, int group, const EstItemInput& in)
{
    const QString name = EstName_Normalize(in.name);
    if (name.isEmpty()) {
        Msg_Exclamation(QStringLiteral("項目名を入力してください。"), kItemTitle, 0);
        return -1;
    }
    if (EstAmount_SignRefused(group, in.amount))
        return -1;
    if (Db_WaitUnlocked(Master_Path(QString(), QStringLiteral("概算見積"))) == 0)
        return -1;
    const int kind = EstMaster_KindOfGroup(group);
    if (kind < 0) {
        GrandTotal_Calc(m);
        return -1;
    }
    EstMasterEntry e;
    e.name = name;
    e.amount = in.amount;
    e.quantity = in.quantity;
    e.price = in.price;
    e.nonTaxable = group == GrpDiscount ? int16_t(0) : in.nonTaxable;
    const EstWriteOutcome out = EstMaster_Register(kind, e);
    if (out.result == EstWrite::Failed) {
        Msg_Exclamation(QStringLiteral("[ ") + name + QStringLiteral(" ] を") + EstMaster_Table(kind) +
                            QStringLiteral("に登録できませんでした。") + QStringLiteral("\r\n") + out.message,
                        kItemTitle, 0);
        return -1;
    }
    // A discount is always taxed on the estimate, whatever its master says.
    const int16_t flag = group == GrpDiscount ? int16_t(1) : in.nonTaxable;
    EstPickRow row{QVariant(flag), name, QVariant(in.amount), QVariant(), QVariant()};
    if (group == GrpOther) {
        row[3] = in.quantity;
        row[4] = QVariant(in.price);
    }
    return EstPick_Insert(m, group, row);
}

} // namespace lm::estimates

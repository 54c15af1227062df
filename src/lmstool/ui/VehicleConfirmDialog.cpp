/*
 * Shows the vehicle number, record row and verdicts of a received inspection result and lets the
 * user correct the first two before applying or discarding it. The caller runs the dialog and,
 * once it is accepted, reads the corrected values through carIdDisp and row.
 */
#include "lmstool/ui/VehicleConfirmDialog.h"

#include "controls/spin_entry.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace lm
{

namespace
{
// Byte i belongs to name i: 1 adds a circle, 2 a cross, and other values leave the item out. The
// bytes 1, 0, 2 thus list the first name with a circle and the third with a cross. A shorter array
// ends the list early, and bytes after the seventh are ignored.
QString verdictText(const QByteArray& v)
{
    static const char* const names[7] = {"ｻｲﾄﾞｽﾘｯﾌﾟ",  "主ﾌﾞﾚｰｷ", "駐車ﾌﾞﾚｰｷ", "離脱ﾌﾞﾚｰｷ",
                                         "ｽﾋﾟｰﾄﾞﾒｰﾀｰ", "排気ｶﾞｽ", "ﾍｯﾄﾞﾗｲﾄ"};
    QStringList parts;
    for (int i = 0; i < 7 && i < v.size(); ++i) {
        const int b = uint8_t(v[i]);
        if (b == 1 || b == 2)
            parts << QString::fromUtf8(names[i]) + (b == 1 ? QStringLiteral("○") : QStringLiteral("×"));
    }
    return parts.join(QStringLiteral("  "));
}
} // namespace

VehicleConfirmDialog::VehicleConfirmDialog(const QString& carIdDisp, int row, const QByteArray& verdicts,
                                           QWidget* parent)
    : QDialog(parent), car_(new QLineEdit(carIdDisp, this)), row_(new QSpinBox(this))
{
    setObjectName(QStringLiteral("VehicleConfirmDialog"));
    setWindowTitle(QStringLiteral("検査結果の反映先確認"));
    auto* form = new QFormLayout(this);
    form->addRow(
        new QLabel(QStringLiteral("検査ラインから受信した検査結果の反映先の車両を確認して下さい｡"), this));
    form->addRow(QStringLiteral("車両登録番号"), car_);
    // Set before the value, because a QSpinBox starts with the range 0 to 99 and would cut a row
    // of 150 down to 99.
    row_->setRange(0, 255);
    SpinEntry_SayRefusals(row_);
    row_->setValue(row);
    form->addRow(QStringLiteral("レコード№"), row_);
    form->addRow(QStringLiteral("判定"), new QLabel(verdictText(verdicts), this));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("反映"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("confirm"));
    QPushButton* discard = buttons->addButton(QStringLiteral("破棄"), QDialogButtonBox::RejectRole);
    discard->setObjectName(QStringLiteral("discard"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

QString VehicleConfirmDialog::carIdDisp() const
{
    return car_->text();
}

int VehicleConfirmDialog::row() const
{
    return row_->value();
}

} // namespace lm

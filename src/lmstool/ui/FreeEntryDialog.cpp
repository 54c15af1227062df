/*
 * Asks for one entry by hand and passes it to the free-entry flows. ask stores the request,
 * prepares the fields and blocks in exec; meanwhile each of the two command buttons collects the
 * fields through typed and calls its flow with req_ and answer_. apply then closes the dialog or
 * moves the focus, and ask returns answer_ once exec has ended.
 */
#include "lmstool/ui/FreeEntryDialog.h"

#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "lmstool/ui/box_entry.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace lm
{

FreeEntryDialog::FreeEntryDialog(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FreeEntryDialog"));
    auto* box = new QVBoxLayout(this);
    title_ = new QLabel(this);
    box->addWidget(title_);
    auto* form = new QFormLayout;
    codeLabel_ = new QLabel(QStringLiteral("コード"), this);
    code_ = new ImText(this);
    code_->setObjectName(QStringLiteral("code"));
    nameLabel_ = new QLabel(this);
    name_ = new ImText(this);
    name_->setObjectName(QStringLiteral("name"));
    priceLabel_ = new QLabel(this);
    price_ = new ImNumber(this);
    price_->setObjectName(QStringLiteral("price"));
    // The upper limit has seven digits, as many as the display format has places; change both
    // together.
    price_->setRange(0, 9999999);
    price_->setDisplayFormat(QStringLiteral("######0"));
    qtyLabel_ = new QLabel(QStringLiteral("数量"), this);
    qty_ = new ImNumber(this);
    qty_->setObjectName(QStringLiteral("qty"));
    qty_->setRange(0, 99.9);
    qty_->setDisplayFormat(QStringLiteral("#0.0"));
    table_ = new CSComboBox(this);
    table_->setObjectName(QStringLiteral("table"));
    form->addRow(codeLabel_, code_);
    form->addRow(nameLabel_, name_);
    form->addRow(priceLabel_, price_);
    form->addRow(qtyLabel_, qty_);
    form->addRow(new QLabel(QStringLiteral("登録先"), this), table_);
    box->addLayout(form);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("追加"), this);
    add->setObjectName(QStringLiteral("add"));
    add->setToolTip(QStringLiteral("入力した内容をリストに追加します｡マスターには登録しません｡"));
    auto* reg = new QPushButton(QStringLiteral("マスター登録"), this);
    reg->setObjectName(QStringLiteral("register"));
    reg->setToolTip(QStringLiteral("入力した内容をマスターに登録してからリストに追加します｡"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    buttons->addWidget(add);
    buttons->addWidget(reg);
    buttons->addWidget(cancel);
    box->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, &FreeEntryDialog::addTyped);
    connect(reg, &QPushButton::clicked, this, &FreeEntryDialog::registerInMaster);
    // Cancel ends exec without running a flow.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(460);
}

FreeEntryDialog::Answer FreeEntryDialog::ask(const Request& r)
{
    req_ = r;
    // Cleared for each request, so that a dialog used again and then cancelled does not return the
    // entry of an earlier call.
    answer_ = Answer{};
    setWindowTitle(FreeEntry_Title(r));
    title_->setText(QStringLiteral("マスターに登録されていない") + r.kindCaption +
                    QStringLiteral("を入力して下さい｡"));
    code_->setMaxLength(r.codeLength);
    nameLabel_->setText(r.nameCaption);
    BoxEntry_Take(name_, r.nameBox);
    priceLabel_->setText(r.priceCaption);
    // Only kind 1 shows the quantity. The value is still set to 1.0 for the other kinds, because
    // typed reads the field whether it is visible or not.
    const bool part = r.kindNo == 1;
    qty_->setVisible(part);
    qtyLabel_->setVisible(part);
    qty_->setValue(1.0);
    // addItems appends, so without the clear the tables of an earlier request would remain in the
    // choice.
    table_->clear();
    table_->addItems(r.tables);
    name_->setFocus();
    exec();
    return answer_;
}

FreeEntry::Typed FreeEntryDialog::typed() const
{
    FreeEntry::Typed t;
    t.code = code_->text();
    t.name = name_->text();
    // A price without a value becomes 0, whereas a quantity without a value leaves t.qty at the
    // default of FreeEntry::Typed.
    t.price = qint64(price_->Value().toDouble());
    if (!qty_->Value().isNull())
        t.qty = qty_->Value().toDouble();
    t.table = table_->currentText();
    return t;
}

void FreeEntryDialog::apply(const ScreenOutcome<FreeEntryControl>& out)
{
    // The dialog's own applier: it is no screen.
    if (out.closes()) {
        accept();
        return;
    }
    // The enumerator's value is the index, 0 for code_ and 1 for name_, so this order must follow
    // FreeEntryControl, and a further control needs its field here. An outcome that neither closes
    // nor asks for the focus changes nothing.
    const std::array<QWidget*, 2> fields{code_, name_};
    if (out.request.focus)
        fields[size_t(out.request.focus->array)]->setFocus();
}

void FreeEntryDialog::addTyped()
{
    // The fields are read afresh at each click, so an entry that was refused can be corrected and
    // sent again while the dialog stays open.
    apply(FreeEntry_Add(req_, typed(), answer_));
}

void FreeEntryDialog::registerInMaster()
{
    // Takes the same path as addTyped with the registering flow, so closing and focus are handled
    // alike for both commands.
    apply(FreeEntry_Register(req_, typed(), answer_));
}

} // namespace lm

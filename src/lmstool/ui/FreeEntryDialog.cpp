#include "lmstool/ui/FreeEntryDialog.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "lmstool/ui/box_entry.h"
#include "settings/paths.h"
#include "store/item_master_rows.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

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
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(460);
}

FreeEntryDialog::Answer FreeEntryDialog::ask(const Request& r)
{
    req_ = r;
    answer_ = Answer{};
    setWindowTitle(r.kindCaption + QStringLiteral("入力"));
    title_->setText(QStringLiteral("マスターに登録されていない") + r.kindCaption +
                    QStringLiteral("を入力して下さい｡"));
    code_->setMaxLength(r.codeLength);
    nameLabel_->setText(r.nameCaption);
    BoxEntry_Take(name_, r.nameBox);
    priceLabel_->setText(r.priceCaption);
    const bool part = r.kindNo == 1;
    qty_->setVisible(part);
    qtyLabel_->setVisible(part);
    qty_->setValue(1.0);
    table_->clear();
    table_->addItems(r.tables);
    name_->setFocus();
    exec();
    return answer_;
}

bool FreeEntryDialog::nameGiven()
{
    if (!name_->text().trimmed().isEmpty())
        return true;
    Msg_Exclamation(req_.nameCaption + QStringLiteral("を入力して下さい｡"), windowTitle());
    name_->setFocus();
    return false;
}

void FreeEntryDialog::addTyped()
{
    if (!nameGiven())
        return;
    answer_ = {true, code_->text().trimmed(), name_->text().trimmed(),
               qty_->Value().isNull() ? 0.0f : float(qty_->Value().toDouble())};
    accept();
}

void FreeEntryDialog::registerInMaster()
{
    if (!nameGiven())
        return;
    const QString code = code_->text().trimmed();
    if (code.isEmpty()) {
        Msg_Exclamation(QStringLiteral("マスターに登録するにはコードを入力して下さい｡"), windowTitle());
        code_->setFocus();
        return;
    }
    const QString table = table_->currentText().section(u';', 0, 0);
    if (table.isEmpty())
        return;
    ItemMasterRow row;
    row.code = code;
    row.name = name_->text().trimmed();
    row.price = qint64(price_->Value().toDouble());
    const ItemRowOutcome out =
        ItemMaster_AddRow({cfgpath::join(settings::paths().DataBaseDir, req_.masterFile), table,
                           req_.nameColumn, req_.priceColumn},
                          row);
    if (out.result == ItemRowResult::CodeTaken) {
        Msg_Exclamation(QStringLiteral("コード [") + code + QStringLiteral("] は既に登録されています｡"),
                        windowTitle());
        code_->setFocus();
        return;
    }
    if (out.result != ItemRowResult::Done) {
        if (!out.message.isEmpty())
            Msg_Exclamation(out.message, windowTitle());
        return;
    }
    answer_ = {false, code, name_->text().trimmed(),
               qty_->Value().isNull() ? 0.0f : float(qty_->Value().toDouble())};
    accept();
}

} // namespace lm

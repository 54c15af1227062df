/*
 * Edits one master row, in a form that run() adapts to the requested operation and kind. run()
 * keeps the request in req_, resets answer_, fills and locks the controls, then blocks in exec().
 * ok() gathers the controls into a row and gives it to MasterEntry_Ok together with shownRow(),
 * the row as requested. The outcome either closes the dialog or leaves it open with the focus on a
 * field. One dialog can be run repeatedly, because run() sets up the state again each time.
 */
#include "lmstool/ui/MasterEntryDialog.h"

#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "lmstool/ui/box_entry.h"
#include "store/item_master_rows.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lm
{

namespace
{
// The order is the order of the flags in a row: caption i belongs to check box i and to flags[i].
const char16_t* kFlagCaptions[5] = {u"車検証記載事項と同時に記録簿へ印字", u"乗用", u"貨物", u"事業用",
                                    u"トレーラー"};
} // namespace

MasterEntryDialog::MasterEntryDialog(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("MasterEntryDialog"));
    auto* box = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    box->addWidget(heading_);
    auto* form = new QFormLayout;
    code_ = new ImText(this);
    code_->setObjectName(QStringLiteral("code"));
    name_ = new ImText(this);
    name_->setObjectName(QStringLiteral("name"));
    price_ = new ImNumber(this);
    price_->setObjectName(QStringLiteral("price"));
    price_->setRange(0, 9999999);
    price_->setInputDecimals(0);
    price_->setDisplayFormat(QStringLiteral("#,##0"));
    price_->setCaption(QStringLiteral("円"));
    nameLabel_ = new QLabel(this);
    priceLabel_ = new QLabel(this);
    form->addRow(new QLabel(QStringLiteral("コード"), this), code_);
    form->addRow(nameLabel_, name_);
    form->addRow(priceLabel_, price_);
    box->addLayout(form);
    for (int i = 0; i < 5; ++i) {
        flags_[size_t(i)] = new QCheckBox(QString::fromUtf16(kFlagCaptions[i]), this);
        flags_[size_t(i)]->setObjectName(QStringLiteral("flag%1").arg(i));
        box->addWidget(flags_[size_t(i)]);
    }
    auto* buttons = new QHBoxLayout;
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("ok"));
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancel);
    box->addLayout(buttons);
    connect(okButton_, &QPushButton::clicked, this, &MasterEntryDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(480);
}

// Price and flags are filled under the same conditions as in ok(), so the two rows passed to
// MasterEntry_Ok carry the same parts.
ItemMasterRow MasterEntryDialog::shownRow() const
{
    ItemMasterRow r;
    r.code = req_.code;
    r.name = req_.name;
    if (!req_.priceColumn.isEmpty())
        r.price = req_.price;
    // These defaults must equal the ones run() puts in the check boxes; otherwise untouched boxes
    // would differ from the row shown.
    if (hasFlags())
        r.flags = req_.flags.value_or(std::array<int, 5>{0, 1, 1, 1, 1});
    return r;
}

bool MasterEntryDialog::hasFlags() const
{
    // This one test decides whether the boxes are visible and whether either row gets flags. It
    // reads req_, so req_ must be set first.
    return req_.kind == 15 || req_.kind == 16;
}

MasterEntryDialog::Answer MasterEntryDialog::run(const Request& r)
{
    req_ = r;
    // Without the reset, a cancelled run would return the answer of the run before it.
    answer_ = Answer{};
    // The clamp keeps op a valid index into heads: -1 becomes 0 and 5 becomes 2.
    const int op = std::clamp(r.operation, 0, 2);
    setWindowTitle(MasterEntry_Title(r));
    const char16_t* heads[3] = {u"追加するデータを入力して下さい｡",
                                u"変更する内容を入力して下さい(コード変更不可)｡",
                                u"下記のデータをマスターから削除します｡"};
    heading_->setText(QString::fromUtf16(heads[op]));
    code_->setMaxLength(r.codeMax);
    // The name's limit counts characters: a full-width one takes two bytes. A name that prints takes what
    // its printed items hold.
    name_->setMaxLength(r.nameMax * 2);
    name_->setMaxChars(0);
    if (r.nameBox)
        BoxEntry_Take(name_, *r.nameBox);
    nameLabel_->setText(r.nameCaption);
    // A table without a price column hides the field, and ok() then leaves the row's price alone.
    const bool priced = !r.priceColumn.isEmpty();
    priceLabel_->setText(r.priceCaption);
    priceLabel_->setVisible(priced);
    price_->setVisible(priced);
    // Adding starts with empty fields even when the request carries a row's values.
    code_->setText(op == Add ? QString() : r.code.trimmed());
    name_->setText(op == Add ? QString() : r.name);
    price_->setValue(op == Add ? 0 : qlonglong(r.price));
    const std::array<int, 5> start = r.flags.value_or(std::array<int, 5>{0, 1, 1, 1, 1});
    // The boxes are filled even when hidden, so no ticks remain from an earlier run.
    for (int i = 0; i < 5; ++i) {
        flags_[size_t(i)]->setVisible(hasFlags());
        flags_[size_t(i)]->setChecked(start[size_t(i)] != 0);
        flags_[size_t(i)]->setEnabled(op != Delete);
    }
    // The code can be typed only for a new row; a change keeps it, and a deletion locks every
    // input.
    code_->setReadOnly(op != Add);
    name_->setReadOnly(op == Delete);
    price_->setReadOnly(op == Delete);
    okButton_->setText(op == Delete ? QStringLiteral("削除") : QStringLiteral("登録"));
    // The focus goes to the first control the operation lets the user work with; for a deletion
    // that is the button.
    if (op == Add)
        code_->setFocus();
    else if (op == Change)
        name_->setFocus();
    else
        okButton_->setFocus();
    exec();
    return answer_;
}

void MasterEntryDialog::ok()
{
    ItemMasterRow row;
    // Both texts are trimmed, so spaces at either end are not part of the row handed on.
    row.code = code_->text().trimmed();
    row.name = name_->text().trimmed();
    // A stored name longer than its box shows its head: left as it is, it stays stored whole (its print
    // fits it and names the cut).
    if (req_.nameBox && req_.operation == Change && req_.name.trimmed() != row.name &&
        row.name == print::Box_Head(*req_.nameBox, req_.name).trimmed())
        row.name = req_.name.trimmed();
    // An empty price field counts as 0. Going through double loses nothing, since the field's
    // range ends at 9999999.
    if (!req_.priceColumn.isEmpty())
        row.price = qint64(price_->Value().isNull() ? 0 : price_->Value().toDouble());
    if (hasFlags()) {
        std::array<int, 5> f{};
        for (int i = 0; i < 5; ++i)
            f[size_t(i)] = flags_[size_t(i)]->isChecked() ? 1 : 0;
        row.flags = f;
    }
    // answer_ is passed along to be filled, and its done flag is read just below to choose the
    // dialog's result.
    const ScreenOutcome<MasterEntryControl> out = MasterEntry_Ok(req_, row, shownRow(), answer_);
    // The dialog's own applier: it is no screen. A close after a write accepts, after a failure rejects.
    if (out.closes()) {
        done(answer_.done ? Accepted : Rejected);
        return;
    }
    // The order matters: the outcome names the field by index, 0 for the code and 1 for the name.
    // A further index would need its own entry here.
    const std::array<QWidget*, 2> fields{code_, name_};
    if (out.request.focus)
        fields[size_t(out.request.focus->array)]->setFocus();
}

} // namespace lm

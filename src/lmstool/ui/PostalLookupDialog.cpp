#include "lmstool/ui/PostalLookupDialog.h"

#include "base/messages.h"
#include "controls/entry_keys.h"
#include "print/screen_picture.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "vehicle/plate_offices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lm
{

namespace
{

using print::kTwipsPerPixel;
const QString kPostalTitle = QStringLiteral("郵便番号検索");

} // namespace

PostalLookupDialog::PostalLookupDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(kPostalTitle);
    SearchText = new QLineEdit(this);
    SearchButton = new QPushButton(QStringLiteral("検索"), this);
    ResultList = new QListWidget(this);
    StatusLabel = new QLabel(this);
    OkButton = new QPushButton(QStringLiteral("決定"), this);
    CancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    SearchButton->setAutoDefault(false);
    OkButton->setAutoDefault(false);
    CancelButton->setAutoDefault(false);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("住所または郵便番号"), this));
    searchRow->addWidget(SearchText, 1);
    searchRow->addWidget(SearchButton);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(StatusLabel, 1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(ResultList, 1);
    layout->addLayout(buttons);

    connect(SearchButton, &QPushButton::clicked, this, &PostalLookupDialog::search);
    connect(SearchText, &QLineEdit::returnPressed, this, &PostalLookupDialog::search);
    connect(ResultList, &QListWidget::itemDoubleClicked, this, &PostalLookupDialog::take);
    // Enter on the list takes the address it marks.
    connect(ResultList, &QListWidget::activated, this, &PostalLookupDialog::take);
    connect(OkButton, &QPushButton::clicked, this, &PostalLookupDialog::take);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int PostalLookupDialog::Run(int /*mode: always modal*/)
{
    const QString path = TablePath.isEmpty() ? PostalTable_Path(settings::paths().DataDir) : TablePath;
    const auto table = PostalTable_Load(path);
    if (!table) {
        Msg_Exclamation(
            QStringLiteral("郵便番号データ（") + PostalTable_FileName +
                QStringLiteral("）がデータフォルダにありません｡\r\n郵便番号は直接入力して下さい｡"),
            kPostalTitle, 0);
        return 0;
    }
    table_ = *table;
    if (FrameWidth > 0 && FrameHeight > 0)
        resize(FrameWidth / kTwipsPerPixel / 2, FrameHeight / kTwipsPerPixel / 2);
    SearchText->setText(SearchAddress);
    search();
    // The lookup opens on Enter in an address field while the clerk may already be typing the next
    // field: the keys go to the list of found addresses, never into the search text, which changes only
    // when the clerk goes to it.
    ResultList->setFocus(Qt::OtherFocusReason);
    return exec() == QDialog::Accepted ? 1 : 0;
}

void PostalLookupDialog::search()
{
    shown_ = PostalTable_Search(table_, SearchText->text());
    ResultList->clear();
    for (const PostalEntry& e : shown_)
        ResultList->addItem(e.code + QStringLiteral("  ") + e.address);
    if (!shown_.isEmpty())
        ResultList->setCurrentRow(0);
    StatusLabel->setText(shown_.isEmpty() ? QStringLiteral("該当する住所がありません｡") : QString());
    OkButton->setEnabled(!shown_.isEmpty());
}

void PostalLookupDialog::take()
{
    const int row = ResultList->currentRow();
    if (row < 0 || row >= shown_.size())
        return;
    PostalCode = shown_[row].code;
    if (MailNoOnly == 0)
        Address = shown_[row].address;
    accept();
}

void GetMailNo(int MailNoOnly, QLineEdit* officeField, QLineEdit* addressField, QLineEdit* postalField)
{
    PostalLookupDialog dialog(addressField->window());
    const QWidget* frame = addressField->window();
    dialog.FrameWidth = frame->width() * kTwipsPerPixel;
    dialog.FrameHeight = frame->height() * kTwipsPerPixel;
    dialog.SearchAddress =
        MailNo_SearchAddress(officeField->text(), addressField->text(), settings::prtIni().KirokuboCompany);
    dialog.Address = addressField->text();
    dialog.PostalCode = postalField->text();
    dialog.MailNoOnly = MailNoOnly;
    const bool taken = dialog.Run(1) == 1;
    addressField->setText(dialog.Address);
    postalField->setText(dialog.PostalCode);
    addressField->setCursorPosition(addressField->text().size());
    // An address the lookup wrote ends at the town: the caret waits at its end for the house number. A
    // postal code looked up for an address already whole is the lookup's answer: the clerk goes on past
    // it, as from every list.
    if (taken && MailNoOnly != 0 && addressField->window()->focusWidget() == addressField) {
        postalField->setFocus(Qt::OtherFocusReason);
        ListEntry_MoveOn(postalField);
    }
}

} // namespace lm

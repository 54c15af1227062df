#include "masters/ui/AdrMstForm.h"

#include "base/run_state.h"
#include "base/text_helpers.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
#include "controls/form_helpers.h"
#include "lmstool/ui/screen_close.h"
#include "masters/ui/row_grid.h"
#include "settings/paths.h"
#include "store/master_paths.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lm::masters
{

AdrMstForm::AdrMstForm(QWidget* parent) : Screen(ScreenId::AdrMstForm, parent)
{
    setWindowTitle(QStringLiteral("住所マスター保守"));
    auto* layout = new QVBoxLayout(this);
    auto* entry = new QGridLayout;
    const char* const labels[] = {"住所コード", "都道府県名", "市区郡名", "町村小字名"};
    const int lengths[] = {2, 2, 4, 3, 10, 40, 50};
    for (int i = 0; i < 7; ++i) {
        imText1[size_t(i)] = new QLineEdit(this);
        imText1[size_t(i)]->setObjectName(QStringLiteral("imText1_%1").arg(i));
        imText1[size_t(i)]->setMaxLength(lengths[i]);
        if (i < 4) // code boxes take digits only
            imText1[size_t(i)]->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]*")), imText1[size_t(i)]));
        else // the address names reach the CP932 files
            Cp932Entry_Guard(imText1[size_t(i)]);
    }
    entry->addWidget(new QLabel(QString::fromUtf8(labels[0]), this), 0, 0);
    auto* code = new QHBoxLayout;
    // Each code box as wide as its digits (the city code takes up to three).
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int i = 0; i < 4; ++i) {
        imText1[size_t(i)]->setFixedWidth(digit * (i == 1 ? 3 : lengths[i]) + 16);
        code->addWidget(imText1[size_t(i)]);
    }
    code->addStretch(1);
    entry->addLayout(code, 0, 1);
    for (int i = 4; i < 7; ++i) {
        entry->addWidget(new QLabel(QString::fromUtf8(labels[i - 3]), this), i - 3, 0);
        entry->addWidget(imText1[size_t(i)], i - 3, 1);
    }
    // The entry and its buttons in the frame "【 マスター内容 】", the lists and the grid in "【 一覧 】".
    auto* entryFrame = new QGroupBox(QStringLiteral("【 マスター内容 】"), this);
    auto* entryBox = new QVBoxLayout(entryFrame);
    entryBox->addLayout(entry);
    layout->addWidget(entryFrame);
    auto* buttons = new QHBoxLayout;
    const char* const captions[] = {"登録", "削除", "コード->>住所", "住所->>コード", "表示消去"};
    const char16_t* const tips[] = {u"【マスター内容】の住所を登録します。",
                                    u"【マスター内容】に表示されている住所を削除します。",
                                    u"住所コードから住所を検索します。", u"住所から住所コードを検索します。",
                                    u"【マスター内容】の表示をクリアします。"};
    for (int i = 0; i < 5; ++i) {
        SSCommand1[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
        SSCommand1[size_t(i)]->setToolTip(QString::fromUtf16(tips[i]));
        buttons->addWidget(SSCommand1[size_t(i)]);
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    entryBox->addLayout(buttons);

    auto* listFrame = new QGroupBox(QStringLiteral("【 一覧 】"), this);
    auto* listBox = new QVBoxLayout(listFrame);
    layout->addWidget(listFrame, 1);
    auto* sets = new QHBoxLayout;
    Option1[2] = new QRadioButton(QStringLiteral("旧住所コード"), this);
    Option1[3] = new QRadioButton(QStringLiteral("新住所コード"), this);
    sets->addWidget(Option1[2]);
    sets->addWidget(Option1[3]);
    const char* const headings[] = {"管轄陸運局", "都道府県", "市区郡", "町村小字"};
    for (int i = 0; i < 4; ++i)
        SSPanel2[size_t(i)] = new QLabel(QString::fromUtf8(headings[i]), this);
    sets->addWidget(SSPanel2[0]);
    CSComboBox2 = new QComboBox(this);
    CSComboBox2->setObjectName(QStringLiteral("CSComboBox2"));
    sets->addWidget(CSComboBox2, 1);
    SSPanel1 = new QLabel(QStringLiteral("登録件数"), this);
    SSPanel1->setMinimumWidth(140);
    sets->addWidget(SSPanel1);
    listBox->addLayout(sets);
    auto* heads = new QHBoxLayout;
    heads->addWidget(SSPanel2[1], 1);
    heads->addWidget(SSPanel2[2], 2);
    heads->addWidget(SSPanel2[3], 3);
    listBox->addLayout(heads);
    auto* lists = new QHBoxLayout;
    List1[1] = new QListWidget(this);
    List1[2] = new QListWidget(this);
    TDBGrid1 = RowGrid_Make({QStringLiteral("町村小字コード"), QStringLiteral("町村小字名")}, this,
                            QStringLiteral("TDBGrid1"));
    TDBGrid1->horizontalHeader()->setStretchLastSection(true);
    lists->addWidget(List1[1], 1);
    lists->addWidget(List1[2], 2);
    lists->addWidget(TDBGrid1, 3);
    listBox->addLayout(lists, 1);
    SSCommand2 = new QPushButton(QStringLiteral(" 終了"), this);
    SSCommand2->setToolTip(QStringLiteral("住所マスター保守を終了します。"));
    layout->addWidget(SSCommand2, 0, Qt::AlignRight);

    connect(SSCommand2, &QPushButton::clicked, this, [this] { Screen_Close(this); });
    // Typed boxes not registered are asked for before the screen closes; the code set only chooses the list.
    guardsEntries = true;
    leaveUnwatched(Option1[2]);
    leaveUnwatched(Option1[3]);
    auto* focus = new ButtonFocusColour(this);
    for (QPushButton* b : SSCommand1)
        focus->watch(b);
    focus->watch(SSCommand2);
    connect(Option1[2], &QRadioButton::clicked, this, [this] { Option1_Click(2); });
    connect(Option1[3], &QRadioButton::clicked, this, [this] { Option1_Click(3); });
    connect(CSComboBox2, &QComboBox::currentTextChanged, this, [this] {
        if (!filling_)
            Jurisdiction_Switch();
    });
    connect(List1[1], &QListWidget::currentRowChanged, this, [this] {
        if (!filling_)
            List1_Click(1);
    });
    connect(List1[2], &QListWidget::currentRowChanged, this, [this] {
        if (!filling_)
            List1_Click(2);
    });
    connect(TDBGrid1, &QTableWidget::cellClicked, this, [this] { TDBGrid1_RowColChange(); });
    // A code box full of digits hands the focus on; Enter moves through the boxes to the lookups.
    for (int i = 0; i < 4; ++i)
        connect(imText1[size_t(i)], &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (NumText_Check(text, int16_t(imText1[size_t(i)]->maxLength())) == 2)
                focusTo(Address_NextFocus(i, false, state_.entryMode));
        });
    for (int i = 0; i < 7; ++i)
        connect(imText1[size_t(i)], &QLineEdit::returnPressed, this,
                [this, i] { focusTo(Address_NextFocus(i, true, state_.entryMode)); });
    // The headings: Ctrl+Shift on 市区郡 or 町村小字 switches the hidden entry modes.
    for (int i = 0; i < 4; ++i) {
        SSPanel2[size_t(i)]->installEventFilter(this);
        imText1[size_t(i)]->installEventFilter(this);
    }
    resize(900, 600);
}

void AdrMstForm::Form_Load()
{
    Button_Pictures(settings::paths().BmpDir, {{SSCommand1[0], u"登録.gif"},
                                               {SSCommand1[1], u"削除.gif"},
                                               {SSCommand1[2], u"検索.gif"},
                                               {SSCommand1[3], u"検索.gif"},
                                               {SSCommand1[4], u"消去.gif"},
                                               {SSCommand2, u"終了.gif"}});
}

bool AdrMstForm::eventFilter(QObject* watched, QEvent* event)
{
    // The keys held are those of the click itself, not of the moment it is handled.
    if (event->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < 4; ++i)
            if (watched == SSPanel2[size_t(i)])
                SSPanel2_Click(i, static_cast<QMouseEvent*>(event)->modifiers());
    // In the entry modes the Left key in an empty code box goes back to the box before it.
    if (event->type() == QEvent::KeyPress && state_.entryMode != 0 &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Left)
        for (int i = 1; i < 4; ++i)
            if (watched == imText1[size_t(i)] && imText1[size_t(i)]->text().trimmed().isEmpty()) {
                imText1[size_t(i - 1)]->setFocus();
                return true;
            }
    return Screen::eventFilter(watched, event);
}

void AdrMstForm::SSPanel2_Click(int index, Qt::KeyboardModifiers m)
{
    state_.entryMode = Address_EntryModeAfterClick(state_.entryMode, index,
                                                   (m & Qt::ControlModifier) && (m & Qt::ShiftModifier));
}

void AdrMstForm::focusTo(int target)
{
    (target >= 10 ? static_cast<QWidget*>(SSCommand1[size_t(target - 10)]) : imText1[size_t(target)])
        ->setFocus();
}

void AdrMstForm::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    // Each activation centres the window across the main window, a sixth of the room left from its top.
    placeInArea(6);
    if (firstActivate_)
        Form_FirstActivate();
}

void AdrMstForm::Form_FirstActivate()
{
    firstActivate_ = false;
    const bool newSet = runState().CityCodeDigits == 3;
    Option1[3]->setEnabled(newSet);
    (newSet ? Option1[3] : Option1[2])->setChecked(true);
    Option1_Click(newSet ? 3 : 2);
}

void AdrMstForm::Option1_Click(int index)
{
    state_.prefix = index == 3 ? QStringLiteral("新") : QString();
    state_.viewDigits = index;
    imText1[1]->setMaxLength(index);
    const QString shown = CSComboBox2->currentText();
    filling_ = true;
    CSComboBox2->clear();
    QStringList jurisdictions;
    if (const std::optional<ScreenOutcome<>> end = Address_ListJurisdictions(state_.prefix, jurisdictions)) {
        filling_ = false;
        applyOutcome(*end);
        return;
    }
    CSComboBox2->addItems(jurisdictions);
    CSComboBox2->setCurrentIndex(CSComboBox2->findText(shown));
    filling_ = false;
    lastJurisdiction_.clear();
    Jurisdiction_Switch();
}

void AdrMstForm::Jurisdiction_Switch()
{
    const QString text = CSComboBox2->currentText().trimmed();
    if (text.isEmpty() || text == lastJurisdiction_)
        return;
    lastJurisdiction_ = text;
    setBoxes({});
    if (!Address_OpenJurisdiction(state_, text)) {
        List1[1]->clear();
        List1[2]->clear();
        TDBGrid1->setRowCount(0);
        return;
    }
    loadPrefectures(QString());
}

void AdrMstForm::loadPrefectures(const QString& prefCode)
{
    const QVector<AdrItem> items = Address_Prefectures(state_, CSComboBox2->currentText());
    filling_ = true;
    List1[1]->clear();
    int select = items.isEmpty() ? -1 : 0;
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QListWidgetItem(items[i].name, List1[1]);
        item->setData(Qt::UserRole, items[i].code);
        if (!prefCode.isEmpty() && items[i].code == prefCode)
            select = i;
    }
    if (!prefCode.isEmpty() && (select < 0 || items[select].code != prefCode))
        select = -1;
    List1[1]->setCurrentRow(select);
    filling_ = false;
    if (select >= 0)
        List1_Click(1);
}

void AdrMstForm::List1_Click(int index)
{
    QListWidgetItem* item = List1[size_t(index)]->currentItem();
    if (!item)
        return;
    imText1[index == 1 ? 0 : 1]->setText(item->data(Qt::UserRole).toString());
    imText1[index == 1 ? 4 : 5]->setText(item->text());
    if (index == 1)
        loadCities(QString());
    else
        loadTowns();
}

void AdrMstForm::loadCities(const QString& cityCode)
{
    const QVector<AdrItem> items = Address_Cities(state_, imText1[0]->text());
    filling_ = true;
    List1[2]->clear();
    int select = cityCode.isEmpty() && !items.isEmpty() ? 0 : -1;
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QListWidgetItem(items[i].name, List1[2]);
        item->setData(Qt::UserRole, items[i].code);
        if (!cityCode.isEmpty() && items[i].code == cityCode)
            select = i;
    }
    List1[2]->setCurrentRow(select);
    filling_ = false;
    if (items.isEmpty()) {
        imText1[1]->clear();
        imText1[5]->clear();
    }
    if (select >= 0)
        List1_Click(2);
    else
        loadTowns();
}

void AdrMstForm::loadTowns()
{
    const QVector<AdrItem> towns = Address_Towns(state_, imText1[0]->text(), imText1[1]->text());
    TDBGrid1->setRowCount(int(towns.size()));
    for (int i = 0; i < towns.size(); ++i) {
        TDBGrid1->setItem(i, 0, new QTableWidgetItem(towns[i].code));
        TDBGrid1->setItem(i, 1, new QTableWidgetItem(towns[i].name));
    }
    const std::optional<int> count = TownCount_Show(state_, imText1[0]->text(), imText1[1]->text());
    SSPanel1->setText(TownCount_Text(count.value_or(0)));
}

void AdrMstForm::TDBGrid1_RowColChange()
{
    const int row = TDBGrid1->currentRow();
    if (row < 0 || !TDBGrid1->item(row, 0))
        return;
    const QString code = TDBGrid1->item(row, 0)->text().leftJustified(7, u' ');
    imText1[2]->setText(code.left(4).trimmed());
    imText1[3]->setText(code.mid(4, 3).trimmed());
    imText1[6]->setText(TDBGrid1->item(row, 1)->text());
}

AdrBoxes AdrMstForm::boxes() const
{
    AdrBoxes b;
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = imText1[i]->text();
    return b;
}

void AdrMstForm::setBoxes(const AdrBoxes& b)
{
    for (size_t i = 0; i < b.size(); ++i)
        imText1[i]->setText(b[i]);
}

void AdrMstForm::sync(const QString& jurisdiction)
{
    filling_ = true;
    CSComboBox2->setCurrentText(jurisdiction);
    filling_ = false;
    const AdrBoxes b = boxes();
    if (b[0].trimmed().isEmpty())
        return;
    loadPrefectures(b[0]);
    if (!b[1].trimmed().isEmpty())
        loadCities(b[1].trimmed());
    setBoxes(b);
}

void AdrMstForm::nextRow()
{
    imText1[2]->clear();
    imText1[2]->setFocus();
}

void AdrMstForm::fail(const AdrCheck& check, const QString& title)
{
    AdrCheck_Tell(check, title);
    applyOutcome(AdrBox_Focus(check.focus));
}

void AdrMstForm::SSCommand1_Click(int index)
{
    if (index == 4) {
        setBoxes({});
        entriesSaved();
        imText1[0]->setFocus();
        return;
    }
    AdrBoxes b = boxes();
    QString jurisdiction = CSComboBox2->currentText();
    const AdrOutcome outcome = AddressFlow_Command(state_, index, b, jurisdiction, runState().CityCodeDigits,
                                                   [this](const AdrBoxes& shown) { setBoxes(shown); });
    if (outcome.saved)
        entriesSaved(); // the boxes show the stored address
    if (outcome.sync)
        sync(jurisdiction);
    if (outcome.towns)
        loadTowns();
    applyOutcome(outcome.outcome);
    if (outcome.nextRow)
        nextRow();
}

} // namespace lm::masters
